#include "engine/section.hpp"

namespace vardek {

const MenuEntry& sectionOf(const ViewerContent& viewer, int page) {
  const MenuEntry* found = &viewer.menuEntries.front();
  for (const MenuEntry& entry : viewer.menuEntries)
    if (entry.firstPage <= page) found = &entry;
  return *found;
}

std::string_view sectionNumber(const MenuEntry& entry) {
  return entry.entryLabel.substr(0, entry.entryLabel.find(' '));
}

std::string sectionName(const MenuEntry& entry) {
  std::string name;
  for (const std::string_view part : {entry.entryLabel, std::string_view(" "), entry.secondLine})
    for (const char c : part)
      if (c != ' ' || (!name.empty() && name.back() != ' ')) name += c;
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

const MenuEntry* sectionNumbered(const ViewerContent& viewer, std::string_view number) {
  for (const MenuEntry& entry : viewer.menuEntries)
    if (sectionNumber(entry) == number) return &entry;
  return nullptr;
}

std::string sectionRange(const ViewerContent& viewer) {
  return std::string(sectionNumber(viewer.menuEntries.front())) + " to " +
         std::string(sectionNumber(viewer.menuEntries.back()));
}

}  // namespace vardek
