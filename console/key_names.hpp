#pragma once

#include <optional>
#include <string_view>

#include "console/key.hpp"

namespace vardek {

// The keys of the PC keyboard as the console reports them, by name, for
// every device that reads a keyboard and for the tools that name keys.

// The key a name stands for: one character for itself; Enter, Esc, Tab,
// Backspace; F1 to F12; Home, End, PgUp, PgDn, Up, Down, Left, Right,
// Centre, Insert, Delete, Shift-Tab. Empty for any other name.
std::optional<Key> keyNamed(std::string_view name);

// Function key `number`: 1 to 12 are F1 to F12, 13 to 24 the same with
// Shift, 25 to 36 with Ctrl, as PC scan codes. Empty for other numbers.
std::optional<Key> functionKey(int number);

// The key for a character typed: that character in code page 437, with DEL
// read as Backspace; a character the PC has not is '?', a key no screen
// takes.
Key keyForCharacter(char32_t character);

}  // namespace vardek
