#pragma once

#include <string_view>

#include "console/backend.hpp"

namespace vardek::web {

// Told of every program the suite starts, so that the browser can name it
// (in the address, to a screen reader); an empty name once the suite has
// ended.
using ProgramStarted = void (*)(std::string_view program);

// The whole suite on one device, as a browser runs it: MENU and the viewers,
// each program started by name in place of the one that hands over to it.
// A viewer's hand-over starts MENU's screen, MENU's letters start the
// viewers, a page found with MENU's find starts its viewer on that page,
// and Q on MENU shows that the suite has ended until any key starts MENU
// again. Starts with the program named `first` (MENU, or a
// viewer's name in either case), or with MENU where no program has that
// name. Returns only when the input has ended.
void runSuite(Backend& backend, std::string_view first, ProgramStarted started);

}  // namespace vardek::web
