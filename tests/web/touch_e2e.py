#!/usr/bin/env python3
"""The suite's page on a phone, in headless Chromium with a touch screen and a phone's window.

Usage: touch_e2e.py SITE SHOWSCREEN PROGRAM...

Tables of cases, each on a phone held upright (390x844) and on its side
(844x390), mobile and touch, against the engine's own screens: a tap on a
key box or on a menu's line presses its key; the buttons of each screen's
keys, with their labels, turn pages and leave, are at least 44 by 44 CSS
pixels and reachable by Tab; a tap on [/] gives a text field the focus,
what a soft keyboard types there (committed, composed, with its 229 key
events, taken back) reaches the prompt, Enter finds and a tap on a page
found opens it; the buttons show by default on a touch screen and in a
narrow window and on request elsewhere. Taps anywhere, many at once or
during a page turn, and any text from a soft keyboard leave the page
working, with a screen the engine draws and no error in the console.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from web_checks import check, expected, first_letter, on_page, pause, run, same  # noqa: E402

PHONES = [(390, 844), (844, 390)]

BUTTONS = "[...document.querySelectorAll('#keys button')]"
LABELS = BUTTONS + ".filter(b => b.offsetWidth).map(b => b.textContent)"
FOCUSED = ("(e => !e ? null : e.tagName === 'BUTTON' ? e.textContent : e.id || e.tagName)"
           "(document.activeElement)")


def on_phone(page, width, height, fragment="", as_text=False):
    """The page on a phone, showing the 80 by 25 screen, or with `as_text` as it opens (upright, the text)."""
    page.page.emulate_phone(width, height)
    page.page.open("about:blank")
    page.open(fragment)
    if not as_text:
        show_screen(page)


def show_screen(page):
    """The 80 by 25 screen rather than the text, as "Show the screen" shows it."""
    if page.page.evaluate("document.documentElement.classList.contains('as-text')"):
        page.page.evaluate("document.getElementById('view-toggle').click()")
        pause(page, 50)


def cell_of(page, text):
    """The row and column (from 1) of the first cell where `text` stands on the screen."""
    for row, (shown, _) in enumerate(page.screen(), start=1):
        if text in shown:
            return row, shown.index(text) + 1
    raise AssertionError("%r is not on the screen" % text)


def tap_text(page, text, offset=0):
    """A tap on the screen where `text` stands (`offset` cells into it), then the program's next wait."""
    row, column = cell_of(page, text)
    page.tap_cell(row, column + offset)


def button(page, key):
    """The middle of the shown button of `key`, in CSS pixels."""
    box = page.page.evaluate(
        "(() => { const b = %s.find(b => b.offsetWidth && b.querySelector('kbd').textContent === %r); "
        "if (!b) return null; b.scrollIntoView({block: 'nearest'}); const r = b.getBoundingClientRect(); "
        "return [r.x + r.width / 2, r.y + r.height / 2]; })()" % (BUTTONS, key))
    check(box is not None, "no button for %r among %r" % (key, page.page.evaluate(LABELS)))
    return box


def tap_button(page, key):
    waits = page.waits()
    page.page.tap(*button(page, key))
    page.settle(waits)


def title(page):
    return page.page.evaluate("document.title").split(" - ")[0]


def entry_row(page, letter):
    """The row of a viewer's menu line of `letter`."""
    return next(r for r, (t, _) in enumerate(page.screen(), start=1) if t[19:22] == "[%s]" % letter.upper())


def taps_press_keys(page, programs):
    """A tap on MENU's [B] or anywhere on its line starts VARDEKB, a tap on
    a section's number or title opens its first page, a tap on the browse
    prompt's words turns the page."""
    name = "VARDEKB" if "VARDEKB" in programs else programs[0]
    box = "[%s]" % name[-1]
    first = first_letter(name)
    # where it starts, the tap, the program then shown, the keys that show the same
    cases = [("", lambda: tap_text(page, box, 1), name, []),
             ("", lambda: tap_text(page, box, 30), name, []),
             (name, lambda: page.tap_cell(entry_row(page, first), 26), name, [first]),
             (name, lambda: page.tap_cell(entry_row(page, first), 40), name, [first])]
    for width, height in PHONES:
        for fragment, tap, program, keys in cases:
            on_phone(page, width, height, fragment)
            tap()
            same(expected(program, keys), page.screen(), "%s at %dx%d after a tap" % (fragment or "MENU", width,
                                                                                        height))
        # On the page, the words of D and then of U.
        page.tap_cell(23, 30)
        same(expected(name, on_page(name, 2)), page.screen(), "%s after a tap on 'to page down'" % name)
        page.tap_cell(23, 45)
        same(expected(name, on_page(name, 1)), page.screen(), "%s after a tap on 'to page up'" % name)


