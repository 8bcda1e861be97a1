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

// Both the shared facts and the tests below read the viewer through this reference, so the two
// sets of checks can't drift onto different content.
const ViewerContent& viewer = content::vardeke;

using enum EndThen;

// ---------------------------------------------------------------- pages

struct Rows {
  // Screen rows counted from 1, both ends included: {4, 5} is one printed line that wraps onto a
  // second row, {3, 3} one that fits on a single row.
  int first;
  int last;
};

struct PageLayout {
  int page;
  std::vector<Rows> lines;  // every printed line, heading and empty lines included
  // Has to equal the last row of the final entry in lines. The row test reads the entries, while
  // facts passes this number to the shared suite.
  int lastRow;
};

// The entries of a page leave no gap: each starts on the row after the one before it ends. If a
// line grows from two rows to three, every later entry on that page moves down by one, and lastRow
// with it. The table must stay above facts, whose initializer reads it; objects in one source file
// are initialized in the order they are defined.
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

// Built by a lambda because the row list is derived from pageTable rather than typed a second
// time. In the title row each piece starts where the previous one ends: " SUBPART " is 9
// characters from column 20, so the bracket stands at 29, and the 30 characters from column 32 put
// the closing brace at 62. The continued pages are those whose section runs on to the next page,
// so 2, 6, 8, 10 and 13 are absent.
const ProgramFacts facts = [] {
  // Designated initializers have to follow the order in which ProgramFacts declares its members.
  // Keys that begin with a zero byte need the s suffix, since a plain literal would be cut off at
  // the zero and become an empty string.
  ProgramFacts f = {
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
      .sections = {{'E', 4, 1, {{1, 27}}},
                   {'F', 5, 3, {{1, 32}}},
                   {'G', 6, 7, {{1, 26}}},
                   {'H', 7, 9, {{1, 19}}, true},
                   {'I', 9, 11, {{1, 11}}, true}},
      .labelTitleColumn = 32,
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
      // The head of the shift-register table.
      .colouredRows = {{4, 7, 2}},
      .signs = {{1, 3, 30}, {2, 1, 30}, {8, 4, 75}, {9, 10, 15}, {11, 4, 41}},
  };
  // A page that opens a section leaves row 2 blank below its heading; page 4
  // a row above the shift-register table.
  for (const PageLayout& layout : pageTable) {
    // Both cases match a one-row entry in pageTable, {2, 2} or {6, 6}, so moving an empty line
    // means changing the table and this rule together. Page 3 opens section F and gets {2}; page 4
    // opens none and gets {6}.
    std::vector<int> blank;
    if (sectionOpenedBy(f, layout.page)) blank.push_back(2);
    if (layout.page == 4) blank.push_back(6);
    f.pageRows.push_back({layout.page, layout.lines.front().first, layout.lastRow, blank});
  }
  return f;
}();

// The parameter is a pointer, so facts must live as long as the test run, which its namespace
// scope guarantees.
INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

TEST(VardekePages, LinesLieOnTheRowsOfThePageTable) {
  for (const PageLayout& layout : pageTable) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const std::vector<PrintedLine> lines = printedLines(viewer, layout.page);
    // The loop indexes both lists with the same i, so a differing count has to stop the test here.
    // A fatal failure leaves the whole test, and the pages after this one go unchecked.
    ASSERT_EQ(lines.size(), layout.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i + 1));
      EXPECT_EQ(lines[i].firstRow, layout.lines[i].first);
      EXPECT_EQ(lines[i].lastRow, layout.lines[i].last);
    }
  }
}

// ------------------------------------------------------------ indentation

// The label a body line starts with, "(A)", "(3)", "(IV)", or empty.
std::string labelOf(const std::string& row) {
  // A row of blanks only gives npos, which must be caught before row[start] is read.
  const std::size_t start = row.find_first_not_of(' ');
  if (start == std::string::npos || row[start] != '(') return "";
  const std::size_t close = row.find(')', start);
  // A label needs a blank right after its closing bracket. "     (A) Each" has start 5 and close 7
  // and yields "(A)", while "(A)(1)" or a bracket that ends the row yields nothing.
  if (close == std::string::npos || close + 1 >= row.size() || row[close + 1] != ' ') return "";
  const std::string label = row.substr(start, close - start + 1);
  // The list keeps bracketed words that happen to begin a row from passing as labels. A new label
  // must be added here, and a new Roman one in indentOf as well, or it would get the indent of a
  // capital letter.
  static const std::vector<std::string> known = {"(A)", "(B)", "(C)",  "(D)",   "(E)", "(F)", "(G)",
                                                 "(1)", "(2)", "(3)",  "(4)",   "(5)", "(6)", "(7)",
                                                 "(8)", "(I)", "(II)", "(III)", "(IV)"};
  for (const std::string& k : known)
    if (k == label) return label;
  return "";
}

// Both values count leading blanks, so an indent of 5 puts the bracket in column 6.
struct Indent {
  int first;
  int further;
};

