#include "tests/support/viewer_run.hpp"

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "engine/run_viewer.hpp"
#include "engine/step_trace.hpp"

namespace vardek::testing {

std::vector<Key> keysOf(const std::vector<std::string>& keys) {
  std::vector<Key> script;
  script.reserve(keys.size());
  for (const std::string& key : keys) script.emplace_back(key);
  return script;
}

Outcome run(const ViewerContent& content, const std::vector<std::string>& keys) {
  ScriptBackend backend(keysOf(keys));
  Console console(backend);
  Outcome outcome;
  const ViewerEnd end = runViewer(console, content);
  if (end.kind == ViewerEnd::Kind::HandOver) {
    outcome.handedOver = true;
    outcome.program = end.program;
  }
  outcome.screen = backend.shown();
  outcome.screens = backend.screensAtKeys();
  outcome.beeps = backend.beeps();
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
      if (seen.at(row, column).blank()) seen.at(row, column).foreground = 0;
  return seen;
}

bool rowBlank(const Screen& screen, int row) {
  return rowText(screen, row).find_first_not_of(' ') == std::string::npos;
}

namespace {

// Gathers the lines of a page from where the console put their characters.
class LineGatherer final : public StepTracer {
 public:
  explicit LineGatherer(std::span<const DisplayStep> steps) : steps_(steps) {}

  void landed(std::size_t step, int row, int column, char character) override {
    if (steps_[step].kind == StepKind::Overprint) return;
    if (line_.cells.empty()) {
      line_.firstRow = row;
      line_.firstColumn = column;
    }
    line_.lastRow = row;
    line_.lastColumn = column;
    line_.text += character;
    line_.cells.push_back({row, column, character});
  }

  void drawn(std::size_t step, const Console& console) override {
    const StepKind kind = steps_[step].kind;
    if (kind == StepKind::Overprint) return;
    if (kind != StepKind::PrintLine) {
      before_ = {console.row(), console.printColumn()};
      return;
    }
    if (line_.cells.empty()) {  // an empty line: it stands where the cursor stood
      line_.firstRow = line_.lastRow = before_.row;
      line_.firstColumn = before_.column;
      line_.lastColumn = before_.column - 1;
    }
    line_.lastStep = step;
    lines.push_back(std::move(line_));
    line_ = {};
    before_ = {console.row(), console.printColumn()};
  }

  std::vector<PrintedLine> lines;

 private:
  struct Spot {
    int row = 1;
    int column = 1;
  };
  std::span<const DisplayStep> steps_;
  PrintedLine line_;
  Spot before_;
};

}  // namespace

std::vector<PrintedLine> printedLines(const ViewerContent& content, int page) {
  const std::span<const DisplayStep> steps = content.pages[static_cast<std::size_t>(page - 1)].displaySteps;
  LineGatherer gatherer(steps);
  traceSteps(steps, gatherer);
  return std::move(gatherer.lines);
}

std::vector<DisplayStep> overprints(const ViewerContent& content, int page) {
  std::vector<DisplayStep> found;
  for (const DisplayStep& step : content.pages[static_cast<std::size_t>(page - 1)].displaySteps)
    if (step.kind == StepKind::Overprint) found.push_back(step);
  return found;
}

}  // namespace vardek::testing
