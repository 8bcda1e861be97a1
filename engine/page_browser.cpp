#include "engine/page_browser.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/draw_steps.hpp"
#include "engine/key_match.hpp"
#include "engine/print_at.hpp"
#include "engine/refuse_key.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek {

namespace {

using layout::footerRow;
using layout::promptRow;

void drawFooter(Console& console, PageFooter footer) {
  const layout::Footer& shown = layout::footerOf(footer);
  console.moveTo(footerRow, shown.open);
  console.setColour(colour::red, layout::background);
  console.printLine("[");
  console.setColour(colour::white, layout::background);
  printAt(console, footerRow, shown.word, shown.text);
  console.setColour(colour::red, layout::background);
  printAt(console, footerRow, shown.close, "]");
  console.setColour(colour::white, layout::background);
}

// Drawn in the white the footer leaves; the pages that continue a section
// print in the white this prompt leaves in force.
void drawBrowsePrompt(Console& console) {
  printAt(console, promptRow, 28, "to page down");
  printAt(console, promptRow, 42, " to page up");
  console.setColour(colour::red, layout::background);
  printAt(console, promptRow, 26, "D");
  printAt(console, promptRow, 41, "U");
  console.setColour(colour::red, layout::background);
  printAt(console, promptRow, 54, "Q");
  console.setColour(colour::white, layout::background);
  printAt(console, promptRow, 55, " return to menu");
  printAt(console, promptRow, 16, "To browse");
}

}  // namespace

Destination showPage(Console& console, const ViewerContent& content, int page) {
  const Page& shown = content.pages[static_cast<std::size_t>(page - 1)];
  const int last = static_cast<int>(content.pages.size());
  for (;;) {
    console.clearScreen();
    drawSteps(console, shown.displaySteps);
    drawFooter(console, shown.footer);
    drawBrowsePrompt(console);
    const Key key = waitForKey(console);
    if (key.empty()) return Destination::inputEnded();
    if (isLetterKey(key, 'U')) return page == 1 ? Destination::menu() : Destination::toPage(page - 1);
    if (isLetterKey(key, 'D')) return page == last ? Destination::end() : Destination::toPage(page + 1);
    if (isLetterKey(key, 'Q')) return Destination::menu();
    refuseKey(console);
  }
}

}  // namespace vardek
