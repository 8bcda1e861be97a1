#include "web/suite_in_page.hpp"

#include "console/console.hpp"
#include "content/contents.hpp"
#include "engine/hand_over.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "web/suite_ended.hpp"

namespace vardek::web {

namespace {

// The program to start next: a viewer, from its program start or at a page
// (a hit of MENU's find), or MENU where there is no viewer.
struct Start {
  const ViewerContent* viewer = nullptr;
  int page = 0;
};

constexpr bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

Start startNamed(std::string_view name) {
  for (const ViewerContent* viewer : content::all())
    if (sameName(viewer->programName, name)) return {viewer, 0};
  return {};
}

// Where MENU's choice starts its viewer: a hit of MENU's find names a page,
// a letter none.
Start startChosen(const SuiteChoice& choice) { return {choice.viewer, 0}; }

}  // namespace

void runSuite(Backend& backend, std::string_view first, ProgramStarted started) {
  Start next = startNamed(first);
  for (;;) {
    // Every program starts on a console of its own, as a program started
    // by name finds the screen: nothing of the last one's cursor or colour
    // carries over.
    Console console(backend);
    if (next.viewer != nullptr) {
      started(next.viewer->programName);
      const ViewerEnd end = runViewer(console, *next.viewer);
      if (end.kind == ViewerEnd::Kind::InputEnded) return;
      next = startNamed(end.program);
      continue;
    }
    started(masterProgram);
    const SuiteChoice choice = showSuiteMenu(console, content::all(), {});
    switch (choice.kind) {
      case SuiteChoice::Kind::Viewer:
        next = startChosen(choice);
        break;
      case SuiteChoice::Kind::Leave:
        started({});
        if (!showSuiteEnded(console)) return;
        next = {};
        break;
      case SuiteChoice::Kind::InputEnded:
        return;
    }
  }
}

}  // namespace vardek::web
