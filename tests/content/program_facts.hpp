#pragma once

// What every viewer shows, in its own values: one table of these facts per
// program, on which the shared checks of program_suite.cpp run. Each
// program's test file holds its table and instantiates the suite with it.
// The facts are where things stand and in which colour; the words are the
// content's own, so that a correction of the wording needs no test edit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_model.hpp"

namespace vardek::testing {

// One row of a section heading: the column its first character stands in.
struct HeadingRow {
  int row;
  int column;
};

struct Section {
  char letter;
  int row;  // of its menu line
  int firstPage;
  std::vector<HeadingRow> heading;  // at the top of its first page
  bool twoRows = false;             // its label goes on on the row below
};

// A piece of the title row over the frame: its text from its column on,
// every cell of it in one colour.
struct TitlePiece {
  int column;
  std::string text;
  int colour;
};

// The three shapes of the menu prompt on row 22.
enum class PromptShape { OneBoxLine, ThreePieces, NoBox };

// The end title as it is printed from its column, blanks included.
struct EndTitle {
  int row;
  int column;
  std::string_view text;
};

// What a key on the end screen does.
enum class EndThen { Rerun, HandOver, Beep };

struct EndKey {
  std::string key;
  EndThen then;
};

// Keys a page answers with a beep, drawing itself again.
struct RefusedOnPage {
  int page;
  std::vector<std::string> keys;
};

// The rows 1 to 21 a page prints on: `first` to `last`, but for the rows of
// `blank` (its empty lines) among them.
struct PageRows {
  int page;
  int first;
  int last;
  std::vector<int> blank = {};
};

// A row that shows in a colour of its own, not in the white of the body: a
// sub-heading, a table's rule or head, a group heading of a table.
struct ColouredRow {
  int page;
  int row;
  int colour;
};

// A run of section signs: the row and column of the first, how many stand
// side by side, whether a blank follows them, and the number printed as a
// value right after them (0 for none).
struct SignRun {
  int page;
  int row;
  int column;
  int count = 1;
  bool blankAfter = true;
  float number = 0;
};

// A page that prints on row 22 beside its footer: the first column it prints
// in there, and the colour.
struct BesideFooter {
  int page;
  int column;
  int colour = 7;
};

// Where the last row of a body line may hold only its padding, and so be
// blank: nowhere, on rows above a page's last row, or on any row.
enum class PaddedRows { Never, AboveTheLastRow, Anywhere };

struct ProgramFacts {
  const ViewerContent* content;
  std::vector<TitlePiece> titleRow;
  std::vector<Section> sections;
  // Where the section title of every menu label starts, after the section
  // number and its blanks.
  int labelTitleColumn;
  // A heading is moved to by its row alone and stands where its own leading
  // blanks put it; otherwise it is moved to by row and column.
  bool headingsPlacedByBlanks;
  int returnRow;
  std::string_view returnLabel;
  PromptShape prompt;
  std::vector<std::string> refusedOnMenu;  // keys the menu answers with a beep
  std::vector<RefusedOnPage> refusedOnPages;
  int pageCount;
  std::vector<int> continuedPages;  // footer [CONTINUED]; every other page [END]
  EndTitle endTitle;
  int optionsRow;
  std::vector<EndKey> endKeys;
  bool clearsBeforeHandOver;            // the screen is blank when MENU starts
  std::vector<PageRows> pageRows = {};  // every page, in chain order
  PaddedRows paddedRows = PaddedRows::Never;
  std::vector<ColouredRow> colouredRows = {};
  std::vector<SignRun> signs = {};              // every section sign the pages show
  std::vector<BesideFooter> besideFooter = {};  // every page that prints on row 22
};

// The section whose first page `page` is, or none.
const Section* sectionOpenedBy(const ProgramFacts& facts, int page);

// The shared checks, one test per behaviour, run once per program.
class Program : public ::testing::TestWithParam<const ProgramFacts*> {};

// A failure names the program, not where its facts lie.
void PrintTo(const ProgramFacts* facts, std::ostream* out);

// The program's name, as the last part of each test's name.
std::string programName(const ::testing::TestParamInfo<const ProgramFacts*>& info);

}  // namespace vardek::testing
