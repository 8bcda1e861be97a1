// The pages show the rules of the early 1990s. Two guards over every content
// this build holds: no wording that only later editions of the rules use,
// and in VARDEKD's band tables no sharing letter that points at a paragraph
// of 97.303 about another band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "content/contents.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

// Words that entered the rules after 1992.
struct LaterTerm {
  std::string_view term;
  // With matchCase a term must stand in its own capitals, which keeps CLOVER from matching the
  // plain word "clover".
  bool matchCase;
  std::string_view since;
};

// A term matches whole words only, with a plural "s" allowed, so "license grant" does not find
// "license grantee" and the longer word needs an entry of its own.
constexpr LaterTerm laterTerms[] = {
    {"license grant", false, "the examination rules of 1993 and later"},
    {"Technician Plus", false, "the operator class of 1994"},
    {"vanity", false, "vanity call signs, 1995"},
    {"Form 610-V", false, "the vanity call sign form, 1995"},
    {"Form 605", false, "the licensing form of 1999"},
    {"Universal Licensing System", false, "the licensing system of 1999"},
    {"ULS", true, "the licensing system of 1999"},
    {"FCC Registration Number", false, "the registration number of 2001"},
    {"FRN", true, "the registration number of 2001"},
    {"license grantee", false, "the licensee of the later space station rules"},
    {"International Bureau", false, "the bureau of 1994 (in 1991 the Private Radio Bureau)"},
    {"violative communications", false, "the repeater rule of June 1994"},
    {"219-220 MHz", false, "the 1.25 m segment of the later 1990s"},
    {"PacTOR", false, "the digital techniques of 1995"},
    {"CLOVER", true, "the digital techniques of 1995"},
    {"District Director", false, "the field office head of the later rules (in 1991 the EIC)"},
    {"Regional Director", false, "the field office head of the later rules (in 1991 the EIC)"},
    {"automatic transmitter control", false, "the SS power rule of 1999"},
    {"grant of certification", false, "certification, which replaced type acceptance in the late 1990s"},
    {"certificated", false, "certification, which replaced type acceptance in the late 1990s"},
    {"ITU-T", true, "the renamed CCITT, in the RTTY code rule of 2006"},
    {"ITU-R", true, "the renamed CCIR, in the RTTY code rule of 2006"},
    {"FCC-granted", false, "the license grant wording of 1994 and later"},
    {"Class operator license: Element", false, "the class-by-class credit items of 97.505 as rewritten in 1994"},
    {"granted before February 14, 1991", false, "the Technician credit of 97.505 as rewritten in 1994"},
    {"Except as specified elsewhere", false, "the opening 97.305(a) took after 2004"},
    {"non-Federal", false, "the name the non-Government services took in the 2000s"},
    {"Federal radiolocation", false, "the name the Government radiolocation service took in the 2000s"},
    {"message forwarding system", false, "the message forwarding rules of 1993"},
    {"registered, painted", false, "97.15(d) after the antenna registration rules of 1996"},
    {"special event call sign", false, "97.119(d) of 1997"},
    {"country granting the license", false, "97.119 after the licensing rules of 1998"},
    {"notified the ITU", false, "97.111(a)(1) of 2006"},
    {"manned spacecraft", false, "97.113 of 2006 (in 1989: space shuttle)"},
    {"incidental to the purposes of the amateur service", false, "97.117 of 2006"},
    {"renewed after hearing", false, "97.115(b)(2) of 2006"},
    {"VE session manager", false, "97.509(a) of the later rules (in 1991 the VEC)"},
    {"Administering VE requirements", false, "the title 97.509 took in the examination rules of 1993"},
    {"Examinee conduct", false, "the title 97.511 took in the examination rules of 1993"},
    {"any authority other than the FCC", false, "the later 97.301 preamble (in 1989: another country or agency)"},
    {"sub-Region", false, "97.303(a) of 2010 (in 1989: Subregions)"},
    {"IARP", true, "the foreign-licence provisions of the late 1990s"},
    {"CEPT radio amateur license", false, "the foreign-licence provisions of the late 1990s"},
};

