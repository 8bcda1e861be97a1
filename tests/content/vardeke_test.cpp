// VARDEKE, the second half of subpart D: the menu of letters E to I, the
// rows of the thirteen pages and their footers, the shift-register table,
// the five lines with a section sign, and where every key leads.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/contents.hpp"
#include "tests/content/program_facts.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

const ViewerContent& viewer = content::vardeke;
const std::string sign = "\025";

using enum EndThen;

const ProgramFacts facts = {
    .content = &viewer,
    .titleRow = {{18, "\xCD", 2},
                 {19, "{", 2},
                 {20, " SUBPART ", 4},
                 {29, "[", 2},
                 {30, "D", 23},
                 {31, "]", 2},
                 {32, " TECHNICAL STANDARDS PART TWO ", 4},
                 {62, "}", 2},
                 {63, "\xCD", 2}},
    .sections = {{'E', 4, "97.309 RTTY and data emission codes", 1, {{1, 27, "RTTY AND DATA EMISSION CODES"}}},
                 {'F', 5, "97.311 SS Emission types", 3, {{1, 32, "SS EMISSION TYPES"}}},
                 {'G', 6, "97.313 Transmitter power standards", 7, {{1, 26, "TRANSMITTER POWER STANDARDS"}}},
                 {'H',
                  7,
                  "97.315 Type acceptance of RF",
                  9,
                  {{1, 19, "TYPE ACCEPTANCE OF EXTERNAL RF POWER AMPLIFIERS"}},
                  "extrnal power amplifier"},
                 {'I',
                  9,
                  "97.317 Standard for type acceptance of RF",
                  11,
                  {{1, 11, "STANDARDS FOR TYPE ACCEPTANCE OF RF EXTERNAL POWER AMPLIFIERS"}},
                  "extrnal power amplifier"}},
    .headingsPlacedByBlanks = false,
    .returnRow = 12,
    .returnLabel = "*** Return to Merivane ***",
    .prompt = PromptShape::OneBoxLine,
    .refusedOnMenu = {"A", "a", "B", "b", "C", "c", "D", "d", "J", "U", "1", "\0H"s, "\r"},
    .refusedOnPages = {{9, {"\0P"s, "x"}}},
    .pageCount = 13,
    .continuedPages = {1, 3, 4, 5, 7, 9, 11, 12},
    .endTitle = {2, 24, "END OF TECHNICIAL STANDARDS PART TWO"},
    .optionsRow = 4,
    // N on the end screen hands over as Q does.
    .endKeys = {{"R", Rerun},
                {"r", Rerun},
                {"Q", HandOver},
                {"q", HandOver},
                {"N", HandOver},
                {"n", HandOver},
                {"U", Beep},
                {"D", Beep},
                {"E", Beep},
                {"\0M"s, Beep}},
    .clearsBeforeHandOver = false,
};

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// ---------------------------------------------------------------- pages

struct Rows {
  int first;
  int last;
};

struct PageLayout {
  int page;
  std::vector<Rows> lines;  // every printed line, heading and empty lines included
  int lastRow;
};

const std::vector<PageLayout> pageTable = {
    {1, {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 8}, {9, 11}, {12, 14}, {15, 17}, {18, 18}}, 18},
    {2, {{1, 1}, {2, 4}, {5, 5}, {6, 6}, {7, 8}, {9, 10}}, 10},
    {3, {{1, 1}, {2, 2}, {3, 5}, {6, 6}, {7, 9}, {10, 11}, {12, 14}, {15, 17}, {18, 20}, {21, 21}}, 21},
    {4, {{1, 1}, {2, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 13}, {14, 15}, {16, 18}, {19, 21}}, 21},
    {5, {{1, 3}, {4, 4}, {5, 7}, {8, 9}, {10, 10}, {11, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 21}}, 21},
    {6, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 7}, {8, 8}}, 8},
    {7, {{1, 1}, {2, 2}, {3, 4}, {5, 7}, {8, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}}, 20},
    {8, {{1, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}, {15, 17}, {18, 20}}, 20},
    {9, {{1, 1}, {2, 2}, {3, 5}, {6, 8}, {9, 10}, {11, 13}, {14, 14}, {15, 17}, {18, 19}, {20, 21}}, 21},
    {10, {{1, 1}, {2, 4}, {5, 7}, {8, 8}, {9, 9}, {10, 11}, {12, 12}, {13, 14}, {15, 17}, {18, 20}, {21, 21}}, 21},
    {11,
     {{1, 1},
      {2, 2},
      {3, 4},
      {5, 5},
      {6, 6},
      {7, 8},
      {9, 10},
      {11, 13},
      {14, 14},
      {15, 17},
      {18, 18},
      {19, 19},
      {20, 21}},
     21},
    {12, {{1, 2}, {3, 4}, {5, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 16}, {17, 18}, {19, 21}}, 21},
    {13, {{1, 3}, {4, 5}, {6, 8}, {9, 10}, {11, 13}, {14, 14}, {15, 17}}, 17},
};

