// The keys each screen records as it draws: where a tap presses a key, the
// keys offered as buttons and what they do, and the prompt's typed text. A
// tap or a button must press a key the screen takes, and every key a screen
// takes must be offered.
#include "console/screen_keys.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

const std::string f1("\0;", 2);  // a key no screen takes

// What a viewer's screen reached by `keys` records, and how many bells the
// key after them rang.
struct Reached {
  ScreenKeys keys;
  int beeps = 0;
};

Reached viewerAfter(const ViewerContent& content, std::vector<std::string> keys, const std::string& next = f1) {
  keys.push_back(next);
  const std::size_t at = keys.size() - 1;
  ScriptBackend backend(testing::keysOf(keys));
  Console console(backend);
  runViewer(console, content);
  EXPECT_GT(backend.keysAtKeys().size(), at) << "the keys ended the run early";
  if (backend.keysAtKeys().size() <= at) return {};
  return {backend.keysAtKeys()[at], backend.beeps()};
}

Reached suiteAfter(std::vector<std::string> keys, const std::string& next = f1) {
  keys.push_back(next);
  const std::size_t at = keys.size() - 1;
  ScriptBackend backend(testing::keysOf(keys));
  Console console(backend);
  showSuiteMenu(console, content::all(), {});
  EXPECT_GT(backend.keysAtKeys().size(), at) << "the keys ended the run early";
  if (backend.keysAtKeys().size() <= at) return {};
  return {backend.keysAtKeys()[at], backend.beeps()};
}

std::string keyAt(const ScreenKeys& keys, int row, int column) {
  const std::optional<Key> key = keys.keyAt(row, column);
  return key ? std::string(key->view()) : "none";
}

// The buttons as "key label" lines.
std::vector<std::string> buttons(const ScreenKeys& keys) {
  std::vector<std::string> shown;
  for (const KeyButton& button : keys.buttons())
    shown.push_back(std::string(button.key().view()) + " " + std::string(button.label()));
  return shown;
}

