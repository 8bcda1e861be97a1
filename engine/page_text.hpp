#pragma once

#include <string>
#include <vector>

#include "content/content_model.hpp"

namespace vardek {

// The rows of page `page` (from 1) as the screen shows them, in code page
// 437, without the blanks at their ends, from row 1 down to the last row
// with text: the page's headings and body lines, without its footer and the
// browse prompt.
std::vector<std::string> pageRows(const ViewerContent& content, int page);

}  // namespace vardek
