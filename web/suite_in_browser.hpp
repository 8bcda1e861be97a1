#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/backend.hpp"

namespace vardek::web {

// What the suite asks of the browser beside a console's backend.
class SuiteHost {
 public:
  virtual ~SuiteHost() = default;

  // Told of every program the suite starts, so that the browser can tell
  // its screens apart: a viewer's name, the master program's, or empty
  // once the suite has ended.
  virtual void programStarted(std::string_view program) = 0;

  // One line for the reader about the address the suite started from,
  // shown on the screens until the next key; empty for none.
  virtual void notice(std::string_view words) = 0;

  // Once the input has ended: the address the reader moved to (with the
  // browser's Back or Forward, or by typing it), which ended the input of
  // the program that ran; empty where the input has ended for good.
  virtual std::optional<std::string> movedTo() = 0;
};

// The whole suite on one device, as a browser runs it: MENU and the viewers,
// each program started by name in place of the one that hands over to it.
// A viewer's hand-over starts MENU's screen, MENU's letters start the
// viewers, a page found with MENU's find starts its viewer on that page,
// and Q on MENU shows that the suite has ended until any key starts MENU
// again. Starts at `address`, the place the page's address names
// (web/address.hpp), and starts again at each address the reader moves
// to. Returns only when the input has ended for good.
void runSuite(Backend& backend, SuiteHost& host, std::string_view address);

}  // namespace vardek::web
