#pragma once

#include <string>
#include <vector>

#include "engine/content_model.hpp"

namespace pagefit {

// A display step as pagefit builds it: owns its text, remembers the line of
// the .content file it came from, and whether it may wrap inside a word.
struct Step {
  vardek::StepKind kind{};
  int row = 0;
  int column = 0;
  int colour = 0;
  std::string text;
  float number = 0;
  int sourceLine = 0;
  bool raw = false;
};

struct PageSpec {
  int number = 0;
  vardek::PageFooter footer = vardek::PageFooter::Continued;
  std::vector<Step> steps;
  int sourceLine = 0;
};

struct EntrySpec {
  char keyLetter = 'A';
  int entryRow = 0;
  int firstPage = 0;
  std::string entryLabel;
  std::string secondLine;
};

// Everything a .content file says: one viewer's whole content.
struct ContentSpec {
  std::string programName;
  std::string boxText;
  int boxColumn = 0;
  std::string subpartWord;
  int subpartWordColumn = 0;
  char subpartLetter = 'A';
  int letterColumn = 0;
  std::string subpartTitle;
  int titleColumn = 0;
  std::vector<EntrySpec> entries;
  int returnRow = 0;
  std::string returnLabel;
  std::vector<Step> prompt;
  std::vector<PageSpec> pages;
  std::string endTitle;
  int endTitleRow = 0;
  int endTitleColumn = 0;
  int optionsRow = 0;
  bool clearBeforeHandOver = false;
  bool acceptsNForHandOver = false;
};

// One refusal, with where it comes from.
struct Problem {
  int sourceLine = 0;
  int page = 0;      // 0 outside the pages
  int bodyLine = 0;  // which line of the page, counted by the lines it prints; 0 outside the pages
  std::string message;
};

}  // namespace pagefit
