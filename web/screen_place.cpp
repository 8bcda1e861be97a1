#include "web/screen_place.hpp"

#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/layout.hpp"
#include "engine/end_screen.hpp"
#include "engine/find_screen.hpp"
#include "engine/menu_screen.hpp"
#include "engine/page_browser.hpp"
#include "engine/suite_menu.hpp"
#include "engine/viewer_end.hpp"

namespace vardek::web {

namespace {

using Kind = ScreenPlace::Kind;

// The screen a program's screen draws on a console of its own that has no
// key for it: drawn, it finds the input ended and returns.
template <typename Draw>
Screen drawn(Draw draw, std::vector<Key> keys = {}) {
  ScriptBackend quiet(std::move(keys), false);
  Console console(quiet);
  draw(console);
  return console.screen();
}

char shownAs(const Cell& cell) { return cell.blank() ? ' ' : static_cast<char>(cell.character); }

bool sameCell(const Screen& a, const Screen& b, int row, int column) {
  return shownAs(a.at(row, column)) == shownAs(b.at(row, column));
}

bool sameRow(const Screen& a, const Screen& b, int row) {
  for (int column = 1; column <= screenColumns; ++column)
    if (!sameCell(a, b, row, column)) return false;
  return true;
}

// The rows in which `a` and `b` show other characters, whatever the
// colours; the row of MENU's notices counts only where `notices` says so.
int rowsDiffering(const Screen& a, const Screen& b, bool notices = true) {
  int rows = 0;
  for (int row = 1; row <= screenRows; ++row)
    if ((notices || row != suiteNoticeRow) && !sameRow(a, b, row)) ++rows;
  return rows;
}

// Whether `screen` has the frame of `frame`: its top and bottom rows and
// the first and last column of the rows between.
bool sameFrame(const Screen& screen, const Screen& frame) {
  for (int row = 1; row <= layout::footerRow; ++row) {
    const bool edge = row == 1 || row == layout::footerRow;
    if (edge ? !sameRow(screen, frame, row)
             : !sameCell(screen, frame, row, 1) || !sameCell(screen, frame, row, screenColumns))
      return false;
  }
  return true;
}

ScreenPlace suitePlace(std::span<const ViewerContent* const> viewers, const Screen& screen) {
  const std::string_view program = masterProgram;
  // The notice below the frame comes and goes with the keys.
  if (rowsDiffering(screen, drawn([&](Console& c) { showSuiteMenu(c, viewers, {}); }), false) == 0)
    return {program, Kind::SuiteMenu};
  // The find's prompt as it opens, with no phrase yet: a phrase typed
  // changes the prompt's row, and only that.
  if (rowsDiffering(screen, drawn([&](Console& c) { showSuiteMenu(c, viewers, {}); }, {Key(findKey)}), false) <= 1)
    return {program, Kind::FindPrompt};
  // The pages found are listed in MENU's frame.
  if (sameFrame(screen, drawn([](Console& c) { drawSuiteFrame(c); }))) return {program, Kind::PagesFound};
  return {program};
}

bool showsPage(const ViewerContent& viewer, const Screen& screen, int page) {
  return page >= 1 && page <= static_cast<int>(viewer.pages.size()) &&
         rowsDiffering(screen, drawn([&](Console& c) { showPage(c, viewer, page); })) == 0;
}

ScreenPlace viewerPlace(const ViewerContent& viewer, const Screen& screen, int near) {
  const int pages = static_cast<int>(viewer.pages.size());
  const auto page = [&](int number) { return ScreenPlace{viewer.programName, Kind::Page, number, pages}; };
  for (const int number : {near, near + 1, near - 1})
    if (near > 0 && showsPage(viewer, screen, number)) return page(number);
  if (rowsDiffering(screen, drawn([&](Console& c) { showMenuScreen(c, viewer); })) == 0)
    return {viewer.programName, Kind::ViewerMenu};
  if (rowsDiffering(screen, drawn([&](Console& c) { showEndScreen(c, viewer); })) == 0)
    return {viewer.programName, Kind::EndScreen};
  for (int number = 1; number <= pages; ++number)
    if ((near == 0 || number < near - 1 || number > near + 1) && showsPage(viewer, screen, number)) return page(number);
  return {viewer.programName};
}

}  // namespace

ScreenPlace placeOf(std::span<const ViewerContent* const> viewers, std::string_view program, const Screen& screen,
                    int near) {
  if (program.empty()) return {{}, Kind::SuiteEnded};
  if (program == masterProgram) return suitePlace(viewers, screen);
  for (const ViewerContent* viewer : viewers)
    if (viewer->programName == program) return viewerPlace(*viewer, screen, near);
  return {program};
}

PlaceName::PlaceName(const ScreenPlace& place) {
  if (place.kind == Kind::SuiteEnded) {
    add("Merivane has ended");
    return;
  }
  add(place.program);
  switch (place.kind) {
    case Kind::ViewerMenu:
      add(", menu");
      break;
    case Kind::Page:
      add(", page ");
      add(place.page);
      add(" of ");
      add(place.pages);
      break;
    case Kind::EndScreen:
      add(", end screen");
      break;
    case Kind::FindPrompt:
      add(", find");
      break;
    case Kind::PagesFound:
      add(", pages found");
      break;
    case Kind::Other:
    case Kind::SuiteMenu:
    case Kind::SuiteEnded:
      break;
  }
}

void PlaceName::add(std::string_view text) {
  for (const char c : text)
    if (size_ < chars_.size()) chars_[size_++] = c;
}

void PlaceName::add(int number) {
  char digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0 && count < sizeof digits);
  while (count > 0) add(std::string_view(&digits[--count], 1));
}

}  // namespace vardek::web
