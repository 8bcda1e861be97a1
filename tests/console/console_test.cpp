// The printing rules of the console model.
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/number_format.hpp"
#include "console/script_backend.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using testing::rowText;
using testing::text;

struct ConsoleTest : ::testing::Test {
  ScriptBackend backend{{}};
  Console console{backend};
};

TEST_F(ConsoleTest, PrintLineWrapsAtColumn80AndEndsOnTheNextRow) {
  struct Case {
    int column;
    std::size_t length;
    int lastRow;  // of the text, from row 1
    int rowAfter;
  };
  const Case cases[] = {
      {1, 79, 1, 2},  {1, 81, 2, 3}, {1, 171, 3, 4}, {1, 239, 3, 4},
      {75, 10, 2, 3}, {1, 0, 1, 2},  {1, 80, 1, 2},  {1, 160, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + ", length " + std::to_string(c.length));
    console.clearScreen();
    console.moveTo(1, c.column);
    const std::string line(c.length, 'x');
    console.printLine(line);
    EXPECT_EQ(console.row(), c.rowAfter);
    EXPECT_EQ(console.column(), 1);
    if (c.length > 0) {
      const int lastColumn = (c.column - 1 + static_cast<int>(c.length) - 1) % 80 + 1;
      EXPECT_EQ(console.screen().at(c.lastRow, lastColumn).character, 'x');
      EXPECT_EQ(console.screen().at(c.lastRow + 1, 1).character, ' ');
    }
  }
}

TEST_F(ConsoleTest, A171CharacterLineFillsThreeRowsAndTheNextStartsOnTheFourth) {
  console.clearScreen();
  console.printLine(std::string(80, 'a') + std::string(80, 'b') + std::string(11, 'c'));
  console.printLine("next");
  EXPECT_EQ(text(console.screen(), 1, 80, 1), "a");
  EXPECT_EQ(text(console.screen(), 2, 1, 1), "b");
  EXPECT_EQ(text(console.screen(), 3, 1, 12), "ccccccccccc ");
  EXPECT_EQ(text(console.screen(), 4, 1, 4), "next");
}

TEST_F(ConsoleTest, InlinePiecesAndALineMakeOneLine) {
  console.clearScreen();
  console.printInline("     see ");
  console.printInline("\025");
  console.printInline("\025");
  console.printLine(" 97.303");
  EXPECT_EQ(text(console.screen(), 1, 1, 18), "     see \025\025 97.303");
  EXPECT_EQ(console.row(), 2);
  EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, PrintInlineLeavesTheCursorBehindTheText) {
  console.clearScreen();
  console.moveTo(5, 70);
  console.printInline("0123456789abc");  // columns 70 to 80, then two on the next row
  EXPECT_EQ(console.row(), 6);
  EXPECT_EQ(console.column(), 3);
  EXPECT_EQ(text(console.screen(), 5, 80, 1), "a");
  EXPECT_EQ(text(console.screen(), 6, 1, 3), "bc ");
}

TEST_F(ConsoleTest, EmptyLineOnlyMovesToTheNextRow) {
  console.clearScreen();
  console.printLine("first");
  const Screen before = console.screen();
  console.printLine("");
  EXPECT_EQ(console.screen(), before);
  EXPECT_EQ(console.row(), 3);
}

TEST_F(ConsoleTest, MoveToRowKeepsTheColumn) {
  console.clearScreen();
  console.moveToRow(2);
  console.printLine("row two");
  EXPECT_EQ(text(console.screen(), 2, 1, 7), "row two");
  console.moveTo(4, 33);
  console.moveToRow(7);
  EXPECT_EQ(console.row(), 7);
  EXPECT_EQ(console.column(), 33);
}

