#include "engine/find_screen.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/key_names.hpp"
#include "content/colours.hpp"
#include "content/layout.hpp"
#include "engine/find.hpp"
#include "engine/frame.hpp"
#include "engine/key_match.hpp"
#include "engine/print_at.hpp"
#include "engine/refuse_key.hpp"
#include "engine/section.hpp"
#include "engine/wait_for_key.hpp"

namespace vardek {

namespace {

// The find's line on the menu, in the menu's columns; the prompt takes its
// place.
constexpr int entryRow = 21;
constexpr int keyColumn = 12;
constexpr int labelColumn = 17;
constexpr std::string_view entryLabel = "Find words in the rules";
constexpr std::string_view promptLabel = "Find: ";
constexpr int phraseColumn = labelColumn + static_cast<int>(promptLabel.size());
// The phrase and the mark after it stay inside the frame, one column clear
// of it.
constexpr std::size_t phraseRoom = static_cast<std::size_t>(screenColumns - 2 - phraseColumn);
constexpr char mark = '_';

// Over the words of the prompt in the bottom line of the frame.
constexpr int promptWordsColumn = 30;
constexpr int blinkingRed = 20;
constexpr std::string_view typingWords = "Type words, then Enter";
constexpr std::string_view typingHelp = "Enter finds, Backspace deletes, Ctrl-W a word, Ctrl-U all, Esc: the menu";

// The list of pages found.
constexpr int headingRow = 3;
constexpr int headingWidth = screenColumns - 4;  // one column clear of the frame on either side
constexpr int columnsRow = 5;
constexpr int firstHitRow = 6;
constexpr int hitsShown = 15;
constexpr int keysRow = 21;
constexpr int letterColumn = 3;
constexpr int programColumn = 7;
constexpr int numberColumn = 15;
constexpr int titleColumn = 22;
constexpr int titleWidth = 18;
// Two blanks at least between a title and its page, so that the number
// does not read as the title's last word ("Type acceptance of  10").
constexpr int pageEndColumn = titleColumn + titleWidth + 3;
constexpr int wordsColumn = pageEndColumn + 2;
constexpr int wordsWidth = screenColumns - 1 - wordsColumn;
// The list's own keys, which no page found may take.
constexpr char moreLetter = 'D';
constexpr char beforeLetter = 'U';
constexpr std::string_view hitLetters = "ABCEFGHIJKLMNOPRSTVWXYZ";
static_assert(hitsShown <= static_cast<int>(hitLetters.size()));
static_assert(hitLetters.find(moreLetter) == std::string_view::npos &&
              hitLetters.find(beforeLetter) == std::string_view::npos &&
              hitLetters.find(layout::returnLetter) == std::string_view::npos);

constexpr char backspace[] = "\b";
constexpr char enter[] = "\r";
constexpr char newLine[] = "\n";  // in pasted text, as Enter
constexpr char escape[] = "\x1b";
const Key clearAll = *ctrlKey('U');
const Key clearWord = *ctrlKey('W');
// What the prompt's keys do, on buttons.
constexpr std::pair<const char*, std::string_view> promptKeys[] = {
    {enter, "Find"}, {escape, "Menu"}, {backspace, "Delete"}};

// The phrase as it is typed, held in place so that typing allocates
// nothing.
class Phrase {
 public:
  [[nodiscard]] std::string_view view() const { return {chars_, size_}; }
  bool add(char c) {
    if (size_ == phraseRoom) return false;
    chars_[size_++] = c;
    return true;
  }
  bool removeLast() {
    if (size_ == 0) return false;
    --size_;
    return true;
  }
  // The last word and the blanks after it, as Ctrl-W deletes it in a shell.
  bool removeWord() {
    if (size_ == 0) return false;
    while (size_ > 0 && chars_[size_ - 1] == ' ') --size_;
    while (size_ > 0 && chars_[size_ - 1] != ' ') --size_;
    return true;
  }
  bool clear() {
    if (size_ == 0) return false;
    size_ = 0;
    return true;
  }

