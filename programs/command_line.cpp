#include "programs/command_line.hpp"

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cuchar>
#include <cwchar>
#include <string>
#include <string_view>

#include "engine/page_text.hpp"
#include "engine/suite_menu.hpp"
#include "engine/trimmed.hpp"
#include "engine/viewer_end.hpp"
#include "terminal/glyphs.hpp"

#ifndef VARDEK_VERSION
#define VARDEK_VERSION "unknown"
#endif

namespace vardek {

namespace {

void usage(std::FILE* to, const char* name, const ViewerContent* viewer) {
  std::fprintf(to, "Usage: %s [%s--help | --version]\n", name, viewer != nullptr ? "--text | " : "");
}

// The viewers' letters on the master program's menu, as "A to G" where
// more than two follow each other; in parentheses, after a blank.
std::string lettersOf(std::span<const ViewerContent* const> viewers) {
  bool following = viewers.size() > 2;
  for (std::size_t i = 1; i < viewers.size(); ++i)
    following = following && menuLetter(*viewers[i]) == menuLetter(*viewers[i - 1]) + 1;
  std::string letters;
  if (following) {
    letters = {menuLetter(*viewers.front())};
    letters.append(" to ").push_back(menuLetter(*viewers.back()));
  } else {
    for (const ViewerContent* viewer : viewers) {
      if (!letters.empty()) letters += ", ";
      letters += menuLetter(*viewer);
    }
  }
  return letters.empty() ? letters : " (" + letters + ")";
}

void help(const char* name, const ViewerContent* viewer, std::span<const ViewerContent* const> viewers) {
  usage(stdout, name, viewer);
  if (viewer == nullptr) {
    std::printf(
        "\nThe master program of the VARDEK viewers of the amateur radio service rules\n"
        "(Part 97 as it stood in the early 1990s): a menu of the seven viewers, the\n"
        "\"Merivane\" that the viewers return to.\n\n"
        "Keys: a viewer's letter%s starts that viewer; Q leaves for the shell.\n"
        "A key the menu does not take beeps and draws the screen again (Ctrl-L too).\n\n"
        "  --help     print this help\n"
        "  --version  print the version\n",
        lettersOf(viewers).c_str());
    return;
  }
  const std::string title(trimmed(viewer->titleRow.subpartTitle));
  const std::string master(masterProgram);
  std::printf(
      "\nShows subpart %c, %s, of the amateur radio service rules (Part 97 as it\n"
      "stood in the early 1990s) on the whole terminal, then starts %s, the\n"
      "suite's master program (the \"Merivane\" of the screens).\n\n"
      "Keys, in either case:\n"
      "  menu        a section's letter opens its first page; Q returns to %s\n"
      "  page        D next page, U page before, Q the menu\n"
      "  end screen  R runs the viewer again; Q%s returns to %s\n"
      "A key a screen does not take beeps and draws the screen again (Ctrl-L too).\n\n"
      "  --text     print the text of the pages, a form feed between pages\n"
      "  --help     print this help\n"
      "  --version  print the version\n",
      viewer->titleRow.subpartLetter, title.c_str(), master.c_str(), master.c_str(),
      viewer->acceptsNForHandOver ? " or N" : "", master.c_str());
}

// A row of code page 437 in the locale's character set; a character it
// cannot show comes as its plain ASCII stand-in.
void putRow(const std::string& row) {
  std::string out;
  for (const char byte : row) {
    const auto code = static_cast<unsigned char>(byte);
    const terminal::Glyph glyph = terminal::glyphFor(code);
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::c32rtomb(bytes, glyph.unicode, &state);
    if (length == static_cast<std::size_t>(-1))
      out += glyph.ascii;
    else
      out.append(bytes, length);
  }
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
}

void text(const ViewerContent& viewer) {
  std::setlocale(LC_CTYPE, "");
  for (std::size_t page = 1; page <= viewer.pages.size(); ++page) {
    if (page > 1) std::fputs("\f\n", stdout);
    for (const std::string& row : pageRows(viewer, static_cast<int>(page))) putRow(row);
  }
}

// Standard output may be a closed pipe or a full disk: a failed write is
// a failure.
int finished() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1; }

}  // namespace

std::optional<int> answerArguments(int argc, char** argv, const char* name, const ViewerContent* viewer,
                                   std::span<const ViewerContent* const> viewers) {
  if (argc <= 1) return std::nullopt;
  const std::string_view argument = argv[1];
  if (argc == 2 && argument == "--help") {
    help(name, viewer, viewers);
    return finished();
  }
  if (argc == 2 && argument == "--version") {
    std::printf("%s %s\n", name, VARDEK_VERSION);
    return finished();
  }
  if (argc == 2 && argument == "--text" && viewer != nullptr) {
    text(*viewer);
    return finished();
  }
  usage(stderr, name, viewer);
  return 2;
}

}  // namespace vardek
