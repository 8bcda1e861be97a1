// VARDEKF, subpart E (97.401 to 97.407): the title row, the boxless prompt,
// the eight pages as the engine draws them, the end screen and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/contents.hpp"
#include "tests/content/body_lines.hpp"
#include "tests/content/program_facts.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

const ViewerContent& viewer = content::vardekf;

using enum EndThen;

struct PageFacts {
  int page;
  std::vector<BodyLine> lines;
  int lastRow;
};

const std::vector<PageFacts>& pageTable() {
  static const std::vector<PageFacts> table = {
      {1,
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {8, 5, 9, "(B)"},
        {11, 9, 9, ""},
        {14, 9, 9, ""},
        {15, 5, 9, "(C)"},
        {18, 9, 9, ""}},
       20},
      {2, {{1, 5, 9, "(D)"}, {4, 9, 9, ""}}, 4},
      {3, {{3, 5, 0, ""}, {6, 0, 0, ""}}, 6},
      {4, {{3, 5, 9, "(A)"}, {6, 5, 9, "(B)"}}, 8},
      {5,
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {9, 9, 9, ""},
        {11, 5, 9, "(B)"},
        {14, 9, 9, ""},
        {17, 9, 9, ""},
        {19, 9, 13, "(1)"}},
       21},
      {6,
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
       {{1, 13, 13, ""}, {2, 9, 13, "(3)"}, {3, 13, 13, ""}, {6, 9, 13, "(4)"}, {9, 13, 13, ""}, {12, 13, 13, ""}},
       14},
  };
  return table;
}

const ProgramFacts facts = [] {
  ProgramFacts f = {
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
      .sections = {{'A', 6, 1, {{1, 27}}}, {'B', 7, 3, {{1, 21}}}, {'C', 8, 4, {{1, 30}}}, {'D', 9, 5, {{1, 23}}}},
      .labelTitleColumn = 32,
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
      .signs = {{5, 16, 60}},
  };
  // Row 1 holds a section's heading and row 2 stays blank below it.
  for (const PageFacts& p : pageTable()) {
    const bool opens = sectionOpenedBy(f, p.page) != nullptr;
    f.pageRows.push_back(
        {p.page, opens ? 1 : p.lines.front().row, p.lastRow, opens ? std::vector<int>{2} : std::vector<int>{}});
  }
  return f;
}();

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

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
    expectRowsStartAtTheirIndents(pageScreen(viewer, p.page), p.lines, p.lastRow, " ");
  }
}

}  // namespace
}  // namespace vardek::testing
