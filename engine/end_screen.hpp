#pragma once

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/destination.hpp"

namespace vardek {

// The screen after the last page: the subpart's end title and the two ways
// on, R to run the viewer again and Q (and N where the content takes it) to
// return to the master program. Draws it, reads one key and says where it
// leads; a key it does not take is answered here.
Destination showEndScreen(Console& console, const ViewerContent& content);

}  // namespace vardek
