// The suite run in one browser page: programs started by name in place of the one
// that hands over, with no terminal and no process between them.
#include "web/suite_in_browser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/find.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::web {
namespace {

std::vector<std::string> started;

void recordStart(std::string_view program) { started.emplace_back(program); }

struct SuiteRun {
  std::vector<std::string> programs;
  Screen shown;
};

SuiteRun runFrom(std::string_view first, std::vector<Key> keys) {
  started.clear();
  ScriptBackend backend(std::move(keys), false);
  runSuite(backend, first, recordStart);
  return {started, backend.shown()};
}

TEST(SuiteInBrowser, AViewerHandsOverToMenuWhoseLettersStartTheViewers) {
  const SuiteRun run = runFrom("VARDEKB", {Key("q"), Key("c"), Key("Q")});
  EXPECT_EQ(run.programs, (std::vector<std::string>{"VARDEKB", "MENU", "VARDEKC", "MENU"}));
}

TEST(SuiteInBrowser, TheFirstProgramIsNamedInEitherCaseAndIsMenuForAnyOtherName) {
  struct Case {
    const char* name;
    const char* program;
  };
  for (const Case& c : {Case{"VARDEKG", "VARDEKG"}, Case{"vardekd", "VARDEKD"}, Case{"", "MENU"}, Case{"MENU", "MENU"},
                        Case{"VARDEKZ", "MENU"}, Case{"VARDEK", "MENU"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runFrom(c.name, {}).programs, std::vector<std::string>{c.program});
  }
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
