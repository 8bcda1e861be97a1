#!/usr/bin/env python3
"""The suite's page in headless Chromium, against the engine's own screens.

Usage: web_e2e.py SITE SHOWSCREEN PROGRAM...

Opens SITE/index.html from disk, presses real key events and compares, for
MENU and for every page of every PROGRAM, the screen's text and colours with
what showscreen prints for the same keys; checks that refused keys leave the
screen as it was with a bell, the hand-over both ways, MENU's find and a
page found starting its viewer on that page, that #NAME starts NAME and a
reload shows the same screen, the screen after Q on MENU, and that
held keys, pastes and odd window sizes leave the page working with no error
in its console and no request outside its folder, opened from disk and from
a web server; and that the site stays within 1 MiB. What the reader sees
and hears of it is reader_e2e.py's.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from web_checks import PASTE, check, expected, on_page, run, same, served  # noqa: E402

# The PC's keys that the screens refuse (where they take none); Tab and the
# function keys are the browser's.
REFUSED = ["PgDn", "PgUp", "Insert", "Home", "End", "Up", "Down", "Left", "Right", "Delete", "Enter", "Esc",
           "Backspace"]


def walk_viewer(page, name):
    """From #NAME through every page to the end screen, a refused key on each screen, then the hand-over."""
    page.open(name)
    check(page.fragment() == "#" + name, "#%s shows %r in the address" % (name, page.fragment()))
    keys = []
    same(expected(name, keys), page.screen(), "%s's start" % name)
    keys.append(page.first_letter())
    refusal = 0
    screens = 1
    while True:
        page.press(keys[-1])
        screens += 1
        shown = page.screen()
        same(expected(name, keys), shown, "%s after %r" % (name, keys))
        refused = REFUSED[refusal % len(REFUSED)]
        refusal += 1
        bells = page.bells()
        page.press(refused)
        same(shown, page.screen(), "%s after the refused %s, after %r" % (name, refused, keys))
        check(page.bells() == bells + 1, "%s: no bell for %s" % (name, refused))
        keys.append(refused)
        if "Rerun this segment" in page.text():
            break
        keys.append("d")
    page.press("q")
    same(expected("MENU", []), page.screen(), "MENU after Q on %s's end screen" % name)
    check(page.fragment() == "#MENU", "after the hand-over the address shows %r" % page.fragment())
    return screens


def menu_and_letters(page, programs):
    page.open()
    same(expected("MENU", []), page.screen(), "MENU at index.html")
    check(page.fragment() == "#MENU", "MENU shows %r in the address" % page.fragment())
    rows = page.text().split("\n")
    check(len(rows) == 25 and all(len(r) == 80 for r in rows), "innerText is not 25 rows of 80 characters")
    check([r for r, _ in page.screen()] == rows, "innerText is not the screen's rows")
    check(page.page.evaluate("document.activeElement.id") == "screen", "the screen has not the focus")
    for refused in REFUSED + ["1", "Z", "?"]:
        bells = page.bells()
        page.press(refused)
        same(expected("MENU", [refused]), page.screen(), "MENU after %s" % refused)
        check(page.bells() == bells + 1, "MENU: no bell for %s" % refused)
    for index, name in enumerate(programs):
        letter = name[-1]
        page.press(letter if index % 2 else letter.lower(), shift=bool(index % 2))
        same(expected(name, []), page.screen(), "%s started by MENU's %s" % (name, letter))
        check(page.fragment() == "#" + name, "%s shows %r in the address" % (name, page.fragment()))
        page.press("q")
        same(expected("MENU", []), page.screen(), "MENU after Q on %s's menu" % name)


