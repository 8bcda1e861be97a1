// VARDEKG, subpart F (97.501 to 97.527): the title row, the two-row menu
// entry, the prompt in three pieces, the twenty-two pages as the engine
// draws them, the topics table, the end screen and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "content/contents.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

const ViewerContent& viewer = content::vardekg;

const std::string horizontal = "\xCD";  // the frame's double line
const std::string sign = "\025";
const int pageCount = 22;

std::string repeated(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// The menu letters and the first page each of them opens.
struct Section {
  char letter;
  int firstPage;
};
const Section sections[] = {{'A', 1},  {'B', 2},  {'C', 5},  {'D', 7},  {'E', 9},  {'F', 12}, {'G', 14},
                            {'H', 15}, {'I', 16}, {'J', 17}, {'K', 18}, {'L', 19}, {'M', 20}, {'N', 21}};

const std::vector<std::string> toEndScreen = keysToEnd(viewer);

const Page& page(int number) { return viewer.pages[static_cast<std::size_t>(number - 1)]; }

// Which screen is shown: "menu", "end", "page N" or "?".
std::string where(const Screen& s) {
  if (text(s, 1, 1, 1) == "\xC9" && text(s, 22, 30, 22) == "Press letter to locate") return "menu";
  if (text(s, 2, 23, 37) == "END OF QUALIFYING EXAMINATION SYSTEMS" && text(s, 4, 15, 1) == "R") return "end";
  for (int number = 1; number <= pageCount; ++number)
    if (showsPage(viewer, s, number)) return "page " + std::to_string(number);
  return "?";
}

// A line of a page's body: its first row, the blanks before its first row's
// text and before every further row's text, and what it opens with. A
// further body line of a paragraph has an empty label.
struct BodyLine {
  int row;
  int first;
  int cont;
  std::string label;
};

struct PageFacts {
  int page;
  std::vector<std::string> heading;  // one or two rows; empty on a page that continues its section
  std::vector<int> headingColumns;
  std::vector<BodyLine> lines;  // every line below the heading, the table's included
  int lastRow;
  PageFooter footer;
};

const std::vector<PageFacts>& pageTable() {
  using F = PageFooter;
  static const std::vector<PageFacts> table = {
      {1,
       {"QUALIFYING FOR AN AMATEUR OPERATOR LICENSE"},
       {21},
       {{3, 5, 0, "An"},
        {6, 0, 0, ""},
        {7, 5, 5, "(A)"},
        {8, 5, 5, "(B)"},
        {9, 5, 5, "(C)"},
        {10, 5, 5, "(D)"},
        {11, 5, 5, "(E)"}},
       11,
       F::End},
      {2,
       {"ELEMENT STANDARDS"},
       {32},
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {9, 9, 13, "(1)"},
        {10, 9, 13, "(2)"},
        {11, 9, 13, "(3)"},
        {12, 5, 9, "(B)"},
        {15, 9, 9, ""},
        {16, 9, 13, "(1)"},
        {19, 9, 13, "(2)"}},
       21,
       F::Continued},
      {3,
       {},
       {},
       {{1, 9, 13, "(3)"},
        {4, 9, 13, "(4)"},
        {7, 9, 13, "(5)"},
        {10, 5, 9, "(C)"},
        {12, 0, 0, ""},  // the empty line before the table
        {13, 8, 8, "Topics"},
        {14, 0, 0, "------"},
        {15, 5, 5, "(1)"},
        {16, 9, 9, ""},
        {17, 5, 5, "(2)"},
        {18, 9, 9, ""},
        {19, 5, 5, "(3)"},
        {20, 9, 9, ""},
        {21, 9, 9, ""}},
       21,
       F::Continued},
      {4,
       {},
       {},
       {{1, 5, 5, "(4)"},
        {2, 10, 10, ""},
        {3, 5, 5, "(5)"},
        {4, 9, 9, ""},
        {5, 9, 9, ""},
        {6, 5, 5, "(6)"},
        {7, 9, 9, ""},
        {8, 5, 5, "(7)"},
        {9, 9, 9, ""},
        {10, 9, 9, ""},
        {11, 5, 5, "(8)"},
        {12, 9, 9, ""},
        {13, 9, 9, ""},
        {14, 5, 5, "(9)"},
        {15, 9, 9, ""}},
       15,
       F::End},
      {5,
       {"ELEMENT CREDIT"},
       {34},
       {{3, 5, 9, "(A)"},
        {5, 9, 13, "(1)"},
        {8, 13, 13, ""},
        {9, 9, 13, "(2)"},
        {11, 9, 13, "(3)"},
        {14, 9, 13, "(4)"},
        {16, 9, 13, "(5)"},
        {19, 13, 13, ""}},
       20,
       F::Continued},
      {6, {}, {}, {{1, 11, 15, "(1)"}, {4, 11, 15, "(2)"}, {7, 5, 9, "(B)"}}, 8, F::End},
      {7,
       {"PREPARING AN EXAMINATION"},
       {29},
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {8, 9, 13, "(1)"},
        {9, 9, 13, "(2)"},
        {10, 9, 13, "(3)"},
        {11, 5, 9, "(B)"},
        {13, 5, 9, "(C)"},
        {16, 5, 9, "(D)"},
        {18, 9, 9, ""}},
       20,
       F::Continued},
      {8, {}, {}, {{1, 9, 9, ""}, {3, 5, 9, "(E)"}, {6, 9, 9, ""}, {9, 9, 9, ""}}, 9, F::End},
      {9,
       {"ADMINISTERING AN EXAMINATION"},
       {27},
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {8, 5, 9, "(B)"},
        {10, 5, 9, "(C)"},
        {12, 9, 9, ""},
        {15, 5, 9, "(D)"},
        {18, 9, 9, ""},
        {19, 5, 9, "(E)"},
        {22, 9, 9, ""}},
       22,
       F::Continued},
      {10,
       {},
       {},
       {{1, 5, 9, "(F)"},
        {4, 9, 9, ""},
        {5, 5, 9, "(G)"},
        {8, 5, 9, "(H)"},
        {11, 5, 9, "(I)"},
        {13, 9, 13, "(1)"},
        {14, 9, 13, "(2)"},
        {15, 9, 13, "(3)"},
        {18, 13, 13, ""}},
       20,
       F::Continued},
      {11, {}, {}, {{1, 13, 13, ""}, {3, 13, 13, ""}}, 5, F::End},
      {12,
       {"TECHNICIAN, GENERAL, ADVANCED AND AMATEUR EXTRA", "CLASS OPERATOR LICENSE EXAMINATION"},
       {18, 24},
       {{3, 5, 9, "(A)"},
        {6, 5, 9, "(B)"},
        {7, 9, 9, ""},
        {10, 5, 9, "(C)"},
        {13, 5, 9, "(D)"},
        {16, 5, 9, "(E)"},
        {17, 9, 9, ""}},
       18,
       F::Continued},
      {13, {}, {}, {{1, 5, 9, "(F)"}, {4, 9, 9, ""}}, 6, F::End},
      {14,
       {"NOVICE CLASS OPERATOR LICENSE EXAMINATION"},
       {21},
       {{3, 5, 9, "(A)"}, {6, 5, 9, "(B)"}, {7, 9, 9, ""}},
       9,
       F::End},
      {15,
       {"VOLUNTEER EXAMINER REQUIREMENTS"},
       {26},
       {{3, 5, 9, "(A)"},
        {4, 5, 9, "(B)"},
        {7, 9, 9, ""},
        {10, 5, 9, "(C)"},
        {13, 9, 9, ""},
        {14, 9, 9, ""},
        {16, 5, 9, "(D)"},
        {19, 9, 9, ""}},
       19,
       F::End},
      {16, {"VOLUNTEER EXAMINER CONDUCT"}, {29}, {{3, 5, 0, "No"}, {6, 0, 0, ""}}, 7, F::End},
      {17,
       {"COORDINATING EXAMINATION SESSIONS"},
       {24},
       {{3, 5, 9, "(A)"}, {5, 5, 9, "(B)"}, {8, 9, 9, ""}, {10, 5, 9, "(C)"}},
       11,
       F::End},
      {18,
       {"VEC QUALIFICATIONS"},
       {32},
       {{3, 5, 0, "No"},
        {6, 5, 9, "(A)"},
        {8, 5, 9, "(B)"},
        {10, 5, 9, "(C)"},
        {12, 5, 9, "(D)"},
        {15, 5, 9, "(E)"},
        {16, 9, 9, ""},
        {19, 9, 9, ""}},
       21,
       F::End},
      {19, {"QUESTION POOL"}, {35}, {{3, 5, 0, "All"}, {6, 0, 0, ""}, {9, 0, 0, "this Part."}}, 9, F::End},
      {20,
       {"ACCREDITING VEs"},
       {34},
       {{3, 5, 9, "(A)"},
        {4, 9, 13, "(1)"},
        {6, 9, 13, "(2)"},
        {8, 9, 13, "(3)"},
        {10, 9, 13, "(4)"},
        {12, 5, 9, "(B)"},
        {15, 9, 9, ""}},
       16,
       F::End},
      {21,
       {"REIMBURSEMENT FOR EXPENSES"},
       {28},
       {{3, 5, 9, "(A)"},
        {6, 5, 9, "(B)"},
        {7, 9, 9, ""},
        {10, 9, 9, ""},
        {13, 5, 9, "(C)"},
        {15, 5, 9, "(D)"},
        {18, 9, 9, ""}},
       20,
       F::Continued},
      {22, {}, {}, {{1, 5, 9, "(E)"}, {3, 5, 9, "(F)"}, {6, 5, 9, "(G)"}, {7, 9, 9, ""}}, 9, F::End},
  };
  return table;
}

