// VARDEKB, Station Operation Standards: the menu, the eighteen pages, the end
// screen and the keys between them, checked on the screens the engine draws.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/contents.hpp"
#include "tests/content/program_facts.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

// Both facts and the tests below read the content through this reference. Globals here are
// initialised from top to bottom, and building facts walks layouts, so layouts has to stay above
// it.
const ViewerContent& viewer = content::vardekb;

using enum EndThen;

// The blanks before a body line's first row and before each further row.
struct Indent {
  // With {3, 7} a paragraph's first row has three blanks before its text and each row it wraps to
  // has seven.
  int first;
  int cont;
};
constexpr Indent letteredAB{3, 7};  // (A) to (D) of 97.101 and 97.103
// A paragraph can be printed as several body lines. A further one carries on the text, so its
// first row already stands at the wrapped indent: 7 and 7 after {3, 7}. The other further pairs
// follow the same rule.
constexpr Indent furtherAB{7, 7};
constexpr Indent lettered{5, 9};
constexpr Indent furtherLettered{9, 9};
constexpr Indent item{9, 13};
constexpr Indent furtherItem{13, 13};
constexpr Indent introduction{5, 0};  // 97.117
constexpr Indent furtherIntroduction{0, 0};

// No last row is kept: a body line is taken to run to the row before the next entry's start, and
// the page's last one to lastRow. Entries must therefore stand in ascending row order.
struct BodyLine {
  int row;  // where it starts
  Indent indent;
};

// The heading and the empty row under it are left out of body, although firstRow counts from the
// heading. Page 14 has firstRow 2 and its first body line on row 4.
struct Layout {
  int page;
  int firstRow;
  int lastRow;
  std::vector<BodyLine> body;
};

// On page 1 the starts 3, 6, 9, 10 and 13 with lastRow 14 give body lines on rows 3-5, 6-8, 9,
// 10-12 and 13-14. Pages such as 5 and 8 have an entry on row 1 because their section began on the
// page before.
const Layout layouts[] = {
    {1, 1, 14, {{3, letteredAB}, {6, letteredAB}, {9, furtherAB}, {10, letteredAB}, {13, letteredAB}}},
    {2, 1, 15, {{3, letteredAB}, {6, furtherAB}, {7, letteredAB}, {10, letteredAB}, {13, furtherAB}, {15, furtherAB}}},
    {3, 1, 7, {{3, lettered}, {5, lettered}}},
    {4, 1, 19, {{3, lettered}, {5, item}, {8, item}, {9, item}, {11, item}, {14, lettered}, {16, item}, {18, item}}},
    {5, 1, 9, {{1, item}, {4, item}, {6, lettered}, {9, furtherLettered}}},
    {6,
     1,
     21,
     {{3, lettered},
      {4, lettered},
      {6, lettered},
      {8, lettered},
      {11, furtherLettered},
      {14, furtherLettered},
      {15, lettered},
      {18, furtherLettered},
      {21, furtherLettered}}},
    {7, 1, 20, {{3, lettered}, {5, item}, {8, furtherItem}, {10, item}, {13, item}, {16, item}, {19, furtherItem}}},
    {8, 1, 13, {{1, lettered}, {4, item}, {5, item}, {7, item}, {9, item}, {10, item}, {12, item}, {13, item}}},
    {9,
     1,
     21,
     // Rows 12 to 21 and page 10 rows 1 to 3: the club station sentence of
     // (B), one sentence over five body lines.
     {{3, lettered},
      {6, furtherLettered},
      {9, lettered},
      {12, furtherLettered},
      {15, furtherLettered},
      {18, furtherLettered},
      {20, furtherLettered}}},
    {10,
     1,
     21,
     {{1, furtherLettered},
      {4, lettered},
      {6, item},
      {8, item},
      {10, item},
      {13, {9, 9}},  // items (4) and (5), one row each
      {16, lettered},
      {19, furtherLettered},
      {21, furtherLettered}}},
    {11,
     1,
     22,
     {{1, furtherLettered},
      {4, furtherLettered},
      {5, lettered},
      {7, furtherLettered},
      {10, furtherLettered},
      {13, furtherLettered},
      {16, furtherLettered},
      {19, furtherLettered},
      {20, lettered}}},
    {12,
     1,
     21,
     {{3, lettered},
      {4, item},
      {5, item},
      {8, furtherItem},
      {11, furtherItem},
      {14, lettered},
      {15, item},
      {18, item},
      {21, furtherItem}}},
    {13, 1, 8, {{1, furtherItem}, {3, lettered}, {5, lettered}, {8, furtherLettered}}},
    {14, 2, 8, {{4, introduction}, {7, furtherIntroduction}}},
    {15,
     1,
     19,
     {{3, lettered}, {6, furtherLettered}, {9, furtherLettered}, {11, lettered}, {13, item}, {15, item}, {17, item}}},
    {16,
     1,
     20,
     {{1, item},
      {3, furtherItem},
      {5, lettered},
      {8, furtherLettered},
      {9, furtherLettered},
      {12, furtherLettered},
      {14, lettered},
      {17, furtherLettered},
      {18, lettered},
      {20, furtherLettered}}},
    {17,
     1,
     20,
     {{1, item},
      {3, item},
      {5, item},
      {8, item},
      {11, lettered},
      {14, furtherLettered},
      {17, furtherLettered},
      {20, furtherLettered}}},
    {18, 1, 14, {{3, lettered}, {6, furtherLettered}, {9, furtherLettered}, {11, furtherLettered}, {12, lettered}}},
};

