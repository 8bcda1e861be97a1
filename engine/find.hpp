#pragma once

#include <cstddef>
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
// ("operation" where a row ends in "oper-").

// The text of `cells` as the find reads it: the rows with text joined by
// one blank, runs of blanks as one, a word broken after a hyphen at a row's
// end joined whole ("self-" and "training" read "self-training").
std::string readingText(const Screen& cells);

// A page that holds the phrase.
struct FoundPage {
  const ViewerContent* viewer = nullptr;
  int page = 0;                        // from 1, as a viewer's --page takes it
  const MenuEntry* section = nullptr;  // the section the page belongs to
  std::string text;                    // the page's text, its rows joined as it is read
  std::size_t at = 0;                  // where in `text` the first match starts
  std::size_t length = 0;              // how many characters of `text` it covers
};

// The phrase as it is looked for: lower case, runs of blanks as one, no
// blanks at its ends. Empty when the phrase is empty or blank.
std::string searchKey(std::string_view phrase);

// Every page of `viewers` that holds `phrase`, in their order and in page
// order; none for a blank phrase.
std::vector<FoundPage> findPages(std::span<const ViewerContent* const> viewers, std::string_view phrase);

// The words around the match, in at most `width` characters: whole words,
// with "..." where the page's text goes on.
std::string wordsAround(const FoundPage& found, std::size_t width);

}  // namespace vardek
