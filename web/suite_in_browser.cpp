#include "web/suite_in_browser.hpp"

#include "console/console.hpp"
#include "content/contents.hpp"
#include "engine/hand_over.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "web/suite_ended.hpp"

namespace vardek::web {

namespace {

// The program to start next: a viewer, from its program start (page 0) or
// on a page found with MENU's find, or MENU where there is no viewer.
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
      const ViewerEnd end = runViewer(console, *next.viewer, next.page);
      if (end.kind == ViewerEnd::Kind::InputEnded) return;
      next = startNamed(end.program);
      continue;
    }
    started(masterProgram);
    const SuiteChoice choice = showSuiteMenu(console, content::all(), {});
    switch (choice.kind) {
      case SuiteChoice::Kind::Viewer:
        // A page found with MENU's find starts its viewer on it, a letter
        // at its start.
        next = {choice.viewer, choice.page};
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
