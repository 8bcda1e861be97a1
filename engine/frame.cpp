#include "engine/frame.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/print_at.hpp"

namespace vardek {

namespace {

// Double-line box characters of code page 437.
constexpr char topLeft = '\xC9';
constexpr char topRight = '\xBB';
constexpr char bottomLeft = '\xC8';
constexpr char bottomRight = '\xBC';
constexpr char horizontal = '\xCD';
constexpr char vertical = '\xBA';

constexpr int frameTop = 1;
constexpr int frameBottom = layout::footerRow;

struct FrameLine {
  char chars[screenColumns];
};

constexpr FrameLine frameLine(char corner) {
  FrameLine line{};
  line.chars[0] = corner;
  for (int i = 1; i < screenColumns; ++i) line.chars[i] = horizontal;
  return line;
}

constexpr FrameLine top = frameLine(topLeft);
constexpr FrameLine bottom = frameLine(bottomLeft);

}  // namespace

void drawFrame(Console& console) {
  console.setColour(colour::green, screenBackground);
  console.moveTo(frameTop, 1);
  console.printLine({top.chars, screenColumns});
  console.moveTo(frameTop, screenColumns);
  console.printLine({&topRight, 1});
  for (int row = frameTop + 1; row <= frameBottom; ++row) {
    console.moveTo(row, 1);
    console.printInline({&vertical, 1});
    console.tabToColumn(screenColumns);
    console.printLine({&vertical, 1});
  }
  console.moveTo(frameBottom, 1);
  console.printLine({bottom.chars, screenColumns});
  console.moveTo(frameBottom, screenColumns);
  console.printLine({&bottomRight, 1});
}

void drawLetterBox(Console& console, int row, int column, char letter, int letterColour, int bracketColour) {
  printAt(console, row, column, bracketColour, "[");
  printAt(console, row, column + 1, letterColour, {&letter, 1});
  printAt(console, row, column + 2, bracketColour, "]");
}

void drawKeyBox(Console& console, int row, int column, char letter, int letterColour, int bracketColour) {
  drawLetterBox(console, row, column, letter, letterColour, bracketColour);
  console.keys().mark(row, column, column + 2, keyOf(letter));
}

void markMenuRow(Console& console, int row, Key key) { console.keys().mark(row, 2, screenColumns - 1, key); }

}  // namespace vardek
