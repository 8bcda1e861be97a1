#pragma once

#include <string>
#include <vector>

#include "console/screen.hpp"
#include "content/content_model.hpp"

namespace vardek {

// The cells of page `page` (from 1) as the console lays out its steps on a
// cleared screen: the page's headings and body lines, without its footer
// and the browse prompt.
Screen pageCells(const ViewerContent& content, int page);

// The rows of page `page` (from 1) as the screen shows them, in code page
// 437, without the blanks at their ends, from row 1 down to the last row
// with text: the page's headings and body lines, without its footer and the
// browse prompt.
std::vector<std::string> pageRows(const ViewerContent& content, int page);

}  // namespace vardek
