// VARDEKF, subpart E (97.401 to 97.407): the title row, the boxless prompt,
// the eight pages as the engine draws them, the end screen and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/contents.hpp"
#include "tests/content/body_lines.hpp"
#include "tests/content/composed_line.hpp"
#include "tests/content/program_facts.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

const ViewerContent& viewer = content::vardekf;

const std::string sign = "\025";

using enum EndThen;

const ProgramFacts facts = {
    .content = &viewer,
    // Over the frame's double line, which shows at both ends.
    .titleRow = {{1, "\xC9", 2},
                 {2, "\xCD", 2},
                 {16, "\xCD", 2},
                 {17, "{", 2},
                 {18, " SUBPART ", 4},
                 {27, "[", 2},
                 {28, "E", 23},
                 {29, "]", 2},
                 {30, " PROVIDING EMERGENCY COMMUNICATIONS ", 4},
                 {66, "}", 2},
                 {67, "\xCD", 2},
                 {79, "\xCD", 2},
                 {80, "\xBB", 2}},
    .sections = {{'A', 6, "97.401 Operating during a disaster", 1, {{1, 27, "OPERATION DURING A DISASTER"}}},
                 {'B',
                  7,
                  "97.403 Safety of life and protection of property",
                  3,
                  {{1, 21, "SAFETY OF LIFE AND PROTECTION OF PROPERTY"}}},
                 {'C', 8, "97.405 Station in distress", 4, {{1, 30, "STATION IN DISTRESS"}}},
                 {'D',
                  9,
                  "97.407 Radio amateur civil emergency service",
                  5,
                  {{1, 23, "RADIO AMATEUR CIVIL EMERGENCY SERVICE"}}}},
    .headingsPlacedByBlanks = false,
    .returnRow = 11,
    .returnLabel = "*** Return to Merivane ***",
    .prompt = PromptShape::NoBox,
    // N hands over on the end screen only.
    .refusedOnMenu = {"E", "e", "Z", "1", "\0H"s, "\r", "N"},
    .refusedOnPages = {{1, {"n"}}, {5, {"\0P"s}}, {6, {"X"}}},
    .pageCount = 8,
    .continuedPages = {1, 5, 6, 7},
    .endTitle = {3, 21, " END OF PROVIDING EMERGENCY COMMUNICATIONS"},
    .optionsRow = 5,
    .endKeys = {{"R", Rerun},
                {"r", Rerun},
                {"Q", HandOver},
                {"q", HandOver},
                {"N", HandOver},
                {"n", HandOver},
                {"U", Beep},
                {"D", Beep},
                {"X", Beep}},
    .clearsBeforeHandOver = false,
};

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

struct PageFacts {
  int page;
  std::vector<std::string> keys;  // the way to the page from the program start
  std::vector<BodyLine> lines;
  int lastRow;
};

const std::vector<PageFacts>& pageTable() {
  static const std::vector<PageFacts> table = {
      {1,
       {"A"},
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {8, 5, 9, "(B)"},
        {11, 9, 9, ""},
        {14, 9, 9, ""},
        {15, 5, 9, "(C)"},
        {18, 9, 9, ""}},
       20},
      {2, {"A", "D"}, {{1, 5, 9, "(D)"}, {4, 9, 9, ""}}, 4},
      {3, {"B"}, {{3, 5, 0, "No"}, {6, 0, 0, ""}}, 6},
      {4, {"C"}, {{3, 5, 9, "(A)"}, {6, 5, 9, "(B)"}}, 8},
      {5,
       {"D"},
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {9, 9, 9, ""},
        {11, 5, 9, "(B)"},
        {14, 9, 9, ""},
        {17, 9, 9, ""},
        {19, 9, 13, "(1)"}},
       21},
      {6,
       {"D", "D"},
       {{1, 13, 13, ""},
        {3, 13, 13, ""},
        {4, 9, 13, "(2)"},
        {5, 9, 13, "(3)"},
        {8, 13, 13, ""},
        {9, 5, 9, "(C)"},
        {10, 9, 13, "(1)"},
        {11, 9, 13, "(2)"},
        {13, 9, 13, "(3)"},
        {15, 9, 13, "(4)"},
        {17, 5, 9, "(D)"},
        {19, 9, 13, "(1)"}},
       20},
      {7,
       {"D", "D", "D"},
       {{1, 9, 13, "(2)"},
        {3, 13, 13, ""},
        {4, 13, 17, "(I)"},
        {6, 16, 21, "(II)"},
        {8, 15, 21, "(III)"},
        {10, 16, 21, "(IV)"},
        {12, 5, 9, "(E)"},
        {15, 9, 9, ""},
        {16, 9, 13, "(1)"},
        {19, 9, 13, "(2)"}},
       21},
      {8,
       {"D", "D", "D", "D"},
       {{1, 13, 13, ""}, {2, 9, 13, "(3)"}, {3, 13, 13, ""}, {6, 9, 13, "(4)"}, {9, 13, 13, ""}, {12, 13, 13, ""}},
       14},
  };
  return table;
}

