#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.hpp"
#include "content/content_model.hpp"

namespace vardek {

// Finding a phrase in the pages of the viewers, as a person reads a page:
// case does not matter, the rows are joined, a run of blanks counts as one,
// and words match across row breaks. A word broken at a row's end after a
// hyphen matches whole, with the hyphen ("self-training") or without it
// ("operation" where a row ends in "oper-"); a hyphen after a digit there
// is a range's and stays ("144-" and "146" read "144-146"). Numbers match
// whole: "97.3" is not found in "97.301", nor "14" in "144". The blank
// after a section sign and the one before a paragraph's letter ("97.9
// (b)") may be given or left out. Phrases are in code page 437, as the
// pages are.
//
// A phrase that names a section finds that section: its number ("97.119",
// "§ 97.119", "§§97.3(a)") or its title as the menu lists it ("Station
// identification", "97.119 Station identification"). The pages of the
// section come first, then the pages that hold the phrase; for a number,
// the pages that cite it ("97.3(a)", "Section 97.3").

// The text of `cells` as the find reads it: the rows with text joined by
// one blank, runs of blanks as one, a word broken after a hyphen at a row's
// end joined whole ("self-" and "training" read "self-training").
std::string readingText(const Screen& cells);

// A page found.
struct FoundPage {
  const ViewerContent* viewer = nullptr;
  int page = 0;                        // from 1, as a viewer's --page takes it
  const MenuEntry* section = nullptr;  // the section the page belongs to
  std::string text;                    // the page's text, its rows joined as it is read
  std::size_t at = 0;                  // where in `text` the first match starts
  std::size_t length = 0;              // how many characters of `text` it covers; 0 when none does
  bool ofSection = false;              // a page of the section the phrase names
};

// The phrase as it is looked for: lower case, runs of blanks as one, no
// blanks at its ends, none where a blank may be left out. Empty when the
// phrase is empty or blank.
std::string searchKey(std::string_view phrase);

// The section number a phrase names, "97.3" for "§ 97.3(a)": digits, a
// point and digits, after section signs and before paragraphs in
// parentheses, and nothing else. Empty for any other phrase.
std::optional<std::string> sectionPhrase(std::string_view phrase);

// Every page of `viewers` that holds `phrase`, in their order and in page
// order; for a phrase that names a section, the section's own pages before
// them. None for a blank phrase.
std::vector<FoundPage> findPages(std::span<const ViewerContent* const> viewers, std::string_view phrase);

// The words around the match, in at most `width` characters: whole words,
// with "..." where the page's text goes on; for a page without a match, its
// first words.
std::string wordsAround(const FoundPage& found, std::size_t width);

}  // namespace vardek
