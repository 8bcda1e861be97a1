// The backend in the browser, against a record of what it asks of the
// site's script: the rows it redraws, the bell, the screens' names, their
// addresses and what a screen reader is handed, the keys a paste types,
// the notice about an address and a move to another address.
#include "web/browser_backend.hpp"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/cp437.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/page_text.hpp"
#include "engine/reading_text.hpp"
#include "engine/run_viewer.hpp"
#include "engine/section.hpp"
#include "engine/suite_menu.hpp"
#include "web/suite_in_browser.hpp"
#include "web/utf8.hpp"

namespace vardek::web {
namespace {

// Ends a run of the suite when the recorded key events have all come.
struct KeysOver {};

// The site's script as a record. Each wait for a key event is answered by
// the next burst of events, all come before the program reads a key: a
// key's `key` value, "#" and an address (a move to that address), or
// "tap ROW COLUMN", "press INDEX", "typed DELETIONS TEXT".
class RecordedScript final : public SiteScript {
 public:
  explicit RecordedScript(std::vector<std::vector<std::string>> bursts = {}) : bursts_(std::move(bursts)) {}

  void showRow(int row, std::span<const char16_t> glyphs, std::span<const std::uint8_t> colours) override {
    rows.push_back(row);
    EXPECT_EQ(glyphs.size(), static_cast<std::size_t>(screenColumns));
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(screenColumns));
    shown.at(static_cast<std::size_t>(row - 1)) = {glyphs.begin(), glyphs.end()};
  }
  void ring() override { ++rings; }
  void name(std::string_view place) override { names.emplace_back(place); }
  void read(std::string_view text) override { reads.emplace_back(text); }
  void located(std::string_view address, std::string_view rulesText) override {
    addresses.emplace_back(address);
    rulesTexts.emplace_back(rulesText);
  }
  void showText(std::string_view text) override { texts.emplace_back(text); }
  void awaitKeyEvent() override {
    if (next_ == bursts_.size()) throw KeysOver{};
    for (const std::string& event : bursts_[next_]) act(event);
    ++next_;
  }
  void keyArrived() override {}
  void offerKeys(std::span<const Button> buttons, int textRoom) override {
    std::vector<std::string> offered;
    for (const Button& button : buttons) offered.push_back(std::string(button.key) + " " + std::string(button.label));
    offers.push_back(offered);
    textRooms.push_back(textRoom);
  }

  void act(const std::string& event) {
    std::istringstream words(event);
    std::string kind;
    words >> kind;
    int a = 0;
    int b = 0;
    if (event.size() > 1 && event.front() == '#') {
      backend->moveTo(std::string_view(event).substr(1));
    } else if (kind == "tap" && words >> a >> b) {
      backend->tap(a, b);
    } else if (kind == "press" && words >> a) {
      backend->press(a);
    } else if (kind == "typed" && words >> a) {
      words.get();
      const std::string text{std::istreambuf_iterator<char>(words), {}};
      backend->typed(a, text);
    } else {
      backend->keyEvent(event, "", {});
    }
  }

  BrowserBackend* backend = nullptr;
  std::vector<int> rows;
  int rings = 0;
  std::vector<std::string> names;
  std::vector<std::string> reads;
  std::vector<std::string> addresses;
  std::vector<std::string> rulesTexts;
  std::vector<std::string> texts;
  std::array<std::u16string, screenRows> shown;  // each row's characters as last shown
  std::vector<std::vector<std::string>> offers;
  std::vector<int> textRooms;

