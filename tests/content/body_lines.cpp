/*
 * Compares where a page's lines land with where a table says they should. One check takes whole
 * page tables and draws the page itself; the other two take body lines given by their first row,
 * one reading the printed lines and the other the drawn screen. Printed lines and table lines are
 * paired by position, so their counts are compared before any pair is looked at.
 */
#include "tests/content/body_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/page_walk.hpp"

namespace vardek::testing {

namespace {

// The text of a row that a body line covers, without what the footer puts
// over it on row 22.
std::string bodyRow(const Screen& s, int row) { return row == 22 ? text(s, 22, 1, 35) : rowText(s, row); }

}  // namespace

void expectPageLines(const ViewerContent& content, int page, const std::vector<PageLine>& lines, bool paddedLastRow) {
  std::vector<PageLine> expected;
  for (const PageLine& line : lines) {
    if (line.shape.what != LineShape::OneRowEach) {
      expected.push_back(line);
      continue;
    }
    // A run over rows 5 to 7 becomes three lines, {5,5}, {6,6} and {7,7}, to match the one printed
    // line that each table row makes.
    for (int row = line.first; row <= line.last; ++row) expected.push_back({line.shape, row, row});
  }
  const std::vector<PrintedLine> printed = printedLines(content, page);
  ASSERT_EQ(printed.size(), expected.size());
  const Screen s = pageScreen(content, page);
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const PageLine& line = expected[i];
    SCOPED_TRACE("line from row " + std::to_string(line.first));
    EXPECT_EQ(printed[i].firstRow, line.first);
    EXPECT_EQ(printed[i].lastRow, line.last);
    if (line.shape.what != LineShape::AtItsColumn) {
      EXPECT_EQ(printed[i].firstColumn, 1);
    }
    if (line.shape.what == LineShape::Empty) {
      EXPECT_TRUE(rowBlank(s, line.first));
    }
    if (line.shape.what != LineShape::Indented) continue;
    const Indent& indent = line.shape.indent;
    EXPECT_EQ(leadingBlanks(bodyRow(s, line.first)), indent.first);
    // The indent counts blanks and columns count from 1, so after 5 blanks the label stands at
    // column 6.
    EXPECT_EQ(text(s, line.first, indent.first + 1, static_cast<int>(line.label.size())), line.label);
    for (int row = line.first + 1; row <= line.last; ++row) {
      const std::string body = bodyRow(s, row);
      const int at = leadingBlanks(body);
      // As many leading blanks as characters means a blank row. On row 22 bodyRow stops at column
      // 35, so the footer does not keep padding there from counting as blank.
      if (paddedLastRow && row == line.last && at == static_cast<int>(body.size())) continue;
      EXPECT_TRUE(at == indent.cont || at == indent.contOr) << "row " << row << " starts after " << at;
    }
  }
}

void expectLinesFillTheirRows(const std::vector<PrintedLine>& printed, const std::vector<BodyLine>& lines,
                              int lastRow) {
  ASSERT_EQ(printed.size(), lines.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE("body line from row " + std::to_string(lines[i].row));
    // Lines on rows 3 and 6 with lastRow 8 must cover 3 to 5 and 6 to 8; the last line takes
    // lastRow + 1 as its next row.
    const int next = i + 1 < lines.size() ? lines[i + 1].row : lastRow + 1;
    EXPECT_EQ(printed[i].firstRow, lines[i].row);
    EXPECT_EQ(printed[i].firstColumn, 1);
    EXPECT_EQ(printed[i].lastRow, next - 1);
  }
}

void expectRowsStartAtTheirIndents(const Screen& screen, const std::vector<BodyLine>& lines, int lastRow,
                                   std::string_view after, const std::vector<int>& skipped) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const BodyLine& line = lines[i];
    // Skipping goes by the row a line starts on and drops the whole line, its further rows and its
    // label check included.
    if (std::ranges::find(skipped, line.row) != skipped.end()) continue;
    const int next = i + 1 < lines.size() ? lines[i + 1].row : lastRow + 1;
    for (int row = line.row; row < next; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      const int blanks = row == line.row ? line.first : line.cont;
      const std::string shown = rowText(screen, row);
      // The index of the first non-blank equals the number of blanks before it. A blank row gives
      // npos and so fails.
      EXPECT_EQ(shown.find_first_not_of(' '), static_cast<std::size_t>(blanks)) << shown;
    }
    if (line.label.empty()) {
      // A further body line of a paragraph opens with no label of its own.
      EXPECT_NE(text(screen, line.row, line.first + 1, 1), "(") << "row " << line.row;
    } else {
      const std::string opening = line.label + std::string(after);
      EXPECT_EQ(text(screen, line.row, line.first + 1, static_cast<int>(opening.size())), opening);
    }
  }
}

}  // namespace vardek::testing
