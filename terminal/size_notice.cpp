#include "terminal/size_notice.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vardek::terminal {

namespace {

// A blank in the colour around the screen looks the same as no cell at all.
bool showsSomething(const Cell& cell) { return !cell.blank() || cell.background != screenBackground; }

}  // namespace

bool showsAllOf(const Screen& screen, int rows, int columns) {
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      if ((row > rows || column > columns) && showsSomething(screen.at(row, column))) return false;
  return true;
}

SizeNotice::SizeNotice(int columns, int rows) {
  const int written = std::snprintf(chars_.data(), chars_.size(), "%dx%d needed, terminal is %dx%d", screenColumns,
                                    screenRows, columns, rows);
  const std::size_t sizes = std::min(static_cast<std::size_t>(std::max(written, 0)), chars_.size() - 1);
  const std::size_t room = static_cast<std::size_t>(std::max(columns, 0));
  // Longest first: the first that fits is taken.
  constexpr std::string_view more[] = {": enlarge it to see the whole screen", ": enlarge it", ""};
  for (std::string_view words : more) {
    if (sizes + words.size() <= room && sizes + words.size() < chars_.size()) {
      std::memcpy(chars_.data() + sizes, words.data(), words.size());
      size_ = sizes + words.size();
      return;
    }
  }
  // Too narrow to say what the terminal has: only what is needed, cut to
  // what fits.
  size_ = std::min(std::string_view(chars_.data(), sizes).find(','), room);
}

}  // namespace vardek::terminal