std::string collapsed(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> letters(const ViewerContent& content) {
  return {std::string(1, static_cast<char>(content.menuEntries.front().keyLetter + 'a' - 'A'))};
}

std::vector<std::string> toPage(const ViewerContent& content, int page) {
  std::vector<std::string> keys = letters(content);
  for (int p = content.menuEntries.front().firstPage; p < page; ++p) keys.emplace_back("d");
  return keys;
}

std::vector<std::string> toEnd(const ViewerContent& content) {
  return toPage(content, static_cast<int>(content.pages.size()) + 1);
}

TEST(ScreenKeys, AViewersMenuHasAnAreaPerEntryRowAndPerKeyBox) {
  const ViewerContent& a = content::vardeka;
  const ScreenKeys keys = viewerAfter(a, {}).keys;
  for (const MenuEntry& entry : a.menuEntries) {
    const std::string letter(1, entry.keyLetter);
    SCOPED_TRACE(letter);
    // The box, the section number, the title and the blanks after it, all
    // inside the frame.
    for (const int column : {2, 20, 21, 22, 25, 79}) EXPECT_EQ(keyAt(keys, entry.entryRow, column), letter) << column;
    for (const int column : {1, 80}) EXPECT_EQ(keyAt(keys, entry.entryRow, column), "none") << column;
  }
  EXPECT_EQ(keyAt(keys, a.returnRow, 21), "Q");
  EXPECT_EQ(keyAt(keys, a.returnRow, 60), "Q");
  // The subpart's letter in the title is no key, nor are the prompt and the
  // rows between the lines.
  EXPECT_EQ(keyAt(keys, 1, a.titleRow.letterColumn), "none");
  EXPECT_EQ(keyAt(keys, 22, 35), "none");
  EXPECT_EQ(keyAt(keys, a.returnRow - 1, 21), "none");
  // A row and a box for each entry and for the return line.
  EXPECT_EQ(keys.areas().size(), 2 * (a.menuEntries.size() + 1));
  EXPECT_EQ(keys.textRoom(), 0);
}

TEST(ScreenKeys, AnEntrysSecondLineIsItsRowToo) {
  const ViewerContent& content = testing::fixtureContent();
  const ScreenKeys keys = viewerAfter(content, {}).keys;
  for (const MenuEntry& entry : content.menuEntries)
    if (!entry.secondLine.empty()) {
      EXPECT_EQ(keyAt(keys, entry.entryRow + 1, 40), std::string(1, entry.keyLetter));
      return;
    }
  FAIL() << "the fixture has an entry with a second line";
}

TEST(ScreenKeys, AMenusButtonsAreItsEntriesThenTheReturn) {
  for (const ViewerContent* content : content::all()) {
    SCOPED_TRACE(content->programName);
    std::vector<std::string> want;
    for (const MenuEntry& entry : content->menuEntries)
      want.push_back(std::string(1, entry.keyLetter) + " " +
                     collapsed(std::string(entry.entryLabel) + " " + std::string(entry.secondLine)));
    want.emplace_back("Q Return to Merivane");
    EXPECT_EQ(buttons(viewerAfter(*content, {}).keys), want);
  }
}

TEST(ScreenKeys, TheBrowsePromptsKeysAndWords) {
  const ViewerContent& b = content::vardekb;
  const ScreenKeys keys = viewerAfter(b, toPage(b, 2)).keys;
  struct Cell {
    int column;
    std::string key;
  };
  const Cell cells[] = {{15, "none"}, {16, "none"}, {26, "D"},    {28, "D"}, {39, "D"}, {40, "none"},
                        {41, "U"},    {52, "U"},    {53, "none"}, {54, "Q"}, {69, "Q"}, {70, "none"}};
  for (const Cell& cell : cells) EXPECT_EQ(keyAt(keys, 23, cell.column), cell.key) << cell.column;
  EXPECT_EQ(keyAt(keys, 5, 20), "none");  // the page's text
  EXPECT_EQ(buttons(keys), (std::vector<std::string>{"D Next page", "U Page before", "Q Menu"}));
}

TEST(ScreenKeys, TheEndScreensKeysAndWhereNHandsOver) {
  struct Case {
    const ViewerContent* content;
    std::vector<std::string> buttons;
  };
  const std::vector<std::string> withoutN = {"R Run again", "Q Return to Merivane"};
  const std::vector<std::string> withN = {"R Run again", "Q Return to Merivane", "N Return to Merivane"};
  const Case cases[] = {{&content::vardeka, withoutN},
                        {&content::vardekb, withoutN},
                        {&content::vardekc, withN},
                        {&content::vardekf, withN},
                        {&content::vardekg, withoutN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content->programName);
    const ScreenKeys keys = viewerAfter(*c.content, toEnd(*c.content)).keys;
    EXPECT_EQ(buttons(keys), c.buttons);
    const int row = c.content->endScreen.optionsRow;
    EXPECT_EQ(keyAt(keys, row, 15), "R");
    EXPECT_EQ(keyAt(keys, row, 34), "R");  // the last letter of its words
    EXPECT_EQ(keyAt(keys, row, 37), "Q");
    EXPECT_EQ(keyAt(keys, row, 56), "Q");
    EXPECT_EQ(keyAt(keys, row, 57), "none");
    EXPECT_EQ(keyAt(keys, c.content->endScreen.endTitleRow, 40), "none");
  }
}

// Each screen of a viewer that a walk reaches: the menu, the first and
// last page of every section, the end screen.
std::vector<std::vector<std::string>> screensOf(const ViewerContent& content) {
  std::vector<std::vector<std::string>> screens = {{}};
  for (const MenuEntry& entry : content.menuEntries) {
    screens.push_back(toPage(content, entry.firstPage));
    if (entry.firstPage > 1) screens.push_back(toPage(content, entry.firstPage - 1));
  }
  screens.push_back(toPage(content, static_cast<int>(content.pages.size())));
  screens.push_back(toEnd(content));
  return screens;
}

// The keys a reader might press: every letter, and the find's keys.
std::vector<std::string> candidates() {
  std::vector<std::string> keys = {"/", "\r", "\x1b", "\b", " "};
  for (char c = 'A'; c <= 'Z'; ++c) keys.emplace_back(1, c);
  return keys;
}

TEST(ScreenKeys, EveryKeyAViewersScreenTakesIsOfferedAndNoOther) {
  for (const ViewerContent* content : content::all()) {
    for (const std::vector<std::string>& keys : screensOf(*content)) {
      SCOPED_TRACE(std::string(content->programName) + " after " + std::to_string(keys.size()) + " keys");
      const Reached reached = viewerAfter(*content, keys);
      std::set<std::string> offered;
      for (const KeyButton& button : reached.keys.buttons()) offered.insert(std::string(button.key().view()));
      std::set<std::string> taken;
      for (const std::string& key : candidates())
        if (viewerAfter(*content, keys, key).beeps == reached.beeps - 1) taken.insert(key);
      EXPECT_EQ(offered, taken);
      // A tap anywhere presses a key that the screen takes.
      for (const KeyArea& area : reached.keys.areas())
        EXPECT_TRUE(taken.contains(std::string(area.key.view()))) << area.row << ", " << area.firstColumn;
    }
  }
}

TEST(ScreenKeys, MenusRowsAndItsFind) {
  const ScreenKeys keys = suiteAfter({}).keys;
  std::vector<std::string> want;
  for (const ViewerContent* viewer : content::all()) {
    std::string title(viewer->titleRow.subpartTitle);
    title = title.substr(title.find_first_not_of(' '));
    title = title.substr(0, title.find_last_not_of(' ') + 1);
    want.push_back(std::string(1, viewer->programName.back()) + " Subpart " + viewer->titleRow.subpartLetter + " " +
                   title);
  }
  want.emplace_back("Q Leave Merivane");
  want.emplace_back("/ Find");
  EXPECT_EQ(buttons(keys), want);
  // A viewer's row, its box and its name; the leave line; the find's line.
  for (const int column : {2, 13, 30, 70, 79}) EXPECT_EQ(keyAt(keys, 4, column), "A") << column;
  EXPECT_EQ(keyAt(keys, 6, 13), "B");
  EXPECT_EQ(keyAt(keys, 5, 13), "none");
  EXPECT_EQ(keyAt(keys, 19, 40), "Q");
  EXPECT_EQ(keyAt(keys, 21, 13), "/");
  EXPECT_EQ(keyAt(keys, 21, 40), "/");
  EXPECT_EQ(keyAt(keys, 1, 40), "none");
  EXPECT_EQ(keys.textRoom(), 0);
}

TEST(ScreenKeys, ThePromptTakesTextAndNoneOfTheMenusKeys) {
  const ScreenKeys keys = suiteAfter({"/", "t"}).keys;
  EXPECT_GT(keys.textRoom(), 0);
  EXPECT_TRUE(keys.areas().empty());
  EXPECT_EQ(buttons(keys), (std::vector<std::string>{"\r Find", "\x1b Menu", "\b Delete"}));
}

TEST(ScreenKeys, PagesFoundEachARowAndAButtonThenTheListsKeys) {
  const Reached found = suiteAfter({"/", "t", "h", "e", "\r"});
  const ScreenKeys& keys = found.keys;
  EXPECT_EQ(keys.textRoom(), 0);
  const std::vector<std::string> shown = buttons(keys);
  ASSERT_EQ(shown.size(), 15U + 3U);  // "the" is on more than a screen of pages
  EXPECT_EQ(shown[0].substr(0, 10), "A VARDEKA ");
  EXPECT_NE(shown[0].find(" page "), std::string::npos) << shown[0];
  EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
            (std::vector<std::string>{"D more pages", "Q the menu", "/ find again"}));
  // The first page found: its box and anywhere on its row.
  EXPECT_EQ(keyAt(keys, 6, 4), "A");
  EXPECT_EQ(keyAt(keys, 6, 60), "A");
  EXPECT_EQ(keyAt(keys, 7, 60), "B");
  EXPECT_EQ(keyAt(keys, 3, 10), "none");  // the heading
  // The second screen of pages has U.
  const std::vector<std::string> more = buttons(suiteAfter({"/", "t", "h", "e", "\r", "d"}).keys);
  EXPECT_NE(std::find(more.begin(), more.end(), "U pages before"), more.end());
}

TEST(ScreenKeys, AKeyRefusedDrawsTheSameKeysAgain) {
  const ViewerContent& b = content::vardekb;
  EXPECT_EQ(viewerAfter(b, toPage(b, 3)).keys, viewerAfter(b,
                                                           [&] {
                                                             std::vector<std::string> keys = toPage(b, 3);
                                                             keys.push_back(f1);
                                                             return keys;
                                                           }())
                                                   .keys);
}

}  // namespace
}  // namespace vardek