// A text made of pieces, each blank run shown as one blank, and where each
// piece starts: a term split over two rows or lines is still found.
class Stream {
 public:
  // The blank goes in before the position is taken, so a piece starts at its first character and
  // no word runs on from the piece before. Starts are recorded in growing order, which the search
  // in pieceAt needs.
  void startPiece(std::string name) {
    append(" ");
    starts_.push_back({text_.size(), std::move(name)});
  }
  void append(std::string_view s) {
    for (char c : s) {
      const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
      // The test looks at the end of the text gathered so far, not at this call's input, so blanks
      // also merge across calls: "ab " followed by " cd" gives "ab cd".
      if (blank && !text_.empty() && text_.back() == ' ') continue;
      text_ += blank ? ' ' : c;
    }
  }
  const std::string& text() const { return text_; }
  // Finds the first piece that starts after the position and steps back one. With starts at 1 and
  // 50, position 49 lies in the first piece and 50 in the second. A piece must have been started
  // at or before the position, or there is nothing to step back to.
  const std::string& pieceAt(std::size_t position) const {
    auto after = std::upper_bound(starts_.begin(), starts_.end(), position,
                                  [](std::size_t p, const Start& s) { return p < s.position; });
    return std::prev(after)->name;
  }

 private:
  struct Start {
    std::size_t position;
    std::string name;
  };
  std::string text_;
  std::vector<Start> starts_;
};

bool wordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The length stays the same, so a position found in the lowered text also holds in the original.
// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Where the term stands as words of their own (a plural "s" allowed).
std::vector<std::size_t> occurrences(const std::string& text, const LaterTerm& t) {
  const std::string haystack = t.matchCase ? text : lower(text);
  const std::string needle = t.matchCase ? std::string(t.term) : lower(t.term);
  std::vector<std::size_t> found;
  for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
    std::size_t end = at + needle.size();
    // Steps over a plural "s" before the word end is tested: "Form 605s" counts, "Form 6051" does
    // not.
    if (end < haystack.size() && haystack[end] == 's') ++end;
    const bool startsWord = at == 0 || !wordCharacter(haystack[at - 1]);
    const bool endsWord = end >= haystack.size() || !wordCharacter(haystack[end]);
    if (startsWord && endsWord) found.push_back(at);
  }
  return found;
}

// The menu and the end screen are read from their drawn rows, the pages from their printed lines.
// The blank added after each row or line keeps its last word apart from the next one, and the
// stream folds it into any blanks already there.
Stream everythingShown(const ViewerContent& c) {
  Stream s;
  auto addScreen = [&s](const Screen& screen, std::string name) {
    s.startPiece(std::move(name));
    for (int row = 1; row <= screenRows; ++row) s.append(rowText(screen, row) + " ");
  };
  addScreen(menuScreen(c), "menu");
  for (int page = 1; page <= static_cast<int>(c.pages.size()); ++page) {
    s.startPiece("page " + std::to_string(page));
    for (const PrintedLine& line : printedLines(c, page)) s.append(line.text + " ");
    // Overprints follow all the lines of their page, so they cannot break up a term that runs from
    // one line to the next.
    for (const DisplayStep& over : overprints(c, page)) s.append(std::string(over.text) + " ");
  }
  addScreen(endScreen(c), "end screen");
  return s;
}

TEST(PeriodText, NoWordingOfLaterEditionsOnAnyScreen) {
  for (const ViewerContent* c : content::all()) {
    const Stream shown = everythingShown(*c);
    for (const LaterTerm& t : laterTerms)
      for (std::size_t at : occurrences(shown.text(), t)) {
        // The excerpt shows up to 30 characters on either side. A term of 6 characters at position
        // 100 gives 66 characters from position 70; near the start of the text the excerpt begins
        // at 0 instead, and substr cuts it off at the end.
        const std::size_t from = at < 30 ? 0 : at - 30;
        ADD_FAILURE() << c->programName << " " << shown.pieceAt(at) << ": \"" << t.term << "\" (" << t.since << "): ..."
                      << shown.text().substr(from, t.term.size() + 60) << "...";
      }
  }
}

// --- VARDEKD: the sharing letters of the band tables -----------------------

// A frequency range in kHz; a single frequency has low == high.
struct Range {
  double low;
  double high;
  // The small tolerance absorbs rounding from scaling decimal MHz or GHz figures to kHz, so a
  // frequency right at a band edge still counts as inside.
  bool contains(const Range& r) const { return r.low >= low - 1e-6 && r.high <= high + 1e-6; }
};

