// What every viewer's content must hold for the engine to draw it right.
#include <gtest/gtest.h>

#include <string>

#include "content/contents.hpp"
#include "content/layout.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

class EveryContent : public ::testing::TestWithParam<const ViewerContent*> {};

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
    const layout::Footer& footer = layout::footerOf(c.pages[i - 1].footer);
    EXPECT_EQ(testing::text(o.screens[i], layout::footerRow, footer.open, footer.close - footer.open + 1),
              std::string("[").append(footer.text).append("]"))
        << "page " << i;
    EXPECT_TRUE(testing::rowBlank(o.screens[i], 24));
    EXPECT_TRUE(testing::rowBlank(o.screens[i], 25));
  }
  EXPECT_NE(testing::rowText(o.screen, c.endScreen.optionsRow).find("Rerun this segment"), std::string::npos);
}

TEST_P(EveryContent, KeysOnEveryPageOfTheChain) {
  // D and U step through the chain across section ends, from the menu before
  // page 1 to the end screen after the last; Q leads back to the menu; any
  // other key beeps and draws the same page again.
  using namespace std::string_literals;
  const ViewerContent& c = *GetParam();
  const int last = static_cast<int>(c.pages.size());
  const Screen menu = testing::menuScreen(c);
  const Screen end = testing::endScreen(c);
  auto looksLikePage = [&c](const Screen& s, int page) {
    return testing::showsPage(c, s, page) && testing::visible(s) == testing::visible(testing::pageScreen(c, page));
  };
  for (int page = 1; page <= last; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<std::string> there = testing::keysToPage(c, page);
    for (const std::string& down : {"D"s, "d"s}) {
      const testing::Outcome o = testing::run(c, testing::with(there, {down}));
      EXPECT_EQ(o.beeps, 0) << down;
      EXPECT_FALSE(o.handedOver) << down;
      EXPECT_TRUE(page < last ? looksLikePage(o.screen, page + 1) : o.screen == end) << down;
    }
    for (const std::string& up : {"U"s, "u"s}) {
      const testing::Outcome o = testing::run(c, testing::with(there, {up}));
      EXPECT_EQ(o.beeps, 0) << up;
      EXPECT_TRUE(page > 1 ? looksLikePage(o.screen, page - 1) : o.screen == menu) << up;
    }
    for (const std::string& quit : {"Q"s, "q"s}) {
      const testing::Outcome o = testing::run(c, testing::with(there, {quit}));
      EXPECT_EQ(o.beeps, 0) << quit;
      EXPECT_FALSE(o.handedOver) << quit;
      EXPECT_TRUE(o.screen == menu) << quit;
    }
    for (const std::string& other : {"\0P"s, "\0Q"s, "x"s, "A"s, "\r"s}) {
      const testing::Outcome o = testing::run(c, testing::with(there, {other}));
      EXPECT_EQ(o.beeps, 1) << static_cast<int>(other.back());
      EXPECT_TRUE(looksLikePage(o.screen, page)) << static_cast<int>(other.back());
    }
  }
}

std::string nameOf(const ::testing::TestParamInfo<const ViewerContent*>& info) {
  return std::string(info.param->programName);
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryContent, ::testing::ValuesIn(content::all().begin(), content::all().end()),
                         nameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryContent);

}  // namespace
}  // namespace vardek
