// MENU, the master program of the suite: a menu of the viewers this build
// holds; a letter starts that viewer in its place, Q leaves for the shell.
#include <cstdio>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "content/contents.hpp"
#include "engine/suite_menu.hpp"
#include "engine/viewer_end.hpp"
#include "programs/command_line.hpp"
#include "programs/start_program.hpp"
#include "terminal/backend.hpp"

namespace {

std::string notStarted(std::string_view viewer, const vardek::StartFailure& failure) {
  return std::string(viewer) + " cannot start: " + failure.reason;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name(vardek::masterProgram);
  const char* self = name.c_str();
  if (auto status = vardek::menuRequest(argc, argv, vardek::content::all())) return *status;
  std::string problem;
  auto terminal = vardek::terminal::Terminal::open(problem);
  if (!terminal) {
    std::fprintf(stderr, "%s: %s\n", self, problem.c_str());
    return 1;
  }
  vardek::Console console(*terminal);
  std::string notice;
  for (;;) {
    const vardek::SuiteChoice choice = vardek::showSuiteMenu(console, vardek::content::all(), notice);
    notice.clear();
    switch (choice.kind) {
      case vardek::SuiteChoice::Kind::Leave:
        terminal->leave();
        return 0;
      case vardek::SuiteChoice::Kind::InputEnded:
        terminal->leave();
        if (!terminal->inputProblem().empty()) std::fprintf(stderr, "%s: %s\n", self, terminal->inputProblem().c_str());
        return 1;
      case vardek::SuiteChoice::Kind::Viewer:
        break;
    }
    const std::string_view viewer = choice.viewer->programName;
    // Looked up first, so that a viewer that is not there costs no flicker.
    if (auto failure = vardek::cannotStart(viewer)) {
      notice = notStarted(viewer, *failure);
    } else {
      terminal->leave();
      // A page found: the viewer starts on it.
      std::vector<std::string> arguments;
      if (choice.page > 0) arguments = {"--page", std::to_string(choice.page)};
      const vardek::StartFailure failed = vardek::startProgram(viewer, arguments);
      terminal->resume();
      notice = notStarted(viewer, failed);
    }
    // The bell, and the menu with its notice drawn afresh on the whole
    // terminal (Backend::beep).
    console.beep();
  }
}
