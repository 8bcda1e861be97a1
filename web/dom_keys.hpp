#pragma once

#include <optional>
#include <string_view>

#include "console/key.hpp"

namespace vardek::web {

// The keys held down with a key in a browser's keyboard event.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  // AltGr, with which a keyboard of many countries types characters that
  // its keys show third; some systems report Ctrl and Alt held with it.
  bool altGraph = false;

  // The modifiers as the site's script hands them over: one bit each.
  static constexpr int shiftBit = 1;
  static constexpr int ctrlBit = 2;
  static constexpr int altBit = 4;
  static constexpr int metaBit = 8;
  static constexpr int altGraphBit = 16;
  static constexpr Modifiers fromBits(int bits) {
    return {.shift = (bits & shiftBit) != 0,
            .ctrl = (bits & ctrlBit) != 0,
            .alt = (bits & altBit) != 0,
            .meta = (bits & metaBit) != 0,
            .altGraph = (bits & altGraphBit) != 0};
  }
};

// The key the console reports for a browser's keyboard event, given the
// event's `key` and `code` values: the same key the terminal reports for
// that key on a PC keyboard. On the keys of the Latin letters, a letter
// outside ASCII that another layout puts there (Cyrillic в, Greek δ on the
// key of D) is that key's Latin letter, so that the screens' letters work
// on any layout; a character typed with AltGr stays itself.
//
// Empty where the event is no key press of the PC's (a modifier alone, a
// dead key, a key the browser does not know) and where the key belongs to
// the browser: Tab and Shift-Tab, which move the focus; the function keys;
// and anything with Ctrl, Alt or Meta held, so that copying, reloading,
// zooming and the browser's other shortcuts keep working.
std::optional<Key> keyForEvent(std::string_view key, std::string_view code, Modifiers held);

}  // namespace vardek::web
