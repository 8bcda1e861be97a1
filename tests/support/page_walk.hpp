#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "console/screen.hpp"
#include "engine/content_model.hpp"

namespace vardek::testing {

// The keys that lead from the menu to page `page` (from 1): the letter of
// the page's section, then D until the page.
std::vector<std::string> keysToPage(const ViewerContent& content, int page);

// The keys that lead from the menu to the end screen.
std::vector<std::string> keysToEnd(const ViewerContent& content);

// `keys` followed by `more`.
std::vector<std::string> with(std::vector<std::string> keys, std::initializer_list<std::string> more);

// Whether the screen shows page `page`: every character its steps print,
// where it lands, and its footer.
bool showsPage(const ViewerContent& content, const Screen& screen, int page);

// Whether every cell of the screen is a blank.
bool blankScreen(const Screen& screen);

}  // namespace vardek::testing