// The label must not be empty, because its second character is read. Roman labels are compared
// whole and first; otherwise they would fall through to the {5, 9} of the capital letters.
Indent indentOf(const std::string& label, int page) {
  if (label == "(I)") return {13, 17};
  if (label == "(II)") return {12, 17};
  if (label == "(III)") return {12, 18};
  if (label == "(IV)") return {13, 18};
  // Numbered items sit four columns deeper on page 2 than elsewhere. The cast is needed because
  // isdigit is undefined for negative char values.
  if (std::isdigit(static_cast<unsigned char>(label[1]))) return page == 2 ? Indent{13, 17} : Indent{9, 13};
  return {5, 9};
}

// Each paragraph starts at the indent of its kind and every further row, and
// every further body line of it, at its hanging indent; the one place where
// a row starts otherwise is the closing piece of page 8 that wraps by itself.
TEST(VardekeIndents, ParagraphsFollowTheIndentTable) {
  // Carries the hanging indent from the last labelled line to the unlabelled ones after it, across
  // page breaks too, so the pages must be walked in ascending order.
  int hanging = 0;
  int bodyLines = 0;
  for (int page = 1; page <= facts.pageCount; ++page) {
    for (const PrintedLine& line : printedLines(viewer, page)) {
      if (line.text.empty() || line.firstColumn != 1) continue;              // empty rows, headings
      if (page == 4 && line.firstRow >= 7 && line.firstRow <= 10) continue;  // the shift-register table
      SCOPED_TRACE("page " + std::to_string(page) + ", row " + std::to_string(line.firstRow));
      ++bodyLines;
      std::vector<std::string> rows;
      // The screen is 80 columns wide, so a text of 200 characters is cut into pieces of 80, 80
      // and 40, one for each row it covers. Empty texts were skipped above, so rows[0] exists.
      for (std::size_t at = 0; at < line.text.size(); at += 80) rows.push_back(line.text.substr(at, 80));
      const std::string label = labelOf(rows[0]);
      if (label.empty()) {
        // The lines that start in the first four rows of page 13 hang at 18 whatever was carried
        // over. The exception is not stored in hanging.
        const int expected = page == 13 && line.firstRow <= 4 ? 18 : hanging;
        EXPECT_EQ(leadingBlanks(rows[0]), expected) << rows[0];
      } else {
        const Indent indent = indentOf(label, page);
        EXPECT_EQ(leadingBlanks(rows[0]), indent.first) << rows[0];
        // Set before further is worked out, so the wrapped rows of this same line already use the
        // new indent: after "(A)" at 5 they are expected at 9.
        hanging = indent.further;
      }
      const int further = page == 13 && line.firstRow <= 4 ? 18 : hanging;
      for (std::size_t r = 1; r < rows.size(); ++r) {
        const int row = line.firstRow + static_cast<int>(r);
        EXPECT_EQ(leadingBlanks(rows[r]), page == 8 && row == 5 ? 4 : further) << rows[r];
      }
    }
  }
  // Guards against an empty pass: if the filters above skipped nearly everything, no indent would
  // have been compared.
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
  // Compared in print order with repeats kept, which is why "10(II)" stands on both sides of
  // "10(I)".
  const std::vector<std::string> expected = {"4(I)",   "5(II)", "9(I)",   "10(II)",  "10(I)",
                                             "10(II)", "12(I)", "12(II)", "13(III)", "13(IV)"};
  EXPECT_EQ(labels, expected);
}

// ------------------------------------------------------ shift registers

TEST(VardekeShiftRegisters, TableUnderAGreenHeaderBetweenWhiteLines) {
  const Screen screen = pageScreen(viewer, 4);
  EXPECT_TRUE(rowBlank(screen, 6));
  const std::string header = "     NUMBER OF STAGES IN SHIFT REGISTER               TAPS USED IN FEED BACK";
  // The header text ends in column 76, and four blanks fill the row to 80.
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
    // The dots run through column 56 however long the stage count is: 40 of them after "7", 39
    // after "13". One blank follows, so the taps start in column 58 on all three rows.
    const std::size_t dots = 56 - 15 - r.stages.size();
    const std::string line = std::string(15, ' ') + r.stages + std::string(dots, '.') + " " + r.taps;
    EXPECT_EQ(rowText(screen, r.row), line + std::string(80 - line.size(), ' '));
    EXPECT_EQ(text(screen, r.row, 58, static_cast<int>(r.taps.size())), r.taps);
    for (int c = 16; c <= static_cast<int>(line.size()); ++c)
      if (text(screen, r.row, c, 1) != " ") {
        EXPECT_EQ(colour(screen, r.row, c), 7);
      }
  }
  // Entries 5 to 7 of page 4 are rows 8 to 10. The screen can't tell trailing blanks from
  // unwritten cells, so the printed lengths are checked as well: 57 columns plus 4 characters of
  // taps make 61, plus 11 make 68.
  EXPECT_EQ(printedLines(viewer, 4)[5].text.size(), 61u);
  EXPECT_EQ(printedLines(viewer, 4)[6].text.size(), 68u);
  EXPECT_EQ(printedLines(viewer, 4)[7].text.size(), 68u);
  // The body rows on either side of the table keep colour 7, so the header's colour must not spill
  // over.
  EXPECT_EQ(colour(screen, 5, 10), 7);
  EXPECT_EQ(colour(screen, 11, 10), 7);
}

}  // namespace
}  // namespace vardek::testing
