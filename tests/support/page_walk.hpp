#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.hpp"
#include "content/content_model.hpp"

namespace vardek::testing {

// The keys that lead from the menu to page `page` (from 1): the letter of
// the page's section, then D until the page.
std::vector<std::string> keysToPage(const ViewerContent& content, int page);

// The keys that lead from the menu to the end screen.
std::vector<std::string> keysToEnd(const ViewerContent& content);

// The first menu letter, then D on every page: the whole chain, page by
// page, to the end screen.
std::vector<std::string> wholeChain(const ViewerContent& content);

// `keys` followed by `more`.
std::vector<std::string> with(std::vector<std::string> keys, std::initializer_list<std::string> more);

// The screen shown when `keys` have run out.
Screen screenAfter(const ViewerContent& content, const std::vector<std::string>& keys);
// The menu the program starts with.
Screen menuScreen(const ViewerContent& content);
// Page `page` as keysToPage opens it.
Screen pageScreen(const ViewerContent& content, int page);
// The end screen as keysToEnd reaches it.
Screen endScreen(const ViewerContent& content);

// Whether the screen shows page `page`: every character its steps print,
// where it lands (but for the blanks its footer covers), and its footer.
bool showsPage(const ViewerContent& content, const Screen& screen, int page);

// Whether every cell of the screen is a blank.
bool blankScreen(const Screen& screen);

// How many blanks a row of text starts with; all of its length when it is
// blank.
int leadingBlanks(std::string_view row);

// `count` blanks.
std::string blanks(int count);

// `row`, widened to 80 columns with blanks, with `piece` set in from
// `column` on.
std::string placed(std::string row, int column, std::string_view piece);

// Keys as a trace names them: each followed by a blank, a scan code (a key
// that starts with 0) as <scan>.
std::string keysTrace(const std::vector<std::string>& keys);

}  // namespace vardek::testing