def leaving_and_reload(page, programs):
    page.open("MENU")
    page.press("q")
    text = page.text()
    check("Merivane has ended" in text and "any key" in text, "after Q on MENU: %r" % text[:200])
    check(page.fragment() == "", "after Q on MENU the address shows %r" % page.fragment())
    page.press("x")
    same(expected("MENU", []), page.screen(), "MENU after a key on the ended screen")
    name = programs[len(programs) // 2]
    page.press(name[-1].lower())
    letter = page.first_letter()
    page.press(letter)
    page.reload()
    same(expected(name, [letter]), page.screen(), "%s's first page after a reload" % name)
    check(page.fragment() == "#%s/1" % name, "%s's first page shows %r in the address" % (name, page.fragment()))
    page.page.open("about:blank")
    page.open("NOSUCH")
    shown = page.screen()
    same(expected("MENU", [])[:24], shown[:24], "MENU for #NOSUCH")
    check("NOSUCH" in shown[24][0], "#NOSUCH: the last row reads %r" % shown[24][0])
    check(page.fragment() == "#MENU", "#NOSUCH left %r in the address" % page.fragment())
    page.page.open("about:blank")
    page.open(programs[0].lower())
    same(expected(programs[0], []), page.screen(), "%s for its name in lower case" % programs[0])


def bad_input(page, programs):
    name = programs[-1]
    page.open(name)
    letter = page.first_letter()
    page.press(letter)
    # A held key: events as fast as they come, without waiting for a screen.
    waits = page.waits()
    for _ in range(60):
        page.page.key("d", repeat=True)
    page.settle(waits + 59)
    same(expected(name, [letter] + ["d"] * 60), page.screen(), "%s after D held down" % name)
    for character in ["\u00e9", "\u00a7", "\u20ac", "\U0001F600", " "]:
        page.press(character)
    same(expected(name, [letter] + ["d"] * 60), page.screen(), "%s after odd characters" % name)
    # A paste, which a page refuses with one bell, and one of any size.
    bells = page.bells()
    page.page.evaluate(PASTE % "'xyz'")
    page.page.evaluate("new Promise(r => setTimeout(r, 50))")
    check(page.bells() == bells + 1, "a paste of three refused keys rang %d bells" % (page.bells() - bells))
    page.page.evaluate(PASTE % "'z'.repeat(100000)")
    page.page.evaluate("new Promise(r => setTimeout(r, 200))")
    proportions = None
    # The screen, not the text, at every size: the reader's choice.
    toggle = "document.getElementById('view-toggle').click()"
    page.page.evaluate(toggle + "; " + toggle)
    # Window sizes, and zoom (a device scale of 2 or 3 at half or a third of the size).
    for width, height, scale in [(1280, 800, 1), (1, 1, 1), (320, 200, 1), (3840, 2160, 1), (200, 1000, 1),
                                 (1000, 200, 1), (640, 400, 2), (427, 267, 3), (1280, 800, 1)]:
        page.page.send("Emulation.setDeviceMetricsOverride",
                       {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
        page.page.evaluate("new Promise(r => requestAnimationFrame(() => setTimeout(r, 20)))")
        # Against the room the page leaves it: the bars below it (one line high where the window
        # is wide enough, else two or three) and the bar of its keys, below or beside it.
        box = page.page.evaluate("(() => { const r = document.getElementById('screen').getBoundingClientRect(); "
                                 "const m = document.querySelector('main'); "
                                 "const k = document.getElementById('keybar').getBoundingClientRect(); "
                                 "const below = k.height && k.top >= m.getBoundingClientRect().bottom - 1; "
                                 "return [r.width, r.height, m.clientWidth, m.clientHeight, "
                                 "innerHeight - (below ? k.height : 0)]; })()")
        if width >= 200:
            check(not page.page.evaluate("document.documentElement.classList.contains('as-text')"),
                  "at %dx%d the text is shown" % (width, height))
            lines = 1 if width >= 480 else 2 if width >= 300 else 3
            check(box[4] - box[3] <= max(lines * 3.5 * 16, 0.1 * box[4]), "at %dx%d the bar takes %r"
                  % (width, height, box[4] - box[3]))
            check(box[0] <= box[2] + 1 and box[1] <= box[3] + 1, "at %dx%d the screen is %r" % (width, height, box))
            check(max(box[0] / box[2], box[1] / box[3]) > 0.9, "at %dx%d the screen fills only %r" % (width, height,
                                                                                                   box))
            proportions = proportions or box[0] / box[1]
            check(abs(box[0] / box[1] / proportions - 1) < 0.03,
                  "at %dx%d the screen's proportions are %r" % (width, height, box))
    # Sixty pages on, the viewer stands on its end screen, where Q hands over.
    page.press("q")
    same(expected("MENU", []), page.screen(), "MENU after Q on %s's end screen, after it all" % name)


def found_rows(rows):
    """The pages MENU's find lists on its screen: (letter, program, page) for each."""
    header = next(text for text, _ in rows if "Program" in text and "Words" in text)
    found = []
    for text, _ in rows:
        if text[2] == "[" and text[4] == "]" and text[6:12] == "VARDEK":
            found.append((text[3].lower(), text[6:13], int(text[:header.index("Words")].split()[-1])))
    return found


def find_and_pages_found(page, programs):
    """MENU's find: the prompt, a refused key on it, the pages found, and a page
    chosen starting its viewer on it in the page, which then goes on as ever and
    hands over back to MENU."""
    for phrase, more in [("THIRD-PARTY communications", []), ("the", ["d"])]:
        page.open()
        keys = ["/"] + list(phrase)
        for key in keys:
            page.press(key)
        same(expected("MENU", keys), page.screen(), "MENU's find after %r" % keys)
        bells = page.bells()
        page.press("PgDn")
        check(page.bells() == bells + 1, "no bell for PgDn on the find's prompt")
        keys += ["PgDn", "Enter"] + more
        for key in ["Enter"] + more:
            page.press(key)
        shown = page.screen()
        same(expected("MENU", keys), shown, "MENU's pages found after %r" % keys)
        letter, program, number = found_rows(shown)[-1]
        if program not in programs:
            continue
        page.press(letter)
        reached = on_page(program, number)
        same(expected(program, reached), page.screen(), "%s on page %d, found with %r" % (program, number, keys))
        check(page.fragment() == "#%s/%d" % (program, number), "a page found shows %r in the address"
              % page.fragment())
        page.press("d")
        same(expected(program, reached + ["d"]), page.screen(), "%s after D from page %d" % (program, number))
        page.press("q")
        page.press("q")
        same(expected("MENU", []), page.screen(), "MENU after Q on %s's menu, after a page found" % program)


def over_http(page, programs):
    """The same page from a web server on this machine, as ./run.sh --web serves it."""
    with served(page.site) as base:
        page.base = base
        page.page.open(page.base + "#" + programs[0])
        page.settle(0)
        same(expected(programs[0], []), page.screen(), "%s served over HTTP" % programs[0])
        page.press("q")
        same(expected("MENU", []), page.screen(), "MENU served over HTTP")


def small(page):
    """The whole site within 1 MiB, its few files in one folder and the rules pages in rules/."""
    files = [os.path.join(folder, name) for folder, _, names in os.walk(page.site) for name in names]
    size = sum(os.path.getsize(f) for f in files)
    check(size <= 1 << 20, "the site holds %d bytes" % size)
    rules = os.path.join(page.site, "rules")
    top = [f for f in files if os.path.dirname(f) == page.site]
    check(all(os.path.dirname(f) in (page.site, rules) for f in files) and len(top) <= 14, "the site holds %r" % files)


def checks(programs):
    return ([("MENU, its refused keys and its letters", lambda p: menu_and_letters(p, programs)),
             ("Q on MENU, a reload, #NAME", lambda p: leaving_and_reload(p, programs)),
             ("MENU's find and a page found", lambda p: find_and_pages_found(p, programs)),
             ("held keys, pastes, window sizes", lambda p: bad_input(p, programs)),
             ("served over HTTP", lambda p: over_http(p, programs)),
             ("the site's size", small)] +
            [("every screen of %s" % name, lambda p, n=name: walk_viewer(p, n)) for name in programs])


if __name__ == "__main__":
    run(__doc__, checks)
