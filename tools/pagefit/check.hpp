#pragma once

#include <vector>

#include "tools/pagefit/content_spec.hpp"

namespace pagefit {

// Plays every page's steps on a cleared 80 by 25 grid, as the console
// would, and refuses what the screen cannot take: a record longer than 239
// characters, a line that ends exactly in column 80, a text that wraps
// inside a word (but for `raw` records and breaks after a hyphen), a print
// on rows 23 to 25, and a print on row 22 where the page's footer stands.
void checkPages(const ContentSpec& spec, std::vector<Problem>& problems);

}  // namespace pagefit
