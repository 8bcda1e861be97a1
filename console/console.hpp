#pragma once

#include <string_view>

#include "console/backend.hpp"
#include "console/key.hpp"
#include "console/screen.hpp"
#include "console/screen_keys.hpp"

namespace vardek {

// Told of every character the console puts on its screen, where it lands:
// lets a tool or a test see the console's own wrap and cursor rules at work.
class CellWatcher {
 public:
  virtual ~CellWatcher() = default;
  virtual void landed(int row, int column, char character) = 0;
};

// The 80 by 25 colour text screen, keyboard and speaker the viewers draw on.
// Every visible effect of an operation is decided here, on the cell model;
// the backend only shows the cells, reads keys and beeps.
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
  // The bell for a key or a choice that came to nothing; the terminal then
  // repaints all of itself (Backend::beep).
  void beep();

  // Lets the backend block until input may be pending, so that a wait for a
  // key uses no processor time; pollKey stays non-blocking. False when no
  // key will ever come.
  bool awaitInput();

  // Makes the device show the screen as it stands, as before a key is read.
  void show();

  // The keys of the screen drawn since the last clear, which the engine
  // records as it draws; shown with the screen, and nothing on it shows
  // them.
  [[nodiscard]] ScreenKeys& keys() { return keys_; }
  [[nodiscard]] const ScreenKeys& keys() const { return keys_; }

  // Reports every character put from now on; null to stop.
  void watch(CellWatcher* watcher) { watcher_ = watcher; }

  [[nodiscard]] const Screen& screen() const { return screen_; }
  [[nodiscard]] int row() const { return row_; }
  [[nodiscard]] int column() const { return column_; }
  [[nodiscard]] int foreground() const { return foreground_; }
  [[nodiscard]] int background() const { return background_; }
  // The column the next printed character lands in: 1 after a character in
  // column 80, whose next one wraps to the next row.
  [[nodiscard]] int printColumn() const { return column_ > screenColumns ? 1 : column_; }

 private:
  void put(char character);
  void scrollUp();
  Backend& backend_;
  CellWatcher* watcher_ = nullptr;
  Screen screen_;
  ScreenKeys keys_;
  int row_ = 1;
  int column_ = 1;  // 81 after a character in column 80: the next one wraps
  int foreground_ = 7;
  int background_ = screenBackground;
  bool changed_ = true;
};

}  // namespace vardek
