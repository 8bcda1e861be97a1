#include "engine/run_viewer.hpp"

#include "engine/end_screen.hpp"
#include "engine/hand_over.hpp"
#include "engine/menu_screen.hpp"
#include "engine/page_browser.hpp"

namespace vardek {

ViewerEnd runViewer(Console& console, const ViewerContent& content) {
  Destination next = Destination::programStart();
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
