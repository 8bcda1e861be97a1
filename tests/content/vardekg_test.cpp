// VARDEKG, subpart F (97.501 to 97.527): the title row, the two-row menu
// entry, the prompt in three pieces, the twenty-two pages as the engine
// draws them, the topics table, the end screen and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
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

const ViewerContent& viewer = content::vardekg;

const std::string sign = "\025";

using enum EndThen;

const ProgramFacts facts = {
    .content = &viewer,
    // Over the frame's double line, which shows at both ends.
    .titleRow = {{1, "\xC9", 2},
                 {2, std::string(17, '\xCD'), 2},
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
                 {65, std::string(15, '\xCD'), 2},
                 {80, "\xBB", 2}},
    .sections =
        {{'A',
          3,
          "97.501 Qualifying for an amateur operator license",
          1,
          {{1, 21, "QUALIFYING FOR AN AMATEUR OPERATOR LICENSE"}}},
         {'B', 4, "97.503 Element standards", 2, {{1, 32, "ELEMENT STANDARDS"}}},
         {'C', 5, "97.505 Element credit", 5, {{1, 34, "ELEMENT CREDIT"}}},
         {'D', 6, "97.507 Preparing an examination", 7, {{1, 29, "PREPARING AN EXAMINATION"}}},
         {'E', 7, "97.509 Administering an examination", 9, {{1, 27, "ADMINISTERING AN EXAMINATION"}}},
         {'F',
          8,
          "97.511 Technician, General, Advanced and Amateur",
          12,
          {{1, 18, "TECHNICIAN, GENERAL, ADVANCED AND AMATEUR EXTRA"}, {2, 24, "CLASS OPERATOR LICENSE EXAMINATION"}},
          "Extra Class operator license examination"},
         {'G',
          10,
          "97.513 Novice Class operator license examination",
          14,
          {{1, 21, "NOVICE CLASS OPERATOR LICENSE EXAMINATION"}}},
         {'H', 11, "97.515 Volunteer examiner requirements", 15, {{1, 26, "VOLUNTEER EXAMINER REQUIREMENTS"}}},
         {'I', 12, "97.517 Volunteer exminer conduct", 16, {{1, 29, "VOLUNTEER EXAMINER CONDUCT"}}},
         {'J', 13, "97.519 Coordinating examination sessions", 17, {{1, 24, "COORDINATING EXAMINATION SESSIONS"}}},
         {'K', 14, "97.521 VEC qualifications", 18, {{1, 32, "VEC QUALIFICATIONS"}}},
         {'L', 15, "97.523 Question pool", 19, {{1, 35, "QUESTION POOL"}}},
         {'M', 16, "97.525 Accrediting VEs", 20, {{1, 34, "ACCREDITING VEs"}}},
         {'N', 17, "97.527 Reimbursement for expenses", 21, {{1, 28, "REIMBURSEMENT FOR EXPENSES"}}}},
    .headingsPlacedByBlanks = false,
    .returnRow = 19,
    .returnLabel = "*** Return to merivane ***",
    .prompt = PromptShape::ThreePieces,
    .refusedOnMenu = {"O", "o", "1", "\0H"s, "\r"},
    .refusedOnPages = {{12, {"X"}}, {19, {"\0P"s}}},
    .pageCount = 22,
    .continuedPages = {2, 3, 5, 7, 9, 10, 12, 21},
    .endTitle = {2, 23, "END OF QUALIFYING EXAMINATION SYSTEMS"},
    .optionsRow = 4,
    .endKeys = {{"R", Rerun},
                {"r", Rerun},
                {"Q", HandOver},
                {"q", HandOver},
                {"U", Beep},
                {"D", Beep},
                {"N", Beep},
                {"n", Beep},
                {"X", Beep}},
    .clearsBeforeHandOver = false,
};

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

const Page& page(int number) { return viewer.pages[static_cast<std::size_t>(number - 1)]; }

// The heading of the section a page opens: one or two rows; none on a page
// that continues its section.
const std::vector<HeadingRow>& heading(int number) {
  static const std::vector<HeadingRow> none;
  const Section* opened = sectionOpenedBy(facts, number);
  return opened ? opened->heading : none;
}

struct PageFacts {
  int page;
  std::vector<BodyLine> lines;  // every line below the heading, the table's included
  int lastRow;
};

