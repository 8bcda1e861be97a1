#!/usr/bin/env python3
"""What a reader of the suite's page sees, hears and can do, in headless Chromium.

Usage: reader_e2e.py SITE SHOWSCREEN PROGRAM...

Tables of cases, each against what the page paints or plays rather than
what its script was told: every cell's colour as painted against the PC
palette, and under prefers-contrast: more against 4.5:1; the blink as
painted over time, stopping within 5 seconds, and none under reduced
motion; the bell's tones as they reach the speakers and its signs as
painted, at most three in any second; the keys that stay the browser's;
the focus, which Tab takes away and a click gives back; what a screen
reader meets (a role, the screen's name, the title, a live region that
reads each new screen once); a page turned and a find typed on other
layouts; pastes on the find's prompt; the page served under a
Content-Security-Policy, without scripts or without WebAssembly; and the
page working under every media setting a reader may have.
"""
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from web_checks import (PASTE, check, expected, first_letter, most_in_a_second, on_page, pause, run, same,  # noqa: E402
                        served, suite_tab)

# The PC's text palette, as the browser gives the colours back.
PALETTE = ["rgb(%d, %d, %d)" % tuple(int(c * 2, 16) for c in hex3) for hex3 in
           ["000", "00a", "0a0", "0aa", "a00", "a0a", "a50", "aaa", "555", "55f", "5f5", "5ff", "f55", "f5f", "ff5",
            "fff"]]
REDUCED_MOTION = [{"name": "prefers-reduced-motion", "value": "reduce"}]


def lit(colours):
    """showscreen's colour row as painted while blinking text is lit: each cell's PC colour, 0 to f."""
    return "".join(c if c in ".0123456789abcdef" else "%x" % (int(c, 32) - 16) for c in colours)


def dark(colours):
    """The same, blinking text dark (transparent)."""
    return "".join("-" if c not in ".0123456789abcdef" else c for c in colours)


def screens_to_paint(programs):
    """(program, keys) of screens with every colour the suite paints: MENU, its find, each viewer's menu,
    first page and end screen."""
    screens = [("MENU", []), ("MENU", ["/", "t", "h", "e"]), ("MENU", ["/", "t", "h", "e", "Enter"])]
    for name in programs:
        screens += [(name, []), (name, on_page(name, 1))]
    return screens


def colours_as_painted(page, programs):
    """Every cell's colour as painted, lit (under reduced motion nothing blinks), against the PC palette."""
    page.page.send("Emulation.setEmulatedMedia", {"features": REDUCED_MOTION})
    for program, keys in screens_to_paint(programs):
        page.page.open("about:blank")
        page.open(program if program != "MENU" else "")
        for key in keys:
            page.press(key)
        want = [lit(colours) for _, colours in expected(program, keys)]
        same(want, page.page.evaluate("vardekProbe.painted(%r)" % PALETTE), "%s after %r, as painted" % (program, keys))
    # Each of the sixteen colours, whether a screen shows it yet or not.
    painted = page.page.evaluate(
        "[...Array(16).keys()].map(n => { const s = document.createElement('span'); s.className = 'f' + n; "
        "document.getElementById('screen').append(s); const c = getComputedStyle(s).color; s.remove(); return c; })")
    check(painted == PALETTE, "the palette painted is %r" % painted)


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(n) for n in rgb[rgb.index("(") + 1:rgb.index(")")].split(",")[:3])
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def contrast_on_request(page, programs):
    """Under prefers-contrast: more, every foreground colour 4.5:1 or more against the screen."""
    page.page.send("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-contrast", "value": "more"}]})
    page.open()
    background = page.page.evaluate("getComputedStyle(document.getElementById('screen')).backgroundColor")
    painted = page.page.evaluate(
        "[...Array(16).keys()].map(n => { const s = document.createElement('span'); s.className = 'f' + n; "
        "document.getElementById('screen').append(s); const c = getComputedStyle(s).color; s.remove(); return c; })")
    low = [(n, c, round(contrast(c, background), 2)) for n, c in enumerate(painted) if contrast(c, background) < 4.5]
    check(not low, "under prefers-contrast: more, against %s: %r" % (background, low))
    used = page.page.evaluate("[...document.querySelectorAll('#screen span')].map(s => getComputedStyle(s).color)")
    check(all(contrast(c, background) >= 4.5 for c in used), "MENU paints %r" % sorted(set(used)))


