#include "engine/end_screen.hpp"

#include "content/colours.hpp"
#include "engine/key_match.hpp"
#include "engine/print_at.hpp"
#include "engine/refuse_key.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek {

namespace {

void drawEndScreen(Console& console, const EndScreenLayout& layout) {
  console.clearScreen();
  printAt(console, layout.endTitleRow, layout.endTitleColumn, colour::red, layout.endTitle);
  printAt(console, layout.optionsRow, 15, colour::red, "R");
  printAt(console, layout.optionsRow, 17, colour::white, "Rerun this segment");
  printAt(console, layout.optionsRow, 37, colour::red, "Q");
  printAt(console, layout.optionsRow, 39, colour::white, "Return to Merivane");
}

}  // namespace

Destination showEndScreen(Console& console, const ViewerContent& content) {
  for (;;) {
    drawEndScreen(console, content.endScreen);
    const Key key = waitForKey(console);
    if (key.empty()) return Destination::inputEnded();
    if (isLetterKey(key, 'R')) return Destination::programStart();
    if (isLetterKey(key, 'Q')) return Destination::handOver();
    if (content.acceptsNForHandOver && isLetterKey(key, 'N')) return Destination::handOver();
    refuseKey(console);
  }
}

}  // namespace vardek