// A page whose heading takes one row leaves row 2 blank; page 3 leaves
// row 12 blank above its table.
bool blankByDesign(const PageFacts& p, int row) {
  return (p.heading.size() == 1 && row == 2) || (p.page == 3 && row == 12);
}

TEST(Vardekg, TwentyTwoPagesInTheChain) {
  ASSERT_EQ(viewer.pages.size(), static_cast<std::size_t>(pageCount));
  for (int number = 1; number <= pageCount; ++number)
    EXPECT_EQ(pageTable()[static_cast<std::size_t>(number - 1)].page, number);
}

TEST(Vardekg, LinesStartOnTheirRowsAndEndBeforeTheNext) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    std::vector<PrintedLine> lines = printedLines(viewer, p.page);
    // The heading rows, then for a one-row heading the empty line on row 2.
    const std::size_t headingLines = p.heading.size() + (p.heading.size() == 1 ? 1 : 0);
    ASSERT_GE(lines.size(), headingLines);
    for (std::size_t i = 0; i < p.heading.size(); ++i) {
      EXPECT_EQ(lines[i].text, p.heading[i]);
      EXPECT_EQ(lines[i].firstRow, static_cast<int>(i) + 1);
      EXPECT_EQ(lines[i].firstColumn, p.headingColumns[i]);
    }
    if (p.heading.size() == 1) {
      EXPECT_TRUE(lines[1].text.empty());
      EXPECT_EQ(lines[1].firstRow, 2);
    }
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(headingLines));
    ASSERT_EQ(lines.size(), p.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line from row " + std::to_string(p.lines[i].row));
      const int next = i + 1 < lines.size() ? p.lines[i + 1].row : p.lastRow + 1;
      EXPECT_EQ(lines[i].firstRow, p.lines[i].row);
      EXPECT_EQ(lines[i].firstColumn, 1);
      EXPECT_EQ(lines[i].lastRow, next - 1);
      EXPECT_LT(lines[i].lastColumn, 80);
    }
  }
}