def blink_as_painted(page, programs):
    """The blink as painted frame by frame: lit first, about twice a second,
    lit for good 5 s after the screen was drawn; never under reduced motion."""
    want = expected("MENU", [])
    lit_rows = [lit(colours) for _, colours in want]
    dark_rows = [dark(colours) for _, colours in want]
    # media, toggles in the first 5 s (least, most)
    for media, toggles in [([], (6, 10)), (REDUCED_MOTION, (0, 0))]:
        page.page.send("Emulation.setEmulatedMedia", {"features": media})
        page.page.open("about:blank")
        page.open()
        page.page.evaluate("vardekProbe.watchPainting(%r)" % PALETTE)
        pause(page, 6500)
        drawn = page.page.evaluate("vardekProbe.showTimes.at(-1)")
        paintings = page.page.evaluate("vardekProbe.paintings")
        what = "%s: painted at %r ms" % (media or "no media", [round(t - drawn) for t, _ in paintings])
        check(all(rows in (lit_rows, dark_rows) for _, rows in paintings), "%s: a painting other than lit or dark"
              % what)
        check(paintings[0][1] == lit_rows, "%s: the screen is not lit first" % what)
        changes = [t - drawn for t, _ in paintings[1:]]
        check(toggles[0] <= len(changes) <= toggles[1], "%s: %d changes" % (what, len(changes)))
        check(all(b - a >= 400 for a, b in zip([0] + changes, changes)), "%s: changes too close" % what)
        check(all(t <= 5100 for t in changes), "%s: still blinking after 5 s" % what)
        check(paintings[-1][1] == lit_rows, "%s: not lit at the end" % what)


def bell_as_heard_and_seen(page, programs):
    """The bell's tones as they reach the speakers and its signs as painted,
    for single keys, a burst, a held key and under reduced motion: at most
    three signs in any second, none under reduced motion, and a tone for a
    refused key all the same."""
    name = programs[0]

    def one_refused(p):
        p.press("PgDn")

    def one_taken(p):
        p.press("d")

    def refused_paste(p):
        p.page.evaluate(PASTE % "'xyz'")

    def burst(p):
        # On MENU's find's prompt, each a character it does not take.
        for key in ["q", "q", "/"]:
            p.press(key)
        waits = p.waits()
        p.page.evaluate(PASTE % "'\\u00e9\\u00e9\\u00e9'")
        p.settle(waits)

    def held(p):
        waits = p.waits()
        p.page.hold("PgDn", 2.0)
        p.settle(waits)

    # what, keys on a viewer's first page, media, tones (least, most), signs in any second (least, most)
    cases = [("one refused key", one_refused, [], (1, 1), (1, 1)),
             ("one key taken", one_taken, [], (0, 0), (0, 0)),
             ("a paste, which a page refuses", refused_paste, [], (1, 1), (1, 1)),
             ("a pasted burst of refused keys", burst, [], (1, 1), (1, 1)),
             ("a refused key held for 2 s", held, [], (1, 8), (1, 3)),
             ("one refused key, reduced motion", one_refused, REDUCED_MOTION, (1, 1), (0, 0)),
             ("a refused key held, reduced motion", held, REDUCED_MOTION, (1, 8), (0, 0))]
    for what, keys, media, tones, signs in cases:
        page.page.send("Emulation.setEmulatedMedia", {"features": media})
        page.page.open("about:blank")
        page.open(name)
        page.press(page.first_letter())
        pause(page, 400)  # the last bell's spacing is over
        page.page.evaluate("vardekProbe.watchSigns()")
        before = page.page.evaluate("vardekProbe.tones")
        keys(page)
        pause(page, 400)
        heard = page.page.evaluate("vardekProbe.tones") - before
        seen = page.page.evaluate("vardekProbe.signs")
        check(tones[0] <= heard <= tones[1], "%s: %d tones" % (what, heard))
        check(signs[0] <= most_in_a_second(seen) <= signs[1],
              "%s: signs at %r ms" % (what, [round(t - seen[0]) for t in seen]))


