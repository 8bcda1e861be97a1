// The suite run in one browser page: programs started by name in place of the one
// that hands over, with no terminal and no process between them; started at
// the place the page's address names, and again at each address moved to.
#include "web/suite_in_browser.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/find.hpp"
#include "engine/run_viewer.hpp"
#include "engine/section.hpp"
#include "engine/suite_menu.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::web {
namespace {

// The browser as a record: the programs started and the notices, and the
// addresses moved to, one each time the input ends.
class RecordedHost final : public SuiteHost {
 public:
  explicit RecordedHost(std::vector<std::string> moves) : moves_(std::move(moves)) {}
  void programStarted(std::string_view program) override { programs.emplace_back(program); }
  void notice(std::string_view words) override { notices.emplace_back(words); }
  std::optional<std::string> movedTo() override {
    if (next_ == moves_.size()) return std::nullopt;
    return moves_[next_++];
  }

  std::vector<std::string> programs;
  std::vector<std::string> notices;

 private:
  std::vector<std::string> moves_;
  std::size_t next_ = 0;
};

struct SuiteRun {
  std::vector<std::string> programs;
  Screen shown;
  std::vector<std::string> notices;
};

// The suite from `first`; after `keys`, a move to each of `moves` in turn,
// with no key after it.
SuiteRun runFrom(std::string_view first, std::vector<Key> keys, std::vector<std::string> moves = {}) {
  ScriptBackend backend(std::move(keys), false);
  RecordedHost host(std::move(moves));
  runSuite(backend, host, first);
  return {host.programs, backend.shown(), host.notices};
}

// A viewer's screen as runViewer shows it from `page` (0: its start),
// after `keys`.
Screen viewerScreen(const ViewerContent& viewer, int page, std::vector<Key> keys = {}) {
  ScriptBackend none(std::move(keys), false);
  Console console(none);
  runViewer(console, viewer, page);
  return none.shown();
}

TEST(SuiteInBrowser, AViewerHandsOverToMenuWhoseLettersStartTheViewers) {
  const SuiteRun run = runFrom("VARDEKB", {Key("q"), Key("c"), Key("Q")});
  EXPECT_EQ(run.programs, (std::vector<std::string>{"VARDEKB", "MENU", "VARDEKC", "MENU"}));
}

TEST(SuiteInBrowser, TheFirstProgramIsNamedInEitherCaseAndIsMenuForAnyOtherName) {
  struct Case {
    const char* name;
    const char* program;
    bool notice;
  };
  for (const Case& c : {Case{"VARDEKG", "VARDEKG", false}, Case{"vardekd", "VARDEKD", false}, Case{"", "MENU", false},
                        Case{"MENU", "MENU", false}, Case{"VARDEKZ", "MENU", true}, Case{"VARDEK", "MENU", true},
                        Case{"VARDEKB/999", "VARDEKB", true}}) {
    SCOPED_TRACE(c.name);
    const SuiteRun run = runFrom(c.name, {});
    EXPECT_EQ(run.programs, std::vector<std::string>{c.program});
    ASSERT_EQ(run.notices.size(), 1U);
    EXPECT_EQ(run.notices[0].empty(), !c.notice);
  }
}

// A page's or a section's address opens its viewer there as runViewer does
// from that page, which the command line's --page and --section start on.
TEST(SuiteInBrowser, AnAddressOpensItsPageAsTheViewerStartedThereShowsIt) {
  for (const ViewerContent* viewer : content::all()) {
    const std::string name(viewer->programName);
    SCOPED_TRACE(name);
    const int last = static_cast<int>(viewer->pages.size());
    for (const int page : {1, 2, last}) {
      SCOPED_TRACE(page);
      EXPECT_EQ(runFrom(name + "/" + std::to_string(page), {}).shown, viewerScreen(*viewer, page));
    }
    const MenuEntry& entry = viewer->menuEntries.back();
    EXPECT_EQ(runFrom(name + "/" + std::string(sectionNumber(entry)), {}).shown,
              viewerScreen(*viewer, entry.firstPage));
    // And from there the keys go on as ever.
    EXPECT_EQ(runFrom(name + "/1", {Key("d")}).shown, viewerScreen(*viewer, 1, {Key("d")}));
  }
}

// Each move the reader makes starts the place moved to afresh, whatever
// ran before; then the keys go on from there. The notice of each start
// is the browser's to show.
TEST(SuiteInBrowser, EachMoveStartsThePlaceMovedTo) {
  const ViewerContent& b = *content::all()[1];
  const SuiteRun moved = runFrom("VARDEKB/12", {Key("d")}, {"VARDEKB/12"});
  EXPECT_EQ(moved.programs, (std::vector<std::string>{"VARDEKB", "VARDEKB"}));
  EXPECT_EQ(moved.shown, viewerScreen(b, 12));
  const SuiteRun twice = runFrom("MENU", {Key("q")}, {"VARDEKZ", "VARDEKB/3"});
  EXPECT_EQ(twice.programs, (std::vector<std::string>{"MENU", "", "MENU", "VARDEKB"}));
  EXPECT_EQ(twice.shown, viewerScreen(b, 3));
  ASSERT_EQ(twice.notices.size(), 3U);
  EXPECT_EQ(twice.notices[0], "");
  EXPECT_NE(twice.notices[1], "");
  EXPECT_EQ(twice.notices[2], "");
}

TEST(SuiteInBrowser, QOnMenuEndsTheSuiteUntilAnyKeyStartsMenuAgain) {
  const SuiteRun ended = runFrom("MENU", {Key("q")});
  EXPECT_EQ(ended.programs, (std::vector<std::string>{"MENU", ""}));
  EXPECT_EQ(testing::rowText(ended.shown, 1).substr(0, 19), "Merivane has ended.");
  EXPECT_NE(testing::rowText(ended.shown, 3).find("any key"), std::string::npos);
  for (const Key& key : {Key("x"), Key::scan('Q'), Key("\r")}) {
    SCOPED_TRACE(std::string(key.view()));
    EXPECT_EQ(runFrom("MENU", {Key("q"), key}).programs, (std::vector<std::string>{"MENU", "", "MENU"}));
  }
}

// A viewer started from MENU finds the screen as a viewer started alone
// does: neither MENU's cursor nor its colour carries over.
TEST(SuiteInBrowser, EveryViewerStartedFromMenuShowsWhatItShowsStartedAlone) {
  for (const ViewerContent* viewer : content::all()) {
    SCOPED_TRACE(std::string(viewer->programName));
    const std::string letter(1, static_cast<char>(viewer->programName.back() - 'A' + 'a'));
    const SuiteRun fromMenu = runFrom("MENU", {Key(letter)});
    ASSERT_EQ(fromMenu.programs.back(), viewer->programName);
    EXPECT_EQ(fromMenu.shown, testing::run(*viewer, {}).screen);
  }
}

// The first page MENU's find lists for a phrase, chosen by its letter A,
// starts its viewer on that page, from where the viewer goes on as ever.
TEST(SuiteInBrowser, APageFoundWithMenusFindStartsItsViewerOnThatPage) {
  for (const char* phrase : {"THIRD-PARTY communications", "emergency", "volunteer examiner"}) {
    SCOPED_TRACE(phrase);
    const std::vector<FoundPage> found = findPages(content::all(), phrase);
    ASSERT_FALSE(found.empty());
    const ViewerContent& viewer = *found.front().viewer;
    std::vector<Key> keys{Key("/")};
    for (const char* c = phrase; *c != '\0'; ++c) keys.emplace_back(std::string(1, *c));
    keys.emplace_back("\r");
    keys.emplace_back("a");
    const SuiteRun chosen = runFrom("MENU", keys);
    EXPECT_EQ(chosen.programs, (std::vector<std::string>{"MENU", std::string(viewer.programName)}));
    ScriptBackend alone({}, false);
    Console console(alone);
    runViewer(console, viewer, found.front().page);
    EXPECT_EQ(chosen.shown, alone.shown());
    // Q to the viewer's menu, Q again to MENU.
    keys.insert(keys.end(), {Key("q"), Key("q")});
    EXPECT_EQ(runFrom("MENU", keys).programs,
              (std::vector<std::string>{"MENU", std::string(viewer.programName), "MENU"}));
  }
}

}  // namespace
}  // namespace vardek::web
