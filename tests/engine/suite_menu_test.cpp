// The master program's menu: a line per viewer, the keys, the notice.
#include "engine/suite_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/script_backend.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using testing::text;

// Two viewers whose letters are the last of their names: E (FIXTURE) and
// S (BOXLESS).
const ViewerContent* const viewers[] = {&testing::fixtureContent(), &testing::boxlessContent()};

struct Shown {
  SuiteChoice choice;
  Screen screen;  // as the last key was read
  int beeps = 0;
};

Shown choose(const std::vector<std::string>& keys, std::string_view notice = {}) {
  ScriptBackend backend(testing::keysOf(keys));
  Console console(backend);
  const SuiteChoice choice = showSuiteMenu(console, viewers, notice);
  const Screen screen = backend.screensAtKeys().empty() ? backend.shown() : backend.screensAtKeys().back();
  return {choice, screen, backend.beeps()};
}

int rowOf(const Screen& s, std::string_view name) {
  for (int row = 1; row <= screenRows; ++row)
    if (testing::rowText(s, row).find(name) != std::string::npos) return row;
  return 0;
}

TEST(SuiteMenu, OneFramedLinePerViewerWithItsLetterSubpartTitleAndName) {
  const Screen s = choose({}).screen;
  EXPECT_EQ(text(s, 1, 1, 1), "\xC9");
  EXPECT_EQ(text(s, 22, 80, 1), "\xBC");
  for (const ViewerContent* viewer : viewers) {
    const int row = rowOf(s, viewer->programName);
    ASSERT_GT(row, 1) << viewer->programName;
    const std::string line = testing::rowText(s, row);
    EXPECT_NE(line.find(std::string{'[', viewer->programName.back(), ']'}), std::string::npos) << line;
    EXPECT_NE(line.find("Subpart " + std::string(1, viewer->titleRow.subpartLetter)), std::string::npos) << line;
  }
  EXPECT_NE(rowOf(s, "[Q]"), 0);
  EXPECT_EQ(text(s, 22, 30, 22), "Press letter to locate");
  EXPECT_EQ(testing::colour(s, 22, 30), 20);
}

TEST(SuiteMenu, KeysLeadToAViewerOrOut) {
  struct Case {
    std::vector<std::string> keys;
    SuiteChoice::Kind kind;
    const ViewerContent* viewer;
    int beeps;
  };
  const Case cases[] = {
      {{"e"}, SuiteChoice::Kind::Viewer, viewers[0], 0},
      {{"S"}, SuiteChoice::Kind::Viewer, viewers[1], 0},
      {{"q"}, SuiteChoice::Kind::Leave, nullptr, 0},
      {{"Q"}, SuiteChoice::Kind::Leave, nullptr, 0},
      {{"A", std::string("\0;", 2), "\x0c", "E"}, SuiteChoice::Kind::Viewer, viewers[0], 3},
      {{"x"}, SuiteChoice::Kind::InputEnded, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::keysTrace(c.keys));
    const Shown shown = choose(c.keys);
    EXPECT_EQ(shown.choice.kind, c.kind);
    EXPECT_EQ(shown.choice.viewer, c.viewer);
    EXPECT_EQ(shown.beeps, c.beeps);
  }
}

TEST(SuiteMenu, ANoticeStandsOnRow24UntilTheNextKey) {
  const std::string notice = "FIXTURE cannot start: not found on PATH";
  const Shown first = choose({"x"}, notice);
  EXPECT_EQ(text(first.screen, 24, 1, static_cast<int>(notice.size())), notice);
  EXPECT_EQ(testing::colour(first.screen, 24, 1), 4);
  EXPECT_TRUE(testing::rowBlank(first.screen, 25));
  const Shown after = choose({"x", "z"}, notice);
  EXPECT_TRUE(testing::rowBlank(after.screen, 24));
}

}  // namespace
}  // namespace vardek
