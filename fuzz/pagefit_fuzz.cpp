// The bytes of a content file through pagefit as the build runs it: read,
// checked and, where nothing is refused, written out and run through the
// engine. Whatever the bytes, pagefit refuses with a line of the file or
// makes a content the engine can show.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/pagefit/check.hpp"
#include "content/pagefit/emit.hpp"
#include "content/pagefit/parse.hpp"
#include "engine/run_viewer.hpp"

namespace {

[[noreturn]] void fault(const char* what, int line) {
  std::fprintf(stderr, "pagefit fuzz: %s (line %d)\n", what, line);
  std::abort();
}

// Every page through the chain of D, then each section from the menu: an
// accepted content must not lead the engine outside its pages.
void showEveryPage(const vardek::ViewerContent& content) {
  std::vector<vardek::Key> keys;
  for (const vardek::MenuEntry& entry : content.menuEntries) {
    keys.emplace_back(std::string_view(&entry.keyLetter, 1));
    for (std::size_t i = 0; i < content.pages.size(); ++i) keys.emplace_back("d");
    keys.emplace_back("r");
  }
  vardek::ScriptBackend backend(std::move(keys), false);
  vardek::Console console(backend);
  vardek::runViewer(console, content);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  std::vector<pagefit::Problem> problems;
  const auto parsed = pagefit::parseContent(source, problems);
  pagefit::checkPages(*parsed, problems);
  const int lines = static_cast<int>(std::count(source.begin(), source.end(), '\n')) + 1;
  for (const pagefit::Problem& problem : problems) {
    if (problem.sourceLine < 1 || problem.sourceLine > lines)
      fault("a refusal names no line of the file", problem.sourceLine);
    if (problem.message.empty()) fault("a refusal gives no reason", problem.sourceLine);
  }
  if (!problems.empty()) return 0;
  const std::string made = pagefit::emitContent(parsed->content, "fuzzed", "fuzzed.content");
  if (made.empty()) fault("nothing written", 0);
  showEveryPage(parsed->content);
  return 0;
}
