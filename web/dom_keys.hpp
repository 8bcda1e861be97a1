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
};

// The key the console reports for a browser's keyboard event, given the
// event's `key` value: the same key the terminal reports for that key on a
// PC keyboard. Empty where the event is no key press of the PC's (a
// modifier alone, a dead key, a key the browser does not know) and where it
// belongs to the browser: anything with Ctrl, Alt or Meta held, so that
// copying, reloading and the browser's other shortcuts keep working; but a
// character typed with AltGr is that character.
std::optional<Key> keyForEvent(std::string_view key, Modifiers held);

// The Unicode character that a UTF-8 text of exactly one character holds;
// empty for any other text.
std::optional<char32_t> onlyCharacter(std::string_view text);

}  // namespace vardek::web
