#include "programs/command_line.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/find.hpp"
#include "engine/page_text.hpp"
#include "engine/section.hpp"
#include "engine/suite_menu.hpp"
#include "engine/trimmed.hpp"
#include "engine/viewer_end.hpp"
#include "programs/locale_text.hpp"
#include "programs/start_program.hpp"

#ifndef VARDEK_VERSION
#define VARDEK_VERSION "unknown"
#endif

namespace vardek {

namespace {

constexpr std::string_view viewerOptions = "--page N | --section 97.NNN | --text | --help | --version";
constexpr std::string_view menuOptions = "--find PHRASE | --section 97.NNN | --help | --version";

// How many characters of the page's text --find shows around a match.
constexpr std::size_t foundWords = 60;

void say(std::string_view name, const std::string& what) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), what.c_str());
}

void usage(std::FILE* to, std::string_view name, std::string_view options) {
  std::fprintf(to, "Usage: %.*s [%.*s]\n", static_cast<int>(name.size()), name.data(), static_cast<int>(options.size()),
               options.data());
}

// What was wrong, then the usage line, as GNU programs answer a command line
// they do not understand.
int usageError(std::string_view name, std::string_view options, const std::string& what) {
  say(name, what);
  usage(stderr, name, options);
  return 2;
}

// An argument that should not be there, or an unknown option.
int unexpected(std::string_view name, std::string_view options, std::string_view argument) {
  std::string what = argument.starts_with('-') ? "unknown option '" : "unexpected argument '";
  what.append(argument).append("'");
  return usageError(name, options, what);
}

// Standard output may be closed, a closed pipe or a full disk: a failed
// write is a failure, said in one line.
int finished(std::string_view name) {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  std::string what = "cannot write to standard output";
  if (errno != 0) {
    std::string reason = std::strerror(errno);
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    what.append(": ").append(reason);
  }
  say(name, what);
  return 1;
}

int version(std::string_view name) {
  std::printf("%.*s %s\n", static_cast<int>(name.size()), name.data(), VARDEK_VERSION);
  return finished(name);
}

std::string pageRange(const ViewerContent& viewer) { return "pages 1 to " + std::to_string(viewer.pages.size()); }

// A section number as the menus write it: "97." and digits.
bool looksLikeSection(std::string_view number) {
  return number.size() > 3 && number.starts_with("97.") &&
         number.substr(3).find_first_not_of("0123456789") == std::string_view::npos;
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

void viewerHelp(const ViewerContent& viewer) {
  const std::string name(viewer.programName);
  const std::string master(masterProgram);
  usage(stdout, name, viewerOptions);
  const MenuEntry& example = viewer.menuEntries[viewer.menuEntries.size() > 1 ? 1 : 0];
  std::printf(
      "\nShows subpart %c of the amateur radio service rules (Part 97 as it stood\n"
      "in the early 1990s) on the whole terminal:\n"
      "  %s, sections %s, %zu pages\n"
      "then starts %s, the suite's master program (the \"Merivane\" of the screens).\n\n"
      "Keys, in either case:\n"
      "  menu        a section's letter opens its first page; Q returns to %s\n"
      "  page        D next page, U page before, Q the menu\n"
      "  end screen  R runs the viewer again; Q%s returns to %s\n"
      "A key a screen does not take beeps and draws the screen again (Ctrl-L too).\n\n"
      "  --page N          start on page N, as the keys from the menu reach it\n"
      "  --section 97.NNN  start on the first page of that section\n"
      "  --text            print the text of the pages, a form feed between pages\n"
      "  -h, --help        print this help\n"
      "  --version         print the version\n\n"
      "Examples:\n"
      "  %s --page %d\n"
      "  %s --section %s\n"
      "  %s --text | less\n",
      viewer.titleRow.subpartLetter, std::string(trimmed(viewer.titleRow.subpartTitle)).c_str(),
      sectionRange(viewer).c_str(), viewer.pages.size(), master.c_str(), master.c_str(),
      viewer.acceptsNForHandOver ? " or N" : "", master.c_str(), name.c_str(), example.firstPage, name.c_str(),
      std::string(sectionNumber(example)).c_str(), name.c_str());
}

void menuHelp(std::span<const ViewerContent* const> viewers) {
  const std::string master(masterProgram);
  usage(stdout, master, menuOptions);
  std::printf(
      "\nThe master program of the VARDEK viewers of the amateur radio service rules\n"
      "(Part 97 as it stood in the early 1990s): a menu of the seven viewers, the\n"
      "\"Merivane\" that the viewers return to.\n\n"
      "Keys: a viewer's letter%s starts that viewer; / finds words in the\n"
      "rules; Q leaves for the shell. At the find prompt Enter finds, Backspace\n"
      "deletes, Ctrl-W deletes a word, Ctrl-U all, Esc returns to the menu; among\n"
      "the pages found, a page's letter opens it, D and U show more, Q or Esc\n"
      "return to the menu, / finds again. A key the menu does not take beeps and\n"
      "draws the screen again (Ctrl-L too).\n\n"
      "  --find PHRASE     print each page that holds PHRASE, one line each, as\n"
      "                    VIEWER:PAGE:SECTION: the words around it; case, blanks\n"
      "                    and row breaks do not matter; exit status 1 if none.\n"
      "                    A section's number (97.119) or title lists the\n"
      "                    section's pages first, then the pages citing it\n"
      "  --section 97.NNN  start the viewer that holds the section, on its first page\n"
      "  -h, --help        print this help\n"
      "  --version         print the version\n\n"
      "Examples:\n"
      "  %s --find \"third party\"\n"
      "  %s --find 97.119\n"
      "  %s --section 97.115\n",
      lettersOf(viewers).c_str(), master.c_str(), master.c_str(), master.c_str());
}

void printText(const ViewerContent& viewer) {
  for (std::size_t page = 1; page <= viewer.pages.size(); ++page) {
    if (page > 1) std::fputs("\f\n", stdout);
    for (const std::string& row : pageRows(viewer, static_cast<int>(page))) printLine(row);
  }
}

// The page to start on for "--page VALUE", or 0 after saying what is wrong.
int pageNumbered(const ViewerContent& viewer, std::string_view text) {
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits) {
    say(viewer.programName, "--page needs a number (" + pageRange(viewer) + ")");
    return 0;
  }
  int page = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
  if (error != std::errc() || page < 1 || page > static_cast<int>(viewer.pages.size())) {
    say(viewer.programName, "no page " + std::string(text) + " (" + pageRange(viewer) + ")");
    return 0;
  }
  return page;
}

