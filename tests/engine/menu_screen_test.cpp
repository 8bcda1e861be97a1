// The menu screen: frame, title row, menu lines, prompt shapes and the keys.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using namespace std::string_literals;
using testing::colour;
using testing::fixtureContent;
using testing::lateLettersContent;
using testing::run;
using testing::text;

using testing::menuScreen;

TEST(MenuScreen, GreenDoubleLineFrameAroundRowsOneTo22) {
  const Screen s = menuScreen(fixtureContent());
  EXPECT_EQ(text(s, 1, 1, 1), "\xC9");
  EXPECT_EQ(text(s, 1, 80, 1), "\xBB");
  EXPECT_EQ(text(s, 22, 1, 1), "\xC8");
  EXPECT_EQ(text(s, 22, 80, 1), "\xBC");
  EXPECT_EQ(text(s, 1, 2, 22), std::string(22, '\xCD'));
  EXPECT_EQ(text(s, 22, 2, 26), std::string(26, '\xCD'));
  for (int row = 2; row <= 21; ++row) {
    EXPECT_EQ(text(s, row, 1, 1), "\xBA") << row;
    EXPECT_EQ(text(s, row, 80, 1), "\xBA") << row;
    EXPECT_EQ(colour(s, row, 1), 2);
    EXPECT_EQ(colour(s, row, 80), 2);
  }
  for (int row = 23; row <= 25; ++row) EXPECT_TRUE(testing::rowBlank(s, row));
}

TEST(MenuScreen, TitleRowPiecesOverTheTopLine) {
  struct Piece {
    int column;
    std::string text;
    int colour;
  };
  const Piece pieces[] = {
      {23, "\xCD", 2}, {24, "{ ", 2},   {26, "SUBPART", 4}, {33, " ", 2},
      {34, "[", 2},    {35, "X", 23},   {36, "]", 2},       {38, "FIXTURE PROVISIONS", 4},
      {57, "}", 2},    {58, "\xCD", 2},
  };
  const Screen s = menuScreen(fixtureContent());
  for (const Piece& p : pieces) {
    EXPECT_EQ(text(s, 1, p.column, static_cast<int>(p.text.size())), p.text) << p.column;
    EXPECT_EQ(colour(s, 1, p.column), p.colour) << p.column;
  }
}

TEST(MenuScreen, SubpartWordWithBlanksAsStored) {
  const Screen s = menuScreen(lateLettersContent());
  EXPECT_EQ(text(s, 1, 20, 9), " SUBPART ");
  EXPECT_EQ(text(s, 1, 32, 24), " LATE LETTER PROVISIONS ");
  EXPECT_EQ(text(s, 1, 62, 1), "}");
}

TEST(MenuScreen, EntryLinesAndTheReturnLine) {
  struct Line {
    int row;
    std::string letter;
    int letterColour;
    std::string label;
  };
  const Line lines[] = {
      {4, "A", 7, "1.1 First section"},
      {5, "B", 7, "1.3 Second section"},
      {6, "C", 7, "1.5 Third section with a label too long"},
      {9, "Q", 23, "*** Return to Merivane ***"},
  };
  const Screen s = menuScreen(fixtureContent());
  for (const Line& l : lines) {
    SCOPED_TRACE(l.row);
    EXPECT_EQ(text(s, l.row, 20, 3), "[" + l.letter + "]");
    EXPECT_EQ(colour(s, l.row, 20), 4);
    EXPECT_EQ(colour(s, l.row, 21), l.letterColour);
    EXPECT_EQ(colour(s, l.row, 22), 4);
    EXPECT_EQ(text(s, l.row, 23, 2), "  ");
    EXPECT_EQ(text(s, l.row, 25, static_cast<int>(l.label.size())), l.label);
    EXPECT_EQ(colour(s, l.row, 25), 7);
  }
  // The second label line stands on the row below at column 32.
  EXPECT_EQ(text(s, 7, 2, 30), std::string(30, ' '));
  EXPECT_EQ(text(s, 7, 32, 12), "for one line");
  EXPECT_EQ(colour(s, 7, 32), 7);
}

TEST(MenuScreen, BoxPromptAndThreePiecePromptLookTheSame) {
  const Screen box = menuScreen(fixtureContent());
  const Screen pieces = menuScreen(lateLettersContent());
  for (const Screen* s : {&box, &pieces}) {
    EXPECT_EQ(text(*s, 22, 27, 28), "\xCD{ Press letter to locate }\xCD");
    EXPECT_EQ(colour(*s, 22, 28), 2);
    EXPECT_EQ(colour(*s, 22, 53), 2);
    for (int column = 30; column <= 51; ++column) EXPECT_EQ(colour(*s, 22, column), 20) << column;
  }
}

TEST(MenuScreen, BoxlessPromptLeavesTheFrameLineOnBothSides) {
  const Screen s = menuScreen(testing::boxlessContent());
  EXPECT_EQ(text(s, 22, 28, 26), "\xCD\xCDPress letter to locate\xCD\xCD");
  EXPECT_EQ(colour(s, 22, 29), 2);
  EXPECT_EQ(colour(s, 22, 30), 20);
}

TEST(MenuScreen, LettersOpenTheirSectionInEitherCase) {
  const std::pair<std::string, std::string> cases[] = {
      {"a", "FIRST SECTION"},  {"A", "FIRST SECTION"}, {"b", "SECOND SECTION"},
      {"B", "SECOND SECTION"}, {"c", "THIRD SECTION"}, {"C", "THIRD SECTION"},
  };
  for (const auto& [key, heading] : cases) {
    const testing::Outcome o = run(fixtureContent(), {key});
    const std::string top = testing::rowText(o.screen, 1) + testing::rowText(o.screen, 2);
    EXPECT_NE(top.find(heading), std::string::npos) << key;
    EXPECT_EQ(o.beeps, 0);
  }
}

TEST(MenuScreen, LettersBeforeTheFirstEntryBeep) {
  for (const char* key : {"A", "a", "D", "G"}) {
    const testing::Outcome o = run(lateLettersContent(), {key});
    EXPECT_EQ(o.beeps, 1) << key;
  }
  EXPECT_EQ(run(lateLettersContent(), {"e"}).beeps, 0);
}

TEST(MenuScreen, AfterABeepTheNextKeyIsReadNormally) {
  const testing::Outcome o = run(fixtureContent(), {"\0D"s, "b"});
  EXPECT_EQ(o.beeps, 1);
  EXPECT_NE(testing::rowText(o.screen, 2).find("SECOND SECTION"), std::string::npos);
}

TEST(MenuScreen, QInEitherCaseHandsOverToMenu) {
  for (const char* key : {"Q", "q"}) {
    const testing::Outcome o = run(lateLettersContent(), {key});
    EXPECT_TRUE(o.handedOver) << key;
    EXPECT_EQ(o.program, "MENU");
    EXPECT_EQ(testing::visible(o.screen),
              testing::visible(menuScreen(lateLettersContent())));  // nothing cleared: the menu still shows
  }
}

TEST(MenuScreen, TheScreenIsClearedBeforeTheHandOverWhereTheContentAsks) {
  const testing::Outcome o = run(fixtureContent(), {"q"});
  EXPECT_TRUE(o.handedOver);
  EXPECT_TRUE(testing::blankScreen(o.screen));
}

}  // namespace
}  // namespace vardek
