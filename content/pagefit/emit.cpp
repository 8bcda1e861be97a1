/*
 * Turns a ViewerContent into the text of a C++ source file that defines it as a constant. The
 * small writers each return the source text of one value; steps() also appends an array to the
 * output and returns the name by which the record refers to it. emitContent therefore writes the
 * arrays first and the record last, since a name must be declared before it is used. Nothing here
 * checks the content's values; that is left to the caller.
 */
#include "content/pagefit/emit.hpp"

#include <cstdio>
#include <vector>

namespace pagefit {

namespace {

using namespace vardek;

// Fails to compile when a record gains or loses a field: the writers below
// then have to say what becomes of it. They name every field, so a field
// moved to another place cannot take another's value.
[[maybe_unused]] void everyFieldIsWritten(const ViewerContent& content, const TitleRow& title, const MenuEntry& entry,
                                          const Page& page, const EndScreenLayout& end, const DisplayStep& step) {
  // A structured binding must name exactly as many fields as the record has, so a count that no
  // longer matches stops the compiler here. Nothing calls the function.
  [[maybe_unused]] const auto& [c1, c2, c3, c4, c5, c6, c7, c8, c9, c10] = content;
  [[maybe_unused]] const auto& [t1, t2, t3, t4, t5, t6, t7, t8] = title;
  [[maybe_unused]] const auto& [m1, m2, m3, m4, m5] = entry;
  [[maybe_unused]] const auto& [p1, p2] = page;
  [[maybe_unused]] const auto& [e1, e2, e3, e4] = end;
  [[maybe_unused]] const auto& [s1, s2, s3, s4, s5, s6] = step;
}

// Printable ASCII passes as it is, with a backslash put before a quote or a backslash; other bytes
// become octal escapes. Byte 0xA7, for example, is written \247.
std::string literal(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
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

// Nothing is escaped, so `c` must be neither a single quote nor a backslash; the letters the
// parser stores are A to Z.
std::string letter(char c) { return {'\'', c, '\''}; }

std::string number(int value) { return std::to_string(value); }

std::string flag(bool value) { return value ? "true" : "false"; }

std::string floatLiteral(float value) {
  char digits[32];
  // Nine significant digits are enough to read back the same single-precision value. The value 5
  // gives "5f", which is not a valid literal, so ".0" is then put before the suffix: "5.0f".
  std::snprintf(digits, sizeof digits, "%.9gf", static_cast<double>(value));
  std::string s = digits;
  if (s.find_first_of(".e") == std::string::npos) s.insert(s.size() - 1, ".0");
  return s;
}

// Writes the call that makes the same step, with only the arguments its kind uses. The names
// resolve through the using directive that emitContent puts at the top of the output.
std::string step(const DisplayStep& s) {
  switch (s.kind) {
    case StepKind::SetColour:
      return "setColour(" + number(s.colour) + ")";
    case StepKind::MoveToRow:
      return "moveToRow(" + number(s.row) + ")";
    case StepKind::MoveTo:
      return "moveTo(" + number(s.row) + ", " + number(s.column) + ")";
    case StepKind::PrintLine:
      return "printLine(" + literal(s.text) + ")";
    case StepKind::PrintInline:
      return "printInline(" + literal(s.text) + ")";
    case StepKind::PrintNumber:
      return "printNumber(" + floatLiteral(s.number) + ")";
    case StepKind::Overprint:
      return "overprint(" + number(s.row) + ", " + number(s.column) + ", " + number(s.colour) + ", " + literal(s.text) +
             ")";
  }
  return {};
}

// A list of steps as an array, or nothing for an empty list.
std::string steps(std::string& out, const std::string& name, std::span<const DisplayStep> list) {
  // An array of no elements is not valid C++, so an empty list becomes empty braces in the record.
  if (list.empty()) return "{}";
  out += "constexpr DisplayStep " + name + "[] = {\n";
  for (const DisplayStep& s : list) out += "    " + step(s) + ",\n";
  out += "};\n\n";
  return name;
}

// Designated initializers must follow the order in which the fields are declared, here and in the
// writers below.
std::string titleRow(const TitleRow& t) {
  return "{\n        .boxText = " + literal(t.boxText) + ",\n        .boxColumn = " + number(t.boxColumn) +
         ",\n        .subpartWord = " + literal(t.subpartWord) +
         ",\n        .subpartWordColumn = " + number(t.subpartWordColumn) +
         ",\n        .subpartLetter = " + letter(t.subpartLetter) +
         ",\n        .letterColumn = " + number(t.letterColumn) +
         ",\n        .subpartTitle = " + literal(t.subpartTitle) +
         ",\n        .titleColumn = " + number(t.titleColumn) + ",\n    }";
}

std::string menuEntry(const MenuEntry& e) {
  return "    {.keyLetter = " + letter(e.keyLetter) + ", .entryRow = " + number(e.entryRow) +
         ", .entryLabel = " + literal(e.entryLabel) + ", .secondLine = " + literal(e.secondLine) +
         ", .firstPage = " + number(e.firstPage) + "},\n";
}

std::string endScreen(const EndScreenLayout& e) {
  return "{\n        .endTitle = " + literal(e.endTitle) + ",\n        .endTitleRow = " + number(e.endTitleRow) +
         ",\n        .endTitleColumn = " + number(e.endTitleColumn) +
         ",\n        .optionsRow = " + number(e.optionsRow) + ",\n    }";
}

}  // namespace

std::string emitContent(const ViewerContent& content, std::string_view name, std::string_view source) {
  std::string out;
  out += "// Made by pagefit from " + std::string(source) + ": edit that file, not this one.\n";
  out += "#include \"content/contents.hpp\"\n\nnamespace vardek::content {\n\nnamespace {\n\n";
  out += "using namespace vardek::step;\n\n";
  std::string entries = "{}";
  if (!content.menuEntries.empty()) {
    out += "constexpr MenuEntry menuEntries[] = {\n";
    for (const MenuEntry& e : content.menuEntries) out += menuEntry(e);
    out += "};\n\n";
    entries = "menuEntries";
  }
  const std::string prompt = steps(out, "menuPrompt", content.menuPrompt);
  std::vector<std::string> pageSteps;
  // The page arrays must be out before the `pages` array, which refers to them by name. Index 0
  // gets the name page1.
  for (std::size_t i = 0; i < content.pages.size(); ++i)
    pageSteps.push_back(steps(out, "page" + std::to_string(i + 1), content.pages[i].displaySteps));
  std::string pages = "{}";
  if (!content.pages.empty()) {
    out += "constexpr Page pages[] = {\n";
    for (std::size_t i = 0; i < content.pages.size(); ++i)
      out += "    {.displaySteps = " + pageSteps[i] +
             ", .footer = PageFooter::" + (content.pages[i].footer == PageFooter::End ? "End" : "Continued") + "},\n";
    out += "};\n\n";
    pages = "pages";
  }
  out += "}  // namespace\n\n";
  // A const object at namespace scope is visible only in its own source file unless it is first
  // declared extern. The constinit below demands that it is initialized at compile time.
  out += "extern const ViewerContent " + std::string(name) + ";\n";
  out += "constinit const ViewerContent " + std::string(name) + "{\n";
  out += "    .programName = " + literal(content.programName) + ",\n";
  out += "    .titleRow = " + titleRow(content.titleRow) + ",\n";
  out += "    .menuEntries = " + entries + ",\n";
  out += "    .returnRow = " + number(content.returnRow) + ",\n";
  out += "    .returnLabel = " + literal(content.returnLabel) + ",\n";
  out += "    .menuPrompt = " + prompt + ",\n";
  out += "    .pages = " + pages + ",\n";
  out += "    .endScreen = " + endScreen(content.endScreen) + ",\n";
  out += "    .clearBeforeHandOver = " + flag(content.clearBeforeHandOver) + ",\n";
  out += "    .acceptsNForHandOver = " + flag(content.acceptsNForHandOver) + ",\n";
  out += "};\n\n}  // namespace vardek::content\n";
  return out;
}

}  // namespace pagefit
