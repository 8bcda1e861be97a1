#pragma once

#include <string_view>

#include "console/backend.hpp"
#include "console/key.hpp"
#include "console/screen.hpp"

namespace vardek {

// The 80 by 25 colour text screen, keyboard and speaker the viewers draw on.
// Every visible effect of an operation is decided here, on the cell model;
// the backend only shows the cells, reads keys, beeps and hands over.
class Console {
 public:
  explicit Console(Backend& backend);

  void startUp(int mode);
  void selectScreen(int mode, int active, int visual);
  void clearScreen();
  void setColour(int foreground, int background);
  void moveTo(int row, int column);
  void moveToRow(int row);
  void printLine(std::string_view text);
  void printInline(std::string_view text);
  void tabToColumn(int column);
  void printNumber(float value);
  Key pollKey();
  void beep();

  // Lets the backend block until input may be pending, so that a wait for a
  // key uses no processor time; pollKey stays non-blocking.
  void awaitInput();

  // Shows the screen as it stands and starts `program` in place of the
  // viewer.
  [[noreturn]] void handOver(std::string_view program);

  [[nodiscard]] const Screen& screen() const { return screen_; }
  [[nodiscard]] int row() const { return row_; }
  [[nodiscard]] int column() const { return column_; }
  [[nodiscard]] int foreground() const { return foreground_; }
  [[nodiscard]] int background() const { return background_; }

 private:
  void put(char character);
  void scrollUp();
  void present();

  Backend& backend_;
  Screen screen_;
  int row_ = 1;
  int column_ = 1;  // 81 after a character in column 80: the next one wraps
  int foreground_ = 7;
  int background_ = 8;
  bool changed_ = true;
};

}  // namespace vardek
