#include "tests/support/fixtures.hpp"

namespace vardek::testing {

namespace {

using namespace vardek::step;

constexpr MenuEntry entries[] = {
    {'A', 4, "1.1 First section", {}, 1},
    {'B', 5, "1.3 Second section", {}, 2},
    {'C', 6, "1.5 Third section with a label too long", "for one line", 4},
};

constexpr DisplayStep boxPrompt[] = {
    setColour(2),  moveTo(22, 28), printLine("{                        }"),
    setColour(20), moveTo(22, 30), printLine("Press letter to locate"),
};

constexpr DisplayStep threePiecePrompt[] = {
    setColour(2), moveTo(22, 28), printLine("{"), setColour(20), moveTo(22, 29), printLine(" Press letter to locate "),
    setColour(2), moveTo(22, 53), printLine("}"),
};

constexpr DisplayStep boxlessPrompt[] = {setColour(20), moveTo(22, 30), printLine("Press letter to locate")};

// Section A: a heading and two body lines, one of 171 characters (three rows).
constexpr DisplayStep page1[] = {
    moveToRow(1),
    setColour(4),
    printLine("                                 FIRST SECTION"),
    setColour(7),
    printLine(""),
    printLine("     A first body line on row 3."),
    printLine("     (A) A body line of three rows, padded with blanks so that every row        "
              "         breaks between words and the next row starts at the hanging indent,    "
              "         nine blanks in."),
    printLine("     The line after it."),
};

// Section B opens with its heading on row 2 and ends its page in a green
// highlight; the next page continues it.
constexpr DisplayStep page2[] = {
    moveToRow(2),
    setColour(4),
    printLine("                                 SECOND SECTION"),
    setColour(7),
    printLine(""),
    printLine("   [TERM] the definition of a term."),
    overprint(4, 4, 2, "[TERM]"),
};

// Continues section B with no colour of its own, and prints beside the
// footer on row 22.
constexpr DisplayStep page3[] = {
    printLine("     Continued in the colour the browse prompt leaves."),
    moveToRow(22),
    printLine("Beside the footer."),
};

// Section C: a composed line with two section signs and a number.
constexpr DisplayStep page4[] = {
    moveToRow(1),
    setColour(4),
    printLine("                                 THIRD SECTION"),
    setColour(7),
    printLine(""),
    printInline("     (A) As set out in "),
    printInline(sectionSign),
    printInline(sectionSign),
    printNumber(73.682f),
    printLine("(A) of the rules."),
};

constexpr Page pages[] = {
    {page1, PageFooter::End}, {page2, PageFooter::Continued}, {page3, PageFooter::End}, {page4, PageFooter::End}};

constexpr ViewerContent fixture{
    .programName = "FIXTURE",
    .titleRow = {"{                                }", 24, "SUBPART", 26, 'X', 35, "FIXTURE PROVISIONS", 38},
    .menuEntries = entries,
    .returnRow = 9,
    .returnLabel = "*** Return to Merivane ***",
    .menuPrompt = boxPrompt,
    .pages = pages,
    .endScreen = {"                            END OF FIXTURE PROVISIONS", 2, 1, 4},
    .clearBeforeHandOver = true,
    .acceptsNForHandOver = false,
};

constexpr MenuEntry lateEntries[] = {
    {'E', 6, "1.9 Fifth section", {}, 1},
    {'F', 7, "1.11 Sixth section", {}, 3},
};

constexpr ViewerContent lateLetters{
    .programName = "LATE",
    .titleRow = {"{                                          }", 19, " SUBPART ", 20, 'Y', 30,
                 " LATE LETTER PROVISIONS ", 32},
    .menuEntries = lateEntries,
    .returnRow = 9,
    .returnLabel = "*** Return to merivane ***",
    .menuPrompt = threePiecePrompt,
    .pages = pages,
    .endScreen = {"END OF LATE LETTER PROVISIONS", 3, 21, 5},
    .clearBeforeHandOver = false,
    .acceptsNForHandOver = true,
};

constexpr ViewerContent boxless{
    .programName = "BOXLESS",
    .titleRow = fixture.titleRow,
    .menuEntries = entries,
    .returnRow = 9,
    .returnLabel = "*** Return to Merivane ***",
    .menuPrompt = boxlessPrompt,
    .pages = pages,
    .endScreen = fixture.endScreen,
    .clearBeforeHandOver = true,
    .acceptsNForHandOver = false,
};

}  // namespace

const ViewerContent& fixtureContent() { return fixture; }
const ViewerContent& lateLettersContent() { return lateLetters; }
const ViewerContent& boxlessContent() { return boxless; }

}  // namespace vardek::testing
