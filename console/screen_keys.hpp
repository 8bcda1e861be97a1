#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "console/key.hpp"

namespace vardek {

// Cells of one row where a screen draws a key: a tap there presses it.
struct KeyArea {
  int row = 0;
  int firstColumn = 0;
  int lastColumn = 0;
  Key key;
  friend constexpr bool operator==(const KeyArea&, const KeyArea&) = default;
};

// A key a screen takes and, in a few words of the screen's code page, what
// it does there: "Next page".
class KeyButton {
 public:
  static constexpr std::size_t labelRoom = 120;  // an entry and its second line

  KeyButton() = default;
  // The words joined by single blanks, each without the blanks around it
  // and with its runs of blanks made one; cut to labelRoom characters.
  KeyButton(Key key, std::initializer_list<std::string_view> words);

  [[nodiscard]] Key key() const { return key_; }
  [[nodiscard]] std::string_view label() const { return {chars_.data(), size_}; }
  friend bool operator==(const KeyButton& a, const KeyButton& b) { return a.key_ == b.key_ && a.label() == b.label(); }

 private:
  Key key_;
  std::array<char, labelRoom> chars_{};
  std::size_t size_ = 0;
};

// The keys of the screen drawn since the console's last clear, as the
// engine draws it: where it draws them, what each does and whether it takes
// typed text. A front end with a pointer or a touch screen lets a reader
// tap them or press them as buttons; a terminal ignores them. Fixed in
// size, so that drawing a screen allocates nothing; what does not fit is
// left out.
class ScreenKeys {
 public:
  static constexpr std::size_t areaRoom = 64;
  static constexpr std::size_t buttonRoom = 32;

  void clear();

  // Cells `firstColumn` to `lastColumn` of `row` press `key`. Cells off the
  // screen are left out.
  void mark(int row, int firstColumn, int lastColumn, Key key);

  // The screen takes `key`, which does what `words` say. The first offer of
  // a key holds.
  void offer(Key key, std::initializer_list<std::string_view> words);

  // The screen takes typed text, up to `room` characters: a prompt.
  void takeText(int room) { textRoom_ = room; }

  // The key drawn at a cell: that of the narrowest area that holds it,
  // where areas lie one within another (a key box within its row).
  [[nodiscard]] std::optional<Key> keyAt(int row, int column) const;

  [[nodiscard]] std::span<const KeyArea> areas() const { return {areas_.data(), areaCount_}; }
  [[nodiscard]] std::span<const KeyButton> buttons() const { return {buttons_.data(), buttonCount_}; }
  // How many characters of typed text the screen takes; 0 where it takes
  // none.
  [[nodiscard]] int textRoom() const { return textRoom_; }

  friend bool operator==(const ScreenKeys& a, const ScreenKeys& b);

 private:
  std::array<KeyArea, areaRoom> areas_{};
  std::size_t areaCount_ = 0;
  std::array<KeyButton, buttonRoom> buttons_{};
  std::size_t buttonCount_ = 0;
  int textRoom_ = 0;
};

}  // namespace vardek
