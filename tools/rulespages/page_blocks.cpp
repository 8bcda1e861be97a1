#include "tools/rulespages/page_blocks.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "content/colours.hpp"
#include "engine/find.hpp"
#include "engine/page_text.hpp"
#include "engine/step_trace.hpp"

namespace vardek::rules {

namespace {

// The rows from `first` to `last` of a page.
struct Rows {
  int first = 0;
  int last = 0;
  [[nodiscard]] bool oneRow() const { return first == last; }
};

// The rows of each line of a page: what its steps print up to and with a
// PrintLine (a body line, a heading, a table row), in the order drawn. An
// overprint only colours text already there.
class LineRows final : public StepTracer {
 public:
  explicit LineRows(std::span<const DisplayStep> steps) : steps_(steps) {}

  void landed(std::size_t step, int row, int /*column*/, char character) override {
    if (steps_[step].kind == StepKind::Overprint || character == ' ') return;
    if (open_.first == 0 || row < open_.first) open_.first = row;
    open_.last = std::max(open_.last, row);
  }
  void drawn(std::size_t step, const Console& /*console*/) override {
    if (steps_[step].kind != StepKind::PrintLine) return;
    if (open_.first != 0) lines.push_back(open_);
    open_ = {};
  }

  std::vector<Rows> lines;