const ProgramFacts facts = [] {
  // The pieces of titleRow join without a gap, so a change in one text moves the columns after it:
  // the 27 characters from column 34 end at 60 and the next piece starts at 61. Keys that begin
  // with a NUL need the s suffix, because a plain literal converted to a string would be cut off
  // at the NUL.
  ProgramFacts f = {
      .content = &viewer,
      .titleRow = {{19, "\xCD", 2},
                   {20, "{ ", 2},
                   {22, "SUBPART", 4},
                   {29, " ", 2},
                   {30, "[", 2},
                   {31, "B", 23},
                   {32, "]", 2},
                   {33, " ", 2},
                   {34, "STATION OPERATION STANDARDS", 4},
                   {61, " }", 2},
                   {63, "\xCD", 2}},
      .sections = {{'A', 5, 1, {{1, 32}}},
                   {'B', 6, 2, {{1, 25}}},
                   {'C', 7, 3, {{1, 31}}},
                   {'D', 8, 4, {{1, 25}}},
                   {'E', 9, 6, {{1, 34}}},
                   {'F', 10, 7, {{1, 30}}},
                   {'G', 11, 9, {{1, 28}}},
                   {'H', 12, 12, {{1, 30}}},
                   {'I', 13, 14, {{2, 27}}},
                   {'J', 14, 15, {{1, 30}}},
                   {'K', 15, 18, {{1, 31}}}},
      .labelTitleColumn = 32,
      .headingsPlacedByBlanks = true,
      .returnRow = 17,
      .returnLabel = "*** Return to Merivane ***",
      .prompt = PromptShape::ThreePieces,
      .refusedOnMenu = {"L", "l", "Z", "0", "-", "\r", "\x1b", "\0;"s, "\0H"s, "AB"},
      .refusedOnPages = {{16, {"X", "r", "\0P"s, " "}}},
      .pageCount = 18,
      .continuedPages = {4, 7, 9, 10, 12, 15, 16},
      .endTitle = {2, 26, "END OF STATION OPERATION STANDARDS"},
      .optionsRow = 4,
      .endKeys = {{"R", Rerun},
                  {"r", Rerun},
                  {"Q", HandOver},
                  {"q", HandOver},
                  {"N", Beep},
                  {"n", Beep},
                  {"U", Beep},
                  {"D", Beep},
                  {"\0;"s, Beep},
                  {"\r", Beep}},
      .clearsBeforeHandOver = false,
      // A body line may close with a row its padding alone fills, but for
      // the last row of a page.
      .paddedRows = PaddedRows::AboveTheLastRow,
      // The numbers after the signs of page 16 are values, not text.
      .signs = {{2, 14, 72, 2}, {16, 2, 55, 2, true, 73.682f}, {16, 19, 35, 1, true, 97.9f}},
      .besideFooter = {{11, 10}},
  };
  // A page that opens a section leaves the row below its heading blank.
  for (const Layout& layout : layouts)
    f.pageRows.push_back(
        {layout.page, layout.firstRow, layout.lastRow,
         sectionOpenedBy(f, layout.page) ? std::vector<int>{layout.firstRow + 1} : std::vector<int>{}});
  return f;
}();

