#pragma once

// What every viewer shows, in its own values: one table of these facts per
// program, on which the shared checks of program_suite.cpp run. Each
// program's test file holds its table and instantiates the suite with it.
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
  std::string_view text;
};

struct Section {
  char letter;
  int row;  // of its menu line
  std::string_view label;
  int firstPage;
  std::vector<HeadingRow> heading;   // at the top of its first page
  std::string_view secondLine = {};  // the rest of a label that takes two rows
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

struct ProgramFacts {
  const ViewerContent* content;
  std::vector<TitlePiece> titleRow;
  std::vector<Section> sections;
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
  bool clearsBeforeHandOver;  // the screen is blank when MENU starts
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