TEST(Vardekg, EveryRowOfALineStartsAtItsIndent) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = pageScreen(viewer, p.page);
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      const BodyLine& line = p.lines[i];
      if (blankByDesign(p, line.row)) continue;
      const int next = i + 1 < p.lines.size() ? p.lines[i + 1].row : p.lastRow + 1;
      for (int row = line.row; row < next; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const int indent = row == line.row ? line.first : line.cont;
        const std::string shown = rowText(s, row);
        EXPECT_EQ(shown.find_first_not_of(' '), static_cast<std::size_t>(indent)) << shown;
      }
      if (line.label.empty()) {
        EXPECT_NE(text(s, line.row, line.first + 1, 1), "(") << "row " << line.row;
      } else {
        EXPECT_EQ(text(s, line.row, line.first + 1, static_cast<int>(line.label.size())), line.label);
      }
    }
  }
}

TEST(Vardekg, RowsUsedAndFooter) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = pageScreen(viewer, p.page);
    for (int row = 1; row <= std::min(p.lastRow, 21); ++row)
      EXPECT_EQ(rowBlank(s, row), blankByDesign(p, row)) << "row " << row;
    for (int row = p.lastRow + 1; row <= 21; ++row) EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
    EXPECT_EQ(page(p.page).footer, p.footer);
    if (p.footer == PageFooter::Continued) {
      EXPECT_EQ(text(s, 22, 36, 11), "[CONTINUED]");
    } else {
      EXPECT_EQ(text(s, 22, 39, 5), "[END]");
    }
    EXPECT_EQ(text(s, 23, 16, 9), "To browse");
  }
}

