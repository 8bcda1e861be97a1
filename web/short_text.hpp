#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace vardek::web {

// A short text built in place, as the page's names and addresses are: what
// does not fit is left out. Nothing is allocated while a viewer runs.
template <std::size_t Capacity>
class ShortText {
 public:
  ShortText& add(std::string_view text) {
    for (const char c : text)
      if (size_ < Capacity) chars_[size_++] = c;
    return *this;
  }
  ShortText& add(int number) {
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    return add(std::string_view(digits, error == std::errc() ? static_cast<std::size_t>(end - digits) : 0));
  }
  [[nodiscard]] std::string_view view() const { return {chars_.data(), size_}; }

 private:
  std::array<char, Capacity> chars_{};
  std::size_t size_ = 0;
};

}  // namespace vardek::web
