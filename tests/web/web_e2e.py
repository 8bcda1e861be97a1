#!/usr/bin/env python3
"""The suite's page in headless Chromium, against the engine's own screens.

Usage: web_e2e.py SITE SHOWSCREEN PROGRAM...

Opens SITE/index.html from disk, presses real key events and compares, for
MENU and for every page of every PROGRAM, the screen's text and colours with
what showscreen prints for the same keys; checks that refused keys leave the
screen as it was with a bell, the hand-over both ways, MENU's find and a
page found starting its viewer on that page, that #NAME starts NAME and the
address follows the running program, the screen after Q on MENU, and that held keys, pastes and odd window sizes leave the page working
with no error in its console and no request outside its folder, opened from
disk and from a web server; and that the site stays within 1 MiB.
"""
import os
import subprocess
import sys
import traceback

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
import suite_page  # noqa: E402
from suite_page import browser  # noqa: E402

SHOWSCREEN = ""
REFUSED = ["PgDn", "PgUp", "Insert", "Home", "End", "Up", "Down", "Left", "Right", "Delete", "Enter", "Esc",
           "Backspace", "Tab"] + ["F%d" % n for n in range(1, 13)]


def expected(program, keys):
    """showscreen's screen for `program` after `keys`, as (text, colours) rows."""
    out = subprocess.run([SHOWSCREEN, "--plain", program] + keys, check=True, capture_output=True,
                         text=True).stdout.split("\n")
    return [(out[2 * r][3:], out[2 * r + 1][3:]) for r in range(25)]


def differences(want, shown):
    lines = []
    for r, (w, s) in enumerate(zip(want, shown), start=1):
        if w != s:
            lines.append("row %2d wanted %r\n           shown  %r" % (r, w, s))
    return "\n    ".join(lines)


class Failure(Exception):
    pass


def same(want, shown, what):
    if want != shown:
        raise Failure("%s:\n    %s" % (what, differences(want, shown)))


