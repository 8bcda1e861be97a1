#pragma once

#include "console/console.hpp"

namespace vardek::web {

// What the browser shows in place of the shell that Q on MENU leaves for: that
// the suite has ended and that any key starts MENU again. Draws it and waits
// for that key; false when the input has ended instead.
bool showSuiteEnded(Console& console);

}  // namespace vardek::web
