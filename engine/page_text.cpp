#include "engine/page_text.hpp"

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/layout.hpp"
#include "engine/draw_steps.hpp"

namespace vardek {

Screen pageCells(const ViewerContent& content, int page) {
  ScriptBackend quiet({}, false);
  Console console(quiet);
  console.clearScreen();
  drawSteps(console, content.pages[static_cast<std::size_t>(page - 1)].displaySteps);
  return console.screen();
}

std::vector<std::string> pageRows(const ViewerContent& content, int page) {
  const Screen cells = pageCells(content, page);
  std::vector<std::string> rows;
  for (int row = 1; row <= layout::lastTextRow; ++row) {
    std::string text;
    for (int column = 1; column <= screenColumns; ++column) text += static_cast<char>(cells.at(row, column).character);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(std::move(text));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace vardek
