#include "engine/draw_steps.hpp"

#include "content/layout.hpp"

namespace vardek {

void drawSteps(Console& console, std::span<const DisplayStep> steps) {
  for (const DisplayStep& step : steps) {
    switch (step.kind) {
      case StepKind::SetColour:
        console.setColour(step.colour, screenBackground);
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
        console.setColour(step.colour, screenBackground);
        console.printLine(step.text);
        break;
    }
  }
}

}  // namespace vardek
