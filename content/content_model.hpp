#pragma once

#include <span>
#include <string_view>

namespace vardek {

// The content of one viewer: constant records, built before the program
// starts and only read by the engine.

enum class StepKind { SetColour, MoveToRow, MoveTo, PrintLine, PrintInline, PrintNumber, Overprint };

struct DisplayStep {
  StepKind kind{};
  int row = 0;
  int column = 0;
  int colour = 0;
  std::string_view text;
  float number = 0;
};

namespace step {
constexpr DisplayStep make(StepKind kind, int row, int column, int colour, std::string_view text, float number) {
  DisplayStep step;
  step.kind = kind;
  step.row = row;
  step.column = column;
  step.colour = colour;
  step.text = text;
  step.number = number;
  return step;
}
constexpr DisplayStep setColour(int colour) { return make(StepKind::SetColour, 0, 0, colour, {}, 0); }
constexpr DisplayStep moveToRow(int row) { return make(StepKind::MoveToRow, row, 0, 0, {}, 0); }
constexpr DisplayStep moveTo(int row, int column) { return make(StepKind::MoveTo, row, column, 0, {}, 0); }
constexpr DisplayStep printLine(std::string_view text) { return make(StepKind::PrintLine, 0, 0, 0, text, 0); }
constexpr DisplayStep printInline(std::string_view text) { return make(StepKind::PrintInline, 0, 0, 0, text, 0); }
constexpr DisplayStep printNumber(float number) { return make(StepKind::PrintNumber, 0, 0, 0, {}, number); }
constexpr DisplayStep overprint(int row, int column, int colour, std::string_view text) {
  return make(StepKind::Overprint, row, column, colour, text, 0);
}
}  // namespace step

// The section sign, code 21 in code page 437.
inline constexpr std::string_view sectionSign = "\025";

enum class PageFooter { Continued, End };

struct Page {
  std::span<const DisplayStep> displaySteps;
  PageFooter footer = PageFooter::Continued;
};

struct TitleRow {
  std::string_view boxText;
  int boxColumn = 0;
  std::string_view subpartWord;
  int subpartWordColumn = 0;
  char subpartLetter = 'A';
  int letterColumn = 0;
  std::string_view subpartTitle;
  int titleColumn = 0;
};

struct MenuEntry {
  char keyLetter = 'A';
  int entryRow = 0;
  std::string_view entryLabel;
  std::string_view secondLine;  // empty when the label takes one row
  int firstPage = 1;
};

struct EndScreenLayout {
  std::string_view endTitle;
  int endTitleRow = 2;
  int endTitleColumn = 1;
  int optionsRow = 4;
};

struct ViewerContent {
  std::string_view programName;  // the name the program runs under, e.g. VARDEKA
  TitleRow titleRow;
  std::span<const MenuEntry> menuEntries;
  int returnRow = 0;
  std::string_view returnLabel;
  std::span<const DisplayStep> menuPrompt;
  std::span<const Page> pages;
  EndScreenLayout endScreen;
  bool clearBeforeHandOver = false;
  bool acceptsNForHandOver = false;
};

}  // namespace vardek
