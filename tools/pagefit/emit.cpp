#include "tools/pagefit/emit.hpp"

#include <cstdio>

namespace pagefit {

namespace {

using vardek::StepKind;

std::string literal(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c <= 0x7E) {
      out += static_cast<char>(c);
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);  // three digits: never runs into a following digit
      out += octal;
    }
  }
  return out + "\"";
}

std::string floatLiteral(float value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.9gf", static_cast<double>(value));
  std::string s = digits;
  if (s.find_first_of(".e") == std::string::npos) s.insert(s.size() - 1, ".0");
  return s;
}

std::string step(const Step& s) {
  switch (s.kind) {
    case StepKind::SetColour:
      return "setColour(" + std::to_string(s.colour) + ")";
    case StepKind::MoveToRow:
      return "moveToRow(" + std::to_string(s.row) + ")";
    case StepKind::MoveTo:
      return "moveTo(" + std::to_string(s.row) + ", " + std::to_string(s.column) + ")";
    case StepKind::PrintLine:
      return "printLine(" + literal(s.text) + ")";
    case StepKind::PrintInline:
      return "printInline(" + literal(s.text) + ")";
    case StepKind::PrintNumber:
      return "printNumber(" + floatLiteral(s.number) + ")";
    case StepKind::Overprint:
      return "overprint(" + std::to_string(s.row) + ", " + std::to_string(s.column) + ", " + std::to_string(s.colour) +
             ", " + literal(s.text) + ")";
  }
  return {};
}

void steps(std::string& out, std::string_view name, const std::vector<Step>& list) {
  out += "constexpr DisplayStep " + std::string(name) + "[] = {\n";
  for (const Step& s : list) out += "    " + step(s) + ",\n";
  if (list.empty()) out += "    printInline(\"\"),\n";  // an array has at least one element
  out += "};\n\n";
}

}  // namespace

std::string emitContent(const ContentSpec& spec, std::string_view name, std::string_view sourcePath) {
  std::string out;
  out += "// Made by pagefit from " + std::string(sourcePath) + ": edit that file, not this one.\n";
  out += "#include \"content/contents.hpp\"\n\nnamespace vardek::content {\n\nnamespace {\n\n";
  out += "using namespace vardek::step;\n\n";
  out += "constexpr MenuEntry menuEntries[] = {\n";
  for (const EntrySpec& e : spec.entries)
    out += "    {'" + std::string(1, e.keyLetter) + "', " + std::to_string(e.entryRow) + ", " + literal(e.entryLabel) +
           ", " + literal(e.secondLine) + ", " + std::to_string(e.firstPage) + "},\n";
  out += "};\n\n";
  steps(out, "menuPrompt", spec.prompt);
  for (const PageSpec& page : spec.pages) steps(out, "page" + std::to_string(page.number), page.steps);
  out += "constexpr Page pages[] = {\n";
  for (const PageSpec& page : spec.pages)
    out += "    {page" + std::to_string(page.number) +
           ", PageFooter::" + (page.footer == vardek::PageFooter::End ? "End" : "Continued") + "},\n";
  out += "};\n\n}  // namespace\n\n";
  out += "extern const ViewerContent " + std::string(name) + ";\n";
  out += "constinit const ViewerContent " + std::string(name) + "{\n";
  out += "    .programName = " + literal(spec.programName) + ",\n";
  out += "    .titleRow = {" + literal(spec.boxText) + ", " + std::to_string(spec.boxColumn) + ", " +
         literal(spec.subpartWord) + ", " + std::to_string(spec.subpartWordColumn) + ", '" +
         std::string(1, spec.subpartLetter) + "', " + std::to_string(spec.letterColumn) + ", " +
         literal(spec.subpartTitle) + ", " + std::to_string(spec.titleColumn) + "},\n";
  out += "    .menuEntries = menuEntries,\n";
  out += "    .returnRow = " + std::to_string(spec.returnRow) + ",\n";
  out += "    .returnLabel = " + literal(spec.returnLabel) + ",\n";
  out += "    .menuPrompt = " + std::string(spec.prompt.empty() ? "{}" : "menuPrompt") + ",\n";
  out += "    .pages = pages,\n";
  out += "    .endScreen = {" + literal(spec.endTitle) + ", " + std::to_string(spec.endTitleRow) + ", " +
         std::to_string(spec.endTitleColumn) + ", " + std::to_string(spec.optionsRow) + "},\n";
  out += "    .clearBeforeHandOver = " + std::string(spec.clearBeforeHandOver ? "true" : "false") + ",\n";
  out += "    .acceptsNForHandOver = " + std::string(spec.acceptsNForHandOver ? "true" : "false") + ",\n";
  out += "};\n\n}  // namespace vardek::content\n";
  return out;
}

}  // namespace pagefit
