#!/usr/bin/env python3
"""The fixture viewer on real terminals: inside tmux at 80 by 25 with real
key presses, and on a bare pseudo-terminal where timing or the absence of a
terminal matters.

Usage: terminal_e2e.py PATH_TO_FIXTURE_VIEWER [unittest arguments]
"""

import fcntl
import os
import pty
import re
import select
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

VIEWER = ""
TMUX = shutil.which("tmux") or "tmux"

GREEN, RED, WHITE, BLACK = 2, 1, 7, 0  # terminal colour numbers
ROWS, COLUMNS = 25, 80


# The terminal's line-drawing set, as the characters it shows.
LINE_DRAWING = dict(zip("jklmnqtuvwx`afg~", "\u2518\u2510\u250c\u2514\u253c\u2500\u251c\u2524\u2534\u252c\u2502"
                                               "\u25c6\u2592\u00b0\u00b1\u00b7"))


class Cell:
    __slots__ = ("char", "fg", "bg", "blink", "bold", "lines")

    def __init__(self, char=" ", fg=None, bg=None, blink=False, bold=False, lines=False):
        self.char, self.fg, self.bg, self.blink, self.bold, self.lines = char, fg, bg, blink, bold, lines

    def __repr__(self):
        return f"Cell({self.char!r}, fg={self.fg}, bg={self.bg}, blink={self.blink})"


class Grid:
    """What capture-pane -e shows, as cells with their colours; rows and
    columns counted from 1."""

    SGR = re.compile(r"\x1b\[([0-9;:]*)m")

    def __init__(self, captured):
        # The colours in force carry over from one line to the next.
        state = Cell()
        self.rows = [self._parse(line, state) for line in captured.split("\n")]

    @staticmethod
    def _parse(line, state):
        cells = []
        pos = 0
        while pos < len(line):
            match = Grid.SGR.match(line, pos)
            if match:
                Grid._apply(state, match.group(1))
                pos = match.end()
                continue
            if line[pos] in "\x0e\x0f":  # into and out of the line-drawing set
                state.lines = line[pos] == "\x0e"
                pos += 1
                continue
            if line[pos] == "\x1b":  # some other sequence: skip it
                end = re.compile(r"\x1b[\[\]()][0-9;?]*[A-Za-z@]?").match(line, pos)
                pos = end.end() if end else pos + 1
                continue
            char = LINE_DRAWING.get(line[pos], line[pos]) if state.lines else line[pos]
            cells.append(Cell(char, state.fg, state.bg, state.blink, state.bold))
            pos += 1
        return cells

    @staticmethod
    def _apply(state, params):
        values = [int(v) if v else 0 for v in re.split("[;:]", params)] if params else [0]
        i = 0
        while i < len(values):
            v = values[i]
            if v == 0:
                state.fg = state.bg = None
                state.blink = state.bold = False
            elif v == 1:
                state.bold = True
            elif v == 22:
                state.bold = False
            elif v in (5, 6):
                state.blink = True
            elif v == 25:
                state.blink = False
            elif 30 <= v <= 37:
                state.fg = v - 30
            elif 90 <= v <= 97:
                state.fg = v - 90 + 8
            elif v == 39:
                state.fg = None
            elif 40 <= v <= 47:
                state.bg = v - 40
            elif 100 <= v <= 107:
                state.bg = v - 100 + 8
            elif v == 49:
                state.bg = None
            elif v in (38, 48) and i + 2 < len(values) and values[i + 1] == 5:
                if v == 38:
                    state.fg = values[i + 2]
                else:
                    state.bg = values[i + 2]
                i += 2
            i += 1

    def cell(self, row, column):
        if row - 1 < len(self.rows) and column - 1 < len(self.rows[row - 1]):
            return self.rows[row - 1][column - 1]
        return Cell()

    def text(self, row, column=1, length=COLUMNS):
        return "".join(self.cell(row, c).char for c in range(column, column + length))

    def screen(self, rows=ROWS, columns=COLUMNS):
        return [self.text(r, 1, columns) for r in range(1, rows + 1)]


