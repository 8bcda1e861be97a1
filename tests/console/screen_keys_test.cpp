// The keys a screen records: areas on the screen, buttons and their words,
// kept in fixed room.
#include "console/screen_keys.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "console/script_backend.hpp"

namespace vardek {
namespace {

std::string keyAt(const ScreenKeys& keys, int row, int column) {
  const std::optional<Key> key = keys.keyAt(row, column);
  return key ? std::string(key->view()) : "none";
}

TEST(ScreenKeys, TheNarrowestAreaHoldingACellHasIt) {
  ScreenKeys keys;
  keys.mark(4, 2, 79, Key("A"));
  keys.mark(4, 20, 22, Key("B"));  // a box within the row
  keys.mark(5, 20, 22, Key("C"));
  keys.mark(5, 2, 79, Key("D"));  // a row drawn after its box
  struct Case {
    int row;
    int column;
    std::string key;
  };
  const Case cases[] = {{4, 1, "none"},  {4, 2, "A"},     {4, 19, "A"},     {4, 20, "B"},    {4, 22, "B"},
                        {4, 23, "A"},    {4, 79, "A"},    {4, 80, "none"},  {5, 21, "C"},    {5, 30, "D"},
                        {3, 21, "none"}, {0, 21, "none"}, {26, 21, "none"}, {4, -5, "none"}, {4, 1000, "none"}};
  for (const Case& c : cases) EXPECT_EQ(keyAt(keys, c.row, c.column), c.key) << c.row << ", " << c.column;
}

TEST(ScreenKeys, AreasOffTheScreenAreCutOrLeftOut) {
  struct Case {
    int row, first, last;
    std::size_t kept;
    int firstKept, lastKept;
  };
  const Case cases[] = {{1, 1, 80, 1, 1, 80}, {25, -3, 3, 1, 1, 3}, {3, 78, 90, 1, 78, 80}, {0, 1, 80, 0, 0, 0},
                        {26, 1, 80, 0, 0, 0}, {3, 5, 4, 0, 0, 0},   {3, 81, 90, 0, 0, 0}};
  for (const Case& c : cases) {
    ScreenKeys keys;
    keys.mark(c.row, c.first, c.last, Key("X"));
    ASSERT_EQ(keys.areas().size(), c.kept) << c.row << ", " << c.first;
    if (c.kept == 0) continue;
    EXPECT_EQ(keys.areas()[0].firstColumn, c.firstKept);
    EXPECT_EQ(keys.areas()[0].lastColumn, c.lastKept);
  }
}

TEST(ScreenKeys, ALabelIsItsWordsJoinedByOneBlank) {
  struct Case {
    std::initializer_list<std::string_view> words;
    std::string label;
  };
  const Case cases[] = {
      {{"Next page"}, "Next page"},
      {{"97.1  Basic and purpose"}, "97.1 Basic and purpose"},
      {{"  *** Return ***  ", ""}, "*** Return ***"},
      {{"VARDEKB", "97.115", "page", "12"}, "VARDEKB 97.115 page 12"},
      {{"", " ", "Find"}, "Find"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyButton(Key("D"), c.words).label(), c.label);
  const std::string longWords(200, 'x');
  EXPECT_EQ(KeyButton(Key("D"), {"a", longWords}).label(), "a " + longWords.substr(0, KeyButton::labelRoom - 2));
  EXPECT_EQ(KeyButton(Key("D"), {longWords.substr(0, KeyButton::labelRoom)}).label().size(), KeyButton::labelRoom);
}

TEST(ScreenKeys, TheFirstOfferOfAKeyHoldsAndTheRoomIsFixed) {
  ScreenKeys keys;
  keys.offer(Key("Q"), {"Menu"});
  keys.offer(Key("Q"), {"Leave"});
  keys.offer(Key("D"), {"Next page"});
  ASSERT_EQ(keys.buttons().size(), 2U);
  EXPECT_EQ(keys.buttons()[0].label(), "Menu");
  for (int i = 0; i < 200; ++i) {
    const char c = static_cast<char>(' ' + i % 90);
    keys.offer(Key(std::string_view(&c, 1)), {"x"});
    keys.mark(1 + i % 25, 1, 80, Key("x"));
  }
  EXPECT_LE(keys.buttons().size(), ScreenKeys::buttonRoom);
  EXPECT_EQ(keys.areas().size(), ScreenKeys::areaRoom);
}

TEST(ScreenKeys, AClearOfTheScreenClearsItsKeys) {
  ScriptBackend backend;
  Console console(backend);
  console.keys().mark(4, 2, 79, Key("A"));
  console.keys().offer(Key("A"), {"First"});
  console.keys().takeText(10);
  ScreenKeys drawn = console.keys();
  EXPECT_NE(drawn, ScreenKeys{});
  console.clearScreen();
  EXPECT_EQ(console.keys(), ScreenKeys{});
  EXPECT_EQ(console.keys().textRoom(), 0);
}

}  // namespace
}  // namespace vardek
