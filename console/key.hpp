#pragma once

#include <cstddef>
#include <string_view>

namespace vardek {

// One key press as the console reports it: a key that makes a character is
// that character; a function or cursor key is two characters, code 0 and the
// PC scan code. Empty means no key. Held by value so that reading keys never
// allocates.
class Key {
 public:
  constexpr Key() = default;
  constexpr explicit Key(std::string_view chars) {
    for (std::size_t i = 0; i < chars.size() && i < sizeof(chars_); ++i) chars_[size_++] = chars[i];
  }

  // A key that makes no character: code 0, then its PC scan code.
  static constexpr Key scan(char code) { return Key(std::string_view("\0", 1), code); }

  [[nodiscard]] constexpr std::string_view view() const { return {chars_, size_}; }
  [[nodiscard]] constexpr bool empty() const { return size_ == 0; }

  friend constexpr bool operator==(const Key& key, std::string_view chars) { return key.view() == chars; }
  friend constexpr bool operator==(const Key& a, const Key& b) { return a.view() == b.view(); }

 private:
  constexpr Key(std::string_view first, char second) : Key(first) { chars_[size_++] = second; }

  char chars_[2]{};
  std::size_t size_ = 0;
};

}  // namespace vardek
