// A browser's keyboard events become the keys a PC keyboard gives.
#include "web/dom_keys.hpp"

#include <gtest/gtest.h>

#include <string>

#include "web/key_queue.hpp"

namespace vardek::web {
namespace {

constexpr Modifiers none{};
constexpr Modifiers shift{.shift = true};

std::string shown(std::string_view chars) {
  std::string out;
  for (const char ch : chars) out += std::to_string(static_cast<unsigned char>(ch)) + " ";
  return out;
}

TEST(BrowserKeys, EachKeyGivesWhatThePcGivesForIt) {
  struct Case {
    const char* key;
    Modifiers held;
    std::string chars;
  };
  const Case cases[] = {
      {"PageDown", none, {'\0', 'Q'}},
      {"PageUp", none, {'\0', 'I'}},
      {"Insert", none, {'\0', 'R'}},
      {"Delete", none, {'\0', 'S'}},
      {"Home", none, {'\0', 'G'}},
      {"End", none, {'\0', 'O'}},
      {"ArrowUp", none, {'\0', 'H'}},
      {"ArrowDown", none, {'\0', 'P'}},
      {"ArrowLeft", none, {'\0', 'K'}},
      {"ArrowRight", none, {'\0', 'M'}},
      {"Clear", none, {'\0', 'L'}},
      {"F1", none, {'\0', 0x3B}},
      {"F10", none, {'\0', 0x44}},
      {"F12", none, {'\0', '\x86'}},
      {"F1", shift, {'\0', 0x54}},
      {"F12", shift, {'\0', '\x88'}},
      {"Tab", shift, {'\0', 0x0F}},
      {"Enter", none, "\r"},
      {"Escape", none, "\x1b"},
      {"Backspace", none, "\b"},
      {"Tab", none, "\t"},
      {"d", none, "d"},
      {"D", shift, "D"},
      {" ", none, " "},
      {"\u00a7", none, "\x15"},
      {"\u00e9", none, "\x82"},
      {"\u2550", none, "\xcd"},
      {"\u20ac", none, "?"},
      {"\U0001F600", none, "?"},
      {"@", {.ctrl = true, .alt = true, .altGraph = true}, "@"},
      {"{", {.altGraph = true}, "{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto key = keyForEvent(c.key, c.held);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(shown(key->view()), shown(c.chars));
  }
}

TEST(BrowserKeys, ModifiersAloneAndTheBrowsersShortcutsAreNoKeys) {
  struct Case {
    const char* key;
    Modifiers held;
  };
  const Case cases[] = {
      {"Shift", shift},
      {"Control", {.ctrl = true}},
      {"Dead", none},
      {"Unidentified", none},
      {"", none},
      {"r", {.ctrl = true}},
      {"v", {.meta = true}},
      {"d", {.alt = true}},
      {"PageDown", {.ctrl = true}},
      {"F5", {.alt = true}},
      {"PageDown", {.ctrl = true, .alt = true, .altGraph = true}},  // AltGr types characters only
      {"@", {.meta = true, .altGraph = true}},
      {"F25", none},
      {"Fx", none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(keyForEvent(c.key, c.held).has_value());
  }
}

TEST(BrowserKeys, OnlyATextOfOneWholeCharacterIsACharacter) {
  EXPECT_EQ(onlyCharacter("\xc2\xa7"), U'\u00a7');
  EXPECT_EQ(onlyCharacter("\xf0\x9f\x98\x80"), U'\U0001F600');
  for (const char* text : {"", "ab", "\xc2", "\xff", "\xc2\x41", "\xa7"}) {
    SCOPED_TRACE(shown(text));
    EXPECT_FALSE(onlyCharacter(text).has_value());
  }
}

TEST(KeyQueue, KeysComeOutInTheOrderPressedAndAFullQueueDropsTheNewest) {
  KeyQueue queue;
  EXPECT_TRUE(queue.pop().empty());
  for (std::size_t i = 0; i < KeyQueue::capacity; ++i) EXPECT_TRUE(queue.push(Key(i % 2 ? "u" : "d")));
  EXPECT_FALSE(queue.push(Key("q")));
  for (std::size_t i = 0; i < KeyQueue::capacity; ++i) EXPECT_EQ(queue.pop(), Key(i % 2 ? "u" : "d"));
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(queue.pop().empty());
  EXPECT_TRUE(queue.push(Key("q")));  // room again, round the ring
  EXPECT_EQ(queue.pop(), Key("q"));
}

}  // namespace
}  // namespace vardek::web
