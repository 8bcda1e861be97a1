/*
 * Finds the first section sign printed inline on a page, checks the steps on either side of it for
 * the wording, then checks in the printed lines where the whole composed line ends.
 */
#include "tests/content/composed_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/viewer_run.hpp"

namespace vardek::testing {

std::size_t expectComposedLine(const ViewerContent& content, const ComposedLine& line) {
  SCOPED_TRACE("page " + std::to_string(line.page));
  const auto steps = content.pages[static_cast<std::size_t>(line.page - 1)].displaySteps;
  std::size_t i = 0;
  while (i < steps.size() && !(steps[i].kind == StepKind::PrintInline && steps[i].text == sectionSign)) ++i;
  EXPECT_TRUE(i > 0 && i + 1 < steps.size());
  // EXPECT_TRUE does not stop the function, and the steps beside the sign are read next. The value
  // returned here is one past the last step, so a caller must not use it as an index.
  if (i == 0 || i + 1 >= steps.size()) return steps.size();
  EXPECT_EQ(steps[i - 1].kind, StepKind::PrintInline);
  EXPECT_EQ(steps[i - 1].text.size(), line.leadLength);
  EXPECT_TRUE(steps[i - 1].text.ends_with(line.leadEnd)) << steps[i - 1].text;
  EXPECT_EQ(steps[i + 1].kind, StepKind::PrintLine);
  EXPECT_EQ(steps[i + 1].text, line.closing);

  const std::vector<PrintedLine> lines = printedLines(content, line.page);
  const auto composed =
      std::find_if(lines.begin(), lines.end(), [&](const PrintedLine& l) { return l.firstRow == line.firstRow; });
  EXPECT_NE(composed, lines.end());
  if (composed != lines.end()) {
    EXPECT_EQ(composed->lastRow, line.lastRow);
    EXPECT_EQ(composed->lastColumn, line.lastColumn);
  }
  return i + 1;
}

}  // namespace vardek::testing
