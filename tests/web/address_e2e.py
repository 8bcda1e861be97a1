#!/usr/bin/env python3
"""The suite's page by its addresses, and on a phone, in headless Chromium.

Usage: address_e2e.py SITE SHOWSCREEN PROGRAM...

Tables of cases: an address for a page or a section opens the screen the
engine shows there (showscreen, by the keys that reach it), and the address
follows every screen, so that a reload shows the same screen and the
browser's Back and Forward, and an address typed, move the suite; a wrong
address opens a menu with a notice on the last row, which the next key
takes away; the link to the text of each screen leads to an id that its
rules page holds. On a phone's window (390x844 upright, 844x390 held
sideways, touch and all): upright, the screen as text at 16 CSS pixels or
more (the reader's own text size) with nothing to scroll sideways, the
80 by 25 screen a tap away and the page zoomable; sideways, the screen as
wide as the window.
"""
import os
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from web_checks import check, expected, first_letter, on_page, run, same, served, suite_tab  # noqa: E402

UPRIGHT = (390, 844)
SIDEWAYS = (844, 390)


def as_phone(page, size, scale=3):
    """The tab as a phone's window of `size` CSS pixels, with touch."""
    width, height = size
    page.page.send("Emulation.setDeviceMetricsOverride",
                   {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True})
    page.page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def laid_out(page):
    page.page.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")


def reopen(page, address):
    """Opens the page at `address` afresh: a new document, not a move within the page."""
    page.page.open("about:blank")
    page.open(address)


def moved(page, how):
    """Moves the page's address by `how` (a script: history.back(), location.hash = ...) and
    waits for the screen of the place moved to."""
    waits = page.waits()
    page.page.evaluate(how)
    page.settle(waits)


def letter_of_section(program, number):
    """The menu letter of the section numbered `number` in the viewer's menu."""
    return next(text[20].lower() for text, _ in expected(program, []) if text[19] == "[" and number in text)


def text_view(page):
    return page.page.evaluate("document.getElementById('text-view').textContent")


def words(text):
    return " ".join(text.split())


def addresses_of_pages(page, programs):
    """#PROGRAM/N shows what PROGRAM --page N shows (the keys from the menu to page N), and
    #PROGRAM/97.NNN the section's first page as its letter on the menu opens it; the
    address stays, and reads the same after a reload."""
    cases = []
    for name in programs:
        pages = 1
        while "Rerun this segment" not in " ".join(t for t, _ in expected(name, on_page(name, pages + 1))):
            pages += 1
        cases += [(name, "%s/1" % name, on_page(name, 1)), (name, "%s/%d" % (name, pages), on_page(name, pages))]
        last = [text for text, _ in expected(name, []) if re.search(r"\[[A-Z]\]\s+97\.\d+", text)][-1]
        number = re.search(r"97\.\d+", last).group()
        cases.append((name, "%s/%s" % (name, number), [letter_of_section(name, number)]))
    cases += [("VARDEKB", "VARDEKB/12", on_page("VARDEKB", 12)), ("VARDEKB", "vardekb/12", on_page("VARDEKB", 12)),
              ("VARDEKD", "VARDEKD/97.305", [letter_of_section("VARDEKD", "97.305")])]
    for name, address, keys in cases:
        if name not in programs:
            continue
        reopen(page, address)
        want = expected(name, keys)
        same(want, page.screen(), "#%s" % address)
        stays = page.fragment()
        check(stays.lower() == "#" + address.lower() or re.fullmatch(r"#%s/\d+" % name, stays),
              "#%s shows %r in the address" % (address, stays))
        page.reload()
        same(want, page.screen(), "#%s after a reload" % address)
    return len(cases)


