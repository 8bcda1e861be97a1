#include "engine/find.hpp"

#include <algorithm>

#include "content/layout.hpp"
#include "engine/page_text.hpp"
#include "engine/section.hpp"

namespace vardek {

namespace {

// Stands in the joined text for a hyphen that ends a row after a letter:
// the phrase may give it or leave it out.
constexpr char softHyphen = '\x01';
constexpr char sign = sectionSign[0];

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a blank between these two characters may be there or not: after
// a section sign ("§97.3", "§ 97.3"), and before a paragraph's parenthesis
// after a number or another paragraph ("97.9 (b)", "(b)(1)").
bool blankOptional(char before, char after) {
  return before == sign || (after == '(' && (isDigit(before) || before == ')'));
}

// A page's text as it is read, in its own case and in lower case, built
// in place: a page has at most 22 rows of 80 characters and a blank
// between rows.
class ReadingText {
 public:
  explicit ReadingText(const Screen& cells) {
    bool gap = false;    // an empty row since the last text
    bool range = false;  // the last row ended in a hyphen after a digit
    for (int row = 1; row <= layout::lastTextRow; ++row) {
      int first = 1;
      int last = screenColumns;
      while (first <= last && cells.at(row, first).blank()) ++first;
      while (last >= first && cells.at(row, last).blank()) --last;
      if (first > last) {
        gap = true;
        continue;
      }
      if (size_ > 0) {
        const bool soft = text_[size_ - 1] == softHyphen;
        // Before an empty row a hyphen is the text's own (shown() makes it
        // one in the text shown).
        if (soft && gap) lower_[size_ - 1] = '-';
        if (gap || !(soft || range)) put(' ');
      }
      for (int column = first; column <= last; ++column) {
        const Cell& cell = cells.at(row, column);
        const char c = cell.blank() ? ' ' : static_cast<char>(cell.character);
        if (c != ' ' || text_[size_ - 1] != ' ') put(c);
      }
      range = false;
      if (size_ >= 2 && text_[size_ - 1] == '-') {
        if (isLetter(text_[size_ - 2])) text_[size_ - 1] = lower_[size_ - 1] = softHyphen;
        range = isDigit(text_[size_ - 2]);
      }
      gap = false;
    }
  }

  [[nodiscard]] std::string_view lowered() const { return {lower_, size_}; }
  // The text to show, its soft hyphens as hyphens.
  [[nodiscard]] std::string shown() const {
    std::string text(text_, size_);
    std::replace(text.begin(), text.end(), softHyphen, '-');
    return text;
  }

 private:
  void put(char c) {
    text_[size_] = c;
    lower_[size_++] = lower(c);
  }
  static constexpr std::size_t capacity = layout::lastTextRow * (screenColumns + 1);
  char text_[capacity];
  char lower_[capacity];
  std::size_t size_ = 0;
};

struct Match {
  std::size_t at;
  std::size_t end;
};

// Whether the text at `at` goes on with the number that ends there or
// started before it: a digit, or a point and a digit ("97.301" holds no
// "97.3" and no "301").
bool numberGoesOn(std::string_view text, std::size_t at) {
  return at < text.size() && (isDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && isDigit(text[at + 1])));
}
bool numberCameBefore(std::string_view text, std::size_t at) {
  return at > 0 && (isDigit(text[at - 1]) || (text[at - 1] == '.' && at > 1 && isDigit(text[at - 2])));
}

// Where `key` first matches `text` (both in lower case), numbers whole.
std::optional<Match> firstMatch(std::string_view text, std::string_view key) {
  for (std::size_t start = text.find(key.front()); start != std::string_view::npos;
       start = text.find(key.front(), start + 1)) {
    std::size_t k = start;
    std::size_t j = 0;
    while (j < key.size() && k < text.size()) {
      if (text[k] == softHyphen) {
        if (key[j] == '-') ++j;
        ++k;
      } else if (text[k] == key[j]) {
        ++j;
        ++k;
      } else if (text[k] == ' ' && blankOptional(key[j - 1], key[j])) {
        ++k;
      } else {
        break;
      }
    }
    if (j < key.size()) continue;
    if (isDigit(key.front()) && numberCameBefore(text, start)) continue;
    if (isDigit(key.back()) && numberGoesOn(text, k)) continue;
    return Match{start, k};
  }
  return std::nullopt;
}

// The number in a search key that names a section, and where it starts.
struct Named {
  std::string_view number;
  std::size_t at;
};

std::optional<Named> sectionNamed(std::string_view key) {
  std::size_t i = 0;
  while (i < key.size() && key[i] == sign) ++i;
  const std::size_t start = i;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < key.size() && isDigit(key[i])) ++i;
    return i > from;
  };
  if (!digits() || i == key.size() || key[i++] != '.' || !digits()) return std::nullopt;
  const std::string_view number = key.substr(start, i - start);
  while (i < key.size()) {
    if (key[i++] != '(') return std::nullopt;
    const std::size_t from = i;
    while (i < key.size() && (isDigit(key[i]) || isLetter(key[i]))) ++i;
    if (i == from || i == key.size() || key[i++] != ')') return std::nullopt;
  }
  return Named{number, start};
}