 private:
  char chars_[phraseRoom]{};
  std::size_t size_ = 0;
};

// Printable ASCII and the section sign, which the pages hold.
bool printable(const Key& key) {
  const std::string_view chars = key.view();
  return chars.size() == 1 && ((chars[0] >= ' ' && chars[0] <= '~') || chars == sectionSign);
}

void drawPrompt(Console& console, std::span<const ViewerContent* const> viewers, const Phrase& phrase,
                std::string_view notice) {
  drawSuiteMenu(console, viewers, notice);
  // The menu's keys are not the prompt's: here a letter is typed.
  console.keys().clear();
  console.keys().takeText(static_cast<int>(phraseRoom));
  for (const auto& [key, does] : promptKeys) console.keys().offer(Key(key), {does});
  console.moveTo(entryRow, labelColumn);
  console.setColour(colour::white, screenBackground);
  console.printInline(promptLabel);
  console.printInline(phrase.view());
  console.setColour(colour::blinkingWhite, screenBackground);
  console.printInline({&mark, 1});
  // Blanks up to the frame over what is left of the menu's label.
  console.setColour(colour::white, screenBackground);
  const std::size_t rest = phraseRoom - phrase.view().size() + 1;
  console.printInline(std::string_view("                                                            ").substr(0, rest));
  printAt(console, layout::footerRow, promptWordsColumn, blinkingRed, typingWords);
  if (notice.empty()) printAt(console, suiteNoticeRow, 1, colour::white, typingHelp);
}

// Where a screen of the find leads: on to the pages found, to the page
// chosen, to the prompt again, back to the menu, or nowhere as the input
// has ended.
enum class Next { Phrase, Chosen, FindAgain, Back, InputEnded };

// The find's end for Next::Back and Next::InputEnded.
std::optional<SuiteChoice> ended(Next next) {
  if (next == Next::InputEnded) return SuiteChoice{SuiteChoice::Kind::InputEnded, nullptr};
  return std::nullopt;
}

// The phrase changed by `key`: false when the key changes nothing.
bool edit(Phrase& phrase, const Key& key) {
  if (printable(key)) return phrase.add(key.view()[0]);
  if (key == backspace) return phrase.removeLast();
  if (key == clearWord) return phrase.removeWord();
  if (key == clearAll) return phrase.clear();
  return false;
}

// Takes keys into the phrase until Enter, Escape or the end of the input.
Next typePhrase(Console& console, std::span<const ViewerContent* const> viewers, Phrase& phrase,
                std::string_view notice) {
  for (;;) {
    drawPrompt(console, viewers, phrase, notice);
    const Key key = waitForKey(console);
    if (key.empty()) return Next::InputEnded;
    if (key == escape) return Next::Back;
    if (key == enter || key == newLine) return searchKey(phrase.view()).empty() ? Next::Back : Next::Phrase;
    notice = {};
    if (edit(phrase, key)) continue;
    refuseKey(console);
  }
}

// `text` cut to `width` characters.
std::string_view cut(std::string_view text, int width) { return text.substr(0, static_cast<std::size_t>(width)); }

// `text` cut to its words that fit in `width` characters, so that a long
// title reads "Third party" rather than "Third party traffi"; a first word
// longer than that is cut.
std::string_view cutToWords(std::string_view text, int width) {
  const std::size_t room = static_cast<std::size_t>(width);
  if (text.size() <= room) return text;
  const std::size_t blank = text.rfind(' ', room);
  return text.substr(0, blank == 0 || blank == std::string_view::npos ? room : blank);
}

void drawHit(Console& console, int row, char letter, const FoundPage& found) {
  drawKeyBox(console, row, letterColumn, letter, colour::white);
  markMenuRow(console, row, keyOf(letter));
  console.keys().offer(keyOf(letter),
                       {found.viewer->programName, sectionNumber(*found.section), "page", std::to_string(found.page)});
  printAt(console, row, programColumn, colour::green, found.viewer->programName);
  const std::string name = sectionName(*found.section);
  const std::string_view number = sectionNumber(*found.section);
  printAt(console, row, numberColumn, colour::white, number);
  printAt(console, row, titleColumn,
          cutToWords(std::string_view(name).substr(std::min(name.size(), number.size() + 1)), titleWidth));
  const std::string page = std::to_string(found.page);
  printAt(console, row, pageEndColumn + 1 - static_cast<int>(page.size()), page);
  printAt(console, row, wordsColumn, wordsAround(found, static_cast<std::size_t>(wordsWidth)));
}

void drawKey(Console& console, int& column, char letter, std::string_view label) {
  drawKeyBox(console, keysRow, column, letter, colour::white);
  printAt(console, keysRow, column + 4, colour::white, label);
  console.keys().offer(keyOf(letter), {label});
  column += 4 + static_cast<int>(label.size()) + 2;
}

void drawFound(Console& console, std::string_view phrase, const std::vector<FoundPage>& found, std::size_t first) {
  drawSuiteFrame(console);
  const std::size_t last = std::min(found.size(), first + hitsShown);
  const std::string counted =
      "\": " + std::to_string(first + 1) + " to " + std::to_string(last) + " of " + std::to_string(found.size());
  // A phrase that names a section lists the section's pages first.
  const std::string before =
      found.front().ofSection
          ? "Pages of " + std::string(sectionNumber(*found.front().section)) + ", then pages that hold \""
          : "Pages that hold \"";
  const int room = headingWidth - static_cast<int>(before.size() + counted.size());
  const std::string heading = before + std::string(cut(phrase, std::max(room, 0))) + counted;
  printAt(console, headingRow, letterColumn, colour::white, heading);
  printAt(console, columnsRow, programColumn, colour::red, "Program");
  printAt(console, columnsRow, numberColumn, colour::red, "Section");
  printAt(console, columnsRow, pageEndColumn - 3, colour::red, "Page");
  printAt(console, columnsRow, wordsColumn, colour::red, "Words");
  for (std::size_t i = first; i < last; ++i)
    drawHit(console, firstHitRow + static_cast<int>(i - first), hitLetters[i - first], found[i]);
  int column = letterColumn;
  if (last < found.size()) drawKey(console, column, moreLetter, "more pages");
  if (first > 0) drawKey(console, column, beforeLetter, "pages before");
  drawKey(console, column, layout::returnLetter, "the menu");
  drawKeyBox(console, keysRow, column, findKey[0], colour::white);
  printAt(console, keysRow, column + 4, colour::white, "find again");
  console.keys().offer(Key(findKey), {"find again"});
}

// The pages found, a screen of them at a time, until one is chosen.
Next listFound(Console& console, std::string_view phrase, const std::vector<FoundPage>& found,
               const FoundPage*& chosen) {
  std::size_t first = 0;
  for (;;) {
    drawFound(console, phrase, found, first);
    const Key key = waitForKey(console);
    if (key.empty()) return Next::InputEnded;
    if (isLetterKey(key, layout::returnLetter) || key == escape) return Next::Back;
    if (key == findKey) return Next::FindAgain;
    const std::size_t shown = std::min(found.size() - first, static_cast<std::size_t>(hitsShown));
    if (isLetterKey(key, moreLetter) && first + shown < found.size()) {
      first += hitsShown;
      continue;
    }
    if (isLetterKey(key, beforeLetter) && first > 0) {
      first -= hitsShown;
      continue;
    }
    for (std::size_t i = 0; i < shown; ++i) {
      if (isLetterKey(key, hitLetters[i])) {
        chosen = &found[first + i];
        return Next::Chosen;
      }
    }
    refuseKey(console);
  }
}

}  // namespace

void drawFindEntry(Console& console) {
  drawKeyBox(console, entryRow, keyColumn, findKey[0], colour::white);
  printAt(console, entryRow, labelColumn, colour::white, entryLabel);
  markMenuRow(console, entryRow, Key(findKey));
  console.keys().offer(Key(findKey), {"Find"});
}

std::optional<SuiteChoice> findOnSuiteMenu(Console& console, std::span<const ViewerContent* const> viewers) {
  Phrase phrase;
  std::string notice;
  for (;;) {
    if (const Next typed = typePhrase(console, viewers, phrase, notice); typed != Next::Phrase) return ended(typed);
    const std::vector<FoundPage> found = findPages(viewers, phrase.view());
    if (found.empty()) {
      notice = "No page holds \"" + std::string(phrase.view()) + "\"";
      console.beep();
      continue;
    }
    notice.clear();
    const FoundPage* chosen = nullptr;
    const Next listed = listFound(console, phrase.view(), found, chosen);
    if (listed == Next::Chosen) return SuiteChoice{SuiteChoice::Kind::Viewer, chosen->viewer, chosen->page};
    if (listed != Next::FindAgain) return ended(listed);
    // Opened empty again, as from the menu.
    phrase = Phrase();
  }
}

}  // namespace vardek