def address_follows_the_screens(page, programs):
    """The address follows each screen, each new screen one entry in the history at its end:
    Back and Forward return to the screens before and after, as the address names them, and
    an address typed moves the suite there."""
    name = "VARDEKB" if "VARDEKB" in programs else programs[0]
    section = ("VARDEKD", [letter_of_section("VARDEKD", "97.305")])
    reopen(page, "%s/12" % name)
    entries = page.page.evaluate("history.length")
    # how to move, the address then (a pattern), the screen: program and keys from its start;
    # the entries it adds to the history, where it stands at the history's end
    steps = [("d", "#%s/13" % name, (name, on_page(name, 13)), 1),
             ("PgDn", "#%s/13" % name, (name, on_page(name, 13)), 0),
             ("history.back()", "#%s/12" % name, (name, on_page(name, 12)), None),
             ("history.forward()", "#%s/13" % name, (name, on_page(name, 13)), None),
             ("q", "#%s" % name, (name, []), 1),
             ("q", "#MENU", ("MENU", []), 1),
             ("history.back()", "#%s" % name, (name, []), None),
             ("location.hash = 'VARDEKD/97.305'", r"#VARDEKD/\d+", section, None),
             ("history.back()", "#%s" % name, (name, []), None),
             ("history.back()", "#%s/13" % name, (name, on_page(name, 13)), None),
             ("u", "#%s/12" % name, (name, on_page(name, 12)), None),
             ("history.back()", "#%s/13" % name, (name, on_page(name, 13)), None)]
    for how, address, (program, keys), more in steps:
        if how.startswith(("history", "location")):
            moved(page, how)
        else:
            page.press(how)
        check(re.fullmatch(address, page.fragment()), "after %s the address is %r, not %r"
              % (how, page.fragment(), address))
        same(expected(program, keys), page.screen(), "after %s" % how)
        if more is not None:
            entries += more
            check(page.page.evaluate("history.length") == entries, "after %s the history holds %d entries, not %d"
                  % (how, page.page.evaluate("history.length"), entries))
    return len(steps)


def many_screens(page, programs):
    """Screens by the hundred in a few seconds (a key held, keys typed ahead): the history
    changes no faster than browsers allow, which leaves the console clean, and the screens
    are all shown."""
    name = "VARDEKB" if "VARDEKB" in programs else programs[0]
    reopen(page, "%s/1" % name)
    entries = page.page.evaluate("history.length")
    turns = 260
    for turn in range(turns):
        page.press("d" if turn % 2 == 0 else "u")
    same(expected(name, on_page(name, 1)), page.screen(), "%s after %d turns" % (name, turns))
    added = page.page.evaluate("history.length") - entries
    check(0 < added < 100, "%d turns added %d entries to the history" % (turns, added))
    return turns


# address, the program whose menu it opens, words of the notice
WRONG = [("VARDEKB/0", "VARDEKB", "no page 0"), ("VARDEKB/999", "VARDEKB", "no page 999"),
         ("x/y/z", "MENU", "No program \"x\""), ("VARDEKB/%41", "VARDEKB", "\"%41\""),
         ("VARDEKZ", "MENU", "No program \"VARDEKZ\""), ("VARDEK%42/1", "MENU", "\"VARDEK%42\""),
         ("VARDEKD/97.399", "VARDEKD", "no section \"97.399\""), ("%E0%A4%A", "MENU", "No program")]