TEST(VardekePages, ThirteenPagesInTheTable) {
  ASSERT_EQ(viewer.pages.size(), static_cast<std::size_t>(facts.pageCount));
  ASSERT_EQ(pageTable.size(), static_cast<std::size_t>(facts.pageCount));
}

TEST(VardekePages, LinesLieOnTheRowsOfThePageTable) {
  for (const PageLayout& layout : pageTable) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const std::vector<PrintedLine> lines = printedLines(viewer, layout.page);
    ASSERT_EQ(lines.size(), layout.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i + 1));
      EXPECT_EQ(lines[i].firstRow, layout.lines[i].first);
      EXPECT_EQ(lines[i].lastRow, layout.lines[i].last);
    }
  }
}

TEST(VardekePages, ScreenShowsTextOnTheRowsUsed) {
  for (const PageLayout& layout : pageTable) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const Screen screen = pageScreen(viewer, layout.page);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const std::string first = rowText(screen, layout.lines[i].first);
      const bool empty = printedLines(viewer, layout.page)[i].text.empty();
      EXPECT_EQ(rowBlank(screen, layout.lines[i].first), empty) << first;
    }
    for (int row = layout.lastRow + 1; row <= 21; ++row) EXPECT_TRUE(rowBlank(screen, row)) << "row " << row;
  }
}

// Every section opens with its paragraph (A), in white.
TEST(VardekePages, SectionsOpenWithParagraphAInWhite) {
  for (const Section& e : facts.sections) {
    SCOPED_TRACE("page " + std::to_string(e.firstPage));
    const Screen screen = pageScreen(viewer, e.firstPage);
    EXPECT_EQ(text(screen, 3, 6, 3), "(A)");
    EXPECT_EQ(colour(screen, 3, 6), 7);
  }
}

TEST(VardekePages, ContinuingPagesSetNoColourAndPrintInWhite) {
  for (int page : {2, 4, 5, 6, 8, 10, 12, 13}) {
    SCOPED_TRACE("page " + std::to_string(page));
    const auto& steps = viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps;
    ASSERT_FALSE(steps.empty());
    EXPECT_NE(steps[0].kind, StepKind::SetColour);
    const Screen screen = pageScreen(viewer, page);
    const std::string first = rowText(screen, 1);
    const int column = static_cast<int>(first.find_first_not_of(' ')) + 1;
    EXPECT_EQ(colour(screen, 1, column), 7);
  }
}

// Headings red, the shift-register header green, all else white; no term is
// highlighted over the text.
TEST(VardekePages, ColoursAreRedGreenOrWhiteOnly) {
  for (int page = 1; page <= facts.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    for (const DisplayStep& step : viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps)
      if (step.kind == StepKind::SetColour) {
        EXPECT_TRUE(step.colour == 2 || step.colour == 4 || step.colour == 7);
      }
    EXPECT_TRUE(overprints(viewer, page).empty());
  }
}

// ------------------------------------------------------------ indentation

// The label a body line starts with, "(A)", "(3)", "(IV)", or empty.
std::string labelOf(const std::string& row) {
  const std::size_t start = row.find_first_not_of(' ');
  if (start == std::string::npos || row[start] != '(') return "";
  const std::size_t close = row.find(')', start);
  if (close == std::string::npos || close + 1 >= row.size() || row[close + 1] != ' ') return "";
  const std::string label = row.substr(start, close - start + 1);
  static const std::vector<std::string> known = {"(A)", "(B)", "(C)",  "(D)",   "(E)", "(F)", "(G)",
                                                 "(1)", "(2)", "(3)",  "(4)",   "(5)", "(6)", "(7)",
                                                 "(8)", "(I)", "(II)", "(III)", "(IV)"};
  for (const std::string& k : known)
    if (k == label) return label;
  return "";
}

struct Indent {
  int first;
  int further;
};

Indent indentOf(const std::string& label, int page) {
  if (label == "(I)") return {13, 17};
  if (label == "(II)") return {12, 17};
  if (label == "(III)") return {12, 18};
  if (label == "(IV)") return {13, 18};
  if (std::isdigit(static_cast<unsigned char>(label[1]))) return page == 2 ? Indent{13, 17} : Indent{9, 13};
  return {5, 9};
}

