#pragma once

// A page's body as a page table gives it, line by line.
#include <string>
#include <vector>

#include "tests/support/viewer_run.hpp"

namespace vardek::testing {

// A line of a page's body: its first row, the blanks before its first row's
// text and before every further row's text, and what it opens with. A
// further body line of a paragraph has an empty label.
struct BodyLine {
  int row;
  int first;
  int cont;
  std::string label;
};

// Each printed line starts in column 1 on its row and fills the rows up to
// the next line's (the last up to `lastRow`); none ends in column 80.
void expectLinesFillTheirRows(const std::vector<PrintedLine>& printed, const std::vector<BodyLine>& lines, int lastRow);

}  // namespace vardek::testing
