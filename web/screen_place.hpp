#pragma once

#include <array>
#include <span>
#include <string_view>

#include "console/screen.hpp"
#include "content/content_model.hpp"

namespace vardek::web {

// Which of the suite's screens a screen is: the program that shows it and
// where in that program it stands. A front end tells a reader by it where
// they are (a screen reader, the page's title), and can offer the keys of
// that screen.
struct ScreenPlace {
  enum class Kind {
    Other,       // between two screens: a hand-over, the start
    ViewerMenu,  // a viewer's menu of sections
    Page,        // a viewer's page
    EndScreen,   // a viewer's end screen
    SuiteMenu,   // MENU's menu of the viewers
    FindPrompt,  // MENU's find, taking a phrase
    PagesFound,  // MENU's find, listing the pages found
    SuiteEnded,  // the suite has ended, until a key starts MENU again
  };
  std::string_view program;  // the program that shows it; empty once the suite has ended
  Kind kind = Kind::Other;
  int page = 0;   // for Kind::Page: from 1
  int pages = 0;  // for Kind::Page: how many the viewer has

  friend constexpr bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};

// The place of `screen` as program `program` shows it: a viewer of
// `viewers`, the master program, or none (empty) once the suite has ended.
// Found by drawing the program's screens through the engine, on a console
// of its own, and comparing their characters with the screen's, whatever
// the colours; a page is looked for first at `near`, the page last shown,
// and beside it.
ScreenPlace placeOf(std::span<const ViewerContent* const> viewers, std::string_view program, const Screen& screen,
                    int near = 0);

// A place as a reader is told it: "VARDEKB, page 12 of 18", "MENU, find".
class PlaceName {
 public:
  explicit PlaceName(const ScreenPlace& place);
  [[nodiscard]] std::string_view view() const { return {chars_.data(), size_}; }

 private:
  void add(std::string_view text);
  void add(int number);
  std::array<char, 64> chars_{};
  std::size_t size_ = 0;
};

}  // namespace vardek::web
