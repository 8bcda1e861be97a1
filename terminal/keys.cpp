#include "terminal/keys.hpp"

#include <curses.h>

#include <array>
#include <string_view>

#include "console/key_names.hpp"

namespace vardek::terminal {

namespace {

// The PC keys that make no character and are no function key, by the name
// the console knows them by, and the curses codes that read as them
// (shifted and keypad forms too).
struct PcKey {
  std::string_view name;
  std::array<int, 4> codes;  // unused places are 0
};

constexpr PcKey pcKeys[] = {
    {"Home", {KEY_HOME, KEY_SHOME, KEY_A1, KEY_FIND}},
    {"Up", {KEY_UP, KEY_SR}},
    {"PgUp", {KEY_PPAGE, KEY_SPREVIOUS, KEY_A3}},
    {"Left", {KEY_LEFT, KEY_SLEFT}},
    {"Centre", {KEY_B2}},  // the keypad's middle key
    {"Right", {KEY_RIGHT, KEY_SRIGHT}},
    {"End", {KEY_END, KEY_SEND, KEY_C1, KEY_SELECT}},
    {"Down", {KEY_DOWN, KEY_SF}},
    {"PgDn", {KEY_NPAGE, KEY_SNEXT, KEY_C3}},
    {"Insert", {KEY_IC, KEY_SIC}},
    {"Delete", {KEY_DC, KEY_SDC}},
    {"Shift-Tab", {KEY_BTAB}},
};

}  // namespace

std::optional<Key> keyForCode(int code) {
  // Terminals send the shifted function keys as F13 to F24 and those with
  // Ctrl as F25 to F36, in the order the console numbers them.
  if (code >= KEY_F(1) && code <= KEY_F(36)) return functionKey(code - KEY_F(1) + 1);
  switch (code) {
    case KEY_RESIZE:
    case KEY_MOUSE:
#ifdef KEY_EVENT
    case KEY_EVENT:
#endif
      return std::nullopt;
    case KEY_ENTER:
      return Key("\r");
    case KEY_BACKSPACE:
      return Key("\b");
    default:
      break;
  }
  for (const PcKey& key : pcKeys)
    for (int each : key.codes)
      if (each != 0 && each == code) return keyNamed(key.name);
  // Some other key that makes no character: it is still a key press, which
  // the screen answers as any key it does not take.
  return Key::scan(0);
}

}  // namespace vardek::terminal