def wrong_addresses(page, programs):
    """A wrong address, opened or typed, opens the program's menu or MENU, never a black page,
    with a one-line notice on the last row that the next key takes away; the address then
    names the menu, in place of the wrong one."""
    for address, program, notice in WRONG:
        for typed in (False, True):
            what = "#%s%s" % (address, " typed" if typed else "")
            # The address that led there is replaced: the history gains one entry, for the
            # opening or the typing.
            if typed:
                reopen(page, "VARDEKB/12")
                entries = page.page.evaluate("history.length")
                moved(page, "location.hash = %r" % address)
            else:
                page.page.open("about:blank")
                entries = page.page.evaluate("history.length")
                page.open(address)
            want = expected(program, [])
            shown = page.screen()
            same(want[:24], shown[:24], "%s, above the notice" % what)
            check(notice in shown[24][0] and shown[24][0].strip(), "%s: the last row reads %r" % (what, shown[24][0]))
            check(page.fragment() == "#" + program, "%s leaves %r in the address" % (what, page.fragment()))
            check(page.page.evaluate("history.length") == entries + 1,
                  "%s: the history holds %d entries" % (what, page.page.evaluate("history.length")))
            check(notice in text_view(page), "%s: the text view holds %r" % (what, text_view(page)[-120:]))
            page.press("PgDn")
            same(want, page.screen(), "%s after a key the menu refuses" % what)
    return 2 * len(WRONG)


def text_of_this_page(page, programs):
    """The link to the text of the screen: a page's own id in its viewer's rules page, the
    viewer's rules page on its menu and end screen, the rules' index elsewhere; each one a
    file of the site that holds the id, and the link reachable by Tab."""
    name = "VARDEKB" if "VARDEKB" in programs else programs[0]
    # address, keys, the link wanted (None: the page the address leads to)
    cases = [("%s/12" % name, [], "rules/%s.html#page-12" % name),
             ("%s/12" % name, ["d"], "rules/%s.html#page-13" % name),
             ("%s/12" % name, ["q"], "rules/%s.html" % name),
             ("VARDEKD/97.305", [], None),
             ("", [], "rules/index.html"),
             ("", ["/"], "rules/index.html"),
             ("", ["q"], "rules/index.html")]
    for address, keys, link in cases:
        reopen(page, address)
        for key in keys:
            page.press(key)
        href = page.page.evaluate("document.getElementById('page-text').getAttribute('href')")
        if link is None:
            number = re.fullmatch(r"#VARDEKD/(\d+)", page.fragment()).group(1)
            link = "rules/VARDEKD.html#page-" + number
        check(href == link, "#%s after %r links to %r, not %r" % (address, keys, href, link))
        target = page.page.evaluate("document.getElementById('page-text').href")
        file, _, anchor = target.partition("#")
        check(pathlib.Path(page.site, link.partition("#")[0]).is_file(), "no file for %r" % link)
        page.page.open(target)
        check(page.page.evaluate("location.href.split('#')[0]") == file, "the link %r did not open" % target)
        if anchor:
            check(page.page.evaluate("document.getElementById(%r) !== null" % anchor),
                  "%s holds no id %r" % (file, anchor))
    # Tab from the screen reaches the link.
    reopen(page, "%s/12" % name)
    reached = []
    for _ in range(4):
        page.page.key("Tab")
        reached.append(page.page.evaluate("document.activeElement.id"))
    check("page-text" in reached and "view-toggle" in reached, "Tab reaches %r" % reached)
    return len(cases)


# The strictest policy the README names for hosting the site.
STRICT = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'"


def rules_pages_hosted(page, programs):
    """Served under the strictest policy, a link from a page of the screen to its text and
    back again: the rules page opens at the page's id, and its link opens the page on the
    screen, with nothing refused."""
    name = "VARDEKB" if "VARDEKB" in programs else programs[0]
    with served(page.site, STRICT) as base:
        tab = suite_tab.SuiteTab(page.page.browser, page.site)
        tab.base = base
        tab.page.open(base + "#%s/12" % name)
        tab.settle(0)
        text = tab.page.evaluate("document.getElementById('page-text').href")
        tab.page.open(text)
        check(tab.page.evaluate("document.querySelector(':target') && document.querySelector(':target').id")
              == "page-12", "%s opens at %r" % (text, tab.page.evaluate("location.hash")))
        back = tab.page.evaluate("document.querySelector('#page-12 a').href")
        tab.page.open(back)
        tab.settle(0)
        same(expected(name, on_page(name, 12)), tab.screen(), "the screen by the link of %s" % text)
        errors = tab.page.console_errors()
        check(not errors, "under the policy the console says %r" % errors)
        tab.page.send("Page.close")