def keys_left_to_the_browser(page, programs):
    """Which key events the page keeps from the browser, read where the browser gets them, on MENU."""
    ctrl, alt, shift = page.page.CTRL, page.page.ALT, page.page.SHIFT
    # key, modifiers, kept from the browser
    cases = [("PgDn", 0, True), ("PgUp", 0, True), ("Up", 0, True), ("Left", 0, True), ("Home", 0, True),
             ("End", 0, True), ("Insert", 0, True), ("Esc", 0, True), ("Enter", 0, True), ("1", 0, True),
             ("Tab", 0, False), ("Tab", shift, False), ("F5", 0, False), ("F7", 0, False), ("F11", 0, False),
             ("F12", 0, False), ("=", ctrl, False), ("-", ctrl, False), ("c", ctrl, False), ("v", ctrl, False),
             ("f", ctrl, False), ("Left", alt, False), ("d", alt, False)]
    page.open()
    page.page.evaluate("window.keysSeen = []; window.addEventListener('keydown', "
                       "e => keysSeen.push([e.key, e.defaultPrevented]))")
    for key, modifiers, kept in cases:
        page.page.evaluate("document.getElementById('screen').focus()")
        page.page.evaluate("keysSeen.length = 0")
        page.page.key(key, modifiers=modifiers)
        pause(page, 20)
        seen = page.page.evaluate("keysSeen")
        check(len(seen) == 1 and seen[0][1] == kept,
              "%s with modifiers %d: %r, wanted kept %r" % (key, modifiers, seen, kept))
    same(expected("MENU", []), page.screen(), "MENU after the browser's keys")


