#pragma once

#include <vector>

#include "content/pagefit/parsed_content.hpp"

namespace pagefit {

// Draws every page's steps on a console, as the viewer would, and refuses
// what the screen cannot take: a record longer than the record limit, a line
// that ends exactly in column 80, a text that wraps inside a word (but for
// `raw` records and breaks after a hyphen), a print below the page's last
// text row, and a print on the footer's row where the page's footer stands.
void checkPages(const ParsedContent& parsed, std::vector<Problem>& problems);

}  // namespace pagefit
