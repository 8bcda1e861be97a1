// Which screen of the suite a screen is, and its name as a reader is told
// it.
#include "web/screen_place.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/suite_menu.hpp"
#include "engine/viewer_end.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::web {
namespace {

using Kind = ScreenPlace::Kind;

// MENU's screen after `keys`.
Screen suiteAfter(const std::vector<std::string>& keys) {
  ScriptBackend backend(testing::keysOf(keys), false);
  Console console(backend);
  showSuiteMenu(console, content::all(), {});
  return backend.shown();
}

TEST(ScreenPlace, EveryScreenOfEveryViewerIsKnown) {
  for (const ViewerContent* viewer : content::all()) {
    SCOPED_TRACE(std::string(viewer->programName));
    const int pages = static_cast<int>(viewer->pages.size());
    EXPECT_EQ(placeOf(content::all(), viewer->programName, testing::menuScreen(*viewer)),
              (ScreenPlace{viewer->programName, Kind::ViewerMenu}));
    EXPECT_EQ(placeOf(content::all(), viewer->programName, testing::endScreen(*viewer)),
              (ScreenPlace{viewer->programName, Kind::EndScreen}));
    for (int page = 1; page <= pages; ++page) {
      SCOPED_TRACE(page);
      const Screen shown = testing::pageScreen(*viewer, page);
      const ScreenPlace place{viewer->programName, Kind::Page, page, pages};
      // Wherever the page last shown was.
      for (const int near : {0, page - 1, page, page + 1, pages})
        EXPECT_EQ(placeOf(content::all(), viewer->programName, shown, near), place);
    }
  }
}

TEST(ScreenPlace, MenusScreensAreKnown) {
  struct Case {
    std::vector<std::string> keys;
    Kind kind;
  };
  const Case cases[] = {
      {{}, Kind::SuiteMenu},
      {{"x"}, Kind::SuiteMenu},
      {{"/"}, Kind::FindPrompt},
      {{"/", "t", "h", "e"}, Kind::FindPrompt},
      {{"/", "z", "q", "x", "\r"}, Kind::FindPrompt},  // its notice that no page holds them
      {{"/", "t", "h", "e", "\r"}, Kind::PagesFound},
      {{"/", "t", "h", "e", "\r", "d"}, Kind::PagesFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::keysTrace(c.keys));
    EXPECT_EQ(placeOf(content::all(), masterProgram, suiteAfter(c.keys)), (ScreenPlace{masterProgram, c.kind}));
  }
}

TEST(ScreenPlace, AScreenOfNoneOfTheProgramsScreensIsOnlyItsProgram) {
  const Screen blank;
  EXPECT_EQ(placeOf(content::all(), "VARDEKB", blank), ScreenPlace{"VARDEKB"});
  EXPECT_EQ(placeOf(content::all(), masterProgram, blank), ScreenPlace{masterProgram});
  // A viewer's screen shown under another's name.
  EXPECT_EQ(placeOf(content::all(), "VARDEKC", testing::pageScreen(*content::all()[1], 1)), ScreenPlace{"VARDEKC"});
  EXPECT_EQ(placeOf(content::all(), {}, blank).kind, Kind::SuiteEnded);
}

TEST(ScreenPlace, EachPlaceHasItsName) {
  struct Case {
    ScreenPlace place;
    const char* name;
  };
  const Case cases[] = {
      {{"VARDEKB", Kind::Page, 12, 18}, "VARDEKB, page 12 of 18"},
      {{"VARDEKA", Kind::ViewerMenu}, "VARDEKA, menu"},
      {{"VARDEKG", Kind::EndScreen}, "VARDEKG, end screen"},
      {{"MENU", Kind::SuiteMenu}, "MENU"},
      {{"MENU", Kind::FindPrompt}, "MENU, find"},
      {{"MENU", Kind::PagesFound}, "MENU, pages found"},
      {{"VARDEKD", Kind::Other}, "VARDEKD"},
      {{{}, Kind::SuiteEnded}, "Merivane has ended"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceName(c.place).view(), c.name);
}

}  // namespace
}  // namespace vardek::web
