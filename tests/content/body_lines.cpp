#include "tests/content/body_lines.hpp"

#include <gtest/gtest.h>

namespace vardek::testing {

void expectLinesFillTheirRows(const std::vector<PrintedLine>& printed, const std::vector<BodyLine>& lines,
                              int lastRow) {
  ASSERT_EQ(printed.size(), lines.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE("body line from row " + std::to_string(lines[i].row));
    const int next = i + 1 < lines.size() ? lines[i + 1].row : lastRow + 1;
    EXPECT_EQ(printed[i].firstRow, lines[i].row);
    EXPECT_EQ(printed[i].firstColumn, 1);
    EXPECT_EQ(printed[i].lastRow, next - 1);
    EXPECT_LT(printed[i].lastColumn, 80);
  }
}

}  // namespace vardek::testing