// The first page of section VALUE, or 0 after saying what is wrong.
int sectionPage(const ViewerContent& viewer, std::string_view number) {
  const std::string held = "(sections " + sectionRange(viewer) + ")";
  if (!looksLikeSection(number)) {
    say(viewer.programName,
        "--section needs a number such as " + std::string(sectionNumber(viewer.menuEntries[0])) + " " + held);
    return 0;
  }
  const MenuEntry* entry = sectionNumbered(viewer, number);
  if (entry == nullptr) {
    say(viewer.programName, "no section " + std::string(number) + " " + held);
    return 0;
  }
  return entry->firstPage;
}

// Prints a line per page found: VIEWER:PAGE:SECTION: words around the
// match. The phrase comes in the locale's character set.
int printFound(std::span<const ViewerContent* const> viewers, std::string_view phrase) {
  const std::optional<Cp437Text> cp437 = cp437FromLocale(phrase);
  if (!cp437) {
    say(masterProgram, "--find: the phrase is not " + localeCharset() + " text, the character set of the locale");
    return 2;
  }
  // A character the pages cannot hold: no page holds the phrase.
  if (!cp437->whole) return 1;
  if (searchKey(cp437->text).empty()) {
    say(masterProgram, "--find needs a phrase to look for");
    return 2;
  }
  const std::vector<FoundPage> found = findPages(viewers, cp437->text);
  for (const FoundPage& page : found)
    printLine(std::string(page.viewer->programName) + ":" + std::to_string(page.page) + ":" +
              sectionName(*page.section) + ": " + wordsAround(page, foundWords));
  if (finished(masterProgram) != 0) return 2;  // an error, as grep has it
  return found.empty() ? 1 : 0;
}

// Starts the viewer that holds section VALUE on its first page, in MENU's
// place; returns only when it cannot.
int startAtSection(std::span<const ViewerContent* const> viewers, std::string_view number) {
  for (const ViewerContent* viewer : viewers) {
    const MenuEntry* entry = looksLikeSection(number) ? sectionNumbered(*viewer, number) : nullptr;
    if (entry == nullptr) continue;
    const std::string arguments[] = {"--page", std::to_string(entry->firstPage)};
    const StartFailure failure = startProgram(viewer->programName, arguments);
    say(masterProgram, "cannot start " + std::string(viewer->programName) + ": " + failure.reason);
    return failure.status;
  }
  std::string ranges;
  for (const ViewerContent* viewer : viewers) ranges += (ranges.empty() ? "" : ", ") + sectionRange(*viewer);
  say(masterProgram, "no section " + std::string(number) + " (sections " + ranges + ")");
  return 2;
}

