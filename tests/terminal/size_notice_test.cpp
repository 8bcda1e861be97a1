// Whether a terminal smaller than the screen hides something, and the
// words that say so.
#include "terminal/size_notice.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vardek::terminal {
namespace {

// A blank screen with one cell set.
Screen withCell(int row, int column, Cell cell) {
  // Starts from a blank screen, so the one cell set is all that a terminal could cut off. Row and
  // column count from 1.
  Screen screen;
  screen.at(row, column) = cell;
  return screen;
}

// A cell beyond the terminal's edge matters only if it would be seen: it holds a character other
// than a blank, or its background differs from the screen's. The foreground of a blank does not
// count, nor do codes 0 and 255, which show as blanks. The edge itself is inside: column 79 shows
// on 79 columns, column 80 does not.
TEST(SizeNotice, ATerminalShowsAllOfAScreenWhenNothingItCannotShowHoldsSomething) {
  const Cell letter{'x', 7, screenBackground};
  const Cell red{' ', 7, 4};
  struct Case {
    const char* what;
    Screen screen;
    int rows;
    int columns;
    bool shown;
  };
  const Case cases[] = {
      {"a blank screen on the smallest terminal", Screen{}, 1, 1, true},
      {"row 24 on 80 by 24", withCell(24, 80, letter), 24, 80, true},
      {"row 25 on 80 by 24", withCell(25, 1, letter), 24, 80, false},
      {"column 80 on 79 by 25", withCell(1, 80, letter), 25, 79, false},
      {"column 79 on 79 by 25", withCell(25, 79, letter), 25, 79, true},
      {"row 21 on 100 by 20", withCell(21, 40, letter), 20, 100, false},
      {"row 20 on 100 by 20", withCell(20, 80, letter), 20, 100, true},
      {"the far corner on 80 by 25", withCell(25, 80, letter), 25, 80, true},
      {"the far corner on a larger terminal", withCell(25, 80, letter), 40, 120, true},
      {"a blank in another background", withCell(25, 80, red), 24, 80, false},
      {"a blank in another foreground", withCell(25, 80, Cell{' ', 20, screenBackground}), 24, 80, true},
      {"code 0, shown as a blank", withCell(25, 1, Cell{0, 7, screenBackground}), 24, 80, true},
      {"code 255, shown as a blank", withCell(25, 1, Cell{255, 7, screenBackground}), 24, 80, true},
      {"a terminal of no size", withCell(1, 1, letter), 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(showsAllOf(c.screen, c.rows, c.columns), c.shown);
  }
}

TEST(SizeNotice, NamesTheSizesFirstAndFitsTheWidth) {
  for (int columns = 0; columns <= 200; ++columns) {
    SCOPED_TRACE("columns " + std::to_string(columns));
    // Copied into a string of its own, as the notice is a temporary that is gone when the
    // statement ends.
    const std::string text(SizeNotice(columns, 20).text());
    EXPECT_LE(text.size(), static_cast<std::size_t>(columns));
    const std::string sizes = "80x25 needed, terminal is " + std::to_string(columns) + "x20";
    // For two-digit widths the sizes take 31 characters, so 31 columns are the first that hold
    // them. At 30 the text must be exactly "80x25 needed", which is 12 characters, and at 3
    // columns "80x".
    if (text.size() >= sizes.size()) {
      EXPECT_EQ(text.substr(0, sizes.size()), sizes);
    } else {
      // Too narrow for the terminal's size: what is needed, cut to fit.
      EXPECT_EQ(text, sizes.substr(0, std::min<std::size_t>(static_cast<std::size_t>(columns), 12)));
    }
  }
}

// The longer endings come in whole or not at all. With a two-digit width the full sentence takes
// 67 characters, the one that stops at "enlarge it" 43 and the sizes alone 31, so 60 columns get
// the second and 40 the third. Only a terminal too narrow for "80x25 needed" gets a text cut
// inside a word.
TEST(SizeNotice, SaysAsMuchAsFitsInWholeWords) {
  struct Case {
    int columns;
    int rows;
    std::string_view text;
  };
  const Case cases[] = {
      {79, 25, "80x25 needed, terminal is 79x25: enlarge it to see the whole screen"},
      {60, 20, "80x25 needed, terminal is 60x20: enlarge it"},
      {40, 24, "80x25 needed, terminal is 40x24"},
      {31, 10, "80x25 needed, terminal is 31x10"},
      {30, 10, "80x25 needed"},
      {5, 2, "80x25"},
      {3, 2, "80x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    EXPECT_EQ(SizeNotice(c.columns, c.rows).text(), c.text);
  }
}

}  // namespace
}  // namespace vardek::terminal