TEST(Vardekg, HeadingsInRedTableHeadInGreenTextInWhite) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = pageScreen(viewer, p.page);
    for (std::size_t i = 0; i < p.heading.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      const int column = p.headingColumns[i];
      const int length = static_cast<int>(p.heading[i].size());
      EXPECT_EQ(rowText(s, row), blanks(column - 1) + p.heading[i] + blanks(81 - column - length));
      for (int c = column; c < column + length; ++c) EXPECT_EQ(colour(s, row, c), 4) << row << "," << c;
    }
    const int firstBodyRow = static_cast<int>(p.heading.size()) + (p.heading.size() == 1 ? 2 : 1);
    for (int row = firstBodyRow; row <= std::min(p.lastRow, 21); ++row) {
      const int expected = p.page == 3 && (row == 13 || row == 14) ? 2 : 7;
      for (int column = 1; column <= 80; ++column)
        if (s.at(row, column).character != ' ') {
          EXPECT_EQ(colour(s, row, column), expected) << row << "," << column;
        }
    }
  }
}

TEST(Vardekg, PagesThatContinueASectionPrintInTheWhiteLeftInForce) {
  for (const PageFacts& p : pageTable()) {
    if (!p.heading.empty()) continue;
    SCOPED_TRACE("page " + std::to_string(p.page));
    for (const DisplayStep& step : page(p.page).displaySteps) {
      if (step.kind == StepKind::PrintLine || step.kind == StepKind::PrintInline) break;
      EXPECT_NE(step.kind, StepKind::SetColour);
    }
  }
}

TEST(Vardekg, HeadingStepsOfTheOpeningPages) {
  for (const PageFacts& p : pageTable()) {
    if (p.heading.empty()) continue;
    SCOPED_TRACE("page " + std::to_string(p.page));
    const auto steps = page(p.page).displaySteps;
    ASSERT_GE(steps.size(), 6u);
    EXPECT_EQ(steps[0].kind, StepKind::MoveTo);
    EXPECT_EQ(steps[0].row, 1);
    EXPECT_EQ(steps[0].column, p.headingColumns[0]);
    EXPECT_EQ(steps[1].kind, StepKind::SetColour);
    EXPECT_EQ(steps[1].colour, 4);
    EXPECT_EQ(steps[2].kind, StepKind::PrintLine);
    EXPECT_EQ(steps[2].text, p.heading[0]);
    if (p.heading.size() == 1) {
      EXPECT_EQ(steps[3].kind, StepKind::SetColour);
      EXPECT_EQ(steps[3].colour, 7);
      EXPECT_EQ(steps[4].kind, StepKind::PrintLine);
      EXPECT_TRUE(steps[4].text.empty());
    } else {
      // The second heading row keeps the red and the body follows at once.
      EXPECT_EQ(steps[3].kind, StepKind::MoveTo);
      EXPECT_EQ(steps[3].row, 2);
      EXPECT_EQ(steps[3].column, p.headingColumns[1]);
      EXPECT_EQ(steps[4].kind, StepKind::PrintLine);
      EXPECT_EQ(steps[4].text, p.heading[1]);
      EXPECT_EQ(steps[5].kind, StepKind::SetColour);
      EXPECT_EQ(steps[5].colour, 7);
      ASSERT_GE(steps.size(), 7u);
      EXPECT_EQ(steps[6].kind, StepKind::PrintLine);
      EXPECT_FALSE(steps[6].text.empty());
    }
  }
}

TEST(Vardekg, EveryRecordFitsTheRows) {
  for (int number = 1; number <= pageCount; ++number)
    for (const DisplayStep& step : page(number).displaySteps) {
      if (step.kind != StepKind::PrintLine && step.kind != StepKind::PrintInline) continue;
      EXPECT_LE(step.text.size(), 239u) << "page " << number;
      if (!step.text.empty()) {
        EXPECT_NE(step.text.size() % 80, 0u) << "page " << number;
      }
    }
}

// The topics table: one line per topic with a dot leader and the question
// counts of elements 2, 3(A), 3(B), 4(A) and 4(B).
struct Topic {
  int page;
  int lastRow;
  int counts[5];
};
const Topic topics[] = {
    {3, 16, {10, 5, 4, 6, 8}}, {3, 18, {2, 3, 3, 1, 2}}, {3, 21, {1, 3, 3, 2, 2}},
    {4, 2, {4, 4, 5, 4, 4}},   {4, 5, {4, 2, 2, 10, 6}}, {4, 7, {2, 2, 1, 6, 4}},
    {4, 10, {2, 1, 1, 10, 4}}, {4, 13, {2, 2, 2, 6, 4}}, {4, 15, {3, 3, 4, 5, 6}},
};
// The column of each element's number in the header, under which the
// units of its counts stand.
const int countColumns[] = {38, 44, 53, 62, 71};