// Each paragraph starts at the indent of its kind and every further row, and
// every further body line of it, at its hanging indent; the one place where
// a row starts otherwise is the closing piece of page 8 that wraps by itself.
TEST(VardekeIndents, ParagraphsFollowTheIndentTable) {
  int hanging = 0;
  int bodyLines = 0;
  for (int page = 1; page <= facts.pageCount; ++page) {
    for (const PrintedLine& line : printedLines(viewer, page)) {
      if (line.text.empty() || line.firstColumn != 1) continue;              // empty rows, headings
      if (page == 4 && line.firstRow >= 7 && line.firstRow <= 10) continue;  // the shift-register table
      SCOPED_TRACE("page " + std::to_string(page) + ", row " + std::to_string(line.firstRow));
      ++bodyLines;
      std::vector<std::string> rows;
      for (std::size_t at = 0; at < line.text.size(); at += 80) rows.push_back(line.text.substr(at, 80));
      const std::string label = labelOf(rows[0]);
      if (label.empty()) {
        const int expected = page == 13 && line.firstRow <= 4 ? 18 : hanging;
        EXPECT_EQ(leadingBlanks(rows[0]), expected) << rows[0];
      } else {
        const Indent indent = indentOf(label, page);
        EXPECT_EQ(leadingBlanks(rows[0]), indent.first) << rows[0];
        hanging = indent.further;
      }
      const int further = page == 13 && line.firstRow <= 4 ? 18 : hanging;
      for (std::size_t r = 1; r < rows.size(); ++r) {
        const int row = line.firstRow + static_cast<int>(r);
        EXPECT_EQ(leadingBlanks(rows[r]), page == 8 && row == 5 ? 4 : further) << rows[r];
      }
    }
  }
  EXPECT_GT(bodyLines, 100);
}

TEST(VardekeIndents, EveryRomanSubItemAppears) {
  std::vector<std::string> labels;
  for (int page = 1; page <= facts.pageCount; ++page)
    for (const PrintedLine& line : printedLines(viewer, page))
      if (line.firstColumn == 1) {
        const std::string label = labelOf(line.text.substr(0, std::min<std::size_t>(80, line.text.size())));
        if (!label.empty() && label.find_first_of("IV") == 1) labels.push_back(std::to_string(page) + label);
      }
  const std::vector<std::string> expected = {"4(I)",   "5(II)", "9(I)",   "10(II)",  "10(I)",
                                             "10(II)", "12(I)", "12(II)", "13(III)", "13(IV)"};
  EXPECT_EQ(labels, expected);
}

// ------------------------------------------------------ shift registers

TEST(VardekeShiftRegisters, TableUnderAGreenHeaderBetweenWhiteLines) {
  const Screen screen = pageScreen(viewer, 4);
  EXPECT_TRUE(rowBlank(screen, 6));
  const std::string header = "     NUMBER OF STAGES IN SHIFT REGISTER               TAPS USED IN FEED BACK";
  EXPECT_EQ(rowText(screen, 7), header + "    ");
  EXPECT_EQ(text(screen, 7, 6, 6), "NUMBER");
  EXPECT_EQ(text(screen, 7, 55, 4), "TAPS");
  for (int c = 1; c <= 76; ++c)
    if (text(screen, 7, c, 1) != " ") {
      EXPECT_EQ(colour(screen, 7, c), 2) << "column " << c;
    }

  struct Register {
    int row;
    std::string stages;
    std::string taps;
  };
  const Register registers[] = {{8, "7", "7, 1"}, {9, "13", "13, 4, 3, 1"}, {10, "19", "19, 5, 2, 1"}};
  for (const Register& r : registers) {
    SCOPED_TRACE("row " + std::to_string(r.row));
    const std::size_t dots = 56 - 15 - r.stages.size();
    const std::string line = std::string(15, ' ') + r.stages + std::string(dots, '.') + " " + r.taps;
    EXPECT_EQ(rowText(screen, r.row), line + std::string(80 - line.size(), ' '));
    EXPECT_EQ(text(screen, r.row, 58, static_cast<int>(r.taps.size())), r.taps);
    for (int c = 16; c <= static_cast<int>(line.size()); ++c)
      if (text(screen, r.row, c, 1) != " ") {
        EXPECT_EQ(colour(screen, r.row, c), 7);
      }
  }
  EXPECT_EQ(printedLines(viewer, 4)[5].text.size(), 61u);
  EXPECT_EQ(printedLines(viewer, 4)[6].text.size(), 68u);
  EXPECT_EQ(printedLines(viewer, 4)[7].text.size(), 68u);
  EXPECT_EQ(colour(screen, 5, 10), 7);
  EXPECT_EQ(colour(screen, 11, 10), 7);
}

