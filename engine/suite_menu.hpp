#pragma once

#include <span>
#include <string_view>

#include "console/console.hpp"
#include "content/content_model.hpp"

namespace vardek {

// What the reader chose on the suite's menu. A front end runs a viewer
// chosen as runViewer(console, *viewer, page) does (engine/run_viewer.hpp);
// the terminal's MENU starts its program with --page instead.
struct SuiteChoice {
  enum class Kind { Viewer, Leave, InputEnded };
  Kind kind = Kind::Leave;
  const ViewerContent* viewer = nullptr;  // for Kind::Viewer
  int page = 0;                           // for Kind::Viewer: the page to start on (from 1), 0 for its start
};

// A viewer's letter on the master program's menu: the last of its name, A
// for VARDEKA. Not the letter of its subpart (TitleRow::subpartLetter):
// VARDEKE is E there and shows subpart D.
constexpr char menuLetter(const ViewerContent& viewer) { return viewer.programName.back(); }

// The master program's menu, drawn like a viewer's: the green frame, one
// line per viewer (its letter, the last of its name; its subpart, title and
// name), the line that leaves to the shell, the find's line and the
// blinking prompt. A notice, when not empty, stands on row 24 below the
// frame until the next key. Draws it, reads keys and says what they lead
// to: a viewer's letter to that viewer from its start, a page found with /
// (findOnSuiteMenu) to its viewer with `page` set; a key it does not take
// is answered here.
SuiteChoice showSuiteMenu(Console& console, std::span<const ViewerContent* const> viewers, std::string_view notice);

// The master program's screen without its lines: the frame, the suite's
// title and the prompt, on a cleared screen. The find's screens are drawn
// in it.
void drawSuiteFrame(Console& console);

// The master program's menu, as showSuiteMenu shows it.
void drawSuiteMenu(Console& console, std::span<const ViewerContent* const> viewers, std::string_view notice);

// The row below the frame where the master program's notices stand.
inline constexpr int suiteNoticeRow = 24;

}  // namespace vardek
