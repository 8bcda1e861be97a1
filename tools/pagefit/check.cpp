#include "tools/pagefit/check.hpp"

#include <array>
#include <cctype>
#include <string>

#include "console/number_format.hpp"

namespace pagefit {

namespace {

using vardek::StepKind;

constexpr int maxRecord = 239;

class PagePlay {
 public:
  PagePlay(const PageSpec& page, std::vector<Problem>& problems) : page_(page), problems_(problems) {
    footerFirst_ = page.footer == vardek::PageFooter::Continued ? 36 : 39;
    footerLast_ = page.footer == vardek::PageFooter::Continued ? 46 : 43;
  }

  void play() {
    for (const Step& step : page_.steps) {
      step_ = &step;
      switch (step.kind) {
        case StepKind::SetColour:
          break;
        case StepKind::MoveToRow:
          row_ = step.row;
          column_ = std::min(column_, 80);
          break;
        case StepKind::MoveTo:
          row_ = step.row;
          column_ = step.column;
          break;
        case StepKind::PrintInline:
          print(step.text, !step.raw);
          break;
        case StepKind::PrintNumber:
          print(vardek::FormattedNumber(step.number).view(), true);
          break;
        case StepKind::PrintLine:
          print(step.text, !step.raw);
          endLine();
          break;
        case StepKind::Overprint:
          row_ = step.row;
          column_ = step.column;
          print(step.text, true);
          endLine();
          --lines_;  // an overprint is not a line of the page
          break;
      }
    }
  }

 private:
  void fail(const std::string& message) {
    problems_.push_back({step_->sourceLine, page_.number, lines_ + 1, "row " + std::to_string(row_) + ": " + message});
  }

  void print(std::string_view text, bool wordCheck) {
    recordLength_ += static_cast<int>(text.size());
    for (char c : text) {
      if (column_ > 80) {
        if (wordCheck && c != ' ' && last_ != ' ' &&
            !(last_ == '-' && std::isalpha(static_cast<unsigned char>(beforeLast_))))
          fail("the record wraps inside a word (\"" + std::string(1, last_) + "|" + std::string(1, c) + "\")");
        column_ = 1;
        ++row_;
      }
      if (row_ > 22 && !reportedLow_) {
        fail("prints below row 22, where the browse prompt stands");
        reportedLow_ = true;
      }
      // Blanks there are covered by the footer; only a character would clash.
      if (row_ == 22 && c != ' ' && column_ >= footerFirst_ && column_ <= footerLast_ && !reportedFooter_) {
        fail("prints in column " + std::to_string(column_) + " of row 22, where the footer stands");
        reportedFooter_ = true;
      }
      beforeLast_ = last_;
      last_ = c;
      ++column_;
    }
  }

  void endLine() {
    if (recordLength_ > maxRecord) fail("the record is " + std::to_string(recordLength_) + " characters long");
    if (column_ == 81 && recordLength_ > 0) fail("the record ends exactly in column 80");
    recordLength_ = 0;
    ++lines_;
    column_ = 1;
    ++row_;
    last_ = ' ';
  }

  const PageSpec& page_;
  std::vector<Problem>& problems_;
  const Step* step_ = nullptr;
  int row_ = 1;
  int column_ = 1;
  int footerFirst_ = 0;
  int footerLast_ = 0;
  int recordLength_ = 0;
  int lines_ = 0;
  bool reportedLow_ = false;
  bool reportedFooter_ = false;
  char last_ = ' ';
  char beforeLast_ = ' ';
};

}  // namespace

void checkPages(const ContentSpec& spec, std::vector<Problem>& problems) {
  for (const PageSpec& page : spec.pages) PagePlay(page, problems).play();
}

}  // namespace pagefit
