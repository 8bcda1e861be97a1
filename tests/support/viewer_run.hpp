#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.hpp"
#include "console/screen.hpp"
#include "content/content_model.hpp"

namespace vardek::testing {

// What a scripted run of a viewer did.
struct Outcome {
  Screen screen;                // shown when the keys ran out, or at the hand-over
  std::vector<Screen> screens;  // screens[i]: the screen on which key i was read
  int beeps = 0;
  bool handedOver = false;
  std::string program;  // what it handed over to
};

// Keys as a script plays them.
std::vector<Key> keysOf(const std::vector<std::string>& keys);

// Runs the viewer from its program start on a scripted console: every wait
// for a key takes the next key of the script (all of them typed ahead).
// Stops at the hand-over or when the keys run out.
Outcome run(const ViewerContent& content, const std::vector<std::string>& keys);

// The characters (code page 437 bytes) of `length` cells from row, column.
std::string text(const Screen& screen, int row, int column, int length);
// All 80 characters of a row.
std::string rowText(const Screen& screen, int row);
// The foreground (0 to 31) of a cell.
int colour(const Screen& screen, int row, int column);
// The screen as the reader sees it: a blank's foreground does not show, so
// it is set to 0 in every blank cell. Compare screens through this.
Screen visible(const Screen& screen);

// True when every cell of the row is a blank.
bool rowBlank(const Screen& screen, int row);

// A character as the console put it.
struct Placed {
  int row = 0;
  int column = 0;
  char character = ' ';
};

// One line a page prints: a run of PrintInline and PrintNumber steps closed
// by a PrintLine, as it lands on a cleared screen. An empty PrintLine is a
// line with empty text and lastColumn = firstColumn - 1.
struct PrintedLine {
  int firstRow = 0;
  int firstColumn = 0;
  int lastRow = 0;
  int lastColumn = 0;
  std::string text;
  std::vector<Placed> cells;  // where each character of `text` landed
  std::size_t lastStep = 0;   // the index of the PrintLine that ends it
};

// The lines of page `page` (from 1), in order; overprints are left out.
std::vector<PrintedLine> printedLines(const ViewerContent& content, int page);
// The overprint steps of page `page`, in order.
std::vector<DisplayStep> overprints(const ViewerContent& content, int page);

}  // namespace vardek::testing
