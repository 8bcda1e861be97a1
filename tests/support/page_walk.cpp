#include "tests/support/page_walk.hpp"

#include "content/layout.hpp"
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

std::vector<std::string> wholeChain(const ViewerContent& content) {
  std::vector<std::string> keys{std::string(1, content.menuEntries.front().keyLetter)};
  for (std::size_t page = 1; page <= content.pages.size(); ++page) keys.emplace_back("D");
  return keys;
}

std::vector<std::string> with(std::vector<std::string> keys, std::initializer_list<std::string> more) {
  keys.insert(keys.end(), more);
  return keys;
}

Screen screenAfter(const ViewerContent& content, const std::vector<std::string>& keys) {
  return run(content, keys).screen;
}

Screen menuScreen(const ViewerContent& content) { return screenAfter(content, {}); }

Screen pageScreen(const ViewerContent& content, int page) { return screenAfter(content, keysToPage(content, page)); }

Screen endScreen(const ViewerContent& content) { return screenAfter(content, keysToEnd(content)); }

bool showsPage(const ViewerContent& content, const Screen& screen, int page) {
  const layout::Footer& footer = layout::footerOf(content.pages[static_cast<std::size_t>(page - 1)].footer);
  for (const PrintedLine& line : printedLines(content, page)) {
    for (const Placed& cell : line.cells) {
      const bool underFooter =
          cell.row == layout::footerRow && cell.column >= footer.open && cell.column <= footer.close;
      if (underFooter && cell.character == ' ') continue;  // the footer covers it
      if (text(screen, cell.row, cell.column, 1) != std::string(1, cell.character)) return false;
    }
  }
  const int width = footer.close - footer.open + 1;
  return text(screen, layout::footerRow, footer.open, width) == std::string("[").append(footer.text).append("]");
}

bool blankScreen(const Screen& screen) {
  for (int row = 1; row <= screenRows; ++row)
    if (!rowBlank(screen, row)) return false;
  return true;
}

int leadingBlanks(std::string_view row) {
  const std::size_t at = row.find_first_not_of(' ');
  return static_cast<int>(at == std::string_view::npos ? row.size() : at);
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

std::string placed(std::string row, int column, std::string_view piece) {
  row.resize(screenColumns, ' ');
  row.replace(static_cast<std::size_t>(column - 1), piece.size(), piece);
  return row;
}

std::string keysTrace(const std::vector<std::string>& keys) {
  std::string trace;
  for (const std::string& key : keys) trace += (key[0] == '\0' ? "<scan>" : key) + " ";
  return trace;
}

}  // namespace vardek::testing
