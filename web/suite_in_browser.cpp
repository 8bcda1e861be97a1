#include "web/suite_in_browser.hpp"

#include "console/console.hpp"
#include "content/contents.hpp"
#include "engine/hand_over.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "web/address.hpp"
#include "web/suite_ended.hpp"

namespace vardek::web {

namespace {

// The program to start next: a viewer, from its program start (page 0) or
// on a page (found with MENU's find, or named by the address), or MENU
// where there is no viewer.
struct Start {
  const ViewerContent* viewer = nullptr;
  int page = 0;
};

Start startAt(SuiteHost& host, std::string_view address) {
  const AddressedStart start = startAddressed(content::all(), address);
  host.notice(start.notice);
  return {start.viewer, start.page};
}

Start startNamed(std::string_view name) {
  for (const ViewerContent* viewer : content::all())
    if (viewer->programName == name) return {viewer, 0};
  return {};
}

// Runs the program `start` names on `console`: the program to start after
// it, or none when the input has ended.
std::optional<Start> runProgram(Console& console, SuiteHost& host, const Start& start) {
  if (start.viewer != nullptr) {
    host.programStarted(start.viewer->programName);
    const ViewerEnd end = runViewer(console, *start.viewer, start.page);
    if (end.kind == ViewerEnd::Kind::InputEnded) return std::nullopt;
    return startNamed(end.program);
  }
  host.programStarted(masterProgram);
  const SuiteChoice choice = showSuiteMenu(console, content::all(), {});
  switch (choice.kind) {
    case SuiteChoice::Kind::Viewer:
      // A page found with MENU's find starts its viewer on it, a letter
      // at its start.
      return Start{choice.viewer, choice.page};
    case SuiteChoice::Kind::Leave:
      host.programStarted({});
      if (!showSuiteEnded(console)) return std::nullopt;
      return Start{};
    case SuiteChoice::Kind::InputEnded:
      break;
  }
  return std::nullopt;
}

}  // namespace

void runSuite(Backend& backend, SuiteHost& host, std::string_view address) {
  Start next = startAt(host, address);
  for (;;) {
    // Every program starts on a console of its own, as a program started
    // by name finds the screen: nothing of the last one's cursor or colour
    // carries over.
    Console console(backend);
    if (const std::optional<Start> after = runProgram(console, host, next)) {
      next = *after;
      continue;
    }
    const std::optional<std::string> moved = host.movedTo();
    if (!moved) return;
    next = startAt(host, *moved);
  }
}

}  // namespace vardek::web
