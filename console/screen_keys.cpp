#include "console/screen_keys.hpp"

#include <algorithm>

#include "console/screen.hpp"

namespace vardek {

KeyButton::KeyButton(Key key, std::initializer_list<std::string_view> words) : key_(key) {
  for (const std::string_view word : words) {
    bool blank = size_ > 0;  // a blank owed before the next character
    for (const char c : word) {
      if (c == ' ') {
        blank = size_ > 0;
        continue;
      }
      if (size_ + (blank ? 2 : 1) > labelRoom) return;
      if (blank) chars_[size_++] = ' ';
      blank = false;
      chars_[size_++] = c;
    }
  }
}

void ScreenKeys::clear() {
  areaCount_ = 0;
  buttonCount_ = 0;
  textRoom_ = 0;
}

void ScreenKeys::mark(int row, int firstColumn, int lastColumn, Key key) {
  firstColumn = std::max(firstColumn, 1);
  lastColumn = std::min(lastColumn, screenColumns);
  if (row < 1 || row > screenRows || firstColumn > lastColumn || areaCount_ == areaRoom) return;
  areas_[areaCount_++] = {row, firstColumn, lastColumn, key};
}

void ScreenKeys::offer(Key key, std::initializer_list<std::string_view> words) {
  const auto taken = buttons();
  if (buttonCount_ == buttonRoom ||
      std::any_of(taken.begin(), taken.end(), [&](const KeyButton& button) { return button.key() == key; }))
    return;
  buttons_[buttonCount_++] = KeyButton(key, words);
}

std::optional<Key> ScreenKeys::keyAt(int row, int column) const {
  const KeyArea* found = nullptr;
  for (const KeyArea& area : areas())
    if (area.row == row && area.firstColumn <= column && column <= area.lastColumn &&
        (found == nullptr || area.lastColumn - area.firstColumn < found->lastColumn - found->firstColumn))
      found = &area;
  if (found == nullptr) return std::nullopt;
  return found->key;
}

bool operator==(const ScreenKeys& a, const ScreenKeys& b) {
  const auto same = [](auto x, auto y) { return std::equal(x.begin(), x.end(), y.begin(), y.end()); };
  return a.textRoom_ == b.textRoom_ && same(a.areas(), b.areas()) && same(a.buttons(), b.buttons());
}

}  // namespace vardek
