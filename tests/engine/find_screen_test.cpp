// MENU's find: the prompt's keys and refusals, the pages found and their
// letters.
#include "engine/find_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_names.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/find.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using testing::text;

const std::string backspace = "\b";
const std::string enter = "\r";
const std::string escape = "\x1b";
const std::string f1("\0;", 2);
const std::string ctrlU(keyNamed("Ctrl-U")->view());
const std::string ctrlW(keyNamed("Ctrl-W")->view());
const std::string sign(sectionSign);

struct Shown {
  SuiteChoice choice;
  Screen screen;  // as the last key was read
  int beeps = 0;
};

// MENU's screen through the keys; when they run out, the input has ended.
Shown chooseIn(std::span<const ViewerContent* const> viewers, const std::vector<std::string>& keys) {
  std::vector<Key> script;
  for (const std::string& key : keys) script.emplace_back(key);
  ScriptBackend backend(std::move(script));
  Console console(backend);
  const SuiteChoice choice = showSuiteMenu(console, viewers, {});
  return {choice, backend.shown(), backend.beeps()};
}

Shown choose(const std::vector<std::string>& keys) { return chooseIn(content::all(), keys); }

// The list's letters, which leave out D, U and Q.
char hitLetterAt(std::size_t index) { return std::string_view("abcefghijklmnoprstvwxyz").at(index); }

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
       "abc", 2},                                            // control characters
      {{"/", "a", "\xE9", "\x7f", f1, "b"}, "ab", 3},        // not printable ASCII, a function key
      {{"/", sign, sign, " ", "9"}, sign + sign + " 9", 0},  // the section sign
      {testing::with(typed("ab cd"), {ctrlU}), "", 0},       // Ctrl-U clears
      {{"/", ctrlU}, "", 1},                                 // ... nothing to clear
      {testing::with(typed("ab cd"), {ctrlU, "e"}), "e", 0},
      {testing::with(typed("ab cd"), {ctrlW}), "ab ", 0},    // Ctrl-W deletes the last word
      {testing::with(typed("ab cd  "), {ctrlW}), "ab ", 0},  // ... and the blanks after it
      {testing::with(typed("ab"), {ctrlW}), "", 0},
      {testing::with(typed(" "), {ctrlW}), "", 0},  // blanks alone
      {testing::with(typed("ab cd"), {ctrlW, ctrlW}), "", 0},
      {{"/", ctrlW}, "", 1},
      {testing::with(typed("a/b"), {"/"}), "a/b/", 0},          // / in the prompt is a character
      {testing::with(typed("   "), {"\n"}), "(no prompt)", 0},  // a pasted new line is Enter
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

// The prompt over the menu's find line, its words in the frame's prompt
// box, the keys below the frame.
TEST(FindScreen, ThePromptsScreen) {
  const Screen s = choose(typed("ab")).screen;
  EXPECT_EQ(testing::rowText(s, 21).substr(16), "Find: ab_" + std::string(54, ' ') + "\xBA");
  EXPECT_EQ(testing::colour(s, 21, 17), 7);
  EXPECT_EQ(testing::colour(s, 21, 23), 7);
  EXPECT_EQ(testing::colour(s, 21, 25), 23);  // the mark blinks
  EXPECT_EQ(text(s, 22, 28, 26), "{ Type words, then Enter }");
  EXPECT_EQ(testing::colour(s, 22, 30), 20);
  EXPECT_EQ(testing::colour(s, 22, 51), 20);
  EXPECT_EQ(testing::rowText(s, 24),
            "Enter finds, Backspace deletes, Ctrl-W a word, Ctrl-U all, Esc: the menu" + std::string(8, ' '));
  EXPECT_EQ(testing::colour(s, 24, 1), 7);
  // A notice takes the keys' place until a key is typed, and is gone once
  // a phrase is found.
  const std::vector<std::string> missed = testing::with(typed("zzq"), {enter});
  EXPECT_EQ(text(choose(missed).screen, 24, 1, 5), "No pa");
  std::vector<std::string> found = testing::with(missed, {backspace, backspace, backspace, "t", "h", "e", enter, "/"});
  EXPECT_EQ(text(choose(found).screen, 24, 1, 12), "Enter finds,");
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
  EXPECT_EQ(testing::rowText(list.screen, 5).substr(2, 47), "    Program Section                  Page Words");
  EXPECT_EQ(testing::colour(list.screen, 5, 7), 4);
  const Shown chosen = choose(testing::with(typed("THIRD-PARTY communications"), {enter, "a"}));
  EXPECT_EQ(chosen.choice.kind, SuiteChoice::Kind::Viewer);
  EXPECT_EQ(chosen.choice.viewer, &content::vardekb);
  EXPECT_EQ(chosen.choice.page, 12);
}

TEST(FindScreen, APastedNewLineFindsAsEnterDoes) {
  const Shown list = choose(testing::with(typed("THIRD-PARTY communications"), {"\n"}));
  EXPECT_NE(testing::rowText(list.screen, 6).find("VARDEKB 97.115"), std::string::npos);
}

// A phrase that names a section: its pages first, and a heading that says
// so.
TEST(FindScreen, ASectionsPagesComeFirst) {
  const Shown list = choose(testing::with(typed(sign + " 97.119"), {enter}));
  EXPECT_EQ(text(list.screen, 3, 3, 61), "Pages of 97.119, then pages that hold \"" + sign + " 97.119\": 1 to 3 of 3");
  EXPECT_NE(testing::rowText(list.screen, 6).find("VARDEKB 97.119 Station"), std::string::npos);
  const Shown titled = choose(testing::with(typed("Station identification"), {enter}));
  EXPECT_EQ(text(titled.screen, 3, 3, 63), "Pages of 97.119, then pages that hold \"Station identification\":");
  // The heading stays within the frame, the phrase cut where it must be.
  const std::string phrase = "amateur station may transmit messages for a third party";
  const Shown longer = choose(testing::with(typed(phrase), {enter}));
  const std::string heading = testing::rowText(longer.screen, 3);
  EXPECT_EQ(heading.substr(2, 17 + 40), "Pages that hold \"" + phrase.substr(0, 40));
  EXPECT_EQ(heading.substr(78 - 14), "\": 1 to 1 of 1 \xBA");
}