const std::vector<PageFacts>& pageTable() {
  static const std::vector<PageFacts> table = {
      {1,
       {{3, 5, 0, "An"},
        {6, 0, 0, ""},
        {7, 5, 5, "(A)"},
        {8, 5, 5, "(B)"},
        {9, 5, 5, "(C)"},
        {10, 5, 5, "(D)"},
        {11, 5, 5, "(E)"}},
       11},
      {2,
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {9, 9, 13, "(1)"},
        {10, 9, 13, "(2)"},
        {11, 9, 13, "(3)"},
        {12, 5, 9, "(B)"},
        {15, 9, 9, ""},
        {16, 9, 13, "(1)"},
        {19, 9, 13, "(2)"}},
       21},
      {3,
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
       21},
      {4,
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
       15},
      {5,
       {{3, 5, 9, "(A)"},
        {5, 9, 13, "(1)"},
        {8, 13, 13, ""},
        {9, 9, 13, "(2)"},
        {11, 9, 13, "(3)"},
        {14, 9, 13, "(4)"},
        {16, 9, 13, "(5)"},
        {19, 13, 13, ""}},
       20},
      {6, {{1, 11, 15, "(1)"}, {4, 11, 15, "(2)"}, {7, 5, 9, "(B)"}}, 8},
      {7,
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {8, 9, 13, "(1)"},
        {9, 9, 13, "(2)"},
        {10, 9, 13, "(3)"},
        {11, 5, 9, "(B)"},
        {13, 5, 9, "(C)"},
        {16, 5, 9, "(D)"},
        {18, 9, 9, ""}},
       20},
      {8, {{1, 9, 9, ""}, {3, 5, 9, "(E)"}, {6, 9, 9, ""}, {9, 9, 9, ""}}, 9},
      {9,
       {{3, 5, 9, "(A)"},
        {6, 9, 9, ""},
        {8, 5, 9, "(B)"},
        {10, 5, 9, "(C)"},
        {12, 9, 9, ""},
        {15, 5, 9, "(D)"},
        {18, 9, 9, ""},
        {19, 5, 9, "(E)"},
        {22, 9, 9, ""}},
       22},
      {10,
       {{1, 5, 9, "(F)"},
        {4, 9, 9, ""},
        {5, 5, 9, "(G)"},
        {8, 5, 9, "(H)"},
        {11, 5, 9, "(I)"},
        {13, 9, 13, "(1)"},
        {14, 9, 13, "(2)"},
        {15, 9, 13, "(3)"},
        {18, 13, 13, ""}},
       20},
      {11, {{1, 13, 13, ""}, {3, 13, 13, ""}}, 5},
      {12,
       {{3, 5, 9, "(A)"},
        {6, 5, 9, "(B)"},
        {7, 9, 9, ""},
        {10, 5, 9, "(C)"},
        {13, 5, 9, "(D)"},
        {16, 5, 9, "(E)"},
        {17, 9, 9, ""}},
       18},
      {13, {{1, 5, 9, "(F)"}, {4, 9, 9, ""}}, 6},
      {14, {{3, 5, 9, "(A)"}, {6, 5, 9, "(B)"}, {7, 9, 9, ""}}, 9},
      {15,
       {{3, 5, 9, "(A)"},
        {4, 5, 9, "(B)"},
        {7, 9, 9, ""},
        {10, 5, 9, "(C)"},
        {13, 9, 9, ""},
        {14, 9, 9, ""},
        {16, 5, 9, "(D)"},
        {19, 9, 9, ""}},
       19},
      {16, {{3, 5, 0, "No"}, {6, 0, 0, ""}}, 7},
      {17, {{3, 5, 9, "(A)"}, {5, 5, 9, "(B)"}, {8, 9, 9, ""}, {10, 5, 9, "(C)"}}, 11},
      {18,
       {{3, 5, 0, "No"},
        {6, 5, 9, "(A)"},
        {8, 5, 9, "(B)"},
        {10, 5, 9, "(C)"},
        {12, 5, 9, "(D)"},
        {15, 5, 9, "(E)"},
        {16, 9, 9, ""},
        {19, 9, 9, ""}},
       21},
      {19, {{3, 5, 0, "All"}, {6, 0, 0, ""}, {9, 0, 0, "this Part."}}, 9},
      {20,
       {{3, 5, 9, "(A)"},
        {4, 9, 13, "(1)"},
        {6, 9, 13, "(2)"},
        {8, 9, 13, "(3)"},
        {10, 9, 13, "(4)"},
        {12, 5, 9, "(B)"},
        {15, 9, 9, ""}},
       16},
      {21,
       {{3, 5, 9, "(A)"},
        {6, 5, 9, "(B)"},
        {7, 9, 9, ""},
        {10, 9, 9, ""},
        {13, 5, 9, "(C)"},
        {15, 5, 9, "(D)"},
        {18, 9, 9, ""}},
       20},
      {22, {{1, 5, 9, "(E)"}, {3, 5, 9, "(F)"}, {6, 5, 9, "(G)"}, {7, 9, 9, ""}}, 9},
  };
  return table;
}

