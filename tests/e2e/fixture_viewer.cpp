// A viewer on the test contents, for running on a real terminal: no
// argument gives the main fixture (screen cleared before the hand-over),
// "late" the one that leaves its last screen standing.
#include <string_view>

#include "programs/run_in_terminal.hpp"
#include "tests/support/fixtures.hpp"

int main(int argc, char** argv) {
  bool late = argc > 1 && std::string_view(argv[1]) == "late";
  return vardek::runInTerminal(late ? vardek::testing::lateLettersContent() : vardek::testing::fixtureContent());
}
