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

const ViewerContent& viewer = content::vardekb;

using enum EndThen;

// The menu labels and the page headings do not always agree (97.103, 97.115,
// 97.121); both are shown as they stand.
const ProgramFacts facts = {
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
    .sections =
        {{'A', 5, "97.101 General standards", 1, {{1, 32, "GENERAL STANDARDS"}}},
         {'B', 6, "97.103 Station licensee responsibilities", 2, {{1, 25, "STATION LICENSE RESPONSIBILITIES"}}},
         {'C', 7, "97.105 Control operator duties", 3, {{1, 31, "CONTROL OPERATOR DUTIES"}}},
         {'D', 8, "97.107 Alien control operator privileges", 4, {{1, 25, "ALIEN CONTROL OPERATOR PRIVILEGES"}}},
         {'E', 9, "97.109 Station control", 6, {{1, 34, "STATION CONTROL"}}},
         {'F', 10, "97.111 Authorized transmissions", 7, {{1, 30, "AUTHORIZED TRANSMISSIONS"}}},
         {'G', 11, "97.113 Prohibited transmissions", 9, {{1, 28, "PROHIBITED TRANSMISSIONS"}}},
         {'H', 12, "97.115 Third party traffic", 12, {{1, 30, "THIRD-PARTY COMMUNICATIONS"}}},
         {'I', 13, "97.117 International communications", 14, {{2, 27, "INTERNATIONAL COMMUNICATIONS"}}},
         {'J', 14, "97.119 Station identification", 15, {{1, 30, "STATION IDENTIFICATION"}}},
         {'K', 15, "97.121 Restricted operation", 18, {{1, 31, "RESTRICTED OPERATIONS"}}}},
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
};

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// The blanks before a body line's first row and before each further row.
struct Indent {
  int first;
  int cont;
};
constexpr Indent letteredAB{3, 7};  // (A) to (D) of 97.101 and 97.103
constexpr Indent furtherAB{7, 7};
constexpr Indent lettered{5, 9};
constexpr Indent furtherLettered{9, 9};
constexpr Indent item{9, 13};
constexpr Indent furtherItem{13, 13};
constexpr Indent introduction{5, 0};  // 97.117
constexpr Indent furtherIntroduction{0, 0};

struct BodyLine {
  int row;  // where it starts
  Indent indent;
};

struct Layout {
  int page;
  int firstRow;
  int lastRow;
  std::vector<BodyLine> body;
};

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

TEST(Vardekb, ThePageTableCoversEveryPageInChainOrder) {
  ASSERT_EQ(viewer.pages.size(), std::size(layouts));
  for (std::size_t i = 0; i < std::size(layouts); ++i) EXPECT_EQ(layouts[i].page, static_cast<int>(i) + 1);
}

// A page that opens a section prints its heading and an empty line before
// the body; a page that continues one starts its body on row 1.
std::size_t headingLines(int page) {
  for (const Section& s : facts.sections)
    if (s.firstPage == page) return 2;
  return 0;
}

TEST(Vardekb, BodyLinesStartOnTheirRowsAndFillThemToTheNext) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const std::vector<PrintedLine> printed = printedLines(viewer, layout.page);
    const std::size_t skip = headingLines(layout.page);
    ASSERT_EQ(printed.size(), skip + layout.body.size());
    for (std::size_t i = 0; i < layout.body.size(); ++i) {
      const PrintedLine& line = printed[skip + i];
      const int next = i + 1 < layout.body.size() ? layout.body[i + 1].row : layout.lastRow + 1;
      EXPECT_EQ(line.firstRow, layout.body[i].row);
      EXPECT_EQ(line.firstColumn, 1) << line.text;
      EXPECT_EQ(line.lastRow, next - 1) << line.text;
    }
  }
}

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

TEST(Vardekb, RowsOutsideTheBodyStayEmpty) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const Screen s = pageScreen(viewer, layout.page);
    for (int row = 1; row <= 21; ++row)
      if (row < layout.firstRow || row > layout.lastRow) {
        EXPECT_TRUE(rowBlank(s, row)) << row;
      }
    EXPECT_FALSE(rowBlank(s, layout.lastRow));
  }
}

TEST(Vardekb, BodyTextIsWhiteOnEveryPageOfTheChain) {
  // Pages that continue a section set no colour: they rely on the white the
  // browse prompt of the page before leaves.
  const std::vector<std::string> keys = wholeChain(viewer);
  const Outcome o = run(viewer, keys);
  ASSERT_EQ(o.screens.size(), keys.size());
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const Screen& s = o.screens[static_cast<std::size_t>(layout.page)];
    ASSERT_TRUE(showsPage(viewer, s, layout.page));
    for (int row = layout.body.front().row; row <= std::min(layout.lastRow, 21); ++row)
      for (int column = 1; column <= screenColumns; ++column)
        if (text(s, row, column, 1) != " ") {
          EXPECT_EQ(colour(s, row, column), 7) << row << "," << column;
        }
  }
}

