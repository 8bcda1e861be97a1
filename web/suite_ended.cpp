#include "web/suite_ended.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/print_at.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek::web {

// Where a shell would take over: the top of a cleared screen, in the
// colours a program finds there.
bool showSuiteEnded(Console& console) {
  console.setColour(colour::white, screenBackground);
  console.clearScreen();
  printAt(console, 1, 1, "Merivane has ended.");
  printAt(console, 3, 1, "Press any key to start MENU again.");
  // Where there is no keyboard, a tap anywhere or a button is that key.
  const Key enter("\r");
  for (int row = 1; row <= screenRows; ++row) console.keys().mark(row, 1, screenColumns, enter);
  console.keys().offer(enter, {"Start MENU again"});
  return !waitForKey(console).empty();
}

}  // namespace vardek::web
