#include "console/console.hpp"

#include <algorithm>

#include "console/number_format.hpp"

namespace vardek {

Console::Console(Backend& backend) : backend_(backend) {
  screen_.fill(Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
}

// The viewers' start-up and screen-mode calls: with its one screen always in
// use, there is nothing for this console to do.
void Console::startUp(int /*mode*/) {}

void Console::selectScreen(int /*mode*/, int /*active*/, int /*visual*/) {}

void Console::clearScreen() {
  screen_.fill(Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
  row_ = 1;
  column_ = 1;
  keys_.clear();
  changed_ = true;
}

void Console::setColour(int foreground, int background) {
  foreground_ = std::clamp(foreground, 0, 31);
  background_ = std::clamp(background, 0, 15);
}

void Console::moveTo(int row, int column) {
  row_ = std::clamp(row, 1, screenRows);
  column_ = std::clamp(column, 1, screenColumns);
}

void Console::moveToRow(int row) {
  row_ = std::clamp(row, 1, screenRows);
  column_ = std::min(column_, screenColumns);
}

void Console::put(char character) {
  if (column_ > screenColumns) {  // the character after column 80 goes to the next row
    column_ = 1;
    ++row_;
  }
  if (row_ > screenRows) {
    scrollUp();
    row_ = screenRows;
  }
  screen_.at(row_, column_) = Cell{static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(foreground_),
                                   static_cast<std::uint8_t>(background_)};
  if (watcher_ != nullptr) watcher_->landed(row_, column_, character);
  ++column_;
  changed_ = true;
}

void Console::scrollUp() {
  for (int row = 1; row < screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column) screen_.at(row, column) = screen_.at(row + 1, column);
  for (int column = 1; column <= screenColumns; ++column)
    screen_.at(screenRows, column) =
        Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

void Console::printInline(std::string_view text) {
  // Unwatched, the text goes in a row's run at a time, wrapping and
  // scrolling as put does: a page is a thousand characters or so.
  while (watcher_ == nullptr && !text.empty()) {
    if (column_ > screenColumns) {
      column_ = 1;
      ++row_;
    }
    if (row_ > screenRows) {
      scrollUp();
      row_ = screenRows;
    }
    std::size_t fits = std::min(text.size(), static_cast<std::size_t>(screenColumns - column_ + 1));
    Cell* cell = &screen_.at(row_, column_);
    for (std::size_t i = 0; i < fits; ++i)
      cell[i] = Cell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(foreground_),
                     static_cast<std::uint8_t>(background_)};
    column_ += static_cast<int>(fits);
    changed_ = true;
    text.remove_prefix(fits);
  }
  for (char character : text) put(character);
}

void Console::printLine(std::string_view text) {
  printInline(text);
  // A line that ends exactly in column 80 leaves the cursor waiting in
  // column 81; the new line then takes it to the next row only once.
  column_ = 1;
  ++row_;
  if (row_ > screenRows) {
    scrollUp();
    row_ = screenRows;
  }
}

void Console::tabToColumn(int column) {
  column = std::clamp(column, 1, screenColumns);
  if (column_ > column) {
    printLine({});
  }
  column_ = column;
}

void Console::printNumber(float value) { printInline(FormattedNumber(value).view()); }

void Console::show() {
  if (!changed_) return;
  backend_.offerKeys(keys_);
  backend_.present(screen_);
  changed_ = false;
}

Key Console::pollKey() {
  show();
  return backend_.takeKey();
}

bool Console::awaitInput() {
  show();
  return backend_.awaitInput();
}

void Console::beep() { backend_.beep(); }

}  // namespace vardek