// A page whose heading takes one row leaves row 2 blank; page 3 leaves
// row 12 blank above its table.
bool blankByDesign(const PageFacts& p, int row) {
  return (heading(p.page).size() == 1 && row == 2) || (p.page == 3 && row == 12);
}

TEST(Vardekg, TwentyTwoPagesInTheChain) {
  ASSERT_EQ(viewer.pages.size(), static_cast<std::size_t>(facts.pageCount));
  for (int number = 1; number <= facts.pageCount; ++number)
    EXPECT_EQ(pageTable()[static_cast<std::size_t>(number - 1)].page, number);
}

TEST(Vardekg, LinesStartOnTheirRowsAndEndBeforeTheNext) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    std::vector<PrintedLine> lines = printedLines(viewer, p.page);
    // The heading rows, then for a one-row heading the empty line on row 2.
    const std::vector<HeadingRow>& rows = heading(p.page);
    const std::size_t headingLines = rows.size() + (rows.size() == 1 ? 1 : 0);
    ASSERT_GE(lines.size(), headingLines);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(lines[i].text, rows[i].text);
      EXPECT_EQ(lines[i].firstRow, rows[i].row);
      EXPECT_EQ(lines[i].firstColumn, rows[i].column);
    }
    if (rows.size() == 1) {
      EXPECT_TRUE(lines[1].text.empty());
      EXPECT_EQ(lines[1].firstRow, 2);
    }
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(headingLines));
    expectLinesFillTheirRows(lines, p.lines, p.lastRow);
  }
}

TEST(Vardekg, EveryRowOfALineStartsAtItsIndent) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    std::vector<int> skipped;
    for (int row = 1; row <= 21; ++row)
      if (blankByDesign(p, row)) skipped.push_back(row);
    expectRowsStartAtTheirIndents(pageScreen(viewer, p.page), p.lines, p.lastRow, {}, skipped);
  }
}

TEST(Vardekg, RowsUsed) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = pageScreen(viewer, p.page);
    for (int row = 1; row <= std::min(p.lastRow, 21); ++row)
      EXPECT_EQ(rowBlank(s, row), blankByDesign(p, row)) << "row " << row;
    for (int row = p.lastRow + 1; row <= 21; ++row) EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
  }
}

TEST(Vardekg, TableHeadInGreenTextInWhite) {
  for (const PageFacts& p : pageTable()) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = pageScreen(viewer, p.page);
    const std::size_t headingRows = heading(p.page).size();
    const int firstBodyRow = static_cast<int>(headingRows) + (headingRows == 1 ? 2 : 1);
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
    if (!heading(p.page).empty()) continue;
    SCOPED_TRACE("page " + std::to_string(p.page));
    for (const DisplayStep& step : page(p.page).displaySteps) {
      if (step.kind == StepKind::PrintLine || step.kind == StepKind::PrintInline) break;
      EXPECT_NE(step.kind, StepKind::SetColour);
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
  for (int number = 1; number <= facts.pageCount; ++number) {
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
  const std::size_t closing = expectComposedLine(viewer, {19, 216, " See ", " 97.507 (a) of", 6, 8, 71});
  const auto steps = page(19).displaySteps;
  ASSERT_EQ(closing + 2, steps.size());
  EXPECT_EQ(steps[closing + 1].kind, StepKind::PrintLine);
  EXPECT_EQ(steps[closing + 1].text, "this Part.");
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

}  // namespace
}  // namespace vardek::testing
