// The keys a viewer reads from a terminal, as curses reports them.
#include "terminal/keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

namespace vardek::terminal {
namespace {

std::string shown(std::string_view chars) {
  std::string out;
  for (const char ch : chars) {
    const auto c = static_cast<unsigned char>(ch);
    out += (c < 32 || c > 126 ? "\\x" + std::to_string(c) : std::string(1, ch)) + " ";
  }
  return out;
}

TEST(TerminalKeys, KeysThatMakeNoCharacterGiveZeroAndTheirScanCode) {
  struct Case {
    const char* name;
    int code;
    char scan;
  };
  const Case cases[] = {
      {"F1", KEY_F(1), ';'},     {"F2", KEY_F(2), '<'},   {"F3", KEY_F(3), '='},      {"F4", KEY_F(4), '>'},
      {"F5", KEY_F(5), '?'},     {"F6", KEY_F(6), '@'},   {"F7", KEY_F(7), 'A'},      {"F8", KEY_F(8), 'B'},
      {"F9", KEY_F(9), 'C'},     {"F10", KEY_F(10), 'D'}, {"F11", KEY_F(11), '\x85'}, {"F12", KEY_F(12), '\x86'},
      {"Home", KEY_HOME, 'G'},   {"Up", KEY_UP, 'H'},     {"PgUp", KEY_PPAGE, 'I'},   {"Left", KEY_LEFT, 'K'},
      {"Right", KEY_RIGHT, 'M'}, {"End", KEY_END, 'O'},   {"Down", KEY_DOWN, 'P'},    {"PgDn", KEY_NPAGE, 'Q'},
      {"Insert", KEY_IC, 'R'},   {"Delete", KEY_DC, 'S'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto key = keyForCode(c.code);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(shown(key->view()), shown(std::string_view(std::string{'\0', c.scan})));
  }
}

TEST(TerminalKeys, EnterAndBackspaceAsKeyCodesGiveTheirCharacters) {
  EXPECT_EQ(keyForCode(KEY_ENTER), Key("\r"));
  EXPECT_EQ(keyForCode(KEY_BACKSPACE), Key("\b"));
}

TEST(TerminalKeys, AResizeIsNoKey) { EXPECT_FALSE(keyForCode(KEY_RESIZE).has_value()); }

TEST(TerminalKeys, AnUnknownKeyIsStillAKeyOfTwoCharacters) {
  auto key = keyForCode(KEY_F(60));
  ASSERT_TRUE(key.has_value());
  ASSERT_EQ(key->view().size(), 2U);
  EXPECT_EQ(key->view()[0], '\0');
  EXPECT_NE(*key, Key("q"));
}

TEST(TerminalKeys, CharactersGiveThemselvesInCodePage437) {
  struct Case {
    const char* name;
    char32_t character;
    std::string_view key;
  };
  const Case cases[] = {
      {"Enter", U'\r', "\r"},
      {"Backspace", U'\b', "\b"},
      {"DEL from Backspace", U'\x7f', "\b"},
      {"Tab", U'\t', "\t"},
      {"Escape", U'\x1b', "\x1b"},
      {"lower d", U'd', "d"},
      {"upper Q", U'Q', "Q"},
      {"digit", U'7', "7"},
      {"e acute", U'\u00e9', "\x82"},
      {"section sign", U'\u00a7', "\x15"},
      {"no such glyph", U'\u20ac', "?"},
      {"new line", U'\n', "\n"},
      // Ctrl and a letter: its character and the letter's scan code, so that
      // Ctrl-U is not the section sign (code 21 too).
      {"Ctrl-U", U'\x15', "\x15\x16"},
      {"Ctrl-W", U'\x17', "\x17\x11"},
      {"Ctrl-A", U'\x01', "\x01\x1e"},
      {"Ctrl-Z", U'\x1a', "\x1a\x2c"},
      {"Ctrl-L", U'\x0c', "\x0c\x26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown(keyForCharacter(c.character).view()), shown(c.key));
  }
}

TEST(TerminalKeys, CtrlKeysByName) {
  EXPECT_EQ(keyNamed("Ctrl-U"), keyForCharacter(U'\x15'));
  EXPECT_EQ(keyNamed("Ctrl-u"), keyNamed("Ctrl-U"));
  EXPECT_NE(keyNamed("Ctrl-U"), keyNamed("Ctrl-W"));
  // Enter, Tab and Backspace are named as themselves.
  for (const char* name : {"Ctrl-M", "Ctrl-I", "Ctrl-H", "Ctrl-J", "Ctrl-1", "Ctrl-", "Ctrl-UU"})
    EXPECT_FALSE(keyNamed(name).has_value()) << name;
}

}  // namespace
}  // namespace vardek::terminal