// The section whose title the search key is, with its number or without,
// as the menu lists it; null when none.
const MenuEntry* sectionTitled(const ViewerContent& viewer, std::string_view key) {
  for (const MenuEntry& entry : viewer.menuEntries) {
    const std::string name = searchKey(sectionName(entry));
    const std::string_view number = sectionNumber(entry);
    const std::string_view title = std::string_view(name).substr(std::min(name.size(), number.size() + 1));
    if (key == name || key == title) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string searchKey(std::string_view phrase) {
  std::string key;
  bool blank = false;  // blanks since the last character kept
  for (const char c : phrase) {
    if (isBlank(c)) {
      blank = !key.empty();
      continue;
    }
    const char next = lower(c);
    if (blank && !blankOptional(key.back(), next)) key += ' ';
    blank = false;
    key += next;
  }
  return key;
}

std::optional<std::string> sectionPhrase(std::string_view phrase) {
  const std::optional<Named> named = sectionNamed(searchKey(phrase));
  if (!named) return std::nullopt;
  return std::string(named->number);
}

std::vector<FoundPage> findPages(std::span<const ViewerContent* const> viewers, std::string_view phrase) {
  const std::string key = searchKey(phrase);
  std::vector<FoundPage> found;
  if (key.empty()) return found;
  // A section's number is cited with a sign or without one ("Section
  // 97.107").
  const std::optional<Named> named = sectionNamed(key);
  const std::string_view cited = named ? std::string_view(key).substr(named->at) : std::string_view(key);
  std::vector<FoundPage> citing;
  for (const ViewerContent* viewer : viewers) {
    const MenuEntry* ownSection = named ? sectionNumbered(*viewer, named->number) : sectionTitled(*viewer, key);
    for (int page = 1; page <= static_cast<int>(viewer->pages.size()); ++page) {
      const MenuEntry& section = sectionOf(*viewer, page);
      const bool own = &section == ownSection;
      const ReadingText text(pageCells(*viewer, page));
      const std::optional<Match> match = firstMatch(text.lowered(), cited);
      if (!match && !own) continue;
      FoundPage hit{viewer, page, &section, text.shown(), 0, 0, own};
      if (match) {
        hit.at = match->at;
        hit.length = match->end - match->at;
      }
      (own ? found : citing).push_back(std::move(hit));
    }
  }
  found.insert(found.end(), std::make_move_iterator(citing.begin()), std::make_move_iterator(citing.end()));
  return found;
}

std::string wordsAround(const FoundPage& found, std::size_t width) {
  const std::string_view text = found.text;
  constexpr std::string_view more = "...";
  const std::size_t room = width > 2 * more.size() ? width - 2 * more.size() : 1;
  std::size_t begin = found.at;
  std::size_t end = found.at + found.length;
  if (found.length >= room) {
    // A match longer than the room: its start, cut at a word where it can.
    end = found.at + room;
    const std::size_t blank = text.rfind(' ', end);
    if (blank != std::string_view::npos && blank > found.at) end = blank;
  } else {
    // The words the match is in, whole where they fit.
    std::size_t first = begin;
    while (first > 0 && text[first - 1] != ' ') --first;
    std::size_t last = end;
    while (last < text.size() && text[last] != ' ') ++last;
    if (last - first <= room) {
      begin = first;
      end = last;
    }
    // Then a word at a time, with its blank, on the side that has less so
    // far, while one fits.
    for (;;) {
      std::size_t left = 0;  // what the word before would add
      if (begin > 0 && text[begin - 1] == ' ') {
        const std::size_t blank = begin >= 2 ? text.rfind(' ', begin - 2) : std::string_view::npos;
        left = begin - (blank == std::string_view::npos ? 0 : blank + 1);
      }
      std::size_t right = 0;  // what the word after would add
      if (end < text.size() && text[end] == ' ') right = std::min(text.find(' ', end + 1), text.size()) - end;
      const bool leftFits = left > 0 && end - begin + left <= room;
      const bool rightFits = right > 0 && end - begin + right <= room;
      if (!leftFits && !rightFits) break;
      if (leftFits && (!rightFits || found.at - begin <= end - found.at - found.length))
        begin -= left;
      else
        end += right;
    }
  }
  std::string words;
  if (begin > 0) words += more;
  words += text.substr(begin, end - begin);
  if (end < text.size()) words += more;
  return words;
}

}  // namespace vardek
