#pragma once

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/destination.hpp"

namespace vardek {

// Shows page `page` (from 1) with its footer and the browse prompt, reads
// one key and says where it leads: the page before or after, the menu
// screen before page 1, the end screen after the last page. A key the page
// does not take is answered here and the page shown again.
Destination showPage(Console& console, const ViewerContent& content, int page);

}  // namespace vardek
