// MENU's find: the prompt's keys and refusals, the pages found and their
// letters.
#include "engine/find_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/find.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using testing::text;

const std::string backspace = "\b";
const std::string enter = "\r";
const std::string escape = "\x1b";
const std::string f1("\0;", 2);

struct Shown {
  SuiteChoice choice;
  Screen screen;  // as the last key was read
  int beeps = 0;
};

// MENU's screen through the keys; when they run out, the input has ended.
Shown choose(const std::vector<std::string>& keys) {
  std::vector<Key> script;
  for (const std::string& key : keys) script.emplace_back(key);
  ScriptBackend backend(std::move(script));
  Console console(backend);
  const SuiteChoice choice = showSuiteMenu(console, content::all(), {});
  return {choice, backend.shown(), backend.beeps()};
}

std::vector<std::string> typed(std::string_view phrase) {
  std::vector<std::string> keys{"/"};
  for (const char c : phrase) keys.emplace_back(1, c);
  return keys;
}

// The prompt's row: the phrase from column 23, then the mark.
std::string promptShows(const Screen& s) {
  const std::string row = testing::rowText(s, 21);
  if (row.substr(16, 6) != "Find: ") return "(no prompt)";
  const std::size_t mark = row.find('_', 22);
  return row.substr(22, mark - 22);
}

bool onMenu(const Screen& s) { return text(s, 21, 12, 28) == "[/]  Find words in the rules"; }

TEST(FindScreen, TheMenuTellsOfTheFind) {
  const Screen s = choose({}).screen;
  EXPECT_TRUE(onMenu(s));
  EXPECT_EQ(testing::colour(s, 21, 12), 4);
  EXPECT_EQ(testing::colour(s, 21, 13), 7);
}

TEST(FindScreen, ThePromptsKeys) {
  struct Case {
    std::vector<std::string> keys;
    std::string shown;  // on the prompt, or "(no prompt)" back on the menu
    int beeps;
  };
  const std::string room(55, 'x');
  const Case cases[] = {
      {{"/"}, "", 0},
      {typed("Third party"), "Third party", 0},
      {testing::with(typed("abc"), {backspace, backspace}), "a", 0},
      {testing::with(typed("a b"), {backspace, "~", " "}), "a ~ ", 0},
      {{"/", backspace}, "", 1},                     // nothing to delete
      {testing::with(typed(room), {"y"}), room, 1},  // no room
      {typed("a\tb\x0c"
             "c"),
       "abc", 2},                                      // control characters
      {{"/", "a", "\xE9", "\x15", f1, "b"}, "ab", 3},  // not printable ASCII, a function key
      {testing::with(typed("abc"), {escape}), "(no prompt)", 0},
      {{"/", enter}, "(no prompt)", 0},  // Enter on an empty prompt
      {testing::with(typed("   "), {enter}), "(no prompt)", 0},
      {testing::with(typed("abc"), {escape, "/"}), "", 0},  // opened again, empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::keysTrace(c.keys));
    const Shown shown = choose(c.keys);
    EXPECT_EQ(promptShows(shown.screen), c.shown);
    EXPECT_EQ(shown.beeps, c.beeps);
    EXPECT_EQ(shown.choice.kind, SuiteChoice::Kind::InputEnded);
  }
}

TEST(FindScreen, ARefusedKeyLeavesTheScreenAsItWas) {
  const Screen plain = testing::visible(choose(typed("ab")).screen);
  EXPECT_EQ(testing::visible(choose({"/", "a", "\x1b[A", "\t", "b", "\x7f", f1}).screen), plain);
  EXPECT_EQ(text(plain, 21, 17, 10), "Find: ab_ ");
  EXPECT_EQ(testing::colour(plain, 21, 25), 23);  // the mark blinks
  EXPECT_EQ(text(plain, 21, 80, 1), "\xBA");      // the frame stays
}

