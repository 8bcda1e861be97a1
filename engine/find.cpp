#include "engine/find.hpp"

#include <algorithm>
#include <optional>

#include "engine/page_text.hpp"
#include "engine/reading_text.hpp"
#include "engine/section.hpp"

namespace vardek {

namespace {

constexpr char softHyphen = ReadingText::softHyphen;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct Match {
  std::size_t at;
  std::size_t end;
};

// Where `key` first matches `text` (both in lower case).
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
      } else {
        break;
      }
    }
    if (j == key.size()) return Match{start, k};
  }
  return std::nullopt;
}

}  // namespace

std::string readingText(const Screen& cells) { return std::string(ReadingText(cells).text()); }

std::string searchKey(std::string_view phrase) {
  std::string key;
  for (const char c : phrase)
    if (!isBlank(c) || (!key.empty() && key.back() != ' ')) key += isBlank(c) ? ' ' : lower(c);
  if (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

std::vector<FoundPage> findPages(std::span<const ViewerContent* const> viewers, std::string_view phrase) {
  const std::string key = searchKey(phrase);
  std::vector<FoundPage> found;
  if (key.empty()) return found;
  for (const ViewerContent* viewer : viewers) {
    for (int page = 1; page <= static_cast<int>(viewer->pages.size()); ++page) {
      const ReadingText text(pageCells(*viewer, page));
      const std::optional<Match> match = firstMatch(text.lowered(), key);
      if (!match) continue;
      found.push_back(
          {viewer, page, &sectionOf(*viewer, page), std::string(text.text()), match->at, match->end - match->at});
    }
  }
  return found;
}

std::string wordsAround(const FoundPage& found, std::size_t width) {
  const std::string_view text = found.text;
  constexpr std::string_view more = "...";
  const std::size_t room = width > 2 * more.size() ? width - 2 * more.size() : 1;
  std::size_t begin = found.at;
  std::size_t end = std::min(text.size(), found.at + room);
  if (found.length < room) {
    // As much before the match as after it, and what one side lacks to the
    // other.
    const std::size_t spare = room - found.length;
    begin = found.at - std::min(found.at, spare / 2);
    end = std::min(text.size(), begin + room);
    begin = end - std::min(end, room);
    begin = std::min(begin, found.at);
  }
  // Whole words only.
  if (begin > 0 && text[begin - 1] != ' ') {
    const std::size_t blank = text.find(' ', begin);
    if (blank != std::string_view::npos && blank < found.at) begin = blank + 1;
  }
  if (end < text.size() && text[end] != ' ') {
    // The match whole where it fits, else at least its start.
    const std::size_t keep = found.length < room ? found.at + found.length : found.at + 1;
    const std::size_t blank = text.rfind(' ', end);
    if (blank != std::string_view::npos && blank >= keep) end = blank;
  }
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  std::string words;
  if (begin > 0) words += more;
  words += text.substr(begin, end - begin);
  if (end < text.size()) words += more;
  return words;
}

}  // namespace vardek