def buttons_turn_pages(page, programs):
    """The D and U buttons turn pages, Q goes to the menu, R runs the viewer again, all as the keys do."""
    name = programs[-1]
    for width, height in PHONES:
        on_phone(page, width, height, name, as_text=True)
        keys = [first_letter(name)]
        tap_button(page, keys[0].upper())
        for key in ["D", "D", "U", "Q"]:
            tap_button(page, key)
            keys.append(key.lower())
            same(expected(name, keys), page.screen(), "%s at %dx%d after the buttons of %r" % (name, width, height,
                                                                                               keys))
        check(page.page.evaluate(FOCUSED) == "screen", "after the buttons the focus is on %r"
              % page.page.evaluate(FOCUSED))
    # Upright, with the text shown, the buttons and a soft keyboard find.
    on_phone(page, *PHONES[0], as_text=True)
    check(page.page.evaluate("document.documentElement.classList.contains('as-text')"), "upright the text is not shown")
    tap_button(page, "/")
    check(page.page.evaluate("document.activeElement.id") == "typing", "after the / button the focus is on %r"
          % page.page.evaluate(FOCUSED))
    waits = page.waits()
    page.page.insert_text("third party")
    page.settle(waits)
    pause(page, 50)
    tap_button(page, "Enter")
    same(expected("MENU", ["/"] + list("third party") + ["Enter"]), page.screen(),
         "the pages found, with the text shown")


def find_by_touch(page, programs):
    """A tap on [/] gives a text field the focus; a soft keyboard's text
    reaches the prompt; Enter on it finds; a tap on a page found opens it;
    leaving the prompt lets the field go."""
    phrase = "third party"
    for width, height in PHONES:
        on_phone(page, width, height)
        tap_text(page, "[/]", 1)
        check(page.page.evaluate("document.activeElement.tagName + ' ' + document.activeElement.type") ==
              "INPUT text", "after a tap on [/] the focus is on %r" % page.page.evaluate(FOCUSED))
        waits = page.waits()
        page.page.insert_text(phrase)
        page.settle(waits)
        pause(page, 50)
        typed = ["/"] + list(phrase)
        same(expected("MENU", typed), page.screen(), "the prompt after %r from a soft keyboard" % phrase)
        page.press("Enter")
        typed.append("Enter")
        same(expected("MENU", typed), page.screen(), "the pages found after Enter on the soft keyboard")
        check(page.page.evaluate("document.activeElement.id") == "screen", "the field kept the focus")
        check(page.page.evaluate("document.getElementById('typing').offsetParent") is None, "the field is there")
        # The last page found, by a tap on its section's title.
        row = max(r for r, (t, _) in enumerate(page.screen(), start=1) if t[2] == "[" and "VARDEK" in t)
        text = page.screen()[row - 1][0]
        program, number = text[6:13], int(text.split("...")[0].split()[-1])
        page.tap_cell(row, 25)
        if program in programs:
            same(expected(program, on_page(program, number)), page.screen(), "after a tap on %r" % text.strip())


def soft_keyboards(page, programs):
    """What soft keyboards and input methods send reaches the prompt: text
    composed then committed, a 229 key event before its text, a word put
    right, a character taken back, Enter's own button."""
    on_phone(page, *PHONES[0])
    tap_text(page, "[/]", 1)
    # what is done, the phrase the prompt then shows
    steps = [(lambda: page.page.compose("th"), "th"),
             (lambda: page.page.compose("thi"), "thi"),
             (lambda: page.page.insert_text("third"), "third"),
             (lambda: (page.page.send("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "Unidentified",
                                                                 "windowsVirtualKeyCode": 229}),
                       page.page.insert_text(" ")), "third "),
             (lambda: page.page.evaluate("document.execCommand('delete')"), "third"),
             (lambda: page.page.evaluate("(() => { const f = document.getElementById('typing'); "
                                         "f.setSelectionRange(0, 5); document.execCommand('insertText', false, "
                                         "'THIRD party'); })()"), "THIRD party")]
    for act, phrase in steps:
        act()
        pause(page, 50)
        same(expected("MENU", ["/"] + list(phrase)), page.screen(), "the prompt, to show %r" % phrase)
    tap_button(page, "Enter")
    same(expected("MENU", ["/"] + list("THIRD party") + ["Enter"]), page.screen(), "the pages found by Enter's button")