 private:
  std::vector<std::vector<std::string>> bursts_;
  std::size_t next_ = 0;
};

// The suite from `first`, as the bursts of key events come.
void runSuiteOn(RecordedScript& script, std::string_view first) {
  BrowserBackend backend(script, content::all());
  script.backend = &backend;
  try {
    runSuite(backend, backend, first);
  } catch (const KeysOver&) {
  }
}

// A screen's rows as the script is handed them.
std::array<std::u16string, screenRows> glyphsOf(const Screen& screen) {
  std::array<std::u16string, screenRows> rows;
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      rows.at(static_cast<std::size_t>(row - 1)) +=
          static_cast<char16_t>(cp437ToUnicode(screen.at(row, column).character));
  return rows;
}

// A viewer's screen as runViewer shows it from `page` (0: its start).
Screen viewerScreen(const ViewerContent& viewer, int page) {
  ScriptBackend none({}, false);
  Console console(none);
  runViewer(console, viewer, page);
  return none.shown();
}

// MENU's find's prompt as it opens.
Screen promptScreen() {
  ScriptBackend keys({Key("/")}, false);
  Console console(keys);
  showSuiteMenu(console, content::all(), {});
  return console.screen();
}

std::string utf8(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) {
    char bytes[4];
    out.append(bytes, putUtf8(cp437ToUnicode(static_cast<unsigned char>(c)), bytes));
  }
  return out;
}

const ViewerContent& viewerNamed(std::string_view name) {
  for (const ViewerContent* viewer : content::all())
    if (viewer->programName == name) return *viewer;
  throw std::invalid_argument("no such viewer");
}

TEST(BrowserBackend, OnlyTheRowsThatChangedAreRedrawn) {
  RecordedScript script;
  BrowserBackend backend(script, content::all());
  Screen screen;
  struct Step {
    const char* what;
    void (*change)(Screen&);
    std::vector<int> rows;
  };
  const Step steps[] = {
      {"the first screen, whole", [](Screen&) {}, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
      {"the same again", [](Screen&) {}, {}},
      {"a character", [](Screen& s) { s.at(5, 80).character = 'x'; }, {5}},
      {"a colour alone", [](Screen& s) { s.at(7, 1).foreground = 4; }, {7}},
      {"blink alone", [](Screen& s) { s.at(7, 1).foreground = 20; }, {7}},
      {"two rows apart", [](Screen& s) { s.at(1, 1).character = 'a', s.at(25, 1).character = 'b'; }, {1, 25}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    script.rows.clear();
    step.change(screen);
    backend.present(screen);
    EXPECT_EQ(script.rows, step.rows);
  }
}

TEST(BrowserBackend, ABurstOfRefusedKeysRingsOnce) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> bursts;
    int rings;
  };
  const Case cases[] = {
      {"a key taken", {{"q"}}, 0},
      {"one refused key", {{"x"}}, 1},
      {"three refused keys, one at a time", {{"x"}, {"y"}, {"z"}}, 3},
      {"three refused keys in one burst", {{"x", "y", "z"}}, 1},
      {"a burst that ends with a key taken", {{"x", "y", "q"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedScript script(c.bursts);
    runSuiteOn(script, "VARDEKB");
    EXPECT_EQ(script.rings, c.rings);
  }
}

// Each new screen is named and read whole; a refused key redraws the same
// screen, which is neither named nor read again.
TEST(BrowserBackend, EachNewScreenIsNamedAndReadOnce) {
  const ViewerContent& viewer = viewerNamed("VARDEKB");
  const std::string letter(1, static_cast<char>(viewer.menuEntries.front().keyLetter - 'A' + 'a'));
  RecordedScript script({{letter}, {"d"}, {"x"}, {"u"}, {"u"}, {"q"}, {"q"}, {"x"}});
  runSuiteOn(script, "VARDEKB");
  EXPECT_EQ(script.names,
            (std::vector<std::string>{"VARDEKB, menu", "VARDEKB, page 1 of 18", "VARDEKB, page 2 of 18",
                                      "VARDEKB, page 1 of 18", "VARDEKB, menu", "MENU", "Merivane has ended", "MENU"}));
  ASSERT_EQ(script.reads.size(), script.names.size());
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const std::string text = utf8(ReadingText(pageCells(viewer, page)).text());
    EXPECT_NE(script.reads[static_cast<std::size_t>(page)].find(text), std::string::npos);
  }
  EXPECT_EQ(script.reads[1], script.reads[3]);
  // The frame's lines are left out of the menu's reading.
  EXPECT_EQ(script.reads[0].find("\u2550"), std::string::npos);
  EXPECT_NE(script.reads[0].find("Return to Merivane"), std::string::npos);
}

// On the find's prompt, a key typed is read as the prompt's row.
TEST(BrowserBackend, WhatChangesOnTheSameScreenIsReadAlone) {
  RecordedScript script({{"/"}, {"t"}, {"h"}});
  runSuiteOn(script, "MENU");
  EXPECT_EQ(script.names, (std::vector<std::string>{"MENU", "MENU, find"}));
  ASSERT_EQ(script.reads.size(), 4U);
  EXPECT_NE(script.reads[1].find("Find: _"), std::string::npos);
  EXPECT_EQ(script.reads[2], "[/] Find: t_");
  EXPECT_EQ(script.reads[3], "[/] Find: th_");
}

// A paste types into the find's prompt, up to its first line end, which is
// Enter; every other screen refuses it with one bell.
TEST(BrowserBackend, APasteTypesIntoTheFindsPromptAlone) {
  struct Case {
    const char* what;
    std::string pasted;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"words", "third party", {"t", "h", "i", "r", "d", " ", "p", "a", "r", "t", "y"}},
      {"LF ends it", "a\nb", {"a", "\r"}},
      {"CR ends it", "a\rb", {"a", "\r"}},
      {"CRLF ends it", "a\r\nb", {"a", "\r"}},
      {"a tab is a blank", "a\tb", {"a", " ", "b"}},
      {"other control characters are left out",
       "\x1b"
       "a\x7f\b",
       {"a"}},
      {"the section sign", "\xc2\xa7", {"\x15"}},
      {"bytes that are no character",
       "\xff\xfe"
       "a\xc2",
       {"a"}},
  };
  const Screen prompt = promptScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedScript script;
    BrowserBackend backend(script, content::all());
    backend.programStarted("MENU");
    backend.present(prompt);
    ASSERT_EQ(backend.place().kind, ScreenPlace::Kind::FindPrompt);
    backend.paste(c.pasted);
    std::vector<std::string> keys;
    for (Key key = backend.takeKey(); !key.empty(); key = backend.takeKey()) keys.emplace_back(key.view());
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(script.rings, 0);
  }
}