// Every frequency or range with its unit in a text: "1900-2000 kHz",
// "2450 MHz", "above 300 GHz" (the units as the tables spell them too).
std::vector<Range> frequencies(const std::string& text) {
  // The groups are the optional "above ", the low figure, the optional high figure and the letter
  // before "Hz". One unit serves both ends of a range, so "7.0-7.1 MHz" is read as 7000 to 7100
  // kHz. The pattern is static so that it is compiled only once.
  static const std::regex pattern(R"((above )?(\d+(?:\.\d+)?)(?:-(\d+(?:\.\d+)?))? ?([kKmMgG])[hH][zZ]\b)");
  std::vector<Range> ranges;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), pattern); m != std::sregex_iterator(); ++m) {
    const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>((*m)[4].str()[0])));
    const double scale = unit == 'k' ? 1 : unit == 'm' ? 1e3 : 1e6;
    const double low = std::stod((*m)[2].str()) * scale;
    // "above 300 GHz" becomes 300,000,000 kHz to infinity, which only a range with an infinite
    // upper end can contain.
    const double high = (*m)[1].matched   ? std::numeric_limits<double>::infinity()
                        : (*m)[3].matched ? std::stod((*m)[3].str()) * scale
                                          : low;
    ranges.push_back({low, high});
  }
  return ranges;
}

// Whether the text names the band ("70 cm" but not inside "170 cm" or "70 cms").
bool namesBand(const std::string& text, std::string_view band) {
  for (std::size_t at = text.find(band); at != std::string::npos; at = text.find(band, at + 1)) {
    // A point before the match also rules it out, so that "25 m" is not found inside "1.25 m".
    const bool before = at == 0 || !(wordCharacter(text[at - 1]) || text[at - 1] == '.');
    const std::size_t end = at + band.size();
    if (before && (end == text.size() || !wordCharacter(text[end]))) return true;
  }
  return false;
}

// Gives null when no content of that name is in the build; the test below then skips itself.
const ViewerContent* program(std::string_view name) {
  for (const ViewerContent* c : content::all())
    if (c->programName == name) return c;
  return nullptr;
}

// The pages of the section a menu letter opens.
std::pair<int, int> sectionPages(const ViewerContent& c, char letter) {
  // A section ends on the page before the next entry's first page, and the last one runs to the
  // end of the chain, so the entries must be in page order. With first pages 1 and 9 in a chain of
  // 20, the sections are 1 to 8 and 9 to 20. An unknown letter gives {0, -1}, over which a page
  // loop does nothing.
  for (std::size_t i = 0; i < c.menuEntries.size(); ++i)
    if (c.menuEntries[i].keyLetter == letter) {
      const int last =
          i + 1 < c.menuEntries.size() ? c.menuEntries[i + 1].firstPage - 1 : static_cast<int>(c.pages.size());
      return {c.menuEntries[i].firstPage, last};
    }
  return {0, -1};
}

// Rows the page tables give a letter that its paragraph does not bear out.
struct Exception {
  char letter;
  std::string_view band;  // empty: every row that cites the letter
  // Shown in the failure message when the exception is no longer used.
  std::string_view why;
};

// Each entry must be needed by at least one row, or the test fails. A change of wording that lets
// the paragraph bear out its row therefore calls for removing the entry too.
constexpr Exception exceptions[] = {
    {'A', "", "(A) is the rule for bands of adjacent Regions; it names no band"},
    {'B', "1.25 m", "page 7 has no room for \"the 1.25 m band\" in the list of (B) (see the notes)"},
    {'D', "30 m", "(D) names the band \"the 30 meter band\""},
    {'J', "23 cm", "the 1989 table cites (J) for 23 cm, though (J) is the 13 cm paragraph"},
    {'I', "23 cm", "the Novice table cites (I) for 23 cm; the rules' letter for that row is not confirmed"},
};

