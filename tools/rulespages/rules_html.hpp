#pragma once

#include <span>
#include <string>

#include "content/content_model.hpp"

namespace vardek::rules {

// A viewer's rules as one HTML page, `<programName>.html`: its subpart's
// title, then each section of its menu under a heading with the section's
// number as its id, and every page in order as it reads (rows joined into
// paragraphs, tables as they stand), each page with the id "page-N" and a
// link that opens it on the suite's screen. Beside the suite's page, in a
// folder of its own: the links back lead to "../index.html".
std::string rulesPage(const ViewerContent& viewer);

// The page that lists the viewers' rules pages, `index.html`.
std::string rulesIndex(std::span<const ViewerContent* const> viewers);

// The name of a viewer's rules page, "VARDEKB.html".
std::string rulesPageName(const ViewerContent& viewer);

}  // namespace vardek::rules
