#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/content_model.hpp"
#include "web/screen_place.hpp"
#include "web/short_text.hpp"

namespace vardek::web {

// The page's address names a place of the suite after its '#':
// "VARDEKB/12" a viewer's page 12, "VARDEKD/97.305" the first page of a
// section, "VARDEKB" the viewer from its start, "MENU" or nothing the
// master program; a program's name in either case.

// Where an address leads: the program to start and the page to start it
// on, as runViewer takes them. Where the address names no such program,
// page or section, it leads to the program's start, or to the master
// program, and `notice` tells the reader so in one line of the screen.
struct AddressedStart {
  const ViewerContent* viewer = nullptr;  // null for the master program
  int page = 0;                           // from 1; 0 for the viewer's start
  std::string notice;                     // empty where the address named a place
};

// The address as it stands after the '#', its characters as the browser
// keeps them (a percent-escape is not undone: no name holds one).
AddressedStart startAddressed(std::span<const ViewerContent* const> viewers, std::string_view address);

// A screen's place as the site names it: the address that leads back to
// it, and the link to its text among the rules pages, from the suite's
// page. A viewer's menu and end screen lead to the viewer's start; MENU's
// screens to MENU; the screen of the ended suite to the bare page.
struct PlaceAddress {
  ShortText<24> address;
  ShortText<48> rulesText;
};

// Empty for a place between screens (ScreenPlace::Kind::Other), which
// keeps the address of the screen before.
std::optional<PlaceAddress> addressOf(const ScreenPlace& place);

}  // namespace vardek::web
