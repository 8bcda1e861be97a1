// A screen's text as a person reads it, for the find and for a screen
// reader.
#include "engine/reading_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "engine/frame.hpp"
#include "engine/print_at.hpp"

namespace vardek {
namespace {

// Row and column count from 1, as the console's own do.
struct Placed {
  int row;
  int column;
  std::string text;
};

// Builds a screen by printing through a real console, with no keys to read. The screen is returned
// by value, since the console and its backend end with this function.
Screen screenOf(const std::vector<Placed>& texts, bool framed = false) {
  ScriptBackend none({}, false);
  Console console(none);
  console.clearScreen();
  // The frame goes first, so that text placed on one of its cells overwrites it and not the other
  // way round.
  if (framed) drawFrame(console);
  for (const Placed& placed : texts) {
    console.moveTo(placed.row, placed.column);
    console.printInline(placed.text);  // a line on the last row would scroll
  }
  return console.screen();
}

TEST(ReadingText, RowsJoinedAsTheyAreRead) {
  struct Case {
    const char* what;
    std::vector<Placed> texts;
    bool framed;
    std::string text;
    std::string lowered;
  };
  // In the lowered text a hyphen that breaks a word at a row's end becomes the byte 1, while the
  // read text keeps the hyphen; both stay equally long, 10 characters for "oper-ation". The
  // expected literal is split after \x01 because the "a" of "ation" would otherwise be read as
  // another hex digit.
  const Case cases[] = {
      {"rows joined by one blank",
       {{1, 5, "First  row"}, {2, 1, "second"}},
       false,
       "First row second",
       "first row second"},
      {"an empty row between texts is one blank",
       {{1, 1, "above"}, {4, 9, "below"}},
       false,
       "above below",
       "above below"},
      {"a word broken at a row's end goes on without a blank",
       {{1, 76, "oper-"}, {2, 10, "ation"}},
       false,
       "oper-ation",
       "oper\x01"
       "ation"},
      {"a hyphen before an empty row is the text's own",
       {{1, 1, "self-"}, {3, 1, "help"}},
       false,
       "self- help",
       "self- help"},
      {"a hyphen after a digit is a range's: it stays, and the rows join",
       {{1, 1, "144-"}, {2, 1, "146"}},
       false,
       "144-146",
       "144-146"},
      {"a hyphen ending the text is its own", {{1, 1, "end-"}}, false, "end-", "end-"},
      {"the frame's lines are left out", {{3, 12, "[A]  Basis"}}, true, "[A] Basis", "[a] basis"},
      {"the section sign is read as itself", {{1, 1, "\x15 97.1"}}, false, "\x15 97.1", "\x15 97.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The range is given in full because the default one stops before row 23.
    const ReadingText read(screenOf(c.texts, c.framed), 1, screenRows);
    EXPECT_EQ(read.text(), c.text);
    EXPECT_EQ(read.lowered(), c.lowered);
  }
}

TEST(ReadingText, OnlyTheRowsAsked) {
  const Screen screen = screenOf({{1, 1, "one"}, {22, 1, "twenty-two"}, {23, 1, "prompt"}, {25, 1, "last"}});
  // By default row 22 is read, but the prompt on row 23 and the text on row 25 are not. Rows 2 to
  // 21 are blank and give an empty text, not a single blank.
  EXPECT_EQ(ReadingText(screen).text(), "one twenty-two");
  EXPECT_EQ(ReadingText(screen, 23, 25).text(), "prompt last");
  EXPECT_EQ(ReadingText(screen, 2, 21).text(), "");
}

// Every cell a character: 25 rows of 80 and a blank between rows.
TEST(ReadingText, AScreenFullOfCharactersFits) {
  Screen full;
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column) full.at(row, column).character = 'x';
  const ReadingText read(full, 1, screenRows);
  // 25 rows of 81 less one is 2024: 2000 characters and 24 blanks between rows, with none after
  // the last.
  EXPECT_EQ(read.text().size(), static_cast<std::size_t>(screenRows * (screenColumns + 1) - 1));
}

}  // namespace
}  // namespace vardek
