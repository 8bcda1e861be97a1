"""What the web edition's checks in headless Chromium share: the engine's own
screens to compare with (showscreen), the ways a check fails, and the run of
a table of checks, each in a fresh tab whose console must stay free of
errors and whose requests must stay in the site's folder."""
import contextlib
import functools
import http.server
import os
import subprocess
import threading
import sys
import traceback

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
import browser  # noqa: E402
import suite_tab  # noqa: E402

SHOWSCREEN = ""

# Text pasted into the page, as the browser hands over a paste.
PASTE = ("{ const d = new DataTransfer(); d.setData('text/plain', %s); "
         "document.getElementById('screen').dispatchEvent(new ClipboardEvent('paste', "
         "{clipboardData: d, bubbles: true})); }")


def expected(program, keys):
    """showscreen's screen for `program` after `keys`, as (text, colours) rows."""
    out = subprocess.run([SHOWSCREEN, "--plain", program] + keys, check=True, capture_output=True,
                         text=True).stdout.split("\n")
    return [(out[2 * r][3:], out[2 * r + 1][3:]) for r in range(25)]


def first_letter(program):
    """The first bracketed letter of a viewer's menu, in lower case."""
    return next(text[20].lower() for text, _ in expected(program, [])[1:]
                if text[19] == "[" and text[21] == "]" and text[20].isalpha())


def on_page(program, page):
    """The keys that reach a viewer's page from its start: its first letter, then D."""
    return [first_letter(program)] + ["d"] * (page - 1)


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


def pause(page, ms):
    page.page.evaluate("new Promise(r => setTimeout(r, %d))" % ms)


def most_in_a_second(times):
    """The most of `times` (in ms) that fall within any one second."""
    return max((sum(1 for u in times if t <= u < t + 1000) for t in times), default=0)


@contextlib.contextmanager
def served(folder, policy=None):
    """A web server on this machine for `folder`, as ./run.sh --web serves it,
    sending the Content-Security-Policy `policy` with every file; its address."""

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def end_headers(self):
            if policy:
                self.send_header("Content-Security-Policy", policy)
            self.send_header("Cache-Control", "no-store")
            super().end_headers()

        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            yield "http://127.0.0.1:%d/" % server.server_address[1]
        finally:
            server.shutdown()


def run(doc, checks_for):
    """Runs the checks that checks_for(programs) lists as (title, check) from the
    command line SITE SHOWSCREEN PROGRAM..., each on a fresh tab; with --only
    WORDS first, only those whose title holds the words."""
    global SHOWSCREEN
    args = sys.argv[1:]
    only = ""
    if args and args[0] == "--only":
        only, args = args[1], args[2:]
    if len(args) < 3:
        sys.exit(doc)
    site, SHOWSCREEN, programs = args[0], args[1], args[2:]
    passed = failed = 0
    with browser.Browser() as chromium:
        for title, run_check in checks_for(programs):
            if only not in title:
                continue
            page = suite_tab.SuiteTab(chromium, site)
            try:
                result = run_check(page)
                errors = page.page.console_errors()
                check(not errors, "errors in the console: %r" % errors)
                # The program's WebAssembly is inside its own script.
                outside = [u[:80] for u in page.page.requests() if not u.startswith(page.base)
                           and u != "about:blank"]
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