def sizes_and_tab(page, programs):
    """On every kind of screen each button is at least 44 by 44 CSS pixels
    and Tab reaches each in turn, and a button with the focus presses its
    key with Enter; no control traps the focus."""
    name = programs[-1]
    screens = [("", []), ("", ["/"]), ("", ["/", "t", "h", "e", "Enter"]), (name, []), (name, on_page(name, 1)),
               (name, on_page(name, 1) + ["d"] * 40)]
    for width, height in PHONES:
        for fragment, keys in screens:
            on_phone(page, width, height, fragment)
            for key in keys:
                page.press(key)
            what = "%s after %r at %dx%d" % (fragment or "MENU", keys, width, height)
            # The screen as large as the phone's width allows, or its height on its side.
            screen = page.page.rect("#screen")
            check(screen["width"] >= 0.9 * width if height > width else screen["height"] >= 0.9 * height,
                  "%s: the screen is %r" % (what, screen))
            sizes = page.page.evaluate("[...document.querySelectorAll('#keys button, .bar button, .bar a')]"
                                       ".filter(b => b.offsetWidth)"
                                       ".map(b => [b.textContent, b.offsetWidth, b.offsetHeight])")
            small = [s for s in sizes if s[1] < 44 or s[2] < 44]
            check(sizes and not small, "%s: controls under 44 by 44: %r" % (what, small))
            labels = page.page.evaluate(LABELS)
            reached = []
            for _ in range(len(labels) + 2):
                page.page.key("Tab")
                reached.append(page.page.evaluate(FOCUSED))
            missing = [label for label in labels if label not in reached]
            check(not missing, "%s: Tab never reached %r (it reached %r)" % (what, missing, reached))
    # Enter on a button with the focus presses its key, and the focus stays.
    on_phone(page, *PHONES[0], name)
    page.press(first_letter(name))
    page.page.evaluate("%s.find(b => b.querySelector('kbd').textContent === 'D').focus()" % BUTTONS)
    page.press("Enter")
    same(expected(name, on_page(name, 2)), page.screen(), "%s after Enter on the D button" % name)
    check(page.page.evaluate(FOCUSED).startswith("D "), "the focus went to %r" % page.page.evaluate(FOCUSED))


def labels_per_screen(page, programs):
    """Each screen's buttons: its keys, each named first, then what it does."""
    page_keys = ["D Next page", "U Page before", "Q Menu"]
    # program, keys, the labels (None: any), labels that must be among them
    cases = [("", [], None, ["/ Find", "Q Leave Merivane"]),
             ("", ["/"], ["Enter Find", "Esc Menu", "Backspace Delete"], []),
             ("", ["/", "t", "h", "e", "Enter"], None, ["D more pages", "Q the menu", "/ find again"]),
             ("", ["/", "t", "h", "e", "Enter", "d"], None, ["U pages before"]),
             ("", ["q"], ["Enter Start MENU again"], [])]
    for name in programs:
        pages = 1
        while "Rerun this segment" not in " ".join(t for t, _ in expected(name, on_page(name, pages + 1))):
            pages += 1
        end = ["R Run again", "Q Return to Merivane"]
        if name in ("VARDEKC", "VARDEKD", "VARDEKE", "VARDEKF"):
            end.append("N Return to Merivane")
        cases += [(name, [], None, ["Q Return to Merivane"]), (name, on_page(name, 1), page_keys, []),
                  (name, on_page(name, pages), page_keys, []), (name, on_page(name, pages + 1), end, [])]
    on_phone(page, *PHONES[0])
    for fragment, keys, labels, among in cases:
        page.page.open("about:blank")
        page.open(fragment)
        for key in keys:
            page.press(key)
        shown = page.page.evaluate(LABELS)
        what = "%s after %r" % (fragment or "MENU", keys)
        if labels is not None:
            check(shown == labels, "%s: the buttons are %r" % (what, shown))
        missing = [label for label in among if label not in shown]
        check(not missing, "%s: no button %r among %r" % (what, missing, shown))


def toggle_rect(page):
    """The keys' toggle, scrolled into sight once the page has laid itself out (the screen refits a frame later)."""
    page.page.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
    page.page.evaluate("document.getElementById('keys-toggle').scrollIntoView({block: 'nearest'})")
    return page.page.rect("#keys-toggle")


