// What every viewer's content must hold for the engine to draw it right.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/contents.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using testing::printedLines;

class EveryContent : public ::testing::TestWithParam<const ViewerContent*> {};

TEST_P(EveryContent, MenuLettersRowsAndPagesFollowEachOther) {
  const ViewerContent& c = *GetParam();
  ASSERT_FALSE(c.menuEntries.empty());
  EXPECT_EQ(c.menuEntries.front().firstPage, 1);
  int nextRow = 0;
  for (std::size_t i = 0; i < c.menuEntries.size(); ++i) {
    const MenuEntry& e = c.menuEntries[i];
    SCOPED_TRACE(std::string(1, e.keyLetter));
    EXPECT_NE(e.keyLetter, 'Q');
    EXPECT_GE(e.entryRow, nextRow);
    if (i > 0) {
      EXPECT_EQ(e.keyLetter, c.menuEntries[i - 1].keyLetter + 1);
      EXPECT_GT(e.firstPage, c.menuEntries[i - 1].firstPage);
    }
    EXPECT_LE(e.firstPage, static_cast<int>(c.pages.size()));
    nextRow = e.entryRow + (e.secondLine.empty() ? 1 : 2);
  }
  EXPECT_EQ(c.returnRow, nextRow + 1);  // one empty row above the return line
  EXPECT_TRUE(c.returnLabel == "*** Return to Merivane ***" || c.returnLabel == "*** Return to merivane ***");
}

TEST_P(EveryContent, FootersSayWhetherTheSectionGoesOn) {
  const ViewerContent& c = *GetParam();
  std::set<int> firstPages;
  for (const MenuEntry& e : c.menuEntries) firstPages.insert(e.firstPage);
  for (int page = 1; page <= static_cast<int>(c.pages.size()); ++page) {
    const bool lastOfSection = page == static_cast<int>(c.pages.size()) || firstPages.contains(page + 1);
    EXPECT_EQ(c.pages[static_cast<std::size_t>(page - 1)].footer,
              lastOfSection ? PageFooter::End : PageFooter::Continued)
        << "page " << page;
  }
}

TEST_P(EveryContent, PagesStayAboveThePromptAndClearOfTheirFooter) {
  const ViewerContent& c = *GetParam();
  for (int page = 1; page <= static_cast<int>(c.pages.size()); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const bool continued = c.pages[static_cast<std::size_t>(page - 1)].footer == PageFooter::Continued;
    const int footerFirst = continued ? 36 : 39;
    const int footerLast = continued ? 46 : 43;
    for (const testing::PrintedLine& line : printedLines(c, page)) {
      EXPECT_LE(line.lastRow, 22) << line.text;
      // What a line prints on row 22 must stay out of the footer's columns;
      // blanks there are covered by the footer and do not count.
      int row = line.firstRow;
      int column = line.firstColumn;
      for (char ch : line.text) {
        if (column > 80) {
          column = 1;
          ++row;
        }
        if (row == 22 && ch != ' ') {
          EXPECT_TRUE(column < footerFirst || column > footerLast) << line.text;
        }
        ++column;
      }
      EXPECT_FALSE(line.lastColumn == 80 && !line.text.empty()) << "ends in column 80: " << line.text;
      EXPECT_LE(line.text.size(), 239u);
    }
  }
}

TEST_P(EveryContent, PagesAMenuKeyOpensSetTheirColourBeforePrinting) {
  // The menu leaves its blinking prompt colour in force; no text may show in it.
  const ViewerContent& c = *GetParam();
  for (const MenuEntry& e : c.menuEntries) {
    for (const DisplayStep& step : c.pages[static_cast<std::size_t>(e.firstPage - 1)].displaySteps) {
      if (step.kind == StepKind::SetColour) break;
      EXPECT_FALSE(step.kind == StepKind::PrintLine && !step.text.empty()) << "page " << e.firstPage;
      EXPECT_NE(step.kind, StepKind::PrintInline) << "page " << e.firstPage;
    }
  }
}

TEST_P(EveryContent, EveryPageShowsThroughTheEngineWithItsFooter) {
  const ViewerContent& c = *GetParam();
  std::vector<std::string> keys{std::string(1, c.menuEntries.front().keyLetter)};
  for (std::size_t i = 1; i < c.pages.size(); ++i) keys.emplace_back("d");
  keys.emplace_back("d");
  const testing::Outcome o = testing::run(c, keys);
  ASSERT_EQ(o.screens.size(), keys.size());
  EXPECT_EQ(o.beeps, 0);
  for (std::size_t i = 1; i < o.screens.size(); ++i) {
    const bool continued = c.pages[i - 1].footer == PageFooter::Continued;
    EXPECT_EQ(testing::text(o.screens[i], 22, continued ? 36 : 39, continued ? 11 : 5),
              continued ? "[CONTINUED]" : "[END]")
        << "page " << i;
    EXPECT_TRUE(testing::rowBlank(o.screens[i], 24));
    EXPECT_TRUE(testing::rowBlank(o.screens[i], 25));
  }
  EXPECT_NE(testing::rowText(o.screen, c.endScreen.optionsRow).find("Rerun this segment"), std::string::npos);
}

std::string nameOf(const ::testing::TestParamInfo<const ViewerContent*>& info) {
  return std::string(info.param->programName);
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryContent, ::testing::ValuesIn(content::all().begin(), content::all().end()),
                         nameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryContent);

}  // namespace
}  // namespace vardek
