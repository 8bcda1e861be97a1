"""Headless Chromium, driven over the DevTools protocol on a pipe.

No network port and no module beyond Python's own: Chromium reads commands
on its file descriptor 3 and answers on 4, one JSON message each, ended by
a NUL byte. Chromium is found on PATH (chromium, chromium-browser,
google-chrome) or named by VARDEK_CHROMIUM.
"""
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

# What the keys are to the browser: its `key` and `code` values and the
# Windows key code, as a real keyboard's events carry them.
SPECIAL_KEYS = {
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Esc": ("Escape", "Escape", 27, ""),
    "Tab": ("Tab", "Tab", 9, ""),
    "Backspace": ("Backspace", "Backspace", 8, ""),
    "Home": ("Home", "Home", 36, ""),
    "End": ("End", "End", 35, ""),
    "PgUp": ("PageUp", "PageUp", 33, ""),
    "PgDn": ("PageDown", "PageDown", 34, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Insert": ("Insert", "Insert", 45, ""),
    "Delete": ("Delete", "Delete", 46, ""),
}
for _n in range(1, 13):
    SPECIAL_KEYS["F%d" % _n] = ("F%d" % _n, "F%d" % _n, 111 + _n, "")


def find_chromium():
    named = os.environ.get("VARDEK_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError("no Chromium found: install Debian's chromium or set VARDEK_CHROMIUM")


class Browser:
    """One headless Chromium with a fresh profile; ends with the `with`."""

    def __init__(self, width=1280, height=800):
        self.profile = tempfile.mkdtemp(prefix="vardek-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # Moved out of the way of 3 and 4, which the child's copies take.
        child_read = fcntl.fcntl(to_browser_read, fcntl.F_DUPFD, 10)
        child_write = fcntl.fcntl(from_browser_write, fcntl.F_DUPFD, 10)
        os.close(to_browser_read)
        os.close(from_browser_write)
        args = [find_chromium(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + self.profile, "--remote-debugging-pipe", "--window-size=%d,%d" % (width, height),
                "--autoplay-policy=no-user-gesture-required", "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium will not start as root without it

        def place_pipes():
            os.dup2(child_read, 3)
            os.dup2(child_write, 4)

        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=place_pipes, pass_fds=(3, 4))
        os.close(child_read)
        os.close(child_write)
        self._next_id = 0
        self._answers = {}
        self._events = []
        self._lock = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except Exception:  # noqa: BLE001 - it may be gone already
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._lock:
                    self._answers[None] = "gone"
                    self._lock.notify_all()
                return
            pending += chunk
            while b"\0" in pending:
                raw, pending = pending.split(b"\0", 1)
                message = json.loads(raw)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._lock.notify_all()

    def send(self, method, params=None, session=None, timeout=30):
        with self._lock:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        with self._lock:
            while number not in self._answers:
                if None in self._answers:
                    raise RuntimeError("Chromium has gone, during " + method)
                left = deadline - time.time()
                if left <= 0:
                    raise TimeoutError(method)
                self._lock.wait(left)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise RuntimeError("%s: %s" % (method, answer["error"]))
        return answer.get("result", {})

    def events(self, session, method):
        """The events of `method` for `session` so far, in order."""
        with self._lock:
            return [e["params"] for e in self._events if e.get("sessionId") == session and e["method"] == method]

    def wait_event(self, session, method, after=0, timeout=30):
        deadline = time.time() + timeout
        with self._lock:
            while True:
                found = [e for e in self._events if e.get("sessionId") == session and e["method"] == method]
                if len(found) > after:
                    return found[after]["params"]
                left = deadline - time.time()
                if left <= 0:
                    raise TimeoutError(method)
                self._lock.wait(left)

    def new_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, session)


class Page:
    """One tab: its console's errors and its requests are recorded."""

    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.send(domain + ".enable")

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def open(self, url):
        loads = len(self.browser.events(self.session, "Page.loadEventFired"))
        self.send("Page.navigate", {"url": url})
        self.browser.wait_event(self.session, "Page.loadEventFired", after=loads)

    def reload(self):
        loads = len(self.browser.events(self.session, "Page.loadEventFired"))
        self.send("Page.reload")
        self.browser.wait_event(self.session, "Page.loadEventFired", after=loads)

    def evaluate(self, expression, timeout=30):
        answer = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True},
                           timeout)
        if "exceptionDetails" in answer:
            raise RuntimeError("%s: %s" % (expression[:60], answer["exceptionDetails"]))
        return answer["result"].get("value")

    # The modifier bits of Input.dispatchKeyEvent.
    ALT, CTRL, META, SHIFT = 1, 2, 4, 8

    def key(self, name, shift=False, repeat=False, modifiers=0, code=None):
        """Presses and lets go of a key: one character, or a name of SPECIAL_KEYS; `code` for
        a character that another layout puts on a key (Cyrillic в on the key of D, KeyD)."""
        modifiers |= self.SHIFT if shift else 0
        if name in SPECIAL_KEYS:
            key, key_code, vk, text = SPECIAL_KEYS[name]
        else:
            key, text = name, name
            key_code = "Key" + name.upper() if name.isascii() and name.isalpha() and len(name) == 1 else ""
            vk = ord(name.upper()) if name.isascii() and len(name) == 1 and name.isalnum() else 0
        if code is not None:
            key_code = code
        if modifiers & (self.CTRL | self.ALT | self.META):
            text = ""  # no character comes of a shortcut
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": key_code,
                "windowsVirtualKeyCode": vk, "modifiers": modifiers, "autoRepeat": repeat}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", down)
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": key_code,
                                             "windowsVirtualKeyCode": vk, "modifiers": modifiers})

    def click(self, x, y):
        """A press and release of the mouse's left button at x, y in CSS pixels."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def emulate_phone(self, width=390, height=844, mobile=True, touch=True, scale=3):
        """The window of a phone: `width` by `height` CSS pixels of `scale` device pixels each, held
        upright or on its side as the sizes say; with `mobile`, the page's viewport meta tag counts
        and the page may be zoomed by pinching; with `touch`, a touch screen is the only pointer, so
        that (pointer: coarse) and (hover: none) hold and taps make touch events."""
        upright = height >= width
        self.send("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenWidth": width, "screenHeight": height,
            "screenOrientation": {"type": "portraitPrimary" if upright else "landscapePrimary",
                                  "angle": 0 if upright else 90}})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def tap(self, x, y):
        """A finger put down and lifted at x, y in CSS pixels (emulate_phone with touch first)."""
        self.touch([(x, y)])

    def touch(self, points):
        """A finger on each (x, y) of `points` at once, then all lifted together."""
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [
            {"x": x, "y": y, "id": n, "radiusX": 4, "radiusY": 4, "force": 1} for n, (x, y) in enumerate(points)]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def insert_text(self, text):
        """Text as a soft keyboard or a dictation commits it: no key events, an input event alone."""
        self.send("Input.insertText", {"text": text})

    def compose(self, text):
        """Text that an input method holds while it is being composed, not yet committed (an empty
        text ends the composition); insert_text commits it."""
        self.send("Input.imeSetComposition", {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})

    def rect(self, selector):
        """The box of the first element that `selector` finds, in CSS pixels: x, y, width, height;
        None where there is none."""
        return self.evaluate("(() => { const e = document.querySelector(%s); if (!e) return null; "
                             "const r = e.getBoundingClientRect(); "
                             "return {x: r.x, y: r.y, width: r.width, height: r.height}; })()" % json.dumps(selector))

    def hold(self, name, seconds, rate=30):
        """Holds a key of SPECIAL_KEYS down for `seconds`, its events repeating `rate` times a second, then lets go."""
        key, code, vk, _ = SPECIAL_KEYS[name]
        event = {"type": "rawKeyDown", "key": key, "code": code, "windowsVirtualKeyCode": vk}
        start = time.time()
        repeats = 0
        while time.time() - start < seconds:
            self.send("Input.dispatchKeyEvent", dict(event, autoRepeat=repeats > 0))
            repeats += 1
            time.sleep(max(0.0, start + repeats / rate - time.time()))
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code, "windowsVirtualKeyCode": vk})
        return repeats

    def console_errors(self):
        errors = [e["exceptionDetails"].get("text", "") + " " + str(e["exceptionDetails"].get("exception", {}).get(
            "description", "")) for e in self.browser.events(self.session, "Runtime.exceptionThrown")]
        errors += [" ".join(str(a.get("value", a.get("description", ""))) for a in e["args"])
                   for e in self.browser.events(self.session, "Runtime.consoleAPICalled")
                   if e["type"] in ("error", "assert", "warning")]
        errors += [e["entry"]["text"] for e in self.browser.events(self.session, "Log.entryAdded")
                   if e["entry"]["level"] in ("error", "warning")]
        return errors

    def requests(self):
        return [e["request"]["url"] for e in self.browser.events(self.session, "Network.requestWillBeSent")]

    def screenshot(self, path):
        import base64
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


def add_script(page, source):
    """Runs `source` in every document the page opens from now on, before its own scripts."""
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})
