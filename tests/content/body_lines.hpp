#pragma once

// A page's lines as a page table gives them, and the checks of where they
// stand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_model.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {

// How a body line is indented: the blanks before its first row and before
// each further row (`contOr`, where not -1, is as good as `cont`).
struct Indent {
  int first;
  int cont;
  int contOr = -1;
};

// What a line of a page table is.
struct LineShape {
  // Placed: it stands where its own blanks put it (a heading); AtItsColumn:
  // it is moved to by its column (a heading); OneRowEach: a run of one-row
  // lines (a table).
  enum What { Placed, AtItsColumn, Empty, OneRowEach, Indented };
  What what;
  Indent indent{};  // for Indented
};

// A line of a page table: the rows it covers, and for a body line what its
// first row begins with after its indent.
struct PageLine {
  LineShape shape;
  int first;
  int last;
  std::string_view label = {};
};

// Page `page` prints the lines of its table, in order, on the rows given,
// each but a line at its column from column 1; an empty line leaves its row
// blank; a body line starts every row after its blanks and opens with its
// label. What the footer puts on row 22 does not count. With
// `paddedLastRow`, the last row of a body line may hold only its padding.
void expectPageLines(const ViewerContent& content, int page, const std::vector<PageLine>& lines,
                     bool paddedLastRow = false);

// A page table (of records with `page` and `lines`) holds every page of
// the chain, in order, and each page prints the lines it gives.
template <class Table>
void expectPageTable(const ViewerContent& content, const Table& table, bool paddedLastRow = false) {
  ASSERT_EQ(content.pages.size(), std::size(table));
  int page = 0;
  for (const auto& layout : table) {
    SCOPED_TRACE("page " + std::to_string(++page));
    EXPECT_EQ(layout.page, page);
    expectPageLines(content, page, layout.lines, paddedLastRow);
  }
}

// A line of a page's body given by its first row alone: it fills the rows
// up to the next line's. The blanks before its first row's text and before
// every further row's text, and what it opens with; a further body line of
// a paragraph has an empty label.
struct BodyLine {
  int row;
  int first;
  int cont;
  std::string label;
};

// Each printed line starts in column 1 on its row and fills the rows up to
// the next line's (the last up to `lastRow`).
void expectLinesFillTheirRows(const std::vector<PrintedLine>& printed, const std::vector<BodyLine>& lines, int lastRow);

// Every row of each line but those starting on a row of `skipped` starts
// after its blanks; a line opens with its label followed by `after`, a line
// with no label with no "(".
void expectRowsStartAtTheirIndents(const Screen& screen, const std::vector<BodyLine>& lines, int lastRow,
                                   std::string_view after = {}, const std::vector<int>& skipped = {});

}  // namespace vardek::testing