 private:
  std::span<const DisplayStep> steps_;
  Rows open_;
};

// The lines top to bottom, those that share a row taken as one.
std::vector<Rows> linesOf(std::span<const DisplayStep> steps) {
  LineRows traced(steps);
  traceSteps(steps, traced);
  std::vector<Rows> lines = std::move(traced.lines);
  std::sort(lines.begin(), lines.end(), [](Rows a, Rows b) { return a.first < b.first; });
  std::vector<Rows> merged;
  for (const Rows line : lines) {
    if (!merged.empty() && line.first <= merged.back().last)
      merged.back().last = std::max(merged.back().last, line.last);
    else
      merged.push_back(line);
  }
  return merged;
}

// A row's text without the blanks around it, and the blanks before it.
struct RowText {
  int indent = 0;
  std::string text;
};

RowText rowText(const Screen& cells, int row) {
  int first = 1;
  int last = screenColumns;
  while (first <= last && cells.at(row, first).blank()) ++first;
  while (last >= first && cells.at(row, last).blank()) --last;
  RowText shown{first - 1, {}};
  for (int column = first; column <= last; ++column) {
    const Cell& cell = cells.at(row, column);
    shown.text += cell.blank() ? ' ' : static_cast<char>(cell.character);
  }
  return shown;
}

// A row of a table: columns apart by blanks or a leader of dots, or a rule.
bool tabular(std::string_view text) {
  const bool rule = text.size() >= 10 && text.find_first_not_of('-') == std::string_view::npos;
  return rule || text.find("  ") != std::string_view::npos || text.find("....") != std::string_view::npos;
}

bool headingColoured(const Screen& cells, int row) {
  bool any = false;
  for (int column = 1; column <= screenColumns; ++column) {
    const Cell& cell = cells.at(row, column);
    if (cell.blank()) continue;
    if (cell.foreground != colour::red) return false;
    any = true;
  }
  return any;
}

// "(B)", "(12)", "(iii)" or "[TERM]": a line that opens a paragraph of its own.
bool labelled(std::string_view text) {
  if (text.starts_with('[')) return true;
  if (!text.starts_with('(')) return false;
  const std::size_t close = text.find(')');
  if (close == std::string_view::npos || close < 2 || close > 5) return false;
  return std::all_of(text.begin() + 1, text.begin() + static_cast<std::ptrdiff_t>(close),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// A block while the page is read: its kind and rows.
struct Part {
  BlockKind kind{};
  Rows rows;
  int hangingIndent = -1;  // of a paragraph, where a row of it has shown it
};

// Whether `line` goes on with the paragraph `above`: right below it, with
// no label, and at its hanging indent or with a word in lower case.
bool continues(const Part& above, Rows line, const Screen& cells) {
  if (above.kind != BlockKind::Paragraph || line.first != above.rows.last + 1) return false;
  const RowText first = rowText(cells, line.first);
  if (labelled(first.text)) return false;
  const bool lowerCase = first.text.front() >= 'a' && first.text.front() <= 'z';
  return first.indent == above.hangingIndent || lowerCase;
}

std::vector<Part> partsOf(std::span<const Rows> lines, const Screen& cells) {
  std::vector<Part> parts;
  for (std::size_t i = 0; i < lines.size();) {
    const Rows line = lines[i];
    const bool tableRow = line.oneRow() && tabular(rowText(cells, line.first).text);
    if (!tableRow && !parts.empty() && continues(parts.back(), line, cells)) {
      parts.back().rows.last = line.last;
      parts.back().hangingIndent = rowText(cells, line.first).indent;
      ++i;
      continue;
    }
    // A table is a run of one-row lines with no row between them, one of
    // them a row of columns; tables apart by empty rows only are one. A
    // labelled line opens it only where the row below stands further in
    // (the rest of the label's row is in the table's columns), and one after
    // its last row of columns opens the prose below it.
    std::size_t end = i;
    std::size_t lastColumns = lines.size();
    while (end < lines.size() && lines[end].oneRow() && (end == i || lines[end].first == lines[end - 1].last + 1)) {
      if (tabular(rowText(cells, lines[end].first).text)) lastColumns = end;
      ++end;
    }
    bool table = lastColumns < lines.size();
    if (table) {
      for (std::size_t k = lastColumns + 1; k < end; ++k)
        if (labelled(rowText(cells, lines[k].first).text)) end = k;
      const RowText first = rowText(cells, line.first);
      if (!tableRow && labelled(first.text) && rowText(cells, lines[i + 1].first).indent <= first.indent) table = false;
    }
    if (table) {
      const Rows rows{line.first, lines[end - 1].last};
      if (!parts.empty() && parts.back().kind == BlockKind::Preformatted)
        parts.back().rows.last = rows.last;
      else
        parts.push_back({BlockKind::Preformatted, rows});
      i = end;
      continue;
    }
    ++i;
    if (line.oneRow() && headingColoured(cells, line.first))
      parts.push_back({BlockKind::Heading, line});
    else
      parts.push_back({BlockKind::Paragraph, line, line.oneRow() ? -1 : rowText(cells, line.first + 1).indent});
  }
  return parts;
}

// Rows of a table as they stand, less the blanks before all of them.
std::string preformatted(const Screen& cells, Rows rows) {
  std::vector<RowText> shown;
  int indent = screenColumns;
  for (int row = rows.first; row <= rows.last; ++row) {
    shown.push_back(rowText(cells, row));
    if (!shown.back().text.empty()) indent = std::min(indent, shown.back().indent);
  }
  std::string text;
  for (const RowText& row : shown) {
    if (!row.text.empty()) text += std::string(static_cast<std::size_t>(row.indent - indent), ' ') + row.text;
    text += '\n';
  }
  return text;
}

// The rows as the find reads them, the other rows of the page left out.
std::string joined(const Screen& cells, Rows rows) {
  Screen only;
  only.fill(Cell{});
  for (int row = rows.first; row <= rows.last; ++row)
    for (int column = 1; column <= screenColumns; ++column) only.at(row, column) = cells.at(row, column);
  return readingText(only);
}

}  // namespace

std::vector<Block> pageBlocks(const ViewerContent& viewer, int page) {
  const Screen cells = pageCells(viewer, page);
  const std::vector<Rows> lines = linesOf(viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps);
  std::vector<Block> blocks;
  for (const Part& part : partsOf(lines, cells)) {
    const bool table = part.kind == BlockKind::Preformatted;
    blocks.push_back({part.kind, table ? preformatted(cells, part.rows) : joined(cells, part.rows)});
  }
  return blocks;
}

}  // namespace vardek::rules