def upright_phone(page, programs):
    """On a phone held upright the screen shows as text, the whole screen's, at 16 CSS pixels
    or more, reflowed, with nothing to scroll sideways, at any zoom and at a larger text
    size; the keys still turn the pages, and the page may be zoomed."""
    name = "VARDEKB" if "VARDEKB" in programs else programs[0]
    # window, device scale (2 at half the width: zoomed to 200%), the text size asked for
    cases = [(UPRIGHT, 3, 16), ((320, 640), 2, 16), ((195, 422), 2, 16), (UPRIGHT, 3, 24), ((700, 900), 1, 16)]
    for size, scale, text_size in cases:
        what = "%dx%d at %d, text %d px" % (size + (scale, text_size))
        as_phone(page, size, scale)
        page.page.send("Page.setFontSizes", {"fontSizes": {"standard": text_size, "fixed": 13}})
        reopen(page, "%s/12" % name)
        laid_out(page)
        shown = page.page.evaluate(
            "(() => { const v = document.getElementById('text-view'); const r = v.getBoundingClientRect(); "
            "return {asText: document.documentElement.classList.contains('as-text'), "
            "size: parseFloat(getComputedStyle(v).fontSize), width: r.width, height: r.height, "
            "scrollWidth: document.documentElement.scrollWidth, bodyWidth: document.body.scrollWidth, "
            "innerWidth: innerWidth, overflows: [...document.querySelectorAll('main, #text-view')]"
            ".filter(e => e.scrollWidth > e.clientWidth).map(e => e.tagName + '#' + e.id)}; })()")
        check(shown["asText"] and shown["height"] > 0, "%s: no text shown: %r" % (what, shown))
        check(shown["size"] >= max(16, text_size), "%s: the text is %r px" % (what, shown["size"]))
        check(max(shown["scrollWidth"], shown["bodyWidth"]) <= shown["innerWidth"],
              "%s: the page scrolls sideways: %r" % (what, shown))
        check(shown["width"] <= shown["innerWidth"] and not shown["overflows"],
              "%s: the text is wider than the window: %r" % (what, shown))
        # The whole screen's text, as the live region reads a new screen.
        read = page.page.evaluate("document.getElementById('reading').textContent")
        check(text_view(page) == read, "%s: the text view and the live region differ" % what)
        first = next(t for t, _ in expected(name, on_page(name, 12)) if t.strip())
        check(words(first) in text_view(page), "%s: the text view lacks %r" % (what, words(first)))
        check("\u2550" not in text_view(page), "%s: the frame's lines are in the text" % what)
        page.press("d")
        first = next(t for t, _ in expected(name, on_page(name, 13)) if t.strip())
        check(words(first) in text_view(page), "%s: after D the text view lacks %r" % (what, words(first)))
        page.page.send("Page.setFontSizes", {"fontSizes": {"standard": 16, "fixed": 13}})
    viewport = page.page.evaluate("document.querySelector('meta[name=viewport]').content")
    check("user-scalable=no" not in viewport and "maximum-scale" not in viewport, "the viewport is %r" % viewport)
    return len(cases)


