#pragma once

#include <span>
#include <string_view>

#include "console/console.hpp"
#include "content/content_model.hpp"

namespace vardek {

// What the reader chose on the suite's menu.
struct SuiteChoice {
  enum class Kind { Viewer, Leave, InputEnded };
  Kind kind = Kind::Leave;
  const ViewerContent* viewer = nullptr;  // for Kind::Viewer
};

// A viewer's letter on the master program's menu: the last of its name, A
// for VARDEKA. Not the letter of its subpart (TitleRow::subpartLetter):
// VARDEKE is E there and shows subpart D.
constexpr char menuLetter(const ViewerContent& viewer) { return viewer.programName.back(); }

// The master program's menu, drawn like a viewer's: the green frame, one
// line per viewer (its letter, the last of its name; its subpart, title and
// name), the line that leaves to the shell and the blinking prompt. A
// notice, when not empty, stands on row 24 below the frame until the next
// key. Draws it, reads one key and says what it leads to; a key it does not
// take is answered here.
SuiteChoice showSuiteMenu(Console& console, std::span<const ViewerContent* const> viewers, std::string_view notice);

}  // namespace vardek
