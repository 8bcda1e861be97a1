#!/usr/bin/env python3
"""Every screen of the real programs on a real terminal.

Usage: programs_e2e.py SHOWSCREEN PROGRAM...

Starts each program inside tmux at 80 by 25, walks it with real key presses
from its menu through every page to the end screen and back to MENU, and
checks that the terminal shows, row by row, the characters that the engine
draws for the same keys (as showscreen prints them). Then Q on the end
screen must start MENU, found on PATH.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SHOWSCREEN = ""
TMUX = shutil.which("tmux") or "tmux"


def expected(program_name, keys):
    out = subprocess.run([SHOWSCREEN, "--plain", program_name] + keys, check=True, capture_output=True,
                         text=True).stdout.split("\n")
    rows = [line[3:] for line in out[0:50:2]]
    return rows


class Pane:
    def __init__(self, program, scratch):
        self.socket = os.path.join(scratch, "tmux.sock")
        self.tmux = [TMUX, "-S", self.socket, "-f", "/dev/null"]
        env = "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color PATH=%s:/usr/bin:/bin" % scratch
        subprocess.run(self.tmux + ["new-session", "-d", "-x", "80", "-y", "25", "%s %s" % (env, program)],
                       check=True)
        subprocess.run(self.tmux + ["set-option", "-g", "status", "off"], check=True)

    def rows(self):
        text = subprocess.run(self.tmux + ["capture-pane", "-p"], check=True, capture_output=True,
                              text=True).stdout.split("\n")
        return [(line + " " * 80)[:80] for line in text[:25]]

    def key(self, key):
        subprocess.run(self.tmux + ["send-keys", "-l", key], check=True)

    def close(self):
        subprocess.run(self.tmux + ["kill-server"], capture_output=True)


def settle(pane, want, timeout=5.0):
    """Waits until the pane shows `want` (rows 1 to 25), or the time is up."""
    deadline = time.time() + timeout
    shown = pane.rows()
    while time.time() < deadline:
        if shown == want:
            return shown
        time.sleep(0.05)
        shown = pane.rows()
    return shown


def check_program(path):
    name = os.path.basename(path)
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        menu = os.path.join(scratch, "MENU")
        with open(menu, "w") as f:
            f.write("#!/bin/sh\necho MENU STARTED WITH $# ARGUMENTS\nsleep 10\n")
        os.chmod(menu, 0o755)
        pane = Pane(path, scratch)
        try:
            keys = []
            want = [(row + " " * 80)[:80] for row in expected(name, keys)]
            shown = settle(pane, want)
            if shown != want:
                failures.append((list(keys), want, shown))
            # The first menu letter is the first bracketed letter on the menu.
            letter = next(row[20] for row in want[1:] if row[19:22].startswith("[") and row[21] == "]")
            keys.append(letter.lower())
            while True:
                pane.key(keys[-1])
                want = [(row + " " * 80)[:80] for row in expected(name, keys)]
                shown = settle(pane, want)
                if shown != want:
                    failures.append((list(keys), want, shown))
                    break
                if any("Rerun this segment" in row for row in want):
                    break
                keys.append("d")
            pane.key("q")
            deadline = time.time() + 5
            while time.time() < deadline and not any("MENU STARTED WITH 0 ARGUMENTS" in r for r in pane.rows()):
                time.sleep(0.05)
            if not any("MENU STARTED WITH 0 ARGUMENTS" in r for r in pane.rows()):
                failures.append((keys + ["q"], ["MENU started"], pane.rows()))
        finally:
            pane.close()
    return name, len(keys), failures


def main():
    global SHOWSCREEN
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    if not shutil.which(TMUX):
        sys.exit("programs_e2e: tmux is needed")
    SHOWSCREEN = sys.argv[1]
    bad = 0
    for path in sys.argv[2:]:
        name, screens, failures = check_program(path)
        print("%s: %d screens walked, %s" % (name, screens + 1, "all as drawn" if not failures else "MISMATCH"))
        for keys, want, shown in failures:
            bad += 1
            print("  after keys %r:" % keys)
            for r, (w, s) in enumerate(zip(want, shown), start=1):
                if w != s:
                    print("    row %2d wanted %r" % (r, w))
                    print("           shown  %r" % s)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
