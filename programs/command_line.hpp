#pragma once

#include <optional>
#include <span>

#include "content/content_model.hpp"

namespace vardek {

// The command line of a viewer (`viewer` set) or of the master program:
// --help and --version print to standard output, --text (viewers only) the
// text of the pages, anything else one usage line to standard error. None of
// them touches the terminal. The exit status when the arguments were
// answered here; empty when there are none and the program is to run. The
// master program's help names the letters of `viewers`, those it offers.
std::optional<int> answerArguments(int argc, char** argv, const char* name, const ViewerContent* viewer,
                                   std::span<const ViewerContent* const> viewers = {});

}  // namespace vardek
