#include "content/pagefit/check.hpp"

#include <cctype>
#include <string>

#include "console/screen.hpp"
#include "content/layout.hpp"
#include "engine/step_trace.hpp"

namespace pagefit {

namespace {

using vardek::StepKind;
namespace layout = vardek::layout;

// Follows where the console puts each character of a page. A record is what
// one line prints: inline pieces closed by a PrintLine; an overprint is a
// record of its own and no line of the page.
class PageCheck final : public vardek::StepTracer {
 public:
  PageCheck(const StepList& list, int page, const vardek::Page& shown, std::vector<Problem>& problems)
      : list_(list.steps), page_(page), footer_(layout::footerOf(shown.footer)), problems_(problems) {}

  void landed(std::size_t step, int row, int column, char c) override {
    step_ = step;
    row_ = row;
    const bool wrapped = length_ > 0 && column == 1 && lastColumn_ == vardek::screenColumns;
    if (wrapped && !list_[step].source.raw && c != ' ' && last_ != ' ' &&
        !(last_ == '-' && std::isalpha(static_cast<unsigned char>(beforeLast_))))
      fail("the record wraps inside a word (\"" + std::string(1, last_) + "|" + std::string(1, c) + "\")");
    if (row > layout::lastTextRow && !reportedLow_) {
      fail("prints below row " + std::to_string(layout::lastTextRow) + ", where the browse prompt stands");
      reportedLow_ = true;
    }
    // Blanks there are covered by the footer; only a character would clash.
    if (row == layout::footerRow && c != ' ' && column >= footer_.open && column <= footer_.close && !reportedFooter_) {
      fail("prints in column " + std::to_string(column) + " of row " + std::to_string(layout::footerRow) +
           ", where the footer stands");
      reportedFooter_ = true;
    }
    beforeLast_ = last_;
    last_ = c;
    lastColumn_ = column;
    ++length_;
  }

  void drawn(std::size_t step, const vardek::Console& console) override {
    step_ = step;
    const StepKind kind = list_[step].step.kind;
    if (kind != StepKind::PrintLine && kind != StepKind::Overprint) return;
    if (length_ > layout::recordLimit) fail("the record is " + std::to_string(length_) + " characters long");
    if (length_ > 0 && lastColumn_ == vardek::screenColumns)
      fail("the record ends exactly in column " + std::to_string(vardek::screenColumns));
    length_ = 0;
    last_ = ' ';
    lastColumn_ = 0;
    row_ = console.row();
  }

 private:
  void fail(const std::string& message) {
    const StepSource& source = list_[step_].source;
    problems_.push_back({source.line, page_, source.bodyLine, "row " + std::to_string(row_) + ": " + message});
  }

  const std::vector<SourcedStep>& list_;
  int page_;
  const layout::Footer& footer_;
  std::vector<Problem>& problems_;
  std::size_t step_ = 0;
  int row_ = 1;
  int length_ = 0;
  int lastColumn_ = 0;
  bool reportedLow_ = false;
  bool reportedFooter_ = false;
  char last_ = ' ';
  char beforeLast_ = ' ';
};

}  // namespace

void checkPages(const ParsedContent& parsed, std::vector<Problem>& problems) {
  for (std::size_t i = 0; i < parsed.pages.size(); ++i) {
    PageCheck check(parsed.pageSteps[i], static_cast<int>(i + 1), parsed.pages[i], problems);
    vardek::traceSteps(parsed.pages[i].displaySteps, check);
  }
}

}  // namespace pagefit
