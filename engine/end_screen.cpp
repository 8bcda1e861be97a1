#include "engine/end_screen.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/key_match.hpp"
#include "engine/print_at.hpp"
#include "engine/refuse_key.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek {

namespace {

// A key the end screen takes: its letter in red at `column` with its label
// in white one blank after it, and where it leads. A key with no label is
// not shown; one with `takenWhere` set is taken only where the content's
// flag says so.
struct EndKey {
  char letter;
  int column;
  std::string_view label;
  Destination to;
  bool ViewerContent::*takenWhere = nullptr;
};

constexpr EndKey endKeys[] = {
    {'R', 15, "Rerun this segment", Destination::programStart()},
    {layout::returnLetter, 37, "Return to Merivane", Destination::handOver()},
    {'N', 0, {}, Destination::handOver(), &ViewerContent::acceptsNForHandOver},
};

void drawEndScreen(Console& console, const EndScreenLayout& end) {
  console.clearScreen();
  printAt(console, end.endTitleRow, end.endTitleColumn, colour::red, end.endTitle);
  for (const EndKey& key : endKeys) {
    if (key.label.empty()) continue;
    printAt(console, end.optionsRow, key.column, colour::red, {&key.letter, 1});
    printAt(console, end.optionsRow, key.column + 2, colour::white, key.label);
  }
}

}  // namespace

Destination showEndScreen(Console& console, const ViewerContent& content) {
  for (;;) {
    drawEndScreen(console, content.endScreen);
    const Key key = waitForKey(console);
    if (key.empty()) return Destination::inputEnded();
    for (const EndKey& taken : endKeys)
      if ((taken.takenWhere == nullptr || content.*taken.takenWhere) && isLetterKey(key, taken.letter)) return taken.to;
    refuseKey(console);
  }
}

}  // namespace vardek
