#include "engine/end_screen.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/frame.hpp"
#include "engine/key_match.hpp"
#include "engine/print_at.hpp"
#include "engine/refuse_key.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek {

namespace {

// A key the end screen takes: its letter in red at `column` with its label
// in white one blank after it, where it leads, and what it does in a few
// words. A key with no label is not shown; one with `takenWhere` set is
// taken only where the content's flag says so.
struct EndKey {
  char letter;
  int column;
  std::string_view label;
  Destination to;
  std::string_view does;
  bool ViewerContent::*takenWhere = nullptr;
};

constexpr EndKey endKeys[] = {
    {'R', 15, "Rerun this segment", Destination::programStart(), "Run again"},
    {layout::returnLetter, 37, "Return to Merivane", Destination::handOver(), "Return to Merivane"},
    {'N', 0, {}, Destination::handOver(), "Return to Merivane", &ViewerContent::acceptsNForHandOver},
};

constexpr bool takes(const ViewerContent& content, const EndKey& key) {
  return key.takenWhere == nullptr || content.*key.takenWhere;
}

void drawEndScreen(Console& console, const ViewerContent& content) {
  const EndScreenLayout& end = content.endScreen;
  console.clearScreen();
  printAt(console, end.endTitleRow, end.endTitleColumn, colour::red, end.endTitle);
  for (const EndKey& key : endKeys) {
    if (!takes(content, key)) continue;
    console.keys().offer(keyOf(key.letter), {key.does});
    if (key.label.empty()) continue;
    printAt(console, end.optionsRow, key.column, colour::red, {&key.letter, 1});
    printAt(console, end.optionsRow, key.column + 2, colour::white, key.label);
    // A tap on the letter or its words presses the key.
    console.keys().mark(end.optionsRow, key.column, key.column + 1 + static_cast<int>(key.label.size()),
                        keyOf(key.letter));
  }
}

}  // namespace

Destination showEndScreen(Console& console, const ViewerContent& content) {
  for (;;) {
    drawEndScreen(console, content);
    const Key key = waitForKey(console);
    if (key.empty()) return Destination::inputEnded();
    for (const EndKey& taken : endKeys)
      if (takes(content, taken) && isLetterKey(key, taken.letter)) return taken.to;
    refuseKey(console);
  }
}

}  // namespace vardek
