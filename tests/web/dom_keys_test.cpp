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
    const char* code;
    Modifiers held;
    std::string chars;
  };
  const Case cases[] = {
      {"PageDown", "PageDown", none, {'\0', 'Q'}},
      {"PageUp", "PageUp", none, {'\0', 'I'}},
      {"Insert", "Insert", none, {'\0', 'R'}},
      {"Delete", "Delete", none, {'\0', 'S'}},
      {"Home", "Home", none, {'\0', 'G'}},
      {"End", "End", none, {'\0', 'O'}},
      {"ArrowUp", "ArrowUp", none, {'\0', 'H'}},
      {"ArrowDown", "ArrowDown", none, {'\0', 'P'}},
      {"ArrowLeft", "ArrowLeft", none, {'\0', 'K'}},
      {"ArrowRight", "ArrowRight", none, {'\0', 'M'}},
      {"Clear", "Numpad5", none, {'\0', 'L'}},
      {"Enter", "Enter", none, "\r"},
      {"Escape", "Escape", none, "\x1b"},
      {"Backspace", "Backspace", none, "\b"},
      {"d", "KeyD", none, "d"},
      {"D", "KeyD", shift, "D"},
      {" ", "Space", none, " "},
      {"\u00a7", "Backquote", none, "\x15"},  // the section sign, which the find takes
      {"\u00e9", "Digit2", none, "\x82"},     // a letter on a key of no Latin letter stays itself
      {"\u2550", "", none, "\xcd"},
      {"\u20ac", "", none, "?"},
      {"\U0001F600", "", none, "?"},
      {"@", "Digit2", {.ctrl = true, .alt = true, .altGraph = true}, "@"},
      {"{", "Digit7", {.altGraph = true}, "{"},
      // Other layouts: the key of D is D.
      {"\u0432", "KeyD", none, "d"},                // Cyrillic ve
      {"\u0412", "KeyD", shift, "D"},               // Cyrillic capital ve
      {"\u03b4", "KeyD", none, "d"},                // Greek delta
      {"\u0131", "KeyI", none, "i"},                // Turkish dotless i
      {"\u20ac", "KeyE", {.altGraph = true}, "?"},  // typed with AltGr: itself
      {"\u00e6", "KeyQ", {.altGraph = true}, "\x91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.code);
    const auto key = keyForEvent(c.key, c.code, c.held);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(shown(key->view()), shown(c.chars));
  }
}

TEST(BrowserKeys, ModifiersAloneAndTheBrowsersKeysAreNoKeys) {
  struct Case {
    const char* key;
    const char* code;
    Modifiers held;
  };
  const Case cases[] = {
      {"Shift", "ShiftLeft", shift},
      {"Control", "ControlLeft", {.ctrl = true}},
      {"Dead", "BracketLeft", none},
      {"Unidentified", "", none},
      {"Process", "KeyD", none},
      {"", "", none},
      // Focus moves, the function keys, shortcuts.
      {"Tab", "Tab", none},
      {"Tab", "Tab", shift},
      {"F1", "F1", none},
      {"F5", "F5", none},
      {"F7", "F7", none},
      {"F11", "F11", none},
      {"F12", "F12", shift},
      {"F24", "F24", none},
      {"r", "KeyR", {.ctrl = true}},
      {"=", "Equal", {.ctrl = true}},
      {"-", "Minus", {.ctrl = true}},
      {"v", "KeyV", {.meta = true}},
      {"d", "KeyD", {.alt = true}},
      {"\u0432", "KeyD", {.ctrl = true}},
      {"ArrowLeft", "ArrowLeft", {.alt = true}},
      {"PageDown", "PageDown", {.ctrl = true}},
      {"F5", "F5", {.alt = true}},
      {"PageDown", "PageDown", {.ctrl = true, .alt = true, .altGraph = true}},  // AltGr types characters only
      {"@", "Digit2", {.meta = true, .altGraph = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.code);
    EXPECT_FALSE(keyForEvent(c.key, c.code, c.held).has_value());
  }
}

TEST(BrowserKeys, TheModifiersBitsAreEachTheirOwn) {
  EXPECT_EQ(Modifiers::fromBits(0).shift, false);
  const int bits[] = {Modifiers::shiftBit, Modifiers::ctrlBit, Modifiers::altBit, Modifiers::metaBit,
                      Modifiers::altGraphBit};
  for (std::size_t i = 0; i < std::size(bits); ++i) {
    SCOPED_TRACE(bits[i]);
    const Modifiers held = Modifiers::fromBits(bits[i]);
    const bool each[] = {held.shift, held.ctrl, held.alt, held.meta, held.altGraph};
    for (std::size_t j = 0; j < std::size(each); ++j) EXPECT_EQ(each[j], i == j);
  }
}

TEST(KeyQueue, KeysComeOutInTheOrderPressedAndAFullQueueDropsTheNewest) {
  KeyQueue queue;
  EXPECT_TRUE(queue.pop().empty());
  for (std::size_t i = 0; i < KeyQueue::capacity; ++i) EXPECT_TRUE(queue.push(Key(i % 2 ? "u" : "d")));
  EXPECT_FALSE(queue.push(Key("q")));
  EXPECT_EQ(queue.size(), KeyQueue::capacity);
  for (std::size_t i = 0; i < KeyQueue::capacity; ++i) EXPECT_EQ(queue.pop(), Key(i % 2 ? "u" : "d"));
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(queue.pop().empty());
  EXPECT_TRUE(queue.push(Key("q")));  // room again, round the ring
  EXPECT_EQ(queue.pop(), Key("q"));
}

}  // namespace
}  // namespace vardek::web