TEST(Vardekb, PageElevenEndsOnRowTwentyTwoBesideItsFooter) {
  const Screen s = pageScreen(viewer, 11);
  EXPECT_EQ(text(s, 22, 1, 18), "         stations.");
  for (int column = 10; column <= 18; ++column) EXPECT_EQ(colour(s, 22, column), 7);
  EXPECT_EQ(text(s, 22, 19, 20), std::string(20, ' '));
  EXPECT_EQ(text(s, 22, 39, 5), "[END]");
  EXPECT_EQ(colour(s, 22, 39), 4);
  EXPECT_EQ(colour(s, 22, 41), 7);
  EXPECT_EQ(colour(s, 22, 43), 4);
}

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
  EXPECT_EQ(rowText(s, 8), last.text.substr(80) + std::string(73, ' '));
}

// A composed line: a first piece and the section signs printed inline, maybe
// a number, and a closing piece.
struct Composed {
  int page;
  int row;  // the row on which the signs stand
  std::size_t firstPieceLength;
  int signs;
  float number;  // 0 where the line prints none
  std::string_view closing;
  int signColumn;
  std::string_view shown;  // from the first sign on
};

const Composed composedLines[] = {
    {2, 14, 151, 2, 0.0f, " 0.314", 72, "\025\025 0.314"},
    {16, 2, 134, 2, 73.682f, "(A) of the", 55, "\025\025 73.682 (A) of the"},
    {16, 19, 114, 1, 97.9f, "(b) of this Part, an indicator must", 35, "\025 97.9 (b) of this Part, an indicator must"},
};

// The steps of each line of a page that a PrintLine closes after inline steps.
std::vector<std::vector<DisplayStep>> inlineRuns(int page) {
  std::vector<std::vector<DisplayStep>> runs;
  std::vector<DisplayStep> current;
  for (const DisplayStep& step : viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps) {
    if (step.kind == StepKind::PrintInline || step.kind == StepKind::PrintNumber) current.push_back(step);
    if (step.kind == StepKind::PrintLine) {
      if (!current.empty()) {
        current.push_back(step);
        runs.push_back(current);
      }
      current.clear();
    }
  }
  return runs;
}

TEST(Vardekb, ThreeComposedLinesQuoteRulesBySectionSign) {
  std::vector<std::vector<DisplayStep>> runs;
  for (int page = 1; page <= facts.pageCount; ++page) {
    const auto found = inlineRuns(page);
    EXPECT_TRUE(found.empty() || page == 2 || page == 16) << page;
    runs.insert(runs.end(), found.begin(), found.end());
  }
  ASSERT_EQ(runs.size(), std::size(composedLines));

  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Composed& c = composedLines[i];
    SCOPED_TRACE("page " + std::to_string(c.page) + " row " + std::to_string(c.row));
    const std::vector<DisplayStep>& steps = runs[i];
    const std::size_t count = 1 + static_cast<std::size_t>(c.signs) + (c.number != 0.0f ? 1 : 0) + 1;
    ASSERT_EQ(steps.size(), count);
    EXPECT_EQ(steps[0].kind, StepKind::PrintInline);
    EXPECT_EQ(steps[0].text.size(), c.firstPieceLength);
    for (int k = 1; k <= c.signs; ++k) {
      EXPECT_EQ(steps[static_cast<std::size_t>(k)].kind, StepKind::PrintInline);
      EXPECT_EQ(steps[static_cast<std::size_t>(k)].text, "\025");
    }
    if (c.number != 0.0f) {
      const DisplayStep& number = steps[count - 2];
      EXPECT_EQ(number.kind, StepKind::PrintNumber);  // held as a value, not as text
      EXPECT_EQ(number.number, c.number);
    }
    EXPECT_EQ(steps.back().kind, StepKind::PrintLine);
    EXPECT_EQ(steps.back().text, c.closing);

    const Screen s = pageScreen(viewer, c.page);
    const int width = static_cast<int>(c.shown.size());
    EXPECT_EQ(text(s, c.row, c.signColumn, width), c.shown);
    EXPECT_EQ(text(s, c.row, c.signColumn - 1, 1), " ");
    EXPECT_TRUE(text(s, c.row, c.signColumn + width, 81 - c.signColumn - width).find_first_not_of(' ') ==
                std::string::npos);
  }
}

TEST(Vardekb, ComposedLinesContinueAtTheirIndents) {
  const Screen two = pageScreen(viewer, 2);
  EXPECT_EQ(text(two, 14, 1, 8), "       s");
  EXPECT_EQ(text(two, 14, 57, 14), "in accord with");
  EXPECT_EQ(text(two, 14, 80, 1), " ");
  EXPECT_EQ(text(two, 15, 1, 28), "       (x) of the FCC Rules.");

  const Screen sixteen = pageScreen(viewer, 16);
  EXPECT_EQ(text(sixteen, 2, 1, 14), std::string(13, ' ') + "s");
  EXPECT_EQ(text(sixteen, 2, 40, 15), "monochrome, of ");
  EXPECT_EQ(text(sixteen, 19, 1, 34), "         privileges authorized by ");
}

}  // namespace
}  // namespace vardek::testing