TEST(Vardekf, EightPagesInTheChain) { EXPECT_EQ(viewer.pages.size(), pageTable().size()); }

TEST(Vardekf, BodyLinesStartOnTheirRowsAndEndBeforeTheNext) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    std::vector<PrintedLine> lines = printedLines(viewer, p.page);
    if (sectionOpenedBy(facts, p.page)) {
      // The heading and the empty line that leaves row 2 blank.
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[0].firstRow, 1);
      EXPECT_TRUE(lines[1].text.empty());
      EXPECT_EQ(lines[1].firstRow, 2);
      lines.erase(lines.begin(), lines.begin() + 2);
    }
    expectLinesFillTheirRows(lines, p.lines, p.lastRow);
  }
}

TEST(Vardekf, EveryRowOfABodyLineStartsAtItsIndent) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    expectRowsStartAtTheirIndents(screenAfter(viewer, p.keys), p.lines, p.lastRow, " ");
  }
}

TEST(Vardekf, RowsUsed) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = screenAfter(viewer, p.keys);
    for (int row = 1; row <= p.lastRow; ++row)
      EXPECT_EQ(rowBlank(s, row), row == 2 && sectionOpenedBy(facts, p.page)) << "row " << row;
    for (int row = p.lastRow + 1; row <= 21; ++row) EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
  }
}

TEST(Vardekf, BodyTextInWhite) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = screenAfter(viewer, p.keys);
    int firstBodyRow = 1;
    if (sectionOpenedBy(facts, p.page)) {
      firstBodyRow = 3;
    } else {
      // It prints in the white the page before leaves in force.
      for (const DisplayStep& step : viewer.pages[static_cast<std::size_t>(p.page - 1)].displaySteps)
        EXPECT_NE(step.kind, StepKind::SetColour);
    }
    for (int row = firstBodyRow; row <= p.lastRow; ++row)
      for (int column = 1; column <= 80; ++column)
        if (s.at(row, column).character != ' ') {
          EXPECT_EQ(colour(s, row, column), 7) << row << "," << column;
        }
  }
}

TEST(Vardekf, OnlyPageFiveCarriesASectionSign) {
  for (const PageFacts& p : pageTable()) {
    const Screen s = screenAfter(viewer, p.keys);
    for (int row = 1; row <= 21; ++row) {
      const std::size_t at = rowText(s, row).find(sign);
      if (p.page == 5 && row == 16) {
        EXPECT_EQ(at, 59u);
      } else {
        EXPECT_EQ(at, std::string::npos) << "page " << p.page << " row " << row;
      }
    }
  }
}

TEST(Vardekf, PageFiveComposedLine) {
  const Screen s = screenAfter(viewer, {"D"});
  EXPECT_EQ(text(s, 16, 50, 22), "47 U.S.C. " + sign + " 606, RACES");
  EXPECT_EQ(text(s, 16, 72, 9), std::string(9, ' '));
  EXPECT_EQ(colour(s, 16, 60), 7);

  // Its pieces: the text up to "U.S.C." and a blank, the sign alone, then
  // the closing line; nothing between them.
  expectComposedLine(viewer, {5, 219, " 47 U.S.C. ", " 606, RACES", 14, 16, 71});
}

}  // namespace
}  // namespace vardek::testing
