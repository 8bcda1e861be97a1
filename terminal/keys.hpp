#pragma once

#include <optional>

#include "console/key.hpp"
#include "console/key_names.hpp"

namespace vardek::terminal {

// The key the console reports for a curses key code (a function, cursor or
// editing key). Empty for codes that are no key press, such as a resize.
std::optional<Key> keyForCode(int code);

// Keys by name and typed characters are the console's, the same for every
// keyboard.
using vardek::keyForCharacter;
using vardek::keyNamed;

}  // namespace vardek::terminal