TEST(Vardekg, TopicsTableHeaderAndRule) {
  const Screen s = pageScreen(viewer, 3);
  EXPECT_EQ(rowText(s, 13),
            blanks(8) + "Topics            Element:   2     3(A)     3(B)     4(A)     4(B)" + blanks(6));
  EXPECT_EQ(rowText(s, 14), std::string(78, '-') + blanks(2));
  for (int column = 1; column <= 78; ++column) EXPECT_EQ(colour(s, 14, column), 2) << column;
  const char* const elementNumbers[] = {"2", "3", "3", "4", "4"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(text(s, 13, countColumns[i], 1), elementNumbers[i]) << i;

  // Page 4 goes on without a header: it opens with topic (4).
  const Screen next = pageScreen(viewer, 4);
  for (int row = 1; row <= 15; ++row) {
    EXPECT_EQ(rowText(next, row).find("Topics"), std::string::npos);
    EXPECT_EQ(rowText(next, row).find("---"), std::string::npos);
  }
}

TEST(Vardekg, TopicLinesEndInDotsAndTheQuestionCounts) {
  int totals[5] = {};
  for (const Topic& t : topics) {
    SCOPED_TRACE("page " + std::to_string(t.page) + " row " + std::to_string(t.lastRow));
    const Screen s = pageScreen(viewer, t.page);
    const std::string row = rowText(s, t.lastRow);
    // The name, then dots up to column 35 and a blank.
    const std::size_t dots = row.find('.');
    ASSERT_NE(dots, std::string::npos);
    EXPECT_EQ(row.substr(dots, 35 - dots), std::string(35 - dots, '.'));
    EXPECT_GE(dots, 11u);
    for (int i = 0; i < 5; ++i) {
      const std::string count = std::to_string(t.counts[i]);
      const int from = countColumns[i] - static_cast<int>(count.size()) + 1;
      EXPECT_EQ(text(s, t.lastRow, from - 1, static_cast<int>(count.size()) + 2), " " + count + " ") << i;
      totals[i] += t.counts[i];
    }
    EXPECT_EQ(row.find_last_not_of(' '), static_cast<std::size_t>(countColumns[4] - 1));
  }
  // Each column adds up to the size of its element's question set.
  const int setSizes[] = {30, 25, 25, 50, 40};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(totals[i], setSizes[i]) << i;
}

TEST(Vardekg, PageNineEndsBesideItsFooter) {
  const Screen s = pageScreen(viewer, 9);
  EXPECT_EQ(text(s, 22, 1, 17), blanks(9) + "answers.");
  EXPECT_EQ(text(s, 22, 18, 18), blanks(18));
  EXPECT_EQ(text(s, 22, 36, 11), "[CONTINUED]");
  EXPECT_EQ(colour(s, 22, 36), 4);
  EXPECT_EQ(colour(s, 22, 37), 7);
  EXPECT_EQ(colour(s, 22, 46), 4);
  for (int column = 10; column <= 17; ++column) EXPECT_EQ(colour(s, 22, column), 7) << column;
}

TEST(Vardekg, OnlyPageNineteenCarriesASectionSign) {
  for (int number = 1; number <= pageCount; ++number) {
    const Screen s = pageScreen(viewer, number);
    for (int row = 1; row <= 22; ++row) {
      const std::size_t at = rowText(s, row).find(sign);
      if (number == 19 && row == 8) {
        EXPECT_EQ(at, 56u);
      } else {
        EXPECT_EQ(at, std::string::npos) << "page " << number << " row " << row;
      }
    }
  }
}

TEST(Vardekg, PageNineteenComposedLine) {
  const Screen s = pageScreen(viewer, 19);
  EXPECT_EQ(text(s, 8, 53, 19), "See " + sign + " 97.507 (a) of");
  EXPECT_EQ(text(s, 8, 72, 9), blanks(9));
  EXPECT_EQ(colour(s, 8, 57), 7);
  EXPECT_EQ(rowText(s, 9), "this Part." + blanks(70));

  // Its pieces: the text up to "See" and a blank, the sign alone, the
  // closing words, then "this Part." as a line of its own.
  const auto steps = page(19).displaySteps;
  std::size_t i = 0;
  while (i < steps.size() && !(steps[i].kind == StepKind::PrintInline && steps[i].text == sign)) ++i;
  ASSERT_TRUE(i > 0 && i + 2 < steps.size());
  EXPECT_EQ(steps[i - 1].kind, StepKind::PrintInline);
  EXPECT_EQ(steps[i - 1].text.size(), 216u);
  EXPECT_TRUE(steps[i - 1].text.ends_with(" See "));
  EXPECT_EQ(steps[i + 1].kind, StepKind::PrintLine);
  EXPECT_EQ(steps[i + 1].text, " 97.507 (a) of");
  EXPECT_EQ(steps[i + 2].kind, StepKind::PrintLine);
  EXPECT_EQ(steps[i + 2].text, "this Part.");
  EXPECT_EQ(i + 3, steps.size());

  const std::vector<PrintedLine> lines = printedLines(viewer, 19);
  const auto composed = std::find_if(lines.begin(), lines.end(), [](const PrintedLine& l) { return l.firstRow == 6; });
  ASSERT_NE(composed, lines.end());
  EXPECT_EQ(composed->lastRow, 8);
  EXPECT_EQ(composed->lastColumn, 71);
}

// All a page prints, with every run of blanks read as one.
std::string pageWords(int number) {
  std::string all;
  for (const PrintedLine& line : printedLines(viewer, number)) all += line.text + " ";
  std::string words;
  for (char c : all)
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  return words;
}

TEST(Vardekg, TheRulesFiguresStandOnTheirPages) {
  struct Case {
    int page;
    std::string words;
  };
  const Case cases[] = {
      {1, "(A) Amateur Extra Class: Elements 1(C), 2, 3(A), 3(B), 4(A), and 4(B);"},
      {1, "(B) Advanced Class: Elements 1(B) or 1(C), 2, 3(A), 3(B), and 4(A);"},
      {1, "(C) General Class operator: Elements 1(B) or 1(C), 2, 3(A), and 3(B);"},
      {1, "(D) Technician Class operator: Elements 2 and 3(A);"},
      {1, "(E) Novice Class operator: Elements 1(A) or 1(B) or 1(C), and 2."},
      {2, "numerals 0-9,"},
      {2, "(1) Element 1(A): 5 words per minute;"},
      {2, "(2) Element 1(B): 13 words per minute;"},
      {2, "(3) Element 1(C): 20 words per minute."},
      {2, "Element 2: 30 questions"},
      {2, "minimum passing score is 22 questions"},
      {2, "Element 3(A): 25 questions"},
      {2, "minimum passing score is 19 questions"},
      {3, "Element 3(B): 25 questions"},
      {3, "Element 4(A): 50 questions"},
      {3, "minimum passing score is 37 questions"},
      {3, "Element 4(B): 40 questions"},
      {3, "minimum passing score is 30 questions"},
      {5, "issued before March 21, 1987"},
      {5, "passed within the previous 365 days"},
      {5, "expired less than 5 years"},
      {6, "13 or 20 words per minute"},
      {6, "365 days"},
      {8, "5 minutes"},
      {8, "5 letters"},
      {8, "1 word"},
      {8, "2 letters"},
      {12, "a team of at least 3 VEs"},
      {14, "administered by 2 VEs"},
      {15, "18 years"},
      {18, "(see Appendix 2)"},
      {19, "10 times"},
      {21, "$4.00 per examinee."},
      {21, "January 1"},
  };
  for (const Case& c : cases)
    EXPECT_NE(pageWords(c.page).find(c.words), std::string::npos) << c.page << ": " << c.words;
}

TEST(Vardekg, TitleRowOverTheTopLine) {
  struct Piece {
    int column;
    std::string text;
    int colour;
  };
  const Piece pieces[] = {
      {1, "\xC9", 2},
      {2, repeated(horizontal, 17), 2},
      {19, "{", 2},
      {20, " ", 2},
      {21, "SUBPART", 4},
      {28, " ", 2},
      {29, "[", 2},
      {30, "F", 23},
      {31, "]", 2},
      {32, " QUALIFYING EXAMINATION SYSTEMS", 4},
      {63, " ", 2},
      {64, "}", 2},
      {65, repeated(horizontal, 15), 2},
      {80, "\xBB", 2},
  };
  const Screen s = menuScreen(viewer);
  for (const Piece& p : pieces) {
    const int length = static_cast<int>(p.text.size());
    EXPECT_EQ(text(s, 1, p.column, length), p.text) << p.column;
    for (int column = p.column; column < p.column + length; ++column)
      EXPECT_EQ(colour(s, 1, column), p.colour) << column;
  }
}

TEST(Vardekg, MenuLinesTheTwoRowEntryAndTheEmptyRows) {
  struct Line {
    int row;
    std::string letter;  // empty on the row that carries the rest of a label
    std::string label;
  };
  const Line lines[] = {
      {3, "A", "97.501 Qualifying for an amateur operator license"},
      {4, "B", "97.503 Element standards"},
      {5, "C", "97.505 Element credit"},
      {6, "D", "97.507 Preparing an examination"},
      {7, "E", "97.509 Administering an examination"},
      {8, "F", "97.511 Technician, General, Advanced and Amateur"},
      {9, "", "Extra Class operator license examination"},
      {10, "G", "97.513 Novice Class operator license examination"},
      {11, "H", "97.515 Volunteer examiner requirements"},
      {12, "I", "97.517 Volunteer exminer conduct"},
      {13, "J", "97.519 Coordinating examination sessions"},
      {14, "K", "97.521 VEC qualifications"},
      {15, "L", "97.523 Question pool"},
      {16, "M", "97.525 Accrediting VEs"},
      {17, "N", "97.527 Reimbursement for expenses"},
      {19, "Q", "*** Return to merivane ***"},
  };
  const Screen s = menuScreen(viewer);
  for (const Line& l : lines) {
    SCOPED_TRACE(l.row);
    const int length = static_cast<int>(l.label.size());
    if (l.letter.empty()) {
      // The rest of the F label, under the first word after its number.
      EXPECT_EQ(text(s, l.row, 2, 78), blanks(30) + l.label + blanks(48 - length));
      for (int column = 32; column < 32 + length; ++column) EXPECT_EQ(colour(s, l.row, column), 7) << column;
      continue;
    }
    EXPECT_EQ(text(s, l.row, 2, 78), blanks(18) + "[" + l.letter + "]  " + l.label + blanks(55 - length));
    EXPECT_EQ(colour(s, l.row, 20), 4);
    EXPECT_EQ(colour(s, l.row, 21), l.letter == "Q" ? 23 : 7);
    EXPECT_EQ(colour(s, l.row, 22), 4);
    for (int column = 25; column < 25 + length; ++column)
      if (s.at(l.row, column).character != ' ') {
        EXPECT_EQ(colour(s, l.row, column), 7) << column;
      }
  }
  EXPECT_EQ(text(s, 9, 20, 3), "   ");  // row 9 has no key of its own
  for (int row : {2, 18, 20, 21}) {
    EXPECT_EQ(text(s, row, 2, 78), blanks(78)) << row;
    EXPECT_EQ(text(s, row, 1, 1) + text(s, row, 80, 1), "\xBA\xBA") << row;
  }
}

TEST(Vardekg, PromptInThreePiecesOverTheBottomLine) {
  const Screen s = menuScreen(viewer);
  EXPECT_EQ(rowText(s, 22), std::string("\xC8")
                                .append(repeated(horizontal, 26))
                                .append("{ Press letter to locate }")
                                .append(repeated(horizontal, 26))
                                .append("\xBC"));
  for (int column = 1; column <= 80; ++column)
    EXPECT_EQ(colour(s, 22, column), column >= 29 && column <= 52 ? 20 : 2) << column;

  struct Piece {
    int column;
    int colour;
    std::string text;
  };
  const Piece pieces[] = {{28, 2, "{"}, {29, 20, " Press letter to locate "}, {53, 2, "}"}};
  ASSERT_EQ(viewer.menuPrompt.size(), 9u);
  for (std::size_t i = 0; i < 3; ++i) {
    const DisplayStep* steps = &viewer.menuPrompt[3 * i];
    EXPECT_EQ(steps[0].kind, StepKind::SetColour);
    EXPECT_EQ(steps[0].colour, pieces[i].colour);
    EXPECT_EQ(steps[1].kind, StepKind::MoveTo);
    EXPECT_EQ(steps[1].row, 22);
    EXPECT_EQ(steps[1].column, pieces[i].column);
    EXPECT_EQ(steps[2].kind, StepKind::PrintLine);
    EXPECT_EQ(steps[2].text, pieces[i].text);
  }
}

TEST(Vardekg, EndScreenTitleAndOptions) {
  const Screen s = endScreen(viewer);
  EXPECT_EQ(rowText(s, 2), blanks(22) + "END OF QUALIFYING EXAMINATION SYSTEMS" + blanks(21));
  for (int column = 23; column <= 59; ++column)
    if (s.at(2, column).character != ' ') {
      EXPECT_EQ(colour(s, 2, column), 4) << column;
    }
  EXPECT_EQ(text(s, 4, 15, 42), "R Rerun this segment  Q Return to Merivane");
  EXPECT_EQ(colour(s, 4, 15), 4);
  EXPECT_EQ(colour(s, 4, 17), 7);
  EXPECT_EQ(colour(s, 4, 37), 4);
  EXPECT_EQ(colour(s, 4, 39), 7);
  for (int row : {1, 3}) EXPECT_TRUE(rowBlank(s, row)) << row;
  for (int row = 5; row <= 25; ++row) EXPECT_TRUE(rowBlank(s, row)) << row;
}

TEST(Vardekg, MenuLettersOpenTheFirstPageOfTheirSection) {
  for (const Section& section : sections) {
    for (const char key : {section.letter, static_cast<char>(section.letter - 'A' + 'a')}) {
      SCOPED_TRACE(std::string(1, key));
      const Outcome o = run(viewer, {std::string(1, key)});
      EXPECT_EQ(where(o.screen), "page " + std::to_string(section.firstPage));
      EXPECT_EQ(o.beeps, 0);
    }
  }
}

TEST(Vardekg, OtherKeysLeadWhereTheyShould) {
  struct Case {
    std::vector<std::string> keys;
    std::string shown;
    int beeps;
  };
  const Case cases[] = {
      // Q on a page returns to the menu; a letter then opens its section again.
      {with(keysToPage(viewer, 3), {"Q"}), "menu", 0},
      {with(keysToPage(viewer, 13), {"q"}), "menu", 0},
      {with(keysToPage(viewer, 11), {"Q", "e"}), "page 9", 0},
      // The whole chain from page 1 to the end screen.
      {wholeChain(viewer), "end", 0},
      // Keys a screen does not take beep and draw it again.
      {{"O"}, "menu", 1},
      {{"o"}, "menu", 1},
      {{"1"}, "menu", 1},
      {{"\0H"s}, "menu", 1},
      {{"\r", "f"}, "page 12", 1},
      {with(keysToPage(viewer, 12), {"X"}), "page 12", 1},
      {with(keysToPage(viewer, 19), {"\0P"s}), "page 19", 1},
      {with(toEndScreen, {"U"}), "end", 1},
      {with(toEndScreen, {"D"}), "end", 1},
      {with(toEndScreen, {"N"}), "end", 1},
      {with(toEndScreen, {"n"}), "end", 1},
      {with(toEndScreen, {"X"}), "end", 1},
      // R reruns the program: the menu, from which a letter opens its section.
      {with(toEndScreen, {"R"}), "menu", 0},
      {with(toEndScreen, {"r", "m"}), "page 20", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(keysTrace(c.keys));
    const Outcome o = run(viewer, c.keys);
    EXPECT_FALSE(o.handedOver);
    EXPECT_EQ(where(o.screen), c.shown);
    EXPECT_EQ(o.beeps, c.beeps);
  }
}

TEST(Vardekg, RerunStartsTheProgramAgain) {
  const Outcome o = run(viewer, with(toEndScreen, {"r"}));
  EXPECT_EQ(o.startUps, 2);
  EXPECT_EQ(where(o.screen), "menu");
}

TEST(Vardekg, QHandsOverToMenuWithoutClearing) {
  struct Case {
    std::vector<std::string> keys;
    std::string left;
  };
  const Case cases[] = {
      {{"Q"}, "menu"},
      {{"q"}, "menu"},
      {with(keysToPage(viewer, 5), {"Q", "Q"}), "menu"},
      {with(toEndScreen, {"Q"}), "end"},
      {with(toEndScreen, {"q"}), "end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back() + " after " + std::to_string(c.keys.size() - 1) + " keys");
    const Outcome o = run(viewer, with(c.keys, {"A"}));
    EXPECT_TRUE(o.handedOver);
    EXPECT_EQ(o.program, "MENU");
    EXPECT_EQ(o.screens.size(), c.keys.size());  // the key after the hand-over is never read
    EXPECT_EQ(where(o.screen), c.left);
    EXPECT_EQ(o.beeps, 0);
  }
  EXPECT_FALSE(viewer.clearBeforeHandOver);
  EXPECT_FALSE(viewer.acceptsNForHandOver);
}

}  // namespace
}  // namespace vardek::testing
