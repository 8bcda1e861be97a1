// The end screen, the rerun and the hand-over.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using testing::colour;
using testing::fixtureContent;
using testing::lateLettersContent;
using testing::run;
using testing::text;

// From the menu to the end screen: the last section's letter, then D.
const std::vector<std::string> toEnd = {"c", "d"};

TEST(EndScreen, TitleAndOptionsWhereTheContentPutsThem) {
  struct Case {
    const ViewerContent* content;
    std::vector<std::string> keys;
    int titleRow;
    int titleColumn;
    std::string title;
    int optionsRow;
  };
  const Case cases[] = {
      {&fixtureContent(), toEnd, 2, 29, "END OF FIXTURE PROVISIONS", 4},
      {&lateLettersContent(), {"f", "d", "d"}, 3, 21, "END OF LATE LETTER PROVISIONS", 5},
  };
  for (const Case& c : cases) {
    const Screen s = run(*c.content, c.keys).screen;
    SCOPED_TRACE(std::string(c.content->programName));
    EXPECT_EQ(text(s, c.titleRow, c.titleColumn, static_cast<int>(c.title.size())), c.title);
    EXPECT_EQ(colour(s, c.titleRow, c.titleColumn), 4);
    EXPECT_EQ(text(s, c.optionsRow, 15, 42), "R Rerun this segment  Q Return to Merivane");
    EXPECT_EQ(colour(s, c.optionsRow, 15), 4);
    EXPECT_EQ(colour(s, c.optionsRow, 17), 7);
    EXPECT_EQ(colour(s, c.optionsRow, 37), 4);
    EXPECT_EQ(colour(s, c.optionsRow, 39), 7);
    int used = 0;
    for (int row = 1; row <= 25; ++row) used += testing::rowBlank(s, row) ? 0 : 1;
    EXPECT_EQ(used, 2);
  }
}

TEST(EndScreen, RRunsTheProgramStartAgain) {
  for (const char* key : {"r", "R"}) {
    const testing::Outcome o = run(fixtureContent(), testing::with(toEnd, {key}));
    EXPECT_EQ(testing::visible(o.screen), testing::visible(testing::menuScreen(fixtureContent())));
    // A letter then opens its section at its first page.
    EXPECT_EQ(testing::visible(run(fixtureContent(), testing::with(toEnd, {key, "b"})).screen),
              testing::visible(run(fixtureContent(), {"b"}).screen));
  }
}

TEST(EndScreen, HandOverKeysAndWhatStaysOnTheScreen) {
  struct Case {
    const ViewerContent* content;
    std::vector<std::string> toEnd;
    std::string key;
    bool handsOver;
    bool cleared;
  };
  const Case cases[] = {
      {&fixtureContent(), toEnd, "q", true, true},
      {&fixtureContent(), toEnd, "Q", true, true},
      {&fixtureContent(), toEnd, "n", false, false},
      {&lateLettersContent(), {"f", "d", "d"}, "q", true, false},
      {&lateLettersContent(), {"f", "d", "d"}, "N", true, false},
      {&lateLettersContent(), {"f", "d", "d"}, "n", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.content->programName) + " " + c.key);
    const Screen end = run(*c.content, c.toEnd).screen;
    const testing::Outcome o = run(*c.content, testing::with(c.toEnd, {c.key}));
    EXPECT_EQ(o.handedOver, c.handsOver);
    if (!c.handsOver) continue;
    EXPECT_EQ(o.program, "MENU");
    if (c.cleared) {
      EXPECT_TRUE(testing::blankScreen(o.screen));
    } else {
      EXPECT_EQ(testing::visible(o.screen), testing::visible(end));
    }
  }
}

}  // namespace
}  // namespace vardek