def check(condition, what):
    if not condition:
        raise Failure(what)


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
    check(page.page.evaluate("document.activeElement.id") == "screen", "the focus left the screen")
    check(page.page.evaluate("window.scrollX === 0 && window.scrollY === 0"), "the page scrolled")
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
    page.press(page.first_letter())
    page.reload()
    same(expected(name, []), page.screen(), "%s after a reload" % name)
    page.open("NOSUCH")
    same(expected("MENU", []), page.screen(), "MENU for #NOSUCH")
    check(page.fragment() == "#MENU", "#NOSUCH left %r in the address" % page.fragment())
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
    # A paste: each character a key, as far as the keyboard buffer goes.
    bells = page.bells()
    paste = ("{ const d = new DataTransfer(); d.setData('text/plain', %s); "
             "document.getElementById('screen').dispatchEvent(new ClipboardEvent('paste', "
             "{clipboardData: d, bubbles: true})); }")
    page.page.evaluate(paste % "'xyz'")
    page.page.evaluate("new Promise(r => setTimeout(r, 50))")
    check(page.bells() == bells + 3, "a paste of three refused keys rang %d bells" % (page.bells() - bells))
    page.page.evaluate(paste % "'z'.repeat(100000)")
    page.page.evaluate("new Promise(r => setTimeout(r, 200))")
    proportions = None
    for width, height in [(1280, 800), (1, 1), (320, 200), (3840, 2160), (200, 1000), (1000, 200), (1280, 800)]:
        page.page.send("Emulation.setDeviceMetricsOverride",
                       {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        page.page.evaluate("new Promise(r => requestAnimationFrame(() => setTimeout(r, 20)))")
        box = page.page.evaluate("(() => { const r = document.getElementById('screen').getBoundingClientRect(); "
                                 "return [r.width, r.height, innerWidth, innerHeight]; })()")
        if width >= 200:
            check(box[0] <= box[2] + 1 and box[1] <= box[3] + 1, "at %dx%d the screen is %r" % (width, height, box))
            check(max(box[0] / box[2], box[1] / box[3]) > 0.9, "at %dx%d the screen fills only %r" % (width, height,
                                                                                                   box))
            proportions = proportions or box[0] / box[1]
            check(abs(box[0] / box[1] / proportions - 1) < 0.03,
                  "at %dx%d the screen's proportions are %r" % (width, height, box))
    # Sixty pages on, the viewer stands on its end screen, where Q hands over.
    page.press("q")
    same(expected("MENU", []), page.screen(), "MENU after Q on %s's end screen, after it all" % name)


def blink_and_bell(page):
    page.open()
    check(page.page.evaluate("document.querySelectorAll('#screen .k').length") > 0, "nothing blinks on MENU")
    toggles = page.page.evaluate("new Promise(r => { const s = document.getElementById('screen'); let n = 0; "
                                 "const o = new MutationObserver(() => ++n); o.observe(s, {attributes: true}); "
                                 "setTimeout(() => { o.disconnect(); r(n); }, 1200); })")
    check(toggles >= 2, "the blinking text did not blink")
    page.page.key("PgDn")
    check(page.page.evaluate("document.getAnimations().length") > 0, "the bell did not flash the screen")


def found_rows(rows):
    """The pages MENU's find lists on its screen: (letter, program, page) for each."""
    header = next(text for text, _ in rows if "Program" in text and "Words" in text)
    found = []
    for text, _ in rows:
        if text[2] == "[" and text[4] == "]" and text[6:12] == "VARDEK":
            found.append((text[3].lower(), text[6:13], int(text[:header.index("Words")].split()[-1])))
    return found


def on_page(program, page):
    """The keys that reach a viewer's page from its start: its first letter, then D."""
    letter = next(text[20].lower() for text, _ in expected(program, [])[1:]
                  if text[19] == "[" and text[21] == "]" and text[20].isalpha())
    return [letter] + ["d"] * (page - 1)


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
        page.press("F1")
        check(page.bells() == bells + 1, "no bell for F1 on the find's prompt")
        keys += ["F1", "Enter"] + more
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
        check(page.fragment() == "#" + program, "a page found shows %r in the address" % page.fragment())
        page.press("d")
        same(expected(program, reached + ["d"]), page.screen(), "%s after D from page %d" % (program, number))
        page.press("q")
        page.press("q")
        same(expected("MENU", []), page.screen(), "MENU after Q on %s's menu, after a page found" % program)


def served(page, programs):
    """The same page from a web server on this machine, as ./run.sh --web serves it."""
    import functools
    import http.server
    import threading

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=page.site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        page.base = "http://127.0.0.1:%d/" % server.server_address[1]
        page.page.open(page.base + "#" + programs[0])
        page.settle(0)
        same(expected(programs[0], []), page.screen(), "%s served over HTTP" % programs[0])
        page.press("q")
        same(expected("MENU", []), page.screen(), "MENU served over HTTP")
        server.shutdown()


def small(page):
    """The whole site within 1 MiB, its few files in one folder and the rules pages in rules/."""
    files = [os.path.join(folder, name) for folder, _, names in os.walk(page.site) for name in names]
    size = sum(os.path.getsize(f) for f in files)
    check(size <= 1 << 20, "the site holds %d bytes" % size)
    rules = os.path.join(page.site, "rules")
    top = [f for f in files if os.path.dirname(f) == page.site]
    check(all(os.path.dirname(f) in (page.site, rules) for f in files) and len(top) <= 5, "the site holds %r" % files)


def main():
    global SHOWSCREEN
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    site, SHOWSCREEN, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    passed = failed = 0
    with browser.Browser() as chromium:
        checks = [("MENU, its refused keys and its letters", lambda p: menu_and_letters(p, programs)),
                  ("Q on MENU, a reload, #NAME", lambda p: leaving_and_reload(p, programs)),
                  ("MENU's find and a page found", lambda p: find_and_pages_found(p, programs)),
                  ("blink and bell", blink_and_bell),
                  ("held keys, pastes, window sizes", lambda p: bad_input(p, programs)),
                  ("served over HTTP", lambda p: served(p, programs)),
                  ("the site's size", small)]
        checks += [("every screen of %s" % name, lambda p, n=name: walk_viewer(p, n)) for name in programs]
        for title, run in checks:
            page = suite_page.SuitePage(chromium, site)
            try:
                result = run(page)
                errors = page.page.console_errors()
                check(not errors, "errors in the console: %r" % errors)
                # The program's WebAssembly comes out of its own script as data.
                outside = [u[:80] for u in page.page.requests()
                           if not u.startswith(page.base) and not u.startswith("data:")]
                check(not outside, "requests outside the site: %r" % outside)
                passed += 1
                print("ok   %s%s" % (title, " (%d screens)" % result if result else ""))
            except Exception as error:  # noqa: BLE001 - every check reports, then the run fails
                failed += 1
                print("FAIL %s: %s" % (title, error))
                if not isinstance(error, Failure):
                    traceback.print_exc()
            sys.stdout.flush()
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
