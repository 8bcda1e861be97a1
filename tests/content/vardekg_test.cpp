// VARDEKG, subpart F (97.501 to 97.527): the title row, the two-row menu
// entry, the prompt in three pieces, the twenty-two pages as the engine
// draws them, the topics table, the end screen and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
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

const ViewerContent& viewer = content::vardekg;

using enum EndThen;

// A page whose heading takes one row leaves row 2 blank; page 3 leaves
// row 12 blank above its table.
std::vector<int> blankByDesign(const ProgramFacts& f, int page) {
  std::vector<int> rows;
  const Section* opened = sectionOpenedBy(f, page);
  if (opened && opened->heading.size() == 1) rows.push_back(2);
  if (page == 3) rows.push_back(12);
  return rows;
}

struct PageFacts {
  int page;
  std::vector<BodyLine> lines;  // every line below the heading, the table's included
  int lastRow;
};

const std::vector<PageFacts>& pageTable() {
  static const std::vector<PageFacts> table = {
      {1,
       {{3, 5, 0, ""},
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
        {13, 8, 8, ""},
        {14, 0, 0, ""},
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
      {16, {{3, 5, 0, ""}, {6, 0, 0, ""}}, 7},
      {17, {{3, 5, 9, "(A)"}, {5, 5, 9, "(B)"}, {8, 9, 9, ""}, {10, 5, 9, "(C)"}}, 11},
      {18,
       {{3, 5, 0, ""},
        {6, 5, 9, "(A)"},
        {8, 5, 9, "(B)"},
        {10, 5, 9, "(C)"},
        {12, 5, 9, "(D)"},
        {15, 5, 9, "(E)"},
        {16, 9, 9, ""},
        {19, 9, 9, ""}},
       21},
      {19, {{3, 5, 0, ""}, {6, 0, 0, ""}, {9, 0, 0, ""}}, 9},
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

const ProgramFacts facts = [] {
  ProgramFacts f = {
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
      .sections = {{'A', 3, 1, {{1, 21}}},
                   {'B', 4, 2, {{1, 32}}},
                   {'C', 5, 5, {{1, 34}}},
                   {'D', 6, 7, {{1, 29}}},
                   {'E', 7, 9, {{1, 27}}},
                   {'F', 8, 12, {{1, 18}, {2, 24}}, true},
                   {'G', 10, 14, {{1, 21}}},
                   {'H', 11, 15, {{1, 26}}},
                   {'I', 12, 16, {{1, 29}}},
                   {'J', 13, 17, {{1, 24}}},
                   {'K', 14, 18, {{1, 32}}},
                   {'L', 15, 19, {{1, 35}}},
                   {'M', 16, 20, {{1, 34}}},
                   {'N', 17, 21, {{1, 28}}}},
      .labelTitleColumn = 32,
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
      // The head and rule of the topics table.
      .colouredRows = {{3, 13, 2}, {3, 14, 2}},
      .signs = {{19, 8, 57}},
      .besideFooter = {{9, 10}},
  };
  for (const PageFacts& p : pageTable()) {
    const Section* opened = sectionOpenedBy(f, p.page);
    f.pageRows.push_back({p.page, opened ? 1 : p.lines.front().row, p.lastRow, blankByDesign(f, p.page)});
  }
  return f;
}();

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// The heading of the section a page opens: one or two rows; none on a page
// that continues its section.
const std::vector<HeadingRow>& heading(int number) {
  static const std::vector<HeadingRow> none;
  const Section* opened = sectionOpenedBy(facts, number);
  return opened ? opened->heading : none;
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
    expectRowsStartAtTheirIndents(pageScreen(viewer, p.page), p.lines, p.lastRow, {}, blankByDesign(facts, p.page));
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

// All a page prints, with every run of blanks read as one.
std::string pageWords(int number) {
  std::string all;
  for (const PrintedLine& line : printedLines(viewer, number)) all += line.text + " ";
  std::string words;
  for (char c : all)
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  return words;
}

// Each figure of the rules, as a number with what it counts, stands on its
// page as words of their own, whatever words surround it.
TEST(Vardekg, TheRulesFiguresStandOnTheirPages) {
  struct Case {
    int page;
    std::string figure;
  };
  const Case cases[] = {
      {1, "1(C), 2, 3(A), 3(B), 4(A), and 4(B)"},
      {1, "1(B) or 1(C), 2, 3(A), 3(B), and 4(A)"},
      {1, "1(B) or 1(C), 2, 3(A), and 3(B)"},
      {1, "2 and 3(A)"},
      {1, "1(A) or 1(B) or 1(C), and 2"},
      {2, "0-9"},
      {2, "1(A): 5 words per minute"},
      {2, "1(B): 13 words per minute"},
      {2, "1(C): 20 words per minute"},
      {2, "2: 30 questions"},
      {2, "22 questions"},
      {2, "3(A): 25 questions"},
      {2, "19 questions"},
      {3, "3(B): 25 questions"},
      {3, "4(A): 50 questions"},
      {3, "37 questions"},
      {3, "4(B): 40 questions"},
      {3, "30 questions"},
      {5, "March 21, 1987"},
      {5, "365 days"},
      {5, "5 years"},
      {6, "13 or 20 words per minute"},
      {8, "5 minutes"},
      {8, "5 letters"},
      {8, "1 word"},
      {8, "2 letters"},
      {12, "3 VEs"},
      {14, "2 VEs"},
      {15, "18 years"},
      {18, "Appendix 2"},
      {19, "10 times"},
      {21, "$4.00"},
      {21, "January 1"},
  };
  const auto wordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (const Case& c : cases) {
    const std::string words = pageWords(c.page);
    bool found = false;
    for (std::size_t at = words.find(c.figure); at != std::string::npos && !found; at = words.find(c.figure, at + 1)) {
      const std::size_t end = at + c.figure.size();
      found = (at == 0 || !wordCharacter(words[at - 1])) && (end == words.size() || !wordCharacter(words[end]));
    }
    EXPECT_TRUE(found) << c.page << ": " << c.figure;
  }
}

}  // namespace
}  // namespace vardek::testing
