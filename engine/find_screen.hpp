#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/suite_menu.hpp"

namespace vardek {

// The key that opens the find on the master program's screen, as in less
// and man.
inline constexpr std::string_view findKey = "/";

// The master program's menu line for the find, below the line that leaves.
void drawFindEntry(Console& console);

// The find on the master program's screen, from its key on: a prompt over
// the menu takes the phrase (printable characters, Backspace, Enter to find,
// Escape or Enter on an empty prompt back to the menu), then the pages
// found are listed one row each, by letter, D and U paging through them.
// Returns the page chosen (its viewer and page), or the end of the input;
// empty when the reader goes back to the menu. Allocates only once a phrase
// is entered.
std::optional<SuiteChoice> findOnSuiteMenu(Console& console, std::span<const ViewerContent* const> viewers);

}  // namespace vardek
