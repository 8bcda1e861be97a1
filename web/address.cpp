/*
 * Translates between the address after the page's '#' and the places of the suite, in both
 * directions. startAddressed splits an address into a program and a place, finds the viewer and
 * has pageNamed turn the place into a page; what matches nothing gives a fallback start and a
 * notice that explains it. addressOf goes the other way, from a screen's place to its address and
 * the link to its text.
 */
#include "web/address.hpp"

#include <charconv>

#include "console/screen.hpp"
#include "engine/section.hpp"
#include "engine/viewer_end.hpp"
#include "web/site_names.hpp"

namespace vardek::web {

namespace {

using Kind = ScreenPlace::Kind;

// The most of an address's own text a notice repeats: the notice keeps to
// one row of the screen whatever the address.
constexpr std::size_t echoed = 12;

// Folds only the letters a to z, whatever the locale; other bytes must match exactly.
bool sameName(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

// A piece of the address as a notice quotes it: printable ASCII, the rest
// as '?', cut short where long.
std::string cut(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size() && i < echoed; ++i) shown += text[i] >= ' ' && text[i] <= '~' ? text[i] : '?';
  return text.size() > echoed ? shown + "..." : shown;
}

std::string quoted(std::string_view text) { return "\"" + cut(text) + "\""; }

bool digitsOnly(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The page `where` names in `viewer`: a page's number or a section's; 0
// after writing to `notice` what the viewer holds instead.
int pageNamed(const ViewerContent& viewer, std::string_view where, std::string& notice) {
  const std::string name(viewer.programName);
  const int pages = static_cast<int>(viewer.pages.size());
  if (digitsOnly(where)) {
    int page = 0;
    // The text is all digits here, so the one failure left is a number too large for an int, which
    // gets the same notice as a page out of range. Leading zeros are accepted: "007" is page 7.
    const auto [end, error] = std::from_chars(where.data(), where.data() + where.size(), page);
    if (error == std::errc() && page >= 1 && page <= pages) return page;
    notice = name + " has no page " + cut(where) + " (pages 1 to " + std::to_string(pages) + "); this is its menu.";
    return 0;
  }
  if (const MenuEntry* entry = sectionNumbered(viewer, where)) return entry->firstPage;
  if (where.starts_with("97."))
    notice = name + " has no section " + quoted(where) + " (" + sectionRange(viewer) + "); this is its menu.";
  else
    notice = name + " has no page or section " + quoted(where) + "; this is its menu.";
  return 0;
}

}  // namespace

AddressedStart startAddressed(std::span<const ViewerContent* const> viewers, std::string_view address) {
  // "VARDEKB/12" splits into "VARDEKB" and "12"; without a separator the whole address is the
  // program and `where` is empty.
  const std::size_t separator = address.find(placeSeparator);
  const std::string_view program = address.substr(0, separator);
  const std::string_view where =
      separator == std::string_view::npos ? std::string_view() : address.substr(separator + 1);
  AddressedStart start;
  if (program.empty() || sameName(program, masterProgram)) {
    if (!where.empty())
      start.notice = std::string(masterProgram) + " has no page or section " + quoted(where) + "; this is " +
                     std::string(masterProgram) + ".";
    return start;
  }
  for (const ViewerContent* viewer : viewers) {
    if (!sameName(viewer->programName, program)) continue;
    // Set before the page is looked up, so that an unknown page or section still starts this
    // viewer, with page left at 0.
    start.viewer = viewer;
    if (!where.empty()) start.page = pageNamed(*viewer, where, start.notice);
    return start;
  }
  // Naming the first and last viewer needs a list that is not empty.
  start.notice = "No program " + quoted(program) + " here (" + std::string(viewers.front()->programName) + " to " +
                 std::string(viewers.back()->programName) + ", " + std::string(masterProgram) + "); this is " +
                 std::string(masterProgram) + ".";
  return start;
}

std::optional<PlaceAddress> addressOf(const ScreenPlace& place) {
  PlaceAddress names;
  names.rulesText.add(rulesFolder);
  switch (place.kind) {
    case Kind::Other:
      return std::nullopt;
    case Kind::Page:
      names.address.add(place.program).add(std::string_view(&placeSeparator, 1)).add(place.page);
      // Must match the file name from rulesPageName and the id that putPage writes, or the link
      // misses its page.
      names.rulesText.add(place.program).add(rulesPageSuffix).add("#").add(pageIdPrefix).add(place.page);
      break;
    case Kind::ViewerMenu:
    case Kind::EndScreen:
      names.address.add(place.program);
      names.rulesText.add(place.program).add(rulesPageSuffix);
      break;
    case Kind::SuiteMenu:
    case Kind::FindPrompt:
    case Kind::PagesFound:
      names.address.add(place.program);
      names.rulesText.add(rulesIndex);
      break;
    case Kind::SuiteEnded:
      // The address is left empty here, which stands for the bare page.
      names.rulesText.add(rulesIndex);
      break;
  }
  return names;
}

}  // namespace vardek::web
