// A viewer started on a page: the screen, its colours and the console's
// state exactly as the keys from the menu reach that page, and every key
// working as usual from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/run_viewer.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

struct Reached {
  Screen screen;  // raw: the colours of the blanks too
  int foreground = 0;
  ViewerEnd end;
};

// Runs the viewer from `startPage` through `keys`; the last of them runs
// out on the screen it leaves.
Reached reach(const ViewerContent& content, int startPage, const std::vector<std::string>& keys) {
  std::vector<Key> script;
  for (const std::string& key : keys) script.emplace_back(key);
  ScriptBackend backend(std::move(script));
  Console console(backend);
  const ViewerEnd end = runViewer(console, content, startPage);
  return {backend.shown(), console.foreground(), end};
}

void expectSame(const Reached& started, const Reached& byKeys) {
  EXPECT_EQ(started.screen, byKeys.screen);
  EXPECT_EQ(started.foreground, byKeys.foreground);
}

std::vector<const ViewerContent*> everyContent() {
  std::vector<const ViewerContent*> all(content::all().begin(), content::all().end());
  all.push_back(&testing::fixtureContent());
  all.push_back(&testing::lateLettersContent());
  return all;
}

TEST(StartPage, EveryPageIsTheScreenTheKeysFromTheMenuReach) {
  for (const ViewerContent* content : everyContent()) {
    for (int page = 1; page <= static_cast<int>(content->pages.size()); ++page) {
      SCOPED_TRACE(std::string(content->programName) + " page " + std::to_string(page));
      expectSame(reach(*content, page, {}), reach(*content, 0, testing::keysToPage(*content, page)));
    }
  }
}

// From the first and the last page: U, D, Q, a refused key, the end screen
// and the hand-over, as after the keys.
TEST(StartPage, KeysWorkOnFromThere) {
  for (const ViewerContent* content : everyContent()) {
    const int last = static_cast<int>(content->pages.size());
    for (const int page : {1, last}) {
      const std::vector<std::string> route = testing::keysToPage(*content, page);
      for (const std::vector<std::string>& keys : std::vector<std::vector<std::string>>{
               {"u"}, {"D"}, {"q"}, {"x", "d"}, {"d", "d"}, {"d", "r"}, {"q", "q"}, {"d", "Q"}}) {
        SCOPED_TRACE(std::string(content->programName) + " page " + std::to_string(page) + " keys " +
                     testing::keysTrace(keys));
        const Reached started = reach(*content, page, keys);
        std::vector<std::string> byKeys = route;
        byKeys.insert(byKeys.end(), keys.begin(), keys.end());
        const Reached reached = reach(*content, 0, byKeys);
        EXPECT_EQ(started.screen, reached.screen);
        EXPECT_EQ(started.end, reached.end);
      }
    }
  }
}

}  // namespace
}  // namespace vardek
