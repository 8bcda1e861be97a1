#include "engine/reading_text.hpp"

namespace vardek {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A cell as read: a blank, or the line of a frame, is a blank.
char readAs(const Cell& cell) {
  return cell.blank() || framesLine(cell.character) ? ' ' : static_cast<char>(cell.character);
}

}  // namespace

ReadingText::ReadingText(const Screen& cells, int firstRow, int lastRow) {
  bool gap = false;      // an empty row since the last text
  bool softEnd = false;  // the text so far ends in a soft hyphen
  bool range = false;    // the last row ended in a hyphen after a digit
  for (int row = firstRow; row <= lastRow; ++row) {
    int first = 1;
    int last = screenColumns;
    while (first <= last && readAs(cells.at(row, first)) == ' ') ++first;
    while (last >= first && readAs(cells.at(row, last)) == ' ') --last;
    if (first > last) {
      gap = true;
      continue;
    }
    if (size_ > 0) {
      // An empty row ends the word: the hyphen before it is the text's own.
      if (gap) {
        if (softEnd) lower_[size_ - 1] = '-';
        softEnd = range = false;
      }
      // A range's hyphen ("144-" and "146") joins the next row as a word's
      // does, and stays.
      if (!softEnd && !range) put(' ');
    }
    for (int column = first; column <= last; ++column) {
      const char c = readAs(cells.at(row, column));
      if (c != ' ' || text_[size_ - 1] != ' ') put(c);
    }
    softEnd = size_ >= 2 && text_[size_ - 1] == '-' && isLetter(text_[size_ - 2]);
    if (softEnd) lower_[size_ - 1] = softHyphen;
    range = size_ >= 2 && text_[size_ - 1] == '-' && isDigit(text_[size_ - 2]);
    gap = false;
  }
  if (softEnd) lower_[size_ - 1] = '-';
}

void ReadingText::put(char c) {
  text_[size_] = c;
  lower_[size_++] = lower(c);
}

}  // namespace vardek
