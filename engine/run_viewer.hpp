#pragma once

#include "console/console.hpp"
#include "engine/content_model.hpp"

namespace vardek {

// Runs a viewer on `content` from its program start. Keeps the reference for
// the whole run and never returns: the viewer ends only by handing control
// to the master program.
[[noreturn]] void runViewer(Console& console, const ViewerContent& content);

}  // namespace vardek