// The parameter is the address of facts, so facts must outlive the test run, which its namespace
// scope ensures.
INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// A page that opens a section prints its heading and an empty line before
// the body; a page that continues one starts its body on row 1.
std::size_t headingLines(int page) {
  // Page 4 is found as the first page of D and counts 2; page 5 matches no section and falls
  // through to 0.
  for (const Section& s : facts.sections)
    if (s.firstPage == page) return 2;
  return 0;
}

// The printed lines include the heading and its empty line, the layouts do not; headingLines gives
// the offset between the two.
TEST(Vardekb, BodyLinesStartOnTheirRowsAndFillThemToTheNext) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const std::vector<PrintedLine> printed = printedLines(viewer, layout.page);
    const std::size_t skip = headingLines(layout.page);
    // The loop indexes printed by skip + i, so a wrong count has to stop the test before it reads
    // past the end.
    ASSERT_EQ(printed.size(), skip + layout.body.size());
    for (std::size_t i = 0; i < layout.body.size(); ++i) {
      const PrintedLine& line = printed[skip + i];
      // Where the following body line starts, or one past the page's last row: on page 1 the line
      // from row 13 gets 15 and must end on 14.
      const int next = i + 1 < layout.body.size() ? layout.body[i + 1].row : layout.lastRow + 1;
      EXPECT_EQ(line.firstRow, layout.body[i].row);
      // Column 1 even for indented lines, since the indent is part of the printed text.
      EXPECT_EQ(line.firstColumn, 1) << line.text;
      EXPECT_EQ(line.lastRow, next - 1) << line.text;
    }
  }
}

// Reads the drawn rows, because the indent of a wrapped row lies inside a printed line and shows
// at the left edge only once the text is on the screen.
TEST(Vardekb, BodyRowsStartAtTheirIndents) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const Screen s = pageScreen(viewer, layout.page);
    for (std::size_t i = 0; i < layout.body.size(); ++i) {
      const BodyLine& line = layout.body[i];
      const int next = i + 1 < layout.body.size() ? layout.body[i + 1].row : layout.lastRow + 1;
      EXPECT_EQ(leadingBlanks(rowText(s, line.row)), line.indent.first) << "row " << line.row;
      for (int row = line.row + 1; row < next; ++row) {
        // A body line may close with an empty row where its paragraph ends.
        if (row == next - 1 && rowBlank(s, row)) continue;
        EXPECT_EQ(leadingBlanks(rowText(s, row)), line.indent.cont) << "row " << row;
      }
    }
  }
}

// Rows 1 and 3 belong to no body line of page 14, so the two layout tests above do not look at
// them.
TEST(Vardekb, PageFourteenLeavesRowOneEmptyAndEndsUnpadded) {
  const Screen s = pageScreen(viewer, 14);
  EXPECT_TRUE(rowBlank(s, 1));
  EXPECT_TRUE(rowBlank(s, 3));
  const PrintedLine last = printedLines(viewer, 14).back();
  EXPECT_EQ(last.firstRow, 7);
  EXPECT_EQ(last.firstColumn, 1);
  EXPECT_EQ(last.lastRow, 8);
  EXPECT_EQ(last.lastColumn, 7);
  EXPECT_EQ(last.text.size(), 87u);
  EXPECT_NE(last.text.front(), ' ');
  EXPECT_EQ(last.text.find("  "), std::string::npos);  // no padding inside
  // Of the 87 characters 80 fill row 7; the other 7 and 73 blanks make up the 80 columns of row 8.
  EXPECT_EQ(rowText(s, 8), last.text.substr(80) + std::string(73, ' '));
}

}  // namespace
}  // namespace vardek::testing