def screen_a_tap_away(page, programs):
    """The 80 by 25 screen is a tap away on the phone, and the text a tap away on a wide
    window; by a tap the keys go on to the screen, by the keyboard the focus stays."""
    name = programs[0]
    as_phone(page, UPRIGHT)
    reopen(page, name)
    toggle = "document.getElementById('view-toggle')"
    box = page.page.evaluate("(() => { const r = %s.getBoundingClientRect(); "
                             "return [r.x + r.width / 2, r.y + r.height / 2, r.width, r.height]; })()" % toggle)
    check(box[3] >= 24 and box[2] >= 24, "the toggle is %r, too small to tap" % box)
    as_text = "document.documentElement.classList.contains('as-text')"
    screen_width = "document.getElementById('screen').getBoundingClientRect().width"
    for wanted in (False, True, False):
        page.page.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": box[0], "y": box[1]}]})
        page.page.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        laid_out(page)
        check(page.page.evaluate(as_text) == wanted, "after a tap the text view is %r" % page.page.evaluate(as_text))
        if not wanted:
            check(page.page.evaluate(screen_width) >= 0.9 * UPRIGHT[0],
                  "the screen is %r px wide" % page.page.evaluate(screen_width))
            check(page.page.evaluate("document.documentElement.scrollWidth") <= UPRIGHT[0],
                  "the screen scrolls sideways")
        check(page.page.evaluate("document.activeElement.id") == "screen", "a tap left the focus on %r"
              % page.page.evaluate("document.activeElement.id"))
    page.press(first_letter(name))
    same(expected(name, [first_letter(name)]), page.screen(), "%s after its letter, on the phone" % name)
    # On a wide window, the keyboard: Tab to the toggle, Enter, and the focus stays on it.
    page.page.send("Emulation.setTouchEmulationEnabled", {"enabled": False})
    page.page.send("Emulation.setDeviceMetricsOverride",
                   {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    reopen(page, name)
    check(not page.page.evaluate(as_text), "a wide window shows the text view")
    page.page.evaluate(toggle + ".focus()")
    for wanted in (True, False):
        page.page.key("Enter")
        laid_out(page)
        check(page.page.evaluate(as_text) == wanted, "Enter on the toggle: text view %r" % page.page.evaluate(as_text))
        check(page.page.evaluate("document.activeElement.id") == "view-toggle", "Enter moved the focus")
    return 3


def sideways_phone(page, programs):
    """On a phone held sideways the screen is as wide as the window, the lower rows scrolled
    to, nothing to scroll sideways; after turning from upright too."""
    name = programs[0]
    for first in (SIDEWAYS, UPRIGHT):
        as_phone(page, first)
        reopen(page, name)
        if first != SIDEWAYS:
            as_phone(page, SIDEWAYS)
        laid_out(page)
        shown = page.page.evaluate(
            "(() => { const r = document.getElementById('screen').getBoundingClientRect(); "
            "return {asText: document.documentElement.classList.contains('as-text'), left: r.left, width: r.width, "
            "innerWidth: innerWidth, scrollWidth: document.documentElement.scrollWidth, top: r.top}; })()")
        what = "sideways, from %dx%d" % first
        check(not shown["asText"], "%s: the text view is shown" % what)
        check(abs(shown["width"] - shown["innerWidth"]) <= 8 and shown["left"] >= 0,
              "%s: the screen is %r" % (what, shown))
        check(shown["scrollWidth"] <= shown["innerWidth"], "%s: the page scrolls sideways: %r" % (what, shown))
        check(shown["top"] >= 0, "%s: the screen's top is out of sight: %r" % (what, shown))
        same(expected(name, []), page.screen(), "%s, %s" % (name, what))
    return 2


def checks(programs):
    return [("addresses of pages and sections", lambda p: addresses_of_pages(p, programs)),
            ("the address follows the screens", lambda p: address_follows_the_screens(p, programs)),
            ("many screens quickly", lambda p: many_screens(p, programs)),
            ("wrong addresses", lambda p: wrong_addresses(p, programs)),
            ("the text of this page", lambda p: text_of_this_page(p, programs)),
            ("the rules pages hosted", lambda p: rules_pages_hosted(p, programs)),
            ("upright on a phone: the screen as text", lambda p: upright_phone(p, programs)),
            ("the screen a tap away", lambda p: screen_a_tap_away(p, programs)),
            ("sideways on a phone: the screen as wide", lambda p: sideways_phone(p, programs))]


if __name__ == "__main__":
    run(__doc__, checks)
