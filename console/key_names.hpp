#pragma once

#include <optional>
#include <string_view>

#include "console/key.hpp"

namespace vardek {

// The keys of the PC keyboard as the console reports them, by name, for
// every device that reads a keyboard and for the tools that name keys.

// The key a name stands for: one character for itself; Enter, Esc, Tab,
// Backspace; F1 to F12; Home, End, PgUp, PgDn, Up, Down, Left, Right,
// Centre, Insert, Delete, Shift-Tab; Ctrl-A to Ctrl-Z. Empty for any other
// name.
std::optional<Key> keyNamed(std::string_view name);

// Function key `number`: 1 to 12 are F1 to F12, 13 to 24 the same with
// Shift, 25 to 36 with Ctrl, as PC scan codes. Empty for other numbers.
std::optional<Key> functionKey(int number);

// Ctrl and a letter (either case), as the PC's keyboard reports it: the
// control character, then the letter's scan code. Code page 437 shows the
// control characters as pictures, and a picture typed is the character
// alone: Ctrl-U and a typed section sign are both code 21. Enter, Tab,
// Backspace and Escape are keys of their own. Empty for any other
// character.
std::optional<Key> ctrlKey(char letter);

// The key for a character typed: that character in code page 437, with DEL
// read as Backspace and a control character as its Ctrl key; a character
// the PC has not is '?', a key no screen takes.
Key keyForCharacter(char32_t character);

}  // namespace vardek