def shown_where(page, programs):
    """The buttons show by default on a touch screen and in a narrow window;
    elsewhere the toggle, always there, shows and hides them."""
    visible = "document.getElementById('keys').offsetWidth > 0"
    # window, mobile and touch, shown at first
    cases = [((390, 844), True, True), ((844, 390), True, True), ((600, 900), False, True),
             ((1280, 800), False, False), ((1920, 1080), False, False)]
    for (width, height), touch, shown in cases:
        page.page.emulate_phone(width, height, mobile=touch, touch=touch, scale=1)
        page.page.open("about:blank")
        page.open()
        what = "at %dx%d%s" % (width, height, " with touch" if touch else "")
        check(page.page.evaluate(visible) == shown, "%s the buttons are %s" % (what, "hidden" if shown else "shown"))
        toggle = toggle_rect(page)
        check(toggle and toggle["width"] >= 44 and toggle["height"] >= 44, "%s the toggle is %r" % (what, toggle))
        for _ in range(2):
            page.page.click(toggle["x"] + toggle["width"] / 2, toggle["y"] + toggle["height"] / 2)
            pause(page, 50)
            shown = not shown
            check(page.page.evaluate(visible) == shown, "%s the toggle did not %s them" % (what, "show" if shown else
                                                                                          "hide"))
            toggle = toggle_rect(page)
        # The screen and its bar both within the window's width, and its height unless the page
        # scrolls down to them (a phone held sideways).
        boxes = page.page.evaluate("['screen', 'keybar'].map(id => { const r = document.getElementById(id)"
                                   ".getBoundingClientRect(); "
                                   "return [r.left, r.top + scrollY, r.right, r.bottom + scrollY]; })")
        bottom = page.page.evaluate("Math.max(innerHeight, document.documentElement.scrollHeight)")
        outside = [b for b in boxes if b[0] < -1 or b[1] < -1 or b[2] > width + 1 or b[3] > bottom + 1]
        check(not outside, "%s parts stand outside the window: %r" % (what, boxes))
        same(expected("MENU", []), page.screen(), "MENU %s after the toggle" % what)


def bad_taps(page, programs):
    """Taps outside the screen, on blanks, on the frame, many at once and
    during page turns leave the page working, on a screen the engine draws."""
    name = programs[-1]
    for width, height in PHONES:
        on_phone(page, width, height, name)
        keys = [first_letter(name)]
        page.press(keys[0])
        # Beside the screen, where no button is, and off the window.
        screen = page.page.rect("#screen")
        for x, y in [(1, 1), (width - 1, 1), (screen["x"] + screen["width"] / 2, screen["y"] - 2), (-50, 10 ** 6)]:
            page.page.tap(x, y)
        for row, column in [(10, 1), (1, 80), (23, 5), (23, 40), (23, 75), (25, 40)]:  # the prompt's blanks too
            page.tap_cell(row, column, settle=False)
        page.page.touch([(width / 2, height / 4), (width / 3, height / 3), (10, 10), (width - 5, 5), (5, height - 5)])
        pause(page, 100)
        same(expected(name, keys), page.screen(), "%s at %dx%d after taps on nothing" % (name, width, height))
        # Ten taps on D's words, not waiting for the pages: each turns one.
        x, y = page.cell_centre(23, 30)
        for _ in range(10):
            page.page.tap(x, y)
        pause(page, 300)
        same(expected(name, on_page(name, 11)), page.screen(), "%s after ten quick taps" % name)


def bad_text(page, programs):
    """Any text from a soft keyboard (emoji, other scripts, control
    characters, far too much) leaves the prompt working: Esc still leaves it
    for MENU."""
    texts = ["\U0001F642\U0001F44D\u200d", "\u0442\u0440\u0435\u0442\u044c\u044f \u7b2c\u4e09\u65b9 \u0637\u0631\u0641",
             "a\u0000b\u001b\u007f", "x" * 10000, "\ud83d"]
    on_phone(page, *PHONES[0])
    for text in texts:
        page.page.open("about:blank")
        page.open()
        show_screen(page)
        tap_text(page, "[/]", 1)
        page.page.insert_text(text)
        pause(page, 100)
        rows = page.screen()
        check(rows[20][0].startswith("\u2551          [/]  Find: "), "the prompt's row after %r: %r" % (text[:20],
                                                                                                  rows[20][0]))
        same(expected("MENU", ["/"])[:20], rows[:20], "MENU's lines under the prompt after %r" % text[:20])
        page.page.compose(text[:50])
        page.page.compose("")
        page.press("Esc")
        page.press("Esc")
        same(expected("MENU", []), page.screen(), "MENU after %r on the prompt and Esc" % text[:20])


def checks(programs):
    return [("a tap presses the key drawn there", lambda p: taps_press_keys(p, programs)),
            ("the buttons turn pages", lambda p: buttons_turn_pages(p, programs)),
            ("the find by touch and a soft keyboard", lambda p: find_by_touch(p, programs)),
            ("what soft keyboards send", lambda p: soft_keyboards(p, programs)),
            ("the buttons' sizes and Tab", lambda p: sizes_and_tab(p, programs)),
            ("the buttons of each screen", lambda p: labels_per_screen(p, programs)),
            ("where the buttons show", lambda p: shown_where(p, programs)),
            ("taps on nothing, at once, in a hurry", lambda p: bad_taps(p, programs)),
            ("any text from a soft keyboard", lambda p: bad_text(p, programs))]


if __name__ == "__main__":
    run(__doc__, checks)
