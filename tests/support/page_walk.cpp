#include "tests/support/page_walk.hpp"

#include "tests/support/viewer_run.hpp"

namespace vardek::testing {

std::vector<std::string> keysToPage(const ViewerContent& content, int page) {
  const MenuEntry* section = &content.menuEntries.front();
  for (const MenuEntry& entry : content.menuEntries)
    if (entry.firstPage <= page) section = &entry;
  std::vector<std::string> keys{std::string(1, section->keyLetter)};
  for (int p = section->firstPage; p < page; ++p) keys.emplace_back("D");
  return keys;
}

std::vector<std::string> keysToEnd(const ViewerContent& content) {
  return with(keysToPage(content, static_cast<int>(content.pages.size())), {"D"});
}

std::vector<std::string> with(std::vector<std::string> keys, std::initializer_list<std::string> more) {
  keys.insert(keys.end(), more);
  return keys;
}

bool showsPage(const ViewerContent& content, const Screen& screen, int page) {
  for (const PrintedLine& line : printedLines(content, page)) {
    int row = line.firstRow;
    int column = line.firstColumn;
    for (char c : line.text) {
      if (column > screenColumns) {
        column = 1;
        ++row;
      }
      if (row == 22 && c == ' ') {  // under the footer
        ++column;
        continue;
      }
      if (text(screen, row, column++, 1) != std::string(1, c)) return false;
    }
  }
  return content.pages[static_cast<std::size_t>(page - 1)].footer == PageFooter::End
             ? text(screen, 22, 39, 5) == "[END]"
             : text(screen, 22, 36, 11) == "[CONTINUED]";
}

bool blankScreen(const Screen& screen) {
  for (int row = 1; row <= screenRows; ++row)
    if (!rowBlank(screen, row)) return false;
  return true;
}

}  // namespace vardek::testing
