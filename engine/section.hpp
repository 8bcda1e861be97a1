#pragma once

#include <string>
#include <string_view>

#include "content/content_model.hpp"

namespace vardek {

// The sections of a viewer as its menu lists them: one menu entry each, the
// section's number first in its label ("97.115 Third party traffic").

// The entry of the section that page `page` (from 1) belongs to: the last
// one that opens at or before it.
const MenuEntry& sectionOf(const ViewerContent& viewer, int page);

// The section's number as the label starts with it, "97.115".
std::string_view sectionNumber(const MenuEntry& entry);

// Number and title as the menu lists them, on one line: the second label
// line joined on, runs of blanks as one.
std::string sectionName(const MenuEntry& entry);

// The entry of the section numbered `number`, or null when the viewer does
// not hold it.
const MenuEntry* sectionNumbered(const ViewerContent& viewer, std::string_view number);

// The sections the viewer holds, "97.101 to 97.121".
std::string sectionRange(const ViewerContent& viewer);

}  // namespace vardek
