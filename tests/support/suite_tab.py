"""The suite in a tab of headless Chromium, watched by probe.js: for the web
edition's tests, its benchmark and its picture."""
import os
import pathlib
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.realpath(__file__))
sys.path.insert(0, HERE)
import browser  # noqa: E402

PROBE = pathlib.Path(HERE, "probe.js").read_text()


class SuiteTab:
    def __init__(self, chromium, site, width=1280, height=800):
        self.site = os.path.realpath(site)
        # Where the page comes from; every request it makes stays below it.
        self.base = pathlib.Path(self.site).as_uri() + "/"
        self.page = chromium.new_page()
        self.page.send("Emulation.setDeviceMetricsOverride",
                       {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        browser.add_script(self.page, PROBE)

    def url(self, fragment=""):
        return pathlib.Path(self.site, "index.html").as_uri() + ("#" + fragment if fragment else "")

    def open(self, fragment=""):
        icons = self._icons()
        self.page.open(self.url(fragment))
        self.settle(0)
        self._icon_loaded(icons)

    def reload(self):
        icons = self._icons()
        self.page.reload()
        self.settle(0)
        self._icon_loaded(icons)

    def _icons(self):
        return [e["requestId"] for e in self.page.browser.events(self.page.session, "Network.requestWillBeSent")
                if e["request"]["url"].endswith("/icon.svg")]

    def _icon_loaded(self, before, timeout=2):
        """Waits for the page's icon where the browser has asked for it and it has not come: a move
        to another page before it has come makes the browser tell, in the console, that the new page
        may not load it."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            asked = [r for r in self._icons() if r not in before]
            ended = {e["requestId"] for kind in ("Network.loadingFinished", "Network.loadingFailed")
                     for e in self.page.browser.events(self.page.session, kind)}
            if all(r in ended for r in asked):
                return
            time.sleep(0.01)

    def waits(self):
        return self.page.evaluate("vardekProbe.waits")

    def bells(self):
        return self.page.evaluate("vardekProbe.bells")

    def settle(self, waits, timeout=5000):
        if not self.page.evaluate("vardekProbe.settled(%d, %d)" % (waits, timeout)):
            raise AssertionError("the page did not come back to a wait for a key")

    def press(self, key, shift=False, code=None):
        """Presses a key (a character or a name of browser.SPECIAL_KEYS) and waits for the next wait for a key."""
        waits = self.waits()
        self.page.key(key, shift=shift, code=code)
        self.settle(waits)

    def screen(self):
        """The rows as (text, colours), as showscreen --plain prints them."""
        return [tuple(row) for row in self.page.evaluate("vardekProbe.screen()")]

    def text(self):
        return self.page.evaluate("document.getElementById('screen').innerText")

    def fragment(self):
        return self.page.evaluate("location.hash")

    def cell_centre(self, row, column):
        """The middle of a cell of the screen (rows and columns from 1), in CSS pixels of the window,
        its row scrolled into sight."""
        box = self.page.evaluate(
            "(() => { const row = document.getElementById('screen').children[%d]; "
            "row.scrollIntoView({block: 'nearest'}); const range = new Range(); "
            "range.selectNodeContents(row); const text = range.getBoundingClientRect(); "
            "const r = row.getBoundingClientRect(); return [text.x, r.y, text.width, r.height]; })()" % (row - 1))
        x, y, width, height = box
        return x + (column - 0.5) * width / 80, y + height / 2

    def tap_cell(self, row, column, settle=True):
        """A tap on a cell of the screen; with `settle`, waits for the program's next wait for a key."""
        waits = self.waits()
        self.page.tap(*self.cell_centre(row, column))
        if settle:
            self.settle(waits)

    def first_letter(self):
        """The first bracketed letter of a viewer's menu, in lower case."""
        return next(text[20].lower() for text, _ in self.screen()[1:]
                    if text[19] == "[" and text[21] == "]" and text[20].isalpha())