def focus_is_the_readers(page, programs):
    """A click on the screen gives it the focus, Tab and Shift+Tab take it away, and nothing takes it back."""
    page.open()
    box = page.page.evaluate("(() => { const r = document.getElementById('screen').getBoundingClientRect(); "
                             "return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    focused = "document.activeElement && document.activeElement.id"
    for leave in [0, page.page.SHIFT]:
        page.page.click(*box)
        check(page.page.evaluate(focused) == "screen", "a click left the focus on %r" % page.page.evaluate(focused))
        page.page.key("Tab", modifiers=leave)
        pause(page, 200)
        check(page.page.evaluate(focused) != "screen", "Tab (modifiers %d) left the focus on the screen" % leave)
        # Away from the screen, its keys are not the screen's.
        waits = page.waits()
        page.page.key(programs[0][-1].lower())
        pause(page, 100)
        check(page.waits() == waits, "a key away from the screen reached it")
    same(expected("MENU", []), page.screen(), "MENU after keys away from the screen")
    # A click beside the screen gives it the focus too.
    page.page.click(1, 1)
    check(page.page.evaluate(focused) == "screen", "a click beside the screen left the focus on %r"
          % page.page.evaluate(focused))
    page.page.key("Tab")
    page.page.click(*box)
    page.press(programs[0][-1].lower())
    same(expected(programs[0], []), page.screen(), "%s started by a key after a click" % programs[0])


def focused_node(page):
    """The role and the name of the accessibility tree's focused node."""
    nodes = page.page.send("Accessibility.getFullAXTree")["nodes"]
    focused = [node for node in nodes if node["role"]["value"] != "RootWebArea" and
               any(p["name"] == "focused" and p["value"].get("value") for p in node.get("properties", []))]
    if len(focused) != 1:
        return None, [node["role"]["value"] for node in focused]
    return focused[0]["role"]["value"], focused[0].get("name", {}).get("value", "")


def words(text):
    return " ".join(text.split())


def screen_reader(page, programs):
    """What a screen reader meets: the screen as an application with the
    screen's name, the page's title, and a polite live region that holds
    each new screen's text once: the menu's entries, a page's words, the
    end screen's choices."""
    name = programs[-1]
    pages = 0
    while "Rerun this segment" not in " ".join(t for t, _ in expected(name, on_page(name, pages + 1))):
        pages += 1
    page.page.send("Accessibility.enable")
    page.open(name)
    region = "document.getElementById('reading')"
    check(page.page.evaluate(region + ".getAttribute('aria-live')") == "polite", "the reading is not polite")
    page.page.evaluate("window.readings = 0; new MutationObserver(() => ++readings).observe(%s, "
                       "{childList: true, characterData: true, subtree: true})" % region)
    # keys, the screen's name, words it reads (a row of showscreen's screen)
    steps = [([], "%s, menu" % name, "Return to Merivane"),
             ([first_letter(name)], "%s, page 1 of %d" % (name, pages), None),
             (["d"], "%s, page 2 of %d" % (name, pages), None),
             (["PgDn"], None, None),
             (["u"], "%s, page 1 of %d" % (name, pages), None),
             (["d"] * pages, "%s, end screen" % name, "Rerun this segment"),
             (["r"], "%s, menu" % name, "Return to Merivane"),
             (["q"], "MENU", "Find words in the rules")]
    keys = []
    for more, screen_name, row in steps:
        readings = page.page.evaluate("readings")
        for key in more:
            page.press(key)
        keys += more
        reading = page.page.evaluate(region + ".textContent")
        if screen_name is None:
            check(page.page.evaluate("readings") == readings, "a refused key read the screen again")
            continue
        role, label = focused_node(page)
        check((role, label) == ("application", screen_name), "after %r the focused node is %r %r"
              % (keys, role, label))
        check(page.page.evaluate("document.title").startswith(screen_name + " - "),
              "after %r the title is %r" % (keys, page.page.evaluate("document.title")))
        if row is None:  # a page: its first row of text
            row = next(t for t, _ in expected(name, keys) if t.strip())
        check(words(row).lower() in reading.lower(), "after %r the live region holds %r" % (keys, reading[:200]))
        check("\u2550" not in reading and "\u2551" not in reading, "the frame's lines are read: %r" % reading[:80])


def other_layouts_and_pastes(page, programs):
    """The key of D turns the page on a Cyrillic or Greek layout; the section
    sign reaches the find's prompt as the engine's own (code 21); a paste on
    the prompt types up to a line end of any kind, which ends it."""
    name = programs[-1]
    for letter in ["\u0432", "\u03b4"]:
        page.page.open("about:blank")
        page.open(name)
        keys = on_page(name, 1)
        page.press(keys[0])
        page.press(letter, code="KeyD")
        same(expected(name, on_page(name, 2)), page.screen(), "%s after %s on the key of D" % (name, letter))
    page.open()
    for key in ["/", "a"]:
        page.press(key)
    page.press("\u00a7", code="Backquote")
    same(expected("MENU", ["/", "a", "\x15"]), page.screen(), "the find's prompt after a typed section sign")
    phrase = "third party"
    for pasted in [phrase + "\r\n", phrase + "\n", phrase + "\r", phrase + "\nmore"]:
        page.page.open("about:blank")
        page.open()
        page.press("/")
        waits = page.waits()
        page.page.evaluate(PASTE % repr(pasted))
        page.settle(waits)
        same(expected("MENU", ["/"] + list(phrase) + ["Enter"]), page.screen(), "the find after a paste of %r" % pasted)
    # Any text at all leaves the prompt working.
    page.open()
    page.press("/")
    page.page.evaluate(PASTE % "'\\ud800\\u0000\\u001b\\ufffd' + 'x'.repeat(5000)")
    pause(page, 100)
    page.press("Esc")
    page.press("Esc")
    same(expected("MENU", []), page.screen(), "MENU after an odd paste and Esc")


# policy, whether MENU runs, words shown where it does not
POLICIES = [("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'", True, None),
            ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'", True, None),
            ("default-src 'self'", False, "Content-Security-Policy")]


def hosted(page, programs):
    """The page served under a Content-Security-Policy: it runs under the
    policy the README names, and where a policy refuses WebAssembly it says
    so in words instead of showing a black page."""
    browser = page.page.browser
    for policy, runs, words_shown in POLICIES:
        tab = suite_tab.SuiteTab(browser, page.site)
        with served(page.site, policy) as base:
            tab.page.open(base + "#MENU")
            if runs:
                tab.settle(0)
                same(expected("MENU", []), tab.screen(), "MENU under %s" % policy)
                tab.press("/")
                tab.press("Esc")
                errors = tab.page.console_errors()
                check(not errors, "under %s the console says %r" % (policy, errors))
            else:
                pause(tab, 300)
                shown = tab.page.evaluate("document.body.innerText")
                check(words_shown in shown, "under %s the page shows %r" % (policy, shown[:200]))
        tab.page.send("Page.close")


def failures_told(page, programs):
    """Without scripts, and without WebAssembly, the page says so in words."""
    browser = page.page.browser
    # how the tab is set up, words shown
    cases = [(lambda tab: tab.page.send("Emulation.setScriptExecutionDisabled", {"value": True}), "JavaScript"),
             (lambda tab: tab.page.send("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": "delete window.WebAssembly;"}), "WebAssembly")]
    for setup, words_shown in cases:
        tab = suite_tab.SuiteTab(browser, page.site)
        setup(tab)
        tab.page.open(tab.url())
        time.sleep(0.3)  # no timer runs in a page without scripts
        shown = tab.page.evaluate("document.body.innerText")
        check(words_shown in shown, "the page shows %r" % shown[:200])
        visible = tab.page.evaluate("[...document.querySelectorAll('.notice')].some(e => e.offsetWidth > 0)")
        check(visible, "no notice is shown")
        tab.page.send("Page.close")


