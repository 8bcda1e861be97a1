#pragma once

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/destination.hpp"

namespace vardek {

// The home screen of a viewer: the green double-line frame, the subpart's
// name set into its top line, one line per section, the return line and the
// blinking prompt set into the bottom line. Draws it, reads one key and says
// where it leads; a key the menu does not take is answered here.
Destination showMenuScreen(Console& console, const ViewerContent& content);

}  // namespace vardek
