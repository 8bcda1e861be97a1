// Drawing step lists: the cursor and colour rules pages rely on.
#include "engine/draw_steps.hpp"

#include <gtest/gtest.h>

#include "console/script_backend.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using namespace step;
using testing::colour;
using testing::text;

struct DrawStepsTest : ::testing::Test {
  ScriptBackend backend{{}};
  Console console{backend};
};

TEST_F(DrawStepsTest, PrintsInTheColourLeftInForceAndLeavesItsOwn) {
  console.setColour(7, 8);
  console.clearScreen();
  const DisplayStep steps[] = {printLine("white"), setColour(4), printLine("red")};
  drawSteps(console, steps);
  EXPECT_EQ(colour(console.screen(), 1, 1), 7);
  EXPECT_EQ(colour(console.screen(), 2, 1), 4);
  EXPECT_EQ(console.foreground(), 4);
  EXPECT_EQ(console.background(), 8);
}

TEST_F(DrawStepsTest, OverprintMovesSetsColourAndPrintsALine) {
  console.clearScreen();
  const DisplayStep steps[] = {printLine("   [BEACON] An amateur station"), overprint(1, 4, 2, "[BEACON]")};
  drawSteps(console, steps);
  EXPECT_EQ(text(console.screen(), 1, 1, 30), "   [BEACON] An amateur station");
  for (int column = 1; column <= 30; ++column)
    EXPECT_EQ(colour(console.screen(), 1, column), column >= 4 && column <= 11 ? 2 : 7) << column;
  EXPECT_EQ(console.row(), 2);
  EXPECT_EQ(console.column(), 1);
}

TEST_F(DrawStepsTest, MoveToRowRightAfterAClearStartsInColumnOne) {
  console.clearScreen();
  const DisplayStep steps[] = {moveToRow(2), printLine("heading")};
  drawSteps(console, steps);
  EXPECT_EQ(text(console.screen(), 2, 1, 7), "heading");
}

TEST_F(DrawStepsTest, ComposedLineWithSignsAndANumber) {
  console.clearScreen();
  const DisplayStep steps[] = {printInline("of "),   printInline(sectionSign), printInline(sectionSign),
                               printNumber(73.682f), printLine("(A) of the"),  printLine("next")};
  drawSteps(console, steps);
  EXPECT_EQ(text(console.screen(), 1, 1, 23), "of \025\025 73.682 (A) of the");
  EXPECT_EQ(text(console.screen(), 2, 1, 4), "next");
}

}  // namespace
}  // namespace vardek