// The list's columns on pages whose section titles are long: a title cut
// at a word, and two blanks at least before the page's number.
TEST(FindScreen, ALongTitleIsCutAtAWordBeforeThePageNumber) {
  static constexpr DisplayStep words[] = {step::printLine("Words on every page.")};
  static constexpr Page pages[] = {{words, PageFooter::Continued}, {words, PageFooter::Continued},
                                   {words, PageFooter::Continued}, {words, PageFooter::Continued},
                                   {words, PageFooter::Continued}, {words, PageFooter::Continued},
                                   {words, PageFooter::Continued}, {words, PageFooter::Continued},
                                   {words, PageFooter::Continued}, {words, PageFooter::End}};
  static constexpr MenuEntry entries[] = {
      {'A', 4, "97.901 Type acceptance of RF", "extrnal power amplifier", 1},  // cut after a short word
      {'B', 6, "97.903 Eighteen long name", {}, 2},                            // just fits
      {'C', 7, "97.905 Extraordinarilylongword", {}, 3},                       // no blank to cut at
      {'D', 8, "97.907 Eighteen long names", {}, 10},                          // one more: cut
  };
  static const ViewerContent longTitles = [] {
    ViewerContent content = testing::fixtureContent();
    content.programName = "VARDEKX";
    content.menuEntries = entries;
    content.pages = pages;
    return content;
  }();
  const ViewerContent* const viewers[] = {&longTitles};
  const Screen s = chooseIn(viewers, testing::with(typed("every"), {enter})).screen;
  struct Case {
    int row;
    std::string title;  // from column 22, 18 columns
    std::string page;   // in columns 42 and 43
  };
  const Case cases[] = {
      {6, "Type acceptance of", " 1"},
      {7, "Eighteen long name", " 2"},
      {8, "Extraordinarilylon", " 3"},
      {15, "Eighteen long     ", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(text(s, c.row, 22, 18), c.title);
    EXPECT_EQ(text(s, c.row, 40, 2), "  ");
    EXPECT_EQ(text(s, c.row, 42, 2), c.page);
    // The words from column 45, within the frame.
    EXPECT_EQ(testing::rowText(s, c.row).substr(43), " Words on every page." + std::string(15, ' ') + "\xBA");
  }
  EXPECT_EQ(text(s, 5, 40, 4), "Page");
}

TEST(FindScreen, ManyPagesFoundAScreenAtATimeTheirLettersSkippingDUAndQ) {
  const std::vector<FoundPage> found = findPages(content::all(), "the");
  ASSERT_GT(found.size(), 30u);
  const std::vector<std::string> list = testing::with(typed("the"), {enter});
  const Screen first = choose(list).screen;
  std::string letters;
  for (int row = 6; row <= 20; ++row) letters += text(first, row, 4, 1);
  EXPECT_EQ(letters, "ABCEFGHIJKLMNOP");
  const std::string keysRow = "[D] more pages  [Q] the menu  [/] find again";
  EXPECT_EQ(testing::rowText(first, 21).substr(2, keysRow.size() + 1), keysRow + " ");
  // The next screen: its letters from A again, and the way back.
  const Screen second = choose(testing::with(list, {"d"})).screen;
  EXPECT_EQ(text(second, 6, 3, 3), "[A]");
  EXPECT_EQ(text(second, 6, 7, 7), found[15].viewer->programName);
  EXPECT_EQ(text(second, 3, 3, 28), "Pages that hold \"the\": 16 to");
  EXPECT_EQ(testing::rowText(second, 21).substr(2, 63),
            "[D] more pages  [U] pages before  [Q] the menu  [/] find again ");
  EXPECT_EQ(choose(testing::with(list, {"d", "u"})).beeps, 0);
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
  EXPECT_EQ(promptShows(choose(testing::with(list, {"d", "/"})).screen), "");  // a second / opens it empty
  EXPECT_EQ(promptShows(choose(testing::with(list, {"/", "x"})).screen), "x");
  EXPECT_TRUE(onMenu(choose(testing::with(list, {"d", escape})).screen));  // Escape as on the prompt
  EXPECT_EQ(choose(testing::with(list, {escape})).beeps, 0);
  EXPECT_EQ(choose(testing::with(list, {"u", "q"})).beeps, 1);
  // A letter past the last row found is no page's: R, the 16th letter,
  // on a full screen.
  EXPECT_EQ(choose(testing::with(list, {"r"})).beeps, 1);
  // D beeps on the last screen, which tells of no more pages, and so does
  // the letter after its last row.
  std::vector<std::string> toEnd = list;
  for (std::size_t shown = 15; shown < found.size(); shown += 15) toEnd.emplace_back("d");
  EXPECT_EQ(choose(toEnd).beeps, 0);
  EXPECT_EQ(choose(testing::with(toEnd, {"d"})).beeps, 1);
  EXPECT_EQ(testing::rowText(choose(toEnd).screen, 21).substr(2, 21), "[U] pages before  [Q]");
  const std::size_t onLast = (found.size() - 1) % 15 + 1;
  ASSERT_LT(onLast, 15u);
  EXPECT_EQ(choose(testing::with(toEnd, {std::string(1, static_cast<char>(hitLetterAt(onLast)))})).beeps, 1);
}

}  // namespace
}  // namespace vardek
