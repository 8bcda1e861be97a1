#include "programs/run_in_terminal.hpp"

#include <cstdio>
#include <string>

#include "console/console.hpp"
#include "console/terminal_backend.hpp"
#include "engine/run_viewer.hpp"

namespace vardek {

int runInTerminal(const ViewerContent& content) {
  std::string problem;
  auto backend = terminal::openTerminal(problem);
  if (!backend) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(content.programName.size()), content.programName.data(),
                 problem.c_str());
    return 1;
  }
  Console console(*backend);
  runViewer(console, content);
}

}  // namespace vardek
