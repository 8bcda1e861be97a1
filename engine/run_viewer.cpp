#include "engine/run_viewer.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/end_screen.hpp"
#include "engine/hand_over.hpp"
#include "engine/menu_screen.hpp"
#include "engine/page_browser.hpp"

namespace vardek {

namespace {

bool opensSection(const ViewerContent& content, int page) {
  for (const MenuEntry& entry : content.menuEntries)
    if (entry.firstPage == page) return true;
  return false;
}

// The colour the menu's prompt leaves in force: that of its last step that
// sets one, else the white the menu prints in.
int colourAfterMenu(const ViewerContent& content) {
  int colour = colour::white;
  for (const DisplayStep& step : content.menuPrompt)
    if (step.kind == StepKind::SetColour || step.kind == StepKind::Overprint) colour = step.colour;
  return colour;
}

// The console as the keys from the menu leave it on the way to `page`: the
// program start and the menu screen, then the colour in force. A section's
// first page comes from the menu, which draws its prompt last; a later page
// comes from the page before it, whose browse prompt leaves white, the
// colour that pages continuing a section print in.
void enterAt(Console& console, const ViewerContent& content, int page) {
  console.startUp(0);
  console.clearScreen();
  console.selectScreen(0, 0, 0);
  console.setColour(opensSection(content, page) ? colourAfterMenu(content) : colour::white, screenBackground);
}

}  // namespace

ViewerEnd runViewer(Console& console, const ViewerContent& content, int startPage) {
  Destination next = Destination::programStart();
  if (startPage > 0) {
    enterAt(console, content, startPage);
    next = Destination::toPage(startPage);
  }
  for (;;) {
    switch (next.screen) {
      case Destination::Screen::ProgramStart:
        console.startUp(0);
        console.clearScreen();
        next = showMenuScreen(console, content);
        break;
      case Destination::Screen::Menu:
        next = showMenuScreen(console, content);
        break;
      case Destination::Screen::Page:
        next = showPage(console, content, next.page);
        break;
      case Destination::Screen::End:
        next = showEndScreen(console, content);
        break;
      case Destination::Screen::HandOver:
        return endForHandOver(console, content);
      case Destination::Screen::InputEnded:
        return ViewerEnd::inputEnded();
    }
  }
}

}  // namespace vardek