TEST(BrowserBackend, ALongPasteKeepsRoomForItsLineEnd) {
  RecordedScript script;
  BrowserBackend backend(script, content::all());
  backend.programStarted("MENU");
  backend.present(promptScreen());
  backend.paste(std::string(1000, 'z') + "\n");
  std::size_t zs = 0;
  Key key;
  for (key = backend.takeKey(); key == "z"; key = backend.takeKey()) ++zs;
  EXPECT_EQ(zs, KeyQueue::capacity - 1);
  EXPECT_EQ(key, Key("\r"));
}

TEST(BrowserBackend, APasteOnAnyOtherScreenIsRefusedOnce) {
  for (const char* first : {"MENU", "VARDEKB"}) {
    SCOPED_TRACE(first);
    RecordedScript script;
    BrowserBackend backend(script, content::all());
    backend.programStarted(first);
    ScriptBackend none({}, false);
    Console console(none);
    if (std::string_view(first) == "MENU") showSuiteMenu(console, content::all(), {});
    backend.present(console.screen());
    backend.paste("abc\n");
    EXPECT_TRUE(backend.takeKey().empty());
    EXPECT_EQ(script.rings, 1);
  }
}

// Every new screen tells the site where it stands: the address that leads
// back to it and the link to its text.
TEST(BrowserBackend, EachNewScreenTellsItsAddressAndItsText) {
  RecordedScript script({{"d"}, {"x"}, {"q"}, {"q"}, {"q"}, {"x"}, {"a"}, {"q"}});
  runSuiteOn(script, "VARDEKB/12");
  EXPECT_EQ(script.addresses,
            (std::vector<std::string>{"VARDEKB/12", "VARDEKB/13", "VARDEKB", "MENU", "", "MENU", "VARDEKA", "MENU"}));
  EXPECT_EQ(script.rulesTexts,
            (std::vector<std::string>{"rules/VARDEKB.html#page-12", "rules/VARDEKB.html#page-13", "rules/VARDEKB.html",
                                      "rules/index.html", "rules/index.html", "rules/index.html", "rules/VARDEKA.html",
                                      "rules/index.html"}));
}

