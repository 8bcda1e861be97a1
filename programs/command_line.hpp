#pragma once

#include <optional>
#include <span>

#include "content/content_model.hpp"

namespace vardek {

// What a viewer's command line asks for: answered here, with the exit
// status to end with, or the viewer to run from the page to start on.
struct ViewerRequest {
  std::optional<int> status;  // answered: --help, --version, --text, or an error
  int page = 0;               // to run: --page, --section; 0 for the program start
};

// A viewer's command line: --help, --version and --text print to standard
// output; --page N and --section 97.NNN say where the viewer starts; a
// wrong value is one line on standard error that says what the viewer
// holds, anything else what was wrong and the usage line. None of them
// touches the terminal.
ViewerRequest viewerRequest(int argc, char** argv, const ViewerContent& viewer);

// MENU's command line, the same way: --help, --version; --find PHRASE
// prints the pages of `viewers` that hold the phrase; --section 97.NNN
// starts the viewer that holds it, on the section's first page, in MENU's
// place. The exit status when the arguments were answered here; empty when
// there are none and MENU is to run.
std::optional<int> menuRequest(int argc, char** argv, std::span<const ViewerContent* const> viewers);

}  // namespace vardek
