// Proves that a viewer, and MENU's screen, allocate nothing while they run:
// the global operator new is counted around scripted sessions.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "tests/support/fixtures.hpp"

namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free themselves; the compiler cannot see
// that through the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vardek {
namespace {

// Menu, every page forward and back, a few keys the screens do not take,
// the end screen, a rerun, and the hand-over.
std::vector<Key> tour(const ViewerContent& content) {
  std::vector<Key> keys;
  const std::string first(1, content.menuEntries.front().keyLetter);
  keys.emplace_back(std::string_view("\0;", 2));
  keys.emplace_back(first);
  for (std::size_t i = 0; i < content.pages.size(); ++i) {
    keys.emplace_back("x");
    keys.emplace_back("d");
  }
  keys.emplace_back("Z");
  keys.emplace_back("r");
  keys.emplace_back(first);
  for (std::size_t i = 0; i < content.pages.size(); ++i) keys.emplace_back("D");
  keys.emplace_back("q");
  return keys;
}

long allocationsDuring(const ViewerContent& content) {
  ScriptBackend backend(tour(content), false);
  Console console(backend);
  const long before = allocations.load();
  const ViewerEnd end = runViewer(console, content);
  const long during = allocations.load() - before;
  return end.kind == ViewerEnd::Kind::HandOver ? during : -1;
}

TEST(Allocation, FixtureSessionAllocatesNothing) { EXPECT_EQ(allocationsDuring(testing::fixtureContent()), 0); }

TEST(Allocation, EveryProgramRunsWithoutAllocating) {
  for (const ViewerContent* content : content::all()) {
    SCOPED_TRACE(std::string(content->programName));
    EXPECT_EQ(allocationsDuring(*content), 0);
  }
}

TEST(Allocation, SuiteMenuChoosesWithoutAllocating) {
  const auto viewers = content::all();
  ScriptBackend backend({Key("x"), Key(std::string_view("\0;", 2)), Key("b")}, false);
  Console console(backend);
  const long before = allocations.load();
  // A notice from a failed start, a refused key, a function key, a letter.
  const SuiteChoice choice = showSuiteMenu(console, viewers, "VARDEKA: cannot start: not found on PATH");
  const long during = allocations.load() - before;
  ASSERT_EQ(choice.kind, SuiteChoice::Kind::Viewer);
  EXPECT_EQ(during, 0);
}

TEST(Allocation, TypingAPhraseIntoMenusFindAllocatesNothing) {
  const auto viewers = content::all();
  // Typed, a refused key, deleted, Escape, and a letter on the menu again.
  ScriptBackend backend({Key("/"), Key("a"), Key(" "), Key("\t"), Key("b"), Key("\b"), Key("\x1b"), Key("b")}, false);
  Console console(backend);
  const long before = allocations.load();
  const SuiteChoice choice = showSuiteMenu(console, viewers, {});
  const long during = allocations.load() - before;
  ASSERT_EQ(choice.kind, SuiteChoice::Kind::Viewer);
  EXPECT_EQ(during, 0);
}

TEST(Allocation, AViewerStartedOnAPageAllocatesNothing) {
  for (const ViewerContent* content : content::all()) {
    // The first page opens a section from the menu; the last continues one
    // or opens one.
    for (const int page : {1, static_cast<int>(content->pages.size())}) {
      SCOPED_TRACE(std::string(content->programName) + " page " + std::to_string(page));
      // D, U, a refused key and Q: from the first page to the menu and the
      // hand-over, from the last to the end screen and the hand-over.
      ScriptBackend backend({Key("d"), Key("u"), Key("x"), Key("q"), Key("q")}, false);
      Console console(backend);
      const long before = allocations.load();
      const ViewerEnd end = runViewer(console, *content, page);
      EXPECT_EQ(allocations.load() - before, 0);
      EXPECT_EQ(end.kind, ViewerEnd::Kind::HandOver);
    }
  }
}

}  // namespace
}  // namespace vardek