// The whole text of every screen shown, for the view as text: a new
// screen's, and the same screen's again where a key changed it.
TEST(BrowserBackend, EveryScreenShownHandsOverItsWholeText) {
  RecordedScript script({{"/"}, {"t"}});
  runSuiteOn(script, "MENU");
  ASSERT_EQ(script.texts.size(), 3U);
  EXPECT_EQ(script.texts[0], script.reads[0]);
  for (const std::string& text : script.texts) EXPECT_NE(text.find("Subpart A"), std::string::npos) << text;
  EXPECT_NE(script.texts[2].find("Find: t_"), std::string::npos);
  EXPECT_EQ(script.texts[2].find("\u2550"), std::string::npos);
}

// A wrong address's notice stands on the last row, is read with the
// screen, and goes with the next key, whatever the screen does with it;
// the screen is known for what it is, notice or not.
TEST(BrowserBackend, TheNoticeStandsOnTheLastRowUntilTheNextKey) {
  const ViewerContent& viewer = viewerNamed("VARDEKB");
  const std::array<std::u16string, screenRows> menu = glyphsOf(viewerScreen(viewer, 0));
  struct Case {
    const char* key;
    Screen shown;
  };
  for (const Case& c : {Case{"x", viewerScreen(viewer, 0)}, Case{"a", viewerScreen(viewer, 1)}}) {
    SCOPED_TRACE(c.key);
    RecordedScript script({{c.key}});
    runSuiteOn(script, "VARDEKB/999");
    ASSERT_GE(script.names.size(), 1U);
    EXPECT_EQ(script.names[0], "VARDEKB, menu");
    EXPECT_NE(script.reads[0].find("no page 999"), std::string::npos) << script.reads[0];
    EXPECT_NE(script.texts[0].find("no page 999"), std::string::npos);
    EXPECT_EQ(script.shown, glyphsOf(c.shown));
  }
  RecordedScript waiting;
  runSuiteOn(waiting, "VARDEKB/999");
  const std::string last(waiting.shown.back().begin(), waiting.shown.back().end());
  EXPECT_EQ(last.substr(0, 20), "VARDEKB has no page ");
  for (std::size_t row = 0; row + 1 < screenRows; ++row) EXPECT_EQ(waiting.shown.at(row), menu.at(row));
}

