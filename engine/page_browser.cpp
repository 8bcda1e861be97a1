#include "engine/page_browser.hpp"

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

using layout::footerRow;
using layout::promptRow;

// The keys a page takes: where the browse prompt shows them and the words
// after them, where they lead, and what they do in a few words.
enum class Turn { Down, Up, Menu };
struct PageKey {
  char letter;
  int column;
  Piece words;
  Turn turn;
  std::string_view label;
};
constexpr PageKey down{'D', 26, {28, inForce, "to page down"}, Turn::Down, "Next page"};
constexpr PageKey up{'U', 41, {42, inForce, " to page up"}, Turn::Up, "Page before"};
constexpr PageKey back{layout::returnLetter, 54, {55, colour::white, " return to menu"}, Turn::Menu, "Menu"};
constexpr PageKey pageKeys[] = {down, up, back};

constexpr Piece keyPiece(const PageKey& key, int colour) { return {key.column, colour, {&key.letter, 1}}; }

// The browse prompt on row 23, in the order it is drawn.
constexpr Piece browsePrompt[] = {
    down.words,  // in the white the footer leaves
    up.words,   keyPiece(down, colour::red), keyPiece(up, inForce), keyPiece(back, colour::red),
    back.words, {16, inForce, "To browse"},
};

// A tap on a key of the prompt or on its words presses the key.
void offerPageKeys(Console& console) {
  for (const PageKey& key : pageKeys) {
    const Key pressed = keyOf(key.letter);
    const int lastColumn = key.words.column + static_cast<int>(key.words.text.size()) - 1;
    console.keys().mark(promptRow, key.column, lastColumn, pressed);
    console.keys().offer(pressed, {key.label});
  }
}

// "[" in red, the footer's word in white, "]" in red, then white. The move
// to "[" comes before its colour; each later piece sets its colour before
// its move.
void drawFooter(Console& console, PageFooter footer) {
  const layout::Footer& shown = layout::footerOf(footer);
  printAt(console, footerRow, shown.open, colour::red, "[");
  const Piece rest[] = {{shown.word, colour::white, shown.text}, {shown.close, colour::red, "]"}};
  drawPieces(console, footerRow, rest);
  console.setColour(colour::white, screenBackground);
}

// Before page 1 lies the menu screen, after the last page the end screen.
Destination turned(Turn turn, int page, int last) {
  if (turn == Turn::Down) return page == last ? Destination::end() : Destination::toPage(page + 1);
  if (turn == Turn::Up) return page == 1 ? Destination::menu() : Destination::toPage(page - 1);
  return Destination::menu();
}

}  // namespace

Destination showPage(Console& console, const ViewerContent& content, int page) {
  const Page& shown = content.pages[static_cast<std::size_t>(page - 1)];
  const int last = static_cast<int>(content.pages.size());
  for (;;) {
    console.clearScreen();
    // The steps start in the colour left in force. A page that a menu letter
    // opens sets its own before it prints; every other page comes after a
    // page's browse prompt, which leaves white, so a page that continues a
    // section may print in white with no colour of its own.
    drawSteps(console, shown.displaySteps);
    drawFooter(console, shown.footer);
    drawPieces(console, promptRow, browsePrompt);
    offerPageKeys(console);
    const Key key = waitForKey(console);
    if (key.empty()) return Destination::inputEnded();
    for (const PageKey& taken : pageKeys)
      if (isLetterKey(key, taken.letter)) return turned(taken.turn, page, last);
    refuseKey(console);
  }
}

}  // namespace vardek
