#include "engine/menu_screen.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/draw_steps.hpp"
#include "engine/frame.hpp"
#include "engine/key_match.hpp"
#include "engine/print_at.hpp"
#include "engine/refuse_key.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek {

namespace {

using layout::returnLetter;

// What the return line's key does, on a button.
constexpr std::string_view returnWords = "Return to Merivane";

constexpr int frameTop = 1;
constexpr int labelColumn = 25;
constexpr int secondLineColumn = 32;
constexpr int bracketColumn = 20;

void drawTitleRow(Console& console, const TitleRow& title) {
  printAt(console, frameTop, title.boxColumn, colour::green, title.boxText);
  printAt(console, frameTop, title.subpartWordColumn, colour::red, title.subpartWord);
  drawLetterBox(console, frameTop, title.letterColumn - 1, title.subpartLetter, colour::blinkingWhite, colour::green);
  printAt(console, frameTop, title.titleColumn, colour::red, title.subpartTitle);
}

void drawMenuScreen(Console& console, const ViewerContent& content) {
  console.selectScreen(0, 0, 0);
  console.setColour(colour::white, screenBackground);
  console.clearScreen();
  drawFrame(console);
  drawTitleRow(console, content.titleRow);
  for (const MenuEntry& entry : content.menuEntries) {
    const Key key = keyOf(entry.keyLetter);
    drawKeyBox(console, entry.entryRow, bracketColumn, entry.keyLetter, colour::white);
    printAt(console, entry.entryRow, labelColumn, colour::white, entry.entryLabel);
    markMenuRow(console, entry.entryRow, key);
    if (!entry.secondLine.empty()) {
      printAt(console, entry.entryRow + 1, secondLineColumn, colour::white, entry.secondLine);
      markMenuRow(console, entry.entryRow + 1, key);
    }
    console.keys().offer(key, {entry.entryLabel, entry.secondLine});
  }
  drawKeyBox(console, content.returnRow, bracketColumn, returnLetter, colour::blinkingWhite);
  printAt(console, content.returnRow, labelColumn, colour::white, content.returnLabel);
  markMenuRow(console, content.returnRow, keyOf(returnLetter));
  console.keys().offer(keyOf(returnLetter), {returnWords});
  drawSteps(console, content.menuPrompt);
}

}  // namespace

Destination showMenuScreen(Console& console, const ViewerContent& content) {
  for (;;) {
    drawMenuScreen(console, content);
    const Key key = waitForKey(console);
    if (key.empty()) return Destination::inputEnded();
    for (const MenuEntry& entry : content.menuEntries)
      if (isLetterKey(key, entry.keyLetter)) return Destination::toPage(entry.firstPage);
    if (isLetterKey(key, returnLetter)) return Destination::handOver();
    refuseKey(console);
  }
}

}  // namespace vardek