// A move to another address ends the program that runs, drops its keys
// not yet read and starts the place moved to, as the address names it.
TEST(BrowserBackend, AMoveStartsThePlaceMovedTo) {
  const ViewerContent& b = viewerNamed("VARDEKB");
  const ViewerContent& d = viewerNamed("VARDEKD");
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> bursts;
    Screen shown;
    std::vector<std::string> addresses;
  };
  const Case cases[] = {
      {"back a page", {{"d"}, {"#VARDEKB/12"}}, viewerScreen(b, 12), {"VARDEKB/12", "VARDEKB/13", "VARDEKB/12"}},
      {"keys before the move are dropped",
       {{"d", "d", "#VARDEKB/12"}},
       viewerScreen(b, 12),
       {"VARDEKB/12", "VARDEKB/12"}},
      {"keys after it reach the place",
       {{"#VARDEKB/12", "d"}},
       viewerScreen(b, 13),
       {"VARDEKB/12", "VARDEKB/12", "VARDEKB/13"}},
      {"another viewer",
       {{"#VARDEKD/97.305"}},
       viewerScreen(d, sectionNumbered(d, "97.305")->firstPage),
       {"VARDEKB/12", "VARDEKD/" + std::to_string(sectionNumbered(d, "97.305")->firstPage)}},
      {"from MENU's find",
       {{"q", "q", "/", "t"}, {"#VARDEKB/12"}},
       viewerScreen(b, 12),
       {"VARDEKB/12", "VARDEKB", "MENU", "MENU", "VARDEKB/12"}},
      {"from the ended suite",
       {{"q", "q", "q"}, {"#VARDEKB"}},
       viewerScreen(b, 0),
       {"VARDEKB/12", "VARDEKB", "MENU", "", "VARDEKB"}},
      {"to the same place, in other case", {{"#vardekb/12"}}, viewerScreen(b, 12), {"VARDEKB/12", "VARDEKB/12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedScript script(c.bursts);
    runSuiteOn(script, "VARDEKB/12");
    EXPECT_EQ(script.shown, glyphsOf(c.shown));
    EXPECT_EQ(script.addresses, c.addresses);
    EXPECT_EQ(script.rings, 0);
  }
}

TEST(BrowserBackend, KeysTakenAndKeysLeftToTheBrowser) {
  RecordedScript script;
  BrowserBackend backend(script, content::all());
  EXPECT_TRUE(backend.keyEvent("\u0432", "KeyD", {}));
  EXPECT_FALSE(backend.keyEvent("Tab", "Tab", {}));
  EXPECT_FALSE(backend.keyEvent("F5", "F5", {}));
  EXPECT_EQ(backend.takeKey(), Key("d"));
  EXPECT_TRUE(backend.takeKey().empty());
}

// A tap presses the key drawn where it lands; a tap anywhere else, or off
// the screen, does nothing at all: no key, no bell.
TEST(BrowserBackend, ATapPressesTheKeyDrawnThere) {
  struct Case {
    const char* what;
    const char* first;
    std::vector<std::vector<std::string>> bursts;
    std::string last;  // the name of the screen shown last
    int rings;
  };
  const Case cases[] = {
      {"MENU's box of B", "MENU", {{"tap 6 13"}}, "VARDEKB, menu", 0},
      {"B's title on MENU", "MENU", {{"tap 6 40"}}, "VARDEKB, menu", 0},
      {"a section's title", "VARDEKB", {{"tap 5 40"}}, "VARDEKB, page 1 of 18", 0},
      {"the words of D on a page", "VARDEKB", {{"tap 5 40"}, {"tap 23 30"}}, "VARDEKB, page 2 of 18", 0},
      {"[/] on MENU", "MENU", {{"tap 21 13"}}, "MENU, find", 0},
      {"a blank cell", "MENU", {{"tap 2 40"}}, "MENU", 0},
      {"the frame", "MENU", {{"tap 6 1"}, {"tap 6 80"}}, "MENU", 0},
      {"off the screen", "MENU", {{"tap 0 0", "tap 26 1", "tap 6 81", "tap -1 -1", "tap 99999 99999"}}, "MENU", 0},
      {"the subpart's letter in a title", "VARDEKB", {{"tap 1 35"}}, "VARDEKB, menu", 0},
      // Taps that come before the screen changes press the keys of the
      // screen shown: the second A is refused on the page.
      {"two on one screen", "VARDEKB", {{"tap 5 40", "tap 5 40"}}, "VARDEKB, page 1 of 18", 1},
      {"anywhere once the suite has ended", "MENU", {{"q"}, {"tap 20 70"}}, "MENU", 0},
      {"MENU's letters on its find's prompt", "MENU", {{"/"}, {"tap 6 13", "tap 6 40"}}, "MENU, find", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedScript script(c.bursts);
    runSuiteOn(script, c.first);
    ASSERT_FALSE(script.names.empty());
    EXPECT_EQ(script.names.back(), c.last);
    EXPECT_EQ(script.rings, c.rings);
  }
}

// The keys offered with each screen whose keys differ from the last one's.
TEST(BrowserBackend, EachScreensKeysAreToldOnce) {
  const ViewerContent& viewer = viewerNamed("VARDEKF");
  const std::string letter(1, static_cast<char>(viewer.menuEntries.front().keyLetter - 'A' + 'a'));
  RecordedScript script({{letter}, {"x"}, {"d"}, {"q"}, {"q"}, {"/"}, {"t"}});
  runSuiteOn(script, "VARDEKF");
  const std::vector<std::string> page = {"D Next page", "U Page before", "Q Menu"};
  const std::vector<std::string> prompt = {"Enter Find", "Esc Menu", "Backspace Delete"};
  ASSERT_EQ(script.offers.size(), 5U);  // a refused key, a page after a page and a letter typed tell nothing
  EXPECT_EQ(script.offers[0].back(), "Q Return to Merivane");
  EXPECT_EQ(script.offers[1], page);
  EXPECT_EQ(script.offers[2].back(), "Q Return to Merivane");
  EXPECT_EQ(script.offers[3].back(), "/ Find");
  EXPECT_EQ(script.offers[4], prompt);
  EXPECT_EQ(script.textRooms, (std::vector<int>{0, 0, 0, 0, script.textRooms.back()}));
  EXPECT_GT(script.textRooms.back(), 20);
}

// A button presses its key, by its place among those last offered.
TEST(BrowserBackend, AButtonPressesItsKey) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> bursts;
    std::string last;
  };
  const Case cases[] = {
      {"the first entry", {{"press 0"}}, "VARDEKB, page 1 of 18"},
      {"D, then U, then Q", {{"press 0"}, {"press 0"}, {"press 1"}, {"press 2"}}, "VARDEKB, menu"},
      {"no such button", {{"press -1", "press 99", "press 2147483647"}}, "VARDEKB, menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedScript script(c.bursts);
    runSuiteOn(script, "VARDEKB");
    EXPECT_EQ(script.names.back(), c.last);
    EXPECT_EQ(script.rings, 0);
  }
}

// What a text field types: Backspace for each character taken back, then
// each character as a paste types it.
TEST(BrowserBackend, ATextFieldTypesItsChanges) {
  struct Case {
    const char* what;
    int deletions;
    std::string text;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"words", 0, "th", {"t", "h"}},
      {"a word put right", 2, "he", {"\b", "\b", "h", "e"}},
      {"a line end is Enter and ends it", 0, "a\nb", {"a", "\r"}},
      {"a character the PC has not", 0, "\xf0\x9f\x99\x82", {"?"}},
      {"the section sign", 0, "\xc2\xa7", {"\x15"}},
      {"deletions alone", 1, "", {"\b"}},
      {"no change", 0, "", {}},
      {"a negative count", -5, "a", {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedScript script;
    BrowserBackend backend(script, content::all());
    backend.programStarted("MENU");
    backend.present(promptScreen());
    backend.typed(c.deletions, c.text);
    std::vector<std::string> keys;
    for (Key key = backend.takeKey(); !key.empty(); key = backend.takeKey()) keys.emplace_back(key.view());
    EXPECT_EQ(keys, c.keys);
  }
  // More than the keys' queue holds is cut, keeping its order.
  RecordedScript script;
  BrowserBackend backend(script, content::all());
  backend.typed(1000, std::string(1000, 'z'));
  std::size_t taken = 0;
  for (Key key = backend.takeKey(); !key.empty(); key = backend.takeKey()) ++taken;
  EXPECT_LE(taken, KeyQueue::capacity);
}

}  // namespace
}  // namespace vardek::web
