#include "engine/find.hpp"

#include <algorithm>

#include "content/layout.hpp"
#include "engine/page_text.hpp"
#include "engine/reading_text.hpp"
#include "engine/section.hpp"

namespace vardek {

namespace {

constexpr char softHyphen = ReadingText::softHyphen;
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

std::string readingText(const Screen& cells) { return std::string(ReadingText(cells).text()); }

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
  const std::string key = searchKey(phrase);  // the number is a view into it
  const std::optional<Named> named = sectionNamed(key);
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
      FoundPage hit{viewer, page, &section, std::string(text.text()), 0, 0, own};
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
