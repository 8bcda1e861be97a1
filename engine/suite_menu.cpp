#include "engine/suite_menu.hpp"

#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/draw_steps.hpp"
#include "engine/find_screen.hpp"
#include "engine/frame.hpp"
#include "engine/key_match.hpp"
#include "engine/print_at.hpp"
#include "engine/refuse_key.hpp"
#include "engine/trimmed.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek {

namespace {

constexpr int titleRow = 1;
constexpr int firstRow = 4;
constexpr int rowStep = 2;
constexpr int keyColumn = 12;
constexpr int subpartColumn = 17;
constexpr int titleColumn = 28;
constexpr int nameColumn = 66;
constexpr int leaveRow = 19;
constexpr int labelColumn = 17;
constexpr int noticeRow = suiteNoticeRow;

constexpr std::string_view titleBox = "{                                        }";
constexpr std::string_view title = " PART 97: AMATEUR RADIO SERVICE RULES ";
constexpr int titleBoxColumn = (screenColumns - static_cast<int>(titleBox.size())) / 2 + 1;

// The same prompt as the viewers', as one box line.
constexpr DisplayStep prompt[] = {
    step::setColour(colour::green),
    step::moveTo(layout::footerRow, 28),
    step::printLine("{                        }"),
    step::setColour(20),
    step::moveTo(layout::footerRow, 30),
    step::printLine("Press letter to locate"),
};

}  // namespace

void drawSuiteFrame(Console& console) {
  console.selectScreen(0, 0, 0);
  console.setColour(colour::white, screenBackground);
  console.clearScreen();
  drawFrame(console);
  printAt(console, titleRow, titleBoxColumn, colour::green, titleBox);
  printAt(console, titleRow, titleBoxColumn + 2, colour::red, title);
  drawSteps(console, prompt);
}

void drawSuiteMenu(Console& console, std::span<const ViewerContent* const> viewers, std::string_view notice) {
  drawSuiteFrame(console);
  int row = firstRow;
  for (const ViewerContent* viewer : viewers) {
    const char letter = menuLetter(*viewer);
    drawKeyBox(console, row, keyColumn, letter, colour::white);
    console.moveTo(row, subpartColumn);
    console.printInline("Subpart ");
    console.printLine({&viewer->titleRow.subpartLetter, 1});
    printAt(console, row, titleColumn, colour::white, trimmed(viewer->titleRow.subpartTitle));
    printAt(console, row, nameColumn, colour::green, viewer->programName);
    markMenuRow(console, row, keyOf(letter));
    console.keys().offer(keyOf(letter),
                         {"Subpart", {&viewer->titleRow.subpartLetter, 1}, trimmed(viewer->titleRow.subpartTitle)});
    row += rowStep;
  }
  drawKeyBox(console, leaveRow, keyColumn, layout::returnLetter, colour::blinkingWhite);
  printAt(console, leaveRow, labelColumn, colour::white, "*** Leave Merivane for the shell ***");
  markMenuRow(console, leaveRow, keyOf(layout::returnLetter));
  console.keys().offer(keyOf(layout::returnLetter), {"Leave Merivane"});
  drawFindEntry(console);
  if (!notice.empty()) printAt(console, noticeRow, 1, colour::red, notice.substr(0, screenColumns - 1));
}

SuiteChoice showSuiteMenu(Console& console, std::span<const ViewerContent* const> viewers, std::string_view notice) {
  for (;;) {
    drawSuiteMenu(console, viewers, notice);
    const Key key = waitForKey(console);
    if (key.empty()) return {SuiteChoice::Kind::InputEnded, nullptr};
    if (key == findKey) {
      if (const std::optional<SuiteChoice> found = findOnSuiteMenu(console, viewers)) return *found;
      notice = {};
      continue;
    }
    for (const ViewerContent* viewer : viewers)
      if (isLetterKey(key, menuLetter(*viewer))) return {SuiteChoice::Kind::Viewer, viewer};
    if (isLetterKey(key, layout::returnLetter)) return {SuiteChoice::Kind::Leave, nullptr};
    refuseKey(console);
    notice = {};
  }
}

}  // namespace vardek