def any_media(page, programs):
    """Under each media setting a reader may have, the page works as ever."""
    name = programs[0]
    for features in [[{"name": "forced-colors", "value": "active"}],
                     [{"name": "prefers-color-scheme", "value": "light"}],
                     [{"name": "prefers-contrast", "value": "less"}],
                     [{"name": "prefers-contrast", "value": "more"},
                      {"name": "prefers-reduced-motion", "value": "reduce"}],
                     [{"name": "prefers-reduced-transparency", "value": "reduce"}]]:
        page.page.send("Emulation.setEmulatedMedia", {"features": features})
        page.page.open("about:blank")
        page.open()
        page.press(name[-1].lower())
        page.press("PgDn")
        page.press(first_letter(name))
        same(expected(name, [first_letter(name)]), page.screen(), "%s's first page under %r" % (name, features))


def checks(programs):
    return [("every cell's colour as painted", lambda p: colours_as_painted(p, programs)),
            ("contrast on request", lambda p: contrast_on_request(p, programs)),
            ("the blink as painted", lambda p: blink_as_painted(p, programs)),
            ("the bell as heard and seen", lambda p: bell_as_heard_and_seen(p, programs)),
            ("the keys left to the browser", lambda p: keys_left_to_the_browser(p, programs)),
            ("the focus", lambda p: focus_is_the_readers(p, programs)),
            ("what a screen reader meets", lambda p: screen_reader(p, programs)),
            ("other layouts and pastes", lambda p: other_layouts_and_pastes(p, programs)),
            ("served under a Content-Security-Policy", lambda p: hosted(p, programs)),
            ("without scripts or WebAssembly", lambda p: failures_told(p, programs)),
            ("any media setting", lambda p: any_media(p, programs))]


if __name__ == "__main__":
    run(__doc__, checks)