// Works in two passes: it first gathers the text of each lettered paragraph from the section under
// menu letter B, then goes through the band rows of section A and looks up every letter a row
// cites. A letter is borne out when its paragraph names the row's band or gives a frequency inside
// one of the row's ranges; otherwise it needs an exception.
TEST(PeriodText, VardekdSharingLettersPointAtParagraphsOfTheirBand) {
  const ViewerContent* d = program("VARDEKD");
  if (d == nullptr) GTEST_SKIP() << "VARDEKD is not built";

  // 97.303 as the pages show it: each lettered paragraph, from "     (X) "
  // to the next.
  std::map<char, std::string> paragraphs;
  const auto [sharingFirst, sharingLast] = sectionPages(*d, 'B');
  // Kept outside the page loop because a paragraph may run on over a page end. While it is 0 no
  // paragraph has begun, and lines are passed over.
  char current = 0;
  for (int page = sharingFirst; page <= sharingLast; ++page)
    for (const PrintedLine& line : printedLines(*d, page)) {
      const std::string& t = line.text;
      // The length test comes first so that t[6] and t[7] can be read. Five blanks and the bracket
      // fill indexes 0 to 5, which puts the letter at 6 and the closing bracket at 7.
      if (t.size() > 9 && t.starts_with("     (") && std::isupper(static_cast<unsigned char>(t[6])) && t[7] == ')')
        current = t[6];
      if (current == 0) continue;
      Stream s;
      // Joining through a Stream folds the indent of each new line into one blank, so a band name
      // or frequency split between two lines can still be found.
      s.append(paragraphs[current] + " " + t);
      paragraphs[current] = s.text();
    }
  ASSERT_FALSE(paragraphs.empty()) << "no lettered paragraph on pages " << sharingFirst << "-" << sharingLast;

  // The band rows: a one-row line from column 1 with the letters from
  // column 70.
  static const std::regex letters(R"([A-Z](, [A-Z])*)");
  std::vector<bool> used(std::size(exceptions), false);
  const auto [tablesFirst, tablesLast] = sectionPages(*d, 'A');
  int rowsChecked = 0;
  for (int page = tablesFirst; page <= tablesLast; ++page)
    for (const PrintedLine& line : printedLines(*d, page)) {
      // Column 70 is index 69, so a line needs at least 70 characters to have a letter there.
      if (line.firstColumn != 1 || line.firstRow != line.lastRow || line.text.size() < 70) continue;
      std::string cited = line.text.substr(69);
      // Cuts the trailing blanks. If the field is all blank, npos + 1 wraps to 0, the whole string
      // is erased and the match below turns the row away.
      cited.erase(cited.find_last_not_of(' ') + 1);
      if (!std::regex_match(cited, letters)) continue;
      const std::string fields = line.text.substr(0, 69);
      const std::vector<Range> regions = frequencies(fields);
      // The name starts at index 1 and ends at the first double blank, so the single blank inside
      // it is kept: " 70 cm  420-450 MHz" gives a blank pair at index 6 and a length of 5, "70
      // cm".
      const std::string band = fields.substr(1, fields.find("  ", 1) - 1);
      // Lines without a frequency are not band rows and must not count in rowsChecked.
      if (regions.empty()) continue;
      ++rowsChecked;
      // Letters are parted by a comma and a blank, so in "A, C, D" they stand at 0, 3 and 6.
      for (std::size_t k = 0; k < cited.size(); k += 3) {
        const char letter = cited[k];
        const std::string where = "VARDEKD page " + std::to_string(page) + " row " + std::to_string(line.firstRow) +
                                  " (" + band + "), letter " + letter + ": ";
        const auto paragraph = paragraphs.find(letter);
        if (paragraph == paragraphs.end()) {
          ADD_FAILURE() << where << "97.303 has no paragraph (" << letter << ") on pages " << sharingFirst << "-"
                        << sharingLast;
          // Without a paragraph there is no text to search, and the iterator must not be read.
          continue;
        }
        bool borneOut = namesBand(paragraph->second, band);
        for (const Range& f : frequencies(paragraph->second))
          for (const Range& r : regions) borneOut = borneOut || r.contains(f);
        // Leaves before the exceptions are looked at, so an entry is marked as used only where a
        // row would fail without it.
        if (borneOut) continue;
        bool excepted = false;
        for (std::size_t e = 0; e < std::size(exceptions); ++e)
          if (exceptions[e].letter == letter && (exceptions[e].band.empty() || exceptions[e].band == band)) {
            used[e] = true;
            excepted = true;
          }
        if (!excepted) {
          ADD_FAILURE() << where << "97.303(" << letter
                        << ") names neither the band nor a frequency in the row's range";
        }
      }
    }
  // Without this the test would pass with nothing checked if a change of layout made every row
  // fall through the filters above.
  EXPECT_GT(rowsChecked, 0) << "no band row with sharing letters on pages " << tablesFirst << "-" << tablesLast;
  for (std::size_t e = 0; e < std::size(exceptions); ++e)
    EXPECT_TRUE(used[e]) << "the exception for (" << exceptions[e].letter << ") " << exceptions[e].band
                         << " is no longer needed: " << exceptions[e].why;
}

}  // namespace
}  // namespace vardek::testing