TEST_F(ConsoleTest, ClearScreenUsesTheColoursInForceAndHomesTheCursor) {
  console.setColour(23, 8);
  console.moveTo(10, 10);
  console.clearScreen();
  EXPECT_EQ(console.row(), 1);
  EXPECT_EQ(console.column(), 1);
  for (int row : {1, 25})
    for (int column : {1, 80}) {
      EXPECT_EQ(console.screen().at(row, column), (Cell{' ', 23, 8}));
    }
}

TEST_F(ConsoleTest, ColourHoldsAcrossPrintsAndClears) {
  console.setColour(4, 8);
  console.printLine("red");
  console.clearScreen();
  console.printLine("still red");
  EXPECT_EQ(console.screen().at(1, 1).foreground, 4);
  EXPECT_EQ(console.foreground(), 4);
}

TEST_F(ConsoleTest, LaterPrintsReplaceCharacterAndColour) {
  console.clearScreen();
  console.setColour(7, 8);
  console.printLine("   [TERM] its definition");
  console.moveTo(1, 4);
  console.setColour(2, 8);
  console.printLine("[TERM]");
  EXPECT_EQ(rowText(console.screen(), 1).substr(0, 24), "   [TERM] its definition");
  EXPECT_EQ(console.screen().at(1, 3).foreground, 7);
  EXPECT_EQ(console.screen().at(1, 4).foreground, 2);
  EXPECT_EQ(console.screen().at(1, 9).foreground, 2);
  EXPECT_EQ(console.screen().at(1, 10).foreground, 7);
}

TEST_F(ConsoleTest, TabToColumn80DrawsTheRightSideOfAFrame) {
  console.clearScreen();
  console.moveTo(2, 1);
  console.printInline("\xBA");
  console.tabToColumn(80);
  console.printLine("\xBA");
  EXPECT_EQ(text(console.screen(), 2, 1, 1), "\xBA");
  EXPECT_EQ(text(console.screen(), 2, 2, 78), std::string(78, ' '));
  EXPECT_EQ(text(console.screen(), 2, 80, 1), "\xBA");
  EXPECT_EQ(console.row(), 3);
}

TEST(NumberFormat, BlankSignDigitsAndBlank) {
  const std::pair<float, std::string> cases[] = {
      {73.682f, " 73.682 "}, {97.9f, " 97.9 "},         {0.314f, " 0.314 "}, {5.0f, " 5 "},
      {-2.5f, "-2.5 "},      {1234567.0f, " 1234567 "}, {0.0f, " 0 "},       {123.4567f, " 123.4567 "},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(FormattedNumber(value).view(), shown) << value;
}

TEST_F(ConsoleTest, PrintNumberIsInline) {
  console.clearScreen();
  console.printInline("of ");
  console.printNumber(73.682f);
  console.printLine("(A)");
  EXPECT_EQ(text(console.screen(), 1, 1, 14), "of  73.682 (A)");
}

TEST(ConsoleKeys, PendingKeysOnceEachOldestFirstThenEmpty) {
  ScriptBackend backend({Key("a"), Key::scan('Q'), Key("\r")});
  Console console(backend);
  EXPECT_EQ(console.pollKey(), "a");
  EXPECT_EQ(console.pollKey(), std::string_view("\0Q", 2));
  EXPECT_EQ(console.pollKey(), "\r");
  EXPECT_TRUE(console.pollKey().empty());
  EXPECT_TRUE(console.pollKey().empty());
}

TEST(ConsoleKeys, TwoCharacterKeysAreNotTheirLetter) {
  EXPECT_FALSE(Key::scan('Q') == "Q");
  EXPECT_FALSE(Key::scan('R') == "R");
  EXPECT_EQ(Key::scan('Q').view().size(), 2u);
}

TEST(ConsoleBackend, TheBackendSeesTheScreenBeforeEachPoll) {
  ScriptBackend backend({Key("x")});
  Console console(backend);
  console.printLine("shown");
  (void)console.pollKey();
  EXPECT_EQ(text(backend.shown(), 1, 1, 5), "shown");
}

}  // namespace
}  // namespace vardek