// What a program's command line takes: each option once, and one option
// only, as each asks for one thing.
struct OptionSpec {
  std::string_view name;
  enum class Takes { Nothing, Value, Words } takes = Takes::Nothing;
};

constexpr OptionSpec viewerSpecs[] = {{"--page", OptionSpec::Takes::Value},
                                      {"--section", OptionSpec::Takes::Value},
                                      {"--text"},
                                      {"--help"},
                                      {"--version"}};
// The phrase of --find is every argument after it that is no option.
constexpr OptionSpec menuSpecs[] = {
    {"--find", OptionSpec::Takes::Words}, {"--section", OptionSpec::Takes::Value}, {"--help"}, {"--version"}};

// The option given and its value: after an equals sign or as the next
// argument ("--page 5" or "--page=5", as GNU programs take both); for
// --find, its words joined by blanks. Or the exit status when the command
// line is wrong, said on standard error.
struct Given {
  const OptionSpec* spec = nullptr;  // null when none is given
  std::string value;
  bool hasValue = false;
  std::optional<int> status;
};

Given refused(int status) {
  Given given;
  given.status = status;
  return given;
}

// An argument that stands for an option rather than a value or a word:
// "-h", or one that starts with "--".
bool looksLikeOption(std::string_view argument) { return argument == "-h" || argument.starts_with("--"); }

Given givenOption(int argc, char** argv, std::string_view name, std::string_view options,
                  std::span<const OptionSpec> specs) {
  Given given;
  bool wordsOnly = false;  // after "--", which ends the options
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool takingWords = given.spec != nullptr && given.spec->takes == OptionSpec::Takes::Words;
    if (takingWords && (wordsOnly || !looksLikeOption(argument))) {
      given.value.append(given.value.empty() ? "" : " ").append(argument);
      continue;
    }
    if (argument == "--" && takingWords) {
      wordsOnly = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view optionName = argument == "-h" ? "--help" : argument.substr(0, equals);
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& each : specs)
      if (each.name == optionName) spec = &each;
    const bool withValue = equals != std::string_view::npos && argument.starts_with("--");
    if (spec == nullptr || (withValue && spec->takes == OptionSpec::Takes::Nothing))
      return refused(unexpected(name, options, argument));
    if (spec == given.spec) {
      say(name, std::string(spec->name) + " given twice");
      return refused(2);
    }
    if (given.spec != nullptr) {
      say(name, "give either " + std::string(given.spec->name) + " or " + std::string(spec->name) + ", not both");
      return refused(2);
    }
    given.spec = spec;
    if (withValue) {
      given.value = argument.substr(equals + 1);
      given.hasValue = true;
    } else if (spec->takes == OptionSpec::Takes::Value && i + 1 < argc && !looksLikeOption(argv[i + 1])) {
      given.value = argv[++i];
      given.hasValue = true;
    }
    if (spec->takes == OptionSpec::Takes::Value && !given.hasValue)
      return refused(usageError(name, options, std::string(spec->name) + " needs a number"));
  }
  return given;
}

}  // namespace

ViewerRequest viewerRequest(int argc, char** argv, const ViewerContent& viewer) {
  const std::string_view name = viewer.programName;
  const Given given = givenOption(argc, argv, name, viewerOptions, viewerSpecs);
  if (given.status) return {given.status, 0};
  if (given.spec == nullptr) return {};
  const std::string_view option = given.spec->name;
  if (option == "--help") {
    viewerHelp(viewer);
    return {finished(name), 0};
  }
  if (option == "--version") return {version(name), 0};
  if (option == "--text") {
    printText(viewer);
    return {finished(name), 0};
  }
  const int page = option == "--page" ? pageNumbered(viewer, given.value) : sectionPage(viewer, given.value);
  return page == 0 ? ViewerRequest{2, 0} : ViewerRequest{std::nullopt, page};
}

std::optional<int> menuRequest(int argc, char** argv, std::span<const ViewerContent* const> viewers) {
  const Given given = givenOption(argc, argv, masterProgram, menuOptions, menuSpecs);
  if (given.status) return given.status;
  if (given.spec == nullptr) return std::nullopt;
  const std::string_view option = given.spec->name;
  if (option == "--find") return printFound(viewers, given.value);
  if (option == "--help") {
    menuHelp(viewers);
    return finished(masterProgram);
  }
  if (option == "--version") return version(masterProgram);
  return startAtSection(viewers, given.value);
}

}  // namespace vardek