TEST(FindScreen, NoPageFoundGivesANoticeAndThePromptAgain) {
  const Shown none = choose(testing::with(typed("no such words"), {enter}));
  EXPECT_EQ(none.beeps, 1);
  EXPECT_EQ(promptShows(none.screen), "no such words");
  EXPECT_EQ(text(none.screen, 24, 1, 29), "No page holds \"no such words\"");
  EXPECT_EQ(testing::colour(none.screen, 24, 1), 4);
  const Shown edited = choose(testing::with(typed("no such words"), {enter, backspace}));
  EXPECT_EQ(promptShows(edited.screen), "no such word");
  EXPECT_EQ(text(edited.screen, 24, 1, 7), "Enter f");
}

TEST(FindScreen, APageFoundStartsItsViewerOnIt) {
  const Shown list = choose(testing::with(typed("THIRD-PARTY communications"), {enter}));
  const std::string row = testing::rowText(list.screen, 6);
  EXPECT_EQ(row.substr(2, 3), "[A]");
  EXPECT_NE(row.find("VARDEKB 97.115 Third party"), std::string::npos) << row;
  EXPECT_NE(row.find(" 12 "), std::string::npos) << row;
  EXPECT_EQ(testing::colour(list.screen, 6, 7), 2);  // the program's name in green, as on the menu
  const Shown chosen = choose(testing::with(typed("THIRD-PARTY communications"), {enter, "a"}));
  EXPECT_EQ(chosen.choice.kind, SuiteChoice::Kind::Viewer);
  EXPECT_EQ(chosen.choice.viewer, &content::vardekb);
  EXPECT_EQ(chosen.choice.page, 12);
}

TEST(FindScreen, ManyPagesFoundAScreenAtATimeTheirLettersSkippingDUAndQ) {
  const std::vector<FoundPage> found = findPages(content::all(), "the");
  ASSERT_GT(found.size(), 30u);
  const std::vector<std::string> list = testing::with(typed("the"), {enter});
  const Screen first = choose(list).screen;
  std::string letters;
  for (int row = 6; row <= 20; ++row) letters += text(first, row, 4, 1);
  EXPECT_EQ(letters, "ABCEFGHIJKLMNOP");
  EXPECT_NE(testing::rowText(first, 21).find("[D]"), std::string::npos);
  EXPECT_EQ(testing::rowText(first, 21).find("[U]"), std::string::npos);
  struct Case {
    std::vector<std::string> keys;
    std::size_t hit;  // which page found the last key chose
  };
  const Case cases[] = {
      {{"a"}, 0},       {{"P"}, 14},          {{"d", "a"}, 15},         {{"d", "c"}, 17},
      {{"d", "e"}, 18}, {{"D", "u", "b"}, 1}, {{"u", "x", f1, "b"}, 1},  // U on the first screen, refused keys
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::keysTrace(c.keys));
    std::vector<std::string> keys = list;
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    const SuiteChoice choice = choose(keys).choice;
    ASSERT_EQ(choice.kind, SuiteChoice::Kind::Viewer);
    EXPECT_EQ(choice.viewer, found[c.hit].viewer);
    EXPECT_EQ(choice.page, found[c.hit].page);
  }
  // Q back to the menu, / to the prompt with the phrase.
  EXPECT_TRUE(onMenu(choose(testing::with(list, {"q"})).screen));
  EXPECT_EQ(promptShows(choose(testing::with(list, {"d", "/"})).screen), "the");
  EXPECT_EQ(choose(testing::with(list, {"u", "q"})).beeps, 1);
  // D beeps on the last screen.
  std::vector<std::string> toEnd = list;
  for (std::size_t shown = 15; shown < found.size(); shown += 15) toEnd.emplace_back("d");
  EXPECT_EQ(choose(toEnd).beeps, 0);
  EXPECT_EQ(choose(testing::with(toEnd, {"d"})).beeps, 1);
}

}  // namespace
}  // namespace vardek