// ---------------------------------------------------------- section signs

struct Composed {
  int page;
  int row;
  int signColumn;
  std::size_t before;   // length of the piece before the sign
  std::string opening;  // the piece before the sign, where it is given whole
  std::string closing;  // the closing piece, or its beginning
  std::size_t closingLength;
};

const std::vector<Composed> composedLines = {
    {1, 3, 30, 29, "     (A) Where authorized by ", " 97.305(c) and 97.307(f) of this Part,", 38},
    {2, 1, 30, 29, "     (B) Where authorized by ", " 97.305(c) and 97.307(f) of this Part,", 38},
    {8, 4, 75, 154, "", "         2.106 of the FCC Rules.", 71},
    {9, 10, 15, 94, "", " 2.815 of the FCC Rules), manufactured, imported or modified", 60},
    {11, 4, 41, 120, "", " 97.307(d) or (e) of this part, as", 34},
};

TEST(VardekeSectionSigns, FiveComposedLinesPrintTheSignAsAStepOfItsOwn) {
  int signs = 0;
  for (int page = 1; page <= facts.pageCount; ++page)
    for (const DisplayStep& step : viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps)
      if (step.text.find(sign) != std::string_view::npos) {
        ++signs;
        EXPECT_EQ(step.kind, StepKind::PrintInline);
        EXPECT_EQ(step.text, sign);
      }
  EXPECT_EQ(signs, 5);

  for (const Composed& composed : composedLines) {
    SCOPED_TRACE("page " + std::to_string(composed.page));
    const auto& steps = viewer.pages[static_cast<std::size_t>(composed.page - 1)].displaySteps;
    std::size_t at = 0;
    while (at < steps.size() && steps[at].text != sign) ++at;
    ASSERT_GT(at, 0u);
    ASSERT_LT(at + 1, steps.size());
    const DisplayStep& before = steps[at - 1];
    const DisplayStep& after = steps[at + 1];
    EXPECT_EQ(before.kind, StepKind::PrintInline);
    EXPECT_EQ(before.text.size(), composed.before);
    EXPECT_EQ(before.text.back(), ' ');
    if (!composed.opening.empty()) {
      EXPECT_EQ(before.text, composed.opening);
    }
    EXPECT_EQ(after.kind, StepKind::PrintLine);
    EXPECT_EQ(after.text.substr(0, composed.closing.size()), composed.closing);
    EXPECT_EQ(after.text.size(), composed.closingLength);

    const Screen screen = pageScreen(viewer, composed.page);
    EXPECT_EQ(text(screen, composed.row, composed.signColumn, 1), sign);
    EXPECT_EQ(colour(screen, composed.row, composed.signColumn), 7);
    EXPECT_EQ(text(screen, composed.row, composed.signColumn - 1, 1), " ");
  }
}

TEST(VardekeSectionSigns, ClosingPiecesStandInTheirColumns) {
  EXPECT_EQ(text(pageScreen(viewer, 1), 3, 31, 38), " 97.305(c) and 97.307(f) of this Part,");
  EXPECT_EQ(text(pageScreen(viewer, 2), 1, 31, 38), " 97.305(c) and 97.307(f) of this Part,");
  EXPECT_EQ(text(pageScreen(viewer, 9), 10, 16, 60), " 2.815 of the FCC Rules), manufactured, imported or modified");
  EXPECT_EQ(text(pageScreen(viewer, 11), 4, 42, 34), " 97.307(d) or (e) of this part, as");
}

TEST(VardekeSectionSigns, PageEightClosingPieceWrapsByThePrintingRule) {
  const Screen screen = pageScreen(viewer, 8);
  EXPECT_EQ(text(screen, 4, 75, 6), sign + "     ");
  EXPECT_EQ(text(screen, 5, 1, 27), "    2.106 of the FCC Rules.");
  const std::vector<PrintedLine> lines = printedLines(viewer, 8);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1].firstRow, 3);
  EXPECT_EQ(lines[1].lastRow, 5);
  EXPECT_EQ(lines[1].lastColumn, 66);
  EXPECT_EQ(lines[2].firstRow, 6);
}

}  // namespace
}  // namespace vardek::testing
