#include "engine/draw_steps.hpp"

#include "content/layout.hpp"

namespace vardek {

using layout::background;

void drawSteps(Console& console, std::span<const DisplayStep> steps) {
  for (const DisplayStep& step : steps) {
    switch (step.kind) {
      case StepKind::SetColour:
        console.setColour(step.colour, background);
        break;
      case StepKind::MoveToRow:
        console.moveToRow(step.row);
        break;
      case StepKind::MoveTo:
        console.moveTo(step.row, step.column);
        break;
      case StepKind::PrintLine:
        console.printLine(step.text);
        break;
      case StepKind::PrintInline:
        console.printInline(step.text);
        break;
      case StepKind::PrintNumber:
        console.printNumber(step.number);
        break;
      case StepKind::Overprint:
        console.moveTo(step.row, step.column);
        console.setColour(step.colour, background);
        console.printLine(step.text);
        break;
    }
  }
}

}  // namespace vardek
