#include "programs/run_in_terminal.hpp"

#include <cstdio>
#include <string>

#include "console/console.hpp"
#include "engine/run_viewer.hpp"
#include "programs/command_line.hpp"
#include "programs/start_program.hpp"
#include "terminal/backend.hpp"

namespace vardek {

namespace {

void say(std::string_view program, const std::string& what) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), what.c_str());
}

// Carries out the hand-over the viewer asked for: the next program gets the
// terminal as a shell would hand it over, with the viewer's last screen on
// it.
int handOverTo(terminal::Terminal& terminal, std::string_view self, std::string_view program) {
  terminal.handOverScreen();
  const StartFailure failure = startProgram(program);
  say(self, "cannot start " + std::string(program) + ": " + failure.reason);
  return failure.status;
}

}  // namespace

int runInTerminal(const ViewerContent& content, int startPage) {
  std::string problem;
  auto terminal = terminal::Terminal::open(problem);
  if (!terminal) {
    say(content.programName, problem);
    return 1;
  }
  Console console(*terminal);
  const ViewerEnd end = runViewer(console, content, startPage);
  if (end.kind == ViewerEnd::Kind::HandOver) return handOverTo(*terminal, content.programName, end.program);
  terminal->leave();
  if (!terminal->inputProblem().empty()) say(content.programName, terminal->inputProblem());
  return 1;
}

int runViewerProgram(int argc, char** argv, const ViewerContent& content) {
  const ViewerRequest request = viewerRequest(argc, argv, content);
  if (request.status) return *request.status;
  return runInTerminal(content, request.page);
}

}  // namespace vardek