def wait_for(predicate, timeout=10.0, message="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {message}")
        time.sleep(0.02)


class Pane:
    """One tmux server with one 80 by 25 pane. The pane runs a small shell
    script that waits until the output recording is on, runs the viewer,
    then reports its exit status and the terminal modes and stays."""

    def __init__(self, workdir, args=(), path_dirs=(), locale="C.UTF-8", shell=False):
        self.socket = os.path.join(workdir, "tmux.sock")
        self.output = os.path.join(workdir, "output.bin")
        self.status_file = os.path.join(workdir, "status")
        config = os.path.join(workdir, "tmux.conf")
        with open(config, "w") as f:
            f.write("set -g default-terminal tmux-256color\nset -g status off\nset -g remain-on-exit on\n")
            f.write("set -g history-limit 0\n")
        env = dict(os.environ, LANG=locale, LC_ALL=locale)
        env.pop("TMUX", None)
        path = ":".join(list(path_dirs) + ["/usr/bin", "/bin"])
        viewer = " ".join([shlex.quote(VIEWER)] + [shlex.quote(a) for a in args])
        if shell:
            script = (f"{shlex.quote(TMUX)} -S {shlex.quote(self.socket)} wait-for go\n"
                      f"export PATH={shlex.quote(path)} PS1='$ '\n"
                      "exec /bin/bash --norc --noprofile -i\n")
        else:
            # The shell outlives a Ctrl-C meant for the viewer, which gets
            # the signal's default action, as from any shell.
            script = (f"{shlex.quote(TMUX)} -S {shlex.quote(self.socket)} wait-for go\n"
                      "trap true INT\n"
                      f"PATH={shlex.quote(path)} {viewer}\n"
                      f"status=$?\necho \"status=$status\"\necho $status > {shlex.quote(self.status_file)}\n"
                      "/bin/stty -a\nexec /bin/sleep 1000\n")
        wrapper = os.path.join(workdir, "pane.sh")
        with open(wrapper, "w") as f:
            f.write(script)
        self.tmux_env = env
        self.tmux("-u", "-f", config, "new-session", "-d", "-x", str(COLUMNS), "-y", str(ROWS),
                  "/bin/sh " + shlex.quote(wrapper))
        self.tmux("pipe-pane", "-O", "cat >> " + shlex.quote(self.output))
        wait_for(lambda: os.path.exists(self.output), message="the output recording")
        self.tmux("wait-for", "-S", "go")

    def tmux(self, *args):
        return subprocess.run([TMUX, "-S", self.socket] + list(args), env=getattr(self, "tmux_env", None),
                              check=True, capture_output=True, text=True).stdout

    def close(self):
        subprocess.run([TMUX, "-S", self.socket, "kill-server"], capture_output=True)

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def literal(self, text):
        self.tmux("send-keys", "-l", text)

    def info(self, name):
        return self.tmux("display-message", "-p", "#{" + name + "}").strip()

    def grid(self):
        return Grid(self.tmux("capture-pane", "-p", "-e", "-N"))

    def bytes_out(self):
        with open(self.output, "rb") as f:
            return f.read()

    def bells(self):
        return self.bytes_out().count(b"\x07")

    def settle(self, quiet=0.25, timeout=5.0):
        """Waits until the viewer has written nothing for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        last, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            size = os.path.getsize(self.output)
            if size != last:
                last, since = size, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.02)

    def viewer_pid(self):
        pane = int(self.info("pane_pid"))

        def child():
            try:
                with open(f"/proc/{pane}/task/{pane}/children") as f:
                    for pid in f.read().split():
                        with open(f"/proc/{pid}/comm") as c:
                            if c.read().strip() == os.path.basename(VIEWER)[:15]:
                                return int(pid)
            except OSError:
                pass
            return None

        return wait_for(child, message="the viewer process")

    def status(self, timeout=10.0):
        def written():
            try:
                with open(self.status_file) as f:
                    return f.read().strip()
            except OSError:
                return None

        return int(wait_for(written, timeout=timeout, message="the viewer to end"))

    def wait_line(self, text, timeout=10.0):
        """Waits for a row that starts with `text`, wherever it is."""
        def found():
            grid = self.grid()
            return grid if any(row.startswith(text) for row in grid.screen()) else None

        return wait_for(found, timeout=timeout, message=f"a row {text!r}")

    def wait_text(self, row, text, column=1, timeout=10.0):
        return wait_for(lambda: (g := self.grid()).text(row, column, len(text)) == text and g,
                        timeout=timeout, message=f"{text!r} at row {row}")


class TmuxTest(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="vardek-e2e-")
        self.panes = []

    def tearDown(self):
        for pane in self.panes:
            pane.close()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def start(self, *args, **kwargs):
        pane = Pane(self.workdir, args, **kwargs)
        self.panes.append(pane)
        return pane

    def start_at_menu(self, *args, **kwargs):
        pane = self.start(*args, **kwargs)
        pane.wait_text(22, "Press letter to locate", 30)
        pane.settle()
        return pane

    def menu_script(self, body=""):
        """A MENU on a test PATH that records how it was started."""
        bindir = os.path.join(self.workdir, "bin")
        os.makedirs(bindir, exist_ok=True)
        record = os.path.join(self.workdir, "menu.txt")
        with open(os.path.join(bindir, "MENU"), "w") as f:
            f.write("#!/bin/sh\n"
                    f"{{ echo \"args=$#\"; /bin/stty -a; }} > {shlex.quote(record)}.part\n"
                    f"mv {shlex.quote(record)}.part {shlex.quote(record)}\n"
                    f"{body}printf 'MENU RAN'\nexec /bin/sleep 1000\n")
        os.chmod(os.path.join(bindir, "MENU"), 0o755)
        return bindir, record

    def assertModesRestored(self, stty):
        words = stty.split()
        for mode in ("echo", "icanon", "isig", "icrnl"):
            self.assertIn(mode, words, stty)

    def assertSameScreen(self, grid, expected, rows=ROWS, columns=COLUMNS):
        self.assertEqual(grid.screen(rows, columns), [r[:columns] for r in expected[:rows]])


class MenuScreen(TmuxTest):
    def test_frame_glyphs_and_colours(self):
        grid = self.start_at_menu().grid()
        corners = {(1, 1): "\u2554", (1, 80): "\u2557", (22, 1): "\u255a", (22, 80): "\u255d"}
        for (row, column), glyph in corners.items():
            with self.subTest(row=row, column=column):
                cell = grid.cell(row, column)
                self.assertEqual((cell.char, cell.fg, cell.bg, cell.blink), (glyph, GREEN, BLACK, False))
        for row in range(2, 22):
            for column in (1, 80):
                with self.subTest(row=row, column=column):
                    self.assertEqual((grid.cell(row, column).char, grid.cell(row, column).fg), ("\u2551", GREEN))
        self.assertEqual((grid.cell(1, 2).char, grid.cell(1, 2).fg), ("\u2550", GREEN))
        self.assertEqual((grid.cell(22, 27).char, grid.cell(22, 27).fg), ("\u2550", GREEN))

        # Title row: box 2, subpart word 4, brackets 2, letter 23, title 4.
        self.assertEqual(grid.text(1, 26, 7), "SUBPART")
        self.assertEqual({grid.cell(1, c).fg for c in range(26, 33)}, {RED})
        self.assertEqual((grid.cell(1, 34).char, grid.cell(1, 34).fg), ("[", GREEN))
        letter = grid.cell(1, 35)
        self.assertEqual((letter.char, letter.fg, letter.blink), ("X", WHITE, True))
        self.assertEqual(grid.text(1, 38, 18), "FIXTURE PROVISIONS")
        self.assertEqual(grid.cell(1, 38).fg, RED)

        # A menu line and the return line.
        self.assertEqual(grid.text(4, 20, 22), "[A]  1.1 First section")
        self.assertEqual([grid.cell(4, c).fg for c in (20, 21, 22, 25)], [RED, WHITE, RED, WHITE])
        self.assertFalse(grid.cell(4, 21).blink)
        self.assertEqual((grid.cell(9, 21).char, grid.cell(9, 21).fg, grid.cell(9, 21).blink), ("Q", WHITE, True))
        self.assertEqual(grid.text(7, 32, 12), "for one line")
        # Blanks inside the frame are on black, as everywhere on the screen.
        self.assertEqual(grid.cell(12, 40).bg, BLACK)
        self.assertEqual(grid.cell(25, 80).bg, BLACK)

    def test_prompt_blinks_inside_its_box(self):
        grid = self.start_at_menu().grid()
        self.assertEqual(grid.text(22, 28, 26), "{ Press letter to locate }")
        for column in range(30, 52):
            cell = grid.cell(22, column)
            self.assertEqual((cell.fg, cell.blink), (RED, True), f"column {column}")
        for column in (28, 53):
            self.assertEqual((grid.cell(22, column).fg, grid.cell(22, column).blink), (GREEN, False))

    def test_cursor_is_hidden(self):
        pane = self.start_at_menu()
        self.assertEqual(pane.info("cursor_flag"), "0")

    def test_frame_shows_as_lines_where_the_locale_is_not_unicode(self):
        pane = self.start_at_menu(locale="C")
        grid = pane.grid()
        # The line-drawing set has single lines only.
        self.assertEqual(grid.text(1, 1, 3), "\u250c\u2500\u2500")
        self.assertEqual(grid.cell(1, 80).char, "\u2510")
        self.assertEqual(grid.cell(5, 1).char, "\u2502")
        self.assertEqual(grid.text(22, 78, 3), "\u2500\u2500\u2518")
        self.assertEqual(grid.text(1, 26, 7), "SUBPART")
        pane.literal("c")
        grid = pane.wait_text(1, "THIRD SECTION", 34)
        self.assertEqual(grid.text(3, 1, 36), "     (A) As set out in SS 73.682 (A)")


class Keys(TmuxTest):
    def test_function_key_beeps_once_and_redraws(self):
        pane = self.start_at_menu()
        before = pane.grid().screen()
        bells, written = pane.bells(), len(pane.bytes_out())
        pane.keys("F1")
        wait_for(lambda: pane.bells() > bells, message="the bell")
        pane.settle()
        self.assertEqual(pane.bells(), bells + 1)
        self.assertSameScreen(pane.grid(), before)
        # The same screen drawn again reaches the terminal as nothing but the bell.
        self.assertLessEqual(len(pane.bytes_out()) - written, 4)
        # The next key is read as usual.
        pane.literal("a")
        pane.wait_text(1, "FIRST SECTION", 34)

    def test_other_keys_that_the_menu_does_not_take(self):
        pane = self.start_at_menu()
        before = pane.grid().screen()
        for key in ("Escape", "Enter", "Tab", "BSpace", "Up", "Home", "F10", "F12", "Delete", "z", "1"):
            with self.subTest(key=key):
                bells = pane.bells()
                pane.keys(key)
                wait_for(lambda: pane.bells() > bells, message=f"the bell for {key}")
                pane.settle(quiet=0.15)
                self.assertEqual(pane.bells(), bells + 1)
                self.assertSameScreen(pane.grid(), before)

    def test_page_down_and_insert_beep_rather_than_act(self):
        pane = self.start_at_menu()
        pane.literal("a")
        pane.wait_text(1, "FIRST SECTION", 34)
        pane.settle()
        page = pane.grid().screen()
        for key in ("NPage", "IC", "PPage", "Down"):
            with self.subTest(key=key):
                bells = pane.bells()
                pane.keys(key)
                wait_for(lambda: pane.bells() > bells, message=f"the bell for {key}")
                pane.settle()
                self.assertEqual(pane.bells(), bells + 1)
                self.assertSameScreen(pane.grid(), page)
        written = len(pane.bytes_out())
        pane.literal("d")
        pane.wait_text(2, "SECOND SECTION", 34)
        pane.settle()
        # Only what changed goes out: far less than the 2000 cells of a whole
        # screen for two short pages.
        self.assertLess(len(pane.bytes_out()) - written, 1000)

    def test_keys_typed_ahead_arrive_once_and_in_order(self):
        pane = self.start_at_menu()
        bells = pane.bells()
        # B opens page 2; D goes to pages 3 and 4, then the end screen; U would go back.
        pane.literal("bddd")
        grid = pane.wait_text(2, "END OF FIXTURE PROVISIONS", 29)
        pane.settle()
        self.assertEqual(pane.bells(), bells)
        self.assertEqual(grid.text(4, 15, 1), "R")
        pane.literal("rBdU")
        pane.wait_text(2, "SECOND SECTION", 34)
        pane.settle()
        self.assertEqual(pane.bells(), bells)


class Resize(TmuxTest):
    def test_smaller_terminal_shows_what_fits_and_gets_it_all_back(self):
        pane = self.start_at_menu()
        whole = pane.grid().screen()
        bells = pane.bells()

        pane.tmux("resize-window", "-x", "60", "-y", "20")
        wait_for(lambda: pane.grid().screen(20, 60) == [r[:60] for r in whole[:20]], message="the clipped screen")

        pane.tmux("resize-window", "-x", "100", "-y", "30")
        wait_for(lambda: pane.grid().screen(25, 80) == whole, message="the whole screen again")
        pane.settle()
        grid = pane.grid()
        self.assertEqual(grid.text(1, 81, 20).strip(), "")
        self.assertEqual(grid.text(26, 1, 100).strip(), "")

        pane.tmux("resize-window", "-x", "80", "-y", "25")
        wait_for(lambda: pane.grid().screen() == whole, message="the screen at 80 by 25")
        pane.settle()
        self.assertEqual(pane.bells(), bells, "a resize is not a key")
        pane.literal("b")
        pane.wait_text(2, "SECOND SECTION", 34)


class HandOver(TmuxTest):
    def test_menu_starts_on_the_screen_left_standing(self):
        bindir, record = self.menu_script()
        pane = self.start_at_menu("late", path_dirs=[bindir])
        before = pane.grid().screen()
        pane.literal("q")
        wait_for(lambda: os.path.exists(record), message="MENU to start")
        with open(record) as f:
            started = f.read()
        self.assertIn("args=0", started)
        self.assertModesRestored(started)
        grid = pane.wait_text(23, "MENU RAN")
        self.assertSameScreen(grid, before, rows=22)
        # What MENU prints has the terminal's own colours, and the cursor shows.
        self.assertEqual((grid.cell(23, 1).fg, grid.cell(23, 1).blink), (None, False))
        self.assertEqual(pane.info("cursor_flag"), "1")

    def test_menu_starts_on_a_cleared_screen_when_the_content_asks(self):
        bindir, record = self.menu_script()
        pane = self.start_at_menu(path_dirs=[bindir])
        pane.literal("a")
        pane.wait_text(1, "FIRST SECTION", 34)
        pane.literal("q")
        pane.wait_text(22, "\u255a")
        pane.literal("Q")
        wait_for(lambda: os.path.exists(record), message="MENU to start")
        with open(record) as f:
            self.assertModesRestored(f.read())
        grid = pane.wait_text(1, "MENU RAN")
        self.assertEqual([r.strip() for r in grid.screen()], ["MENU RAN"] + [""] * (ROWS - 1))

    def test_end_screen_hands_over_on_n_where_the_content_takes_it(self):
        bindir, record = self.menu_script()
        pane = self.start_at_menu("late", path_dirs=[bindir])
        pane.literal("Fdd")
        grid = pane.wait_text(3, "END OF LATE LETTER PROVISIONS", 21)
        pane.settle()
        pane.literal("n")
        wait_for(lambda: os.path.exists(record), message="MENU to start")
        grid = pane.wait_text(6, "MENU RAN")
        self.assertEqual(grid.text(3, 21, 29), "END OF LATE LETTER PROVISIONS")
        self.assertEqual(grid.text(5, 17, 18), "Rerun this segment")

    def test_menu_missing_ends_with_127_and_the_terminal_restored(self):
        pane = self.start_at_menu()
        bells = pane.bells()
        pane.literal("q")
        self.assertEqual(pane.status(), 127)
        grid = pane.wait_text(1, "status=127")
        # The viewer printed nothing of its own; stty ran in the same pane.
        self.assertModesRestored(" ".join(grid.screen()))
        self.assertEqual(pane.info("alternate_on"), "0")
        self.assertEqual(pane.info("cursor_flag"), "1")
        self.assertEqual(pane.bells(), bells)

    def test_menu_that_cannot_run_ends_with_126(self):
        bindir, _ = self.menu_script()
        os.chmod(os.path.join(bindir, "MENU"), 0o644)
        pane = self.start_at_menu(path_dirs=[bindir])
        pane.literal("q")
        self.assertEqual(pane.status(), 126)
        grid = pane.wait_text(1, "status=126")
        self.assertModesRestored(" ".join(grid.screen()))


class Signals(TmuxTest):
    def check_ended_by(self, send, status):
        pane = self.start_at_menu()
        send(pane)
        self.assertEqual(pane.status(), status)
        grid = pane.wait_line(f"status={status}")
        self.assertModesRestored(" ".join(grid.screen()))
        self.assertEqual(pane.info("alternate_on"), "0")
        self.assertEqual(pane.info("cursor_flag"), "1")

    def test_sigterm_ends_with_the_terminal_restored(self):
        self.check_ended_by(lambda pane: os.kill(pane.viewer_pid(), signal.SIGTERM), 128 + signal.SIGTERM)

    def test_sighup_ends_with_the_terminal_restored(self):
        self.check_ended_by(lambda pane: os.kill(pane.viewer_pid(), signal.SIGHUP), 128 + signal.SIGHUP)

    def test_ctrl_c_ends_with_the_terminal_restored(self):
        self.check_ended_by(lambda pane: pane.keys("C-c"), 128 + signal.SIGINT)

    def test_ctrl_z_suspends_and_shows_the_screen_again_on_return(self):
        pane = self.start(shell=True)
        pane.wait_text(1, "$")
        pane.literal(VIEWER)
        pane.keys("Enter")
        pane.wait_text(22, "Press letter to locate", 30)
        pane.literal("b")
        page = pane.wait_text(2, "SECOND SECTION", 34).screen()
        pane.keys("C-z")
        wait_for(lambda: "Stopped" in " ".join(pane.grid().screen()), message="the shell's report")
        self.assertEqual(pane.info("alternate_on"), "0")
        self.assertEqual(pane.info("cursor_flag"), "1")
        pane.literal("fg")
        pane.keys("Enter")
        wait_for(lambda: pane.grid().screen() == page, message="the page shown again")
        self.assertEqual(pane.info("cursor_flag"), "0")
        pane.literal("d")
        pane.wait_text(1, "Continued in the colour", 6)


def spawn_on_pty(env_changes=None, ignore_hangup=False):
    """The viewer on a fresh pseudo-terminal of 80 by 25; returns its pid and
    the master side."""
    pid, master = pty.fork()
    if pid == 0:
        if ignore_hangup:
            signal.signal(signal.SIGHUP, signal.SIG_IGN)
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        for name, value in (env_changes or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        os.execve(VIEWER, [VIEWER], env)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    return pid, master


def read_until(master, wanted, timeout=5.0):
    data = b""
    deadline = time.monotonic() + timeout
    while wanted not in data:
        left = deadline - time.monotonic()
        if left <= 0:
            raise AssertionError(f"timed out waiting for {wanted!r}")
        ready, _, _ = select.select([master], [], [], left)
        if ready:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            data += chunk
    return data


def wait_exit(pid, timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return status
        time.sleep(0.02)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    raise AssertionError("the viewer did not end")


class BareTerminal(unittest.TestCase):
    def test_escape_arrives_within_50_ms(self):
        pid, master = spawn_on_pty()
        try:
            read_until(master, "Press letter to locate".encode())
            time.sleep(0.3)
            while select.select([master], [], [], 0.1)[0]:
                os.read(master, 65536)
            times = []
            for _ in range(3):
                start = time.monotonic()
                os.write(master, b"\x1b")
                read_until(master, b"\x07")
                times.append(time.monotonic() - start)
                while select.select([master], [], [], 0.1)[0]:
                    os.read(master, 65536)
            self.assertLess(min(times), 0.050, f"Escape took {times}")
        finally:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            os.close(master)

    def test_end_of_input_ends_the_viewer(self):
        pid, master = spawn_on_pty(ignore_hangup=True)
        read_until(master, "Press letter to locate".encode())
        os.close(master)
        status = wait_exit(pid)
        self.assertTrue(os.WIFEXITED(status))
        self.assertEqual(os.WEXITSTATUS(status), 1)

    def test_waiting_for_a_key_takes_no_processor_time(self):
        pid, master = spawn_on_pty()
        try:
            read_until(master, "Press letter to locate".encode())
            time.sleep(0.3)

            def ticks():
                with open(f"/proc/{pid}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                return int(fields[11]) + int(fields[12])  # utime + stime

            before = ticks()
            time.sleep(2.0)
            self.assertLessEqual(ticks() - before, 1, "clock ticks used in 2 s of waiting")
        finally:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            os.close(master)


class BadEnvironment(unittest.TestCase):
    def run_on_pty(self, env_changes):
        """Runs the viewer with its input and output on a pseudo-terminal and
        its error output on a pipe; returns status, error output, what reached
        the terminal and whether its modes stayed as they were."""
        master, slave = pty.openpty()
        modes = termios.tcgetattr(slave)
        env = dict(os.environ, LANG="C.UTF-8", TERM="xterm-256color")
        for name, value in env_changes.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        result = subprocess.run([VIEWER], stdin=slave, stdout=slave, stderr=subprocess.PIPE, env=env, timeout=10)
        shown = b""
        while select.select([master], [], [], 0.1)[0]:
            shown += os.read(master, 65536)
        same = termios.tcgetattr(slave) == modes
        os.close(slave)
        os.close(master)
        return result.returncode, result.stderr.decode(), shown, same

    def assertOneLine(self, text):
        self.assertTrue(text.endswith("\n") and text.count("\n") == 1, repr(text))

    def test_terminal_type_unset_or_unknown(self):
        for change in ({"TERM": None}, {"TERM": ""}, {"TERM": "no-such-terminal"}, {"TERM": "dumb"}):
            with self.subTest(change=change):
                status, error, shown, same = self.run_on_pty(change)
                self.assertEqual(status, 1)
                self.assertOneLine(error)
                self.assertEqual(shown, b"")
                self.assertTrue(same)

    def test_output_or_input_not_a_terminal(self):
        env = dict(os.environ, TERM="xterm-256color")
        master, slave = pty.openpty()
        try:
            cases = {"output": dict(stdin=slave, stdout=subprocess.PIPE),
                     "input": dict(stdin=subprocess.DEVNULL, stdout=slave)}
            for name, streams in cases.items():
                with self.subTest(name):
                    result = subprocess.run([VIEWER], stderr=subprocess.PIPE, env=env, timeout=10, **streams)
                    self.assertEqual(result.returncode, 1)
                    self.assertOneLine(result.stderr.decode())
                    self.assertFalse(result.stdout)
            shown = b""
            while select.select([master], [], [], 0.1)[0]:
                shown += os.read(master, 65536)
            self.assertEqual(shown, b"")
        finally:
            os.close(slave)
            os.close(master)


def main():
    global VIEWER
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    VIEWER = os.path.abspath(sys.argv[1])
    if not shutil.which("tmux"):
        sys.exit("terminal_e2e: tmux is needed (Debian package tmux)")
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
