#include "tests/support/viewer_run.hpp"

#include "console/console.hpp"
#include "console/number_format.hpp"
#include "console/script_backend.hpp"
#include "engine/run_viewer.hpp"

namespace vardek::testing {

Outcome run(const ViewerContent& content, const std::vector<std::string>& keys) {
  std::vector<Key> script;
  script.reserve(keys.size());
  for (const std::string& key : keys) script.emplace_back(key);
  ScriptBackend backend(std::move(script));
  Console console(backend);
  Outcome outcome;
  try {
    runViewer(console, content);
  } catch (const ScriptBackend::ScriptEnded&) {
  } catch (const ScriptBackend::HandedOver& handOver) {
    outcome.handedOver = true;
    outcome.program = handOver.program;
  }
  outcome.screen = backend.shown();
  outcome.screens = backend.screensAtKeys();
  outcome.beeps = backend.beeps();
  outcome.startUps = backend.startUps();
  outcome.screenSelections = backend.screenSelections();
  return outcome;
}

std::string text(const Screen& screen, int row, int column, int length) {
  std::string s;
  for (int c = column; c < column + length && c <= screenColumns; ++c)
    s += static_cast<char>(screen.at(row, c).character);
  return s;
}

std::string rowText(const Screen& screen, int row) { return text(screen, row, 1, screenColumns); }

int colour(const Screen& screen, int row, int column) { return screen.at(row, column).foreground; }

Screen visible(const Screen& screen) {
  Screen seen = screen;
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      if (seen.at(row, column).character == ' ') seen.at(row, column).foreground = 0;
  return seen;
}

bool rowBlank(const Screen& screen, int row) {
  return rowText(screen, row).find_first_not_of(' ') == std::string::npos;
}

namespace {

// Follows the cursor through a page's steps as the console moves it.
struct Cursor {
  int row = 1;
  int column = 1;

  void print(std::string_view text, PrintedLine& line, std::string& into) {
    for (char c : text) {
      if (column > screenColumns) {
        column = 1;
        ++row;
      }
      if (into.empty() && line.firstRow == 0) {
        line.firstRow = row;
        line.firstColumn = column;
      }
      line.lastRow = row;
      line.lastColumn = column;
      into += c;
      ++column;
    }
  }
};

}  // namespace

std::vector<PrintedLine> printedLines(const ViewerContent& content, int page) {
  std::vector<PrintedLine> lines;
  Cursor cursor;
  PrintedLine line;
  for (const DisplayStep& step : content.pages[static_cast<std::size_t>(page - 1)].displaySteps) {
    switch (step.kind) {
      case StepKind::SetColour:
        break;
      case StepKind::MoveToRow:
        cursor.row = step.row;
        break;
      case StepKind::MoveTo:
        cursor.row = step.row;
        cursor.column = step.column;
        break;
      case StepKind::PrintInline:
        cursor.print(step.text, line, line.text);
        break;
      case StepKind::PrintNumber:
        cursor.print(FormattedNumber(step.number).view(), line, line.text);
        break;
      case StepKind::PrintLine:
        cursor.print(step.text, line, line.text);
        if (line.firstRow == 0) {
          line.firstRow = line.lastRow = cursor.row;
          line.firstColumn = cursor.column;
          line.lastColumn = cursor.column - 1;
        }
        lines.push_back(line);
        line = {};
        cursor.column = 1;
        ++cursor.row;
        break;
      case StepKind::Overprint:
        cursor.row = step.row + 1;
        cursor.column = 1;
        break;
    }
  }
  return lines;
}

std::vector<DisplayStep> overprints(const ViewerContent& content, int page) {
  std::vector<DisplayStep> found;
  for (const DisplayStep& step : content.pages[static_cast<std::size_t>(page - 1)].displaySteps)
    if (step.kind == StepKind::Overprint) found.push_back(step);
  return found;
}

}  // namespace vardek::testing
