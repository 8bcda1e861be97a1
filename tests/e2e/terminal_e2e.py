#!/usr/bin/env python3
"""The fixture viewer on real terminals: inside tmux at 80 by 25 with real
key presses, and on a bare pseudo-terminal where timing or the absence of a
terminal matters; and the programs as built on terminals smaller than their
screen.

Usage: terminal_e2e.py FIXTURE_VIEWER FAILING_POLL_LIBRARY BINDIR [unittest arguments]

BINDIR holds the programs as built, and showscreen, which says what each
screen holds.
"""

import fcntl
import os
import pty
import re
import select
import shlex
import signal
import struct
import subprocess
import sys
import termios
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
import tmux_pane  # noqa: E402
from pty_program import PtyProgram  # noqa: E402
from tmux_pane import wait_for  # noqa: E402

VIEWER = ""
FAILING_POLL = ""
BINDIR = ""

GREEN, RED, WHITE, BLACK = 2, 1, 7, 0  # terminal colour numbers
ROWS, COLUMNS = 25, 80


class ViewerPane(tmux_pane.Pane):
    """The viewer in an 80 by 25 pane, run by a small shell script that
    reports its exit status and the terminal modes afterwards and stays."""

    def launch(self, args=(), path_dirs=(), locale="C.UTF-8", shell=False):
        self.status_file = os.path.join(self.dir, "status")
        path = ":".join(list(path_dirs) + ["/usr/bin", "/bin"])
        viewer = " ".join([shlex.quote(VIEWER)] + [shlex.quote(a) for a in args])
        if shell:
            script = (f"export PATH={shlex.quote(path)} PS1='$ '\n"
                      "exec /bin/bash --norc --noprofile -i\n")
        else:
            # The shell outlives a Ctrl-C meant for the viewer, which gets
            # the signal's default action, as from any shell.
            script = ("trap true INT\n"
                      f"PATH={shlex.quote(path)} {viewer}\n"
                      f"status=$?\necho \"status=$status\"\necho $status > {shlex.quote(self.status_file)}\n"
                      "/bin/stty -a\nexec /bin/sleep 1000\n")
        self.start(script, env={"LANG": locale, "LC_ALL": locale}, columns=COLUMNS, rows=ROWS,
                   term="tmux-256color", record=True, history=2000 if shell else 0)

    def viewer_pid(self):
        return self.child_pid(os.path.basename(VIEWER))

    def status(self, timeout=10.0):
        def written():
            try:
                with open(self.status_file) as f:
                    return f.read().strip()
            except OSError:
                return None

        return int(wait_for(written, timeout=timeout, message="the viewer to end"))


def input_waiting(pid):
    """How many bytes wait unread at the terminal the process reads from."""
    fd = os.open(f"/proc/{pid}/fd/0", os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
    try:
        return struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4))[0]
    finally:
        os.close(fd)


class TmuxTest(unittest.TestCase):
    def setUp(self):
        self.pane = ViewerPane(prefix="vardek-e2e-")
        self.addCleanup(self.pane.close)

    def start(self, *args, **kwargs):
        self.pane.launch(args, **kwargs)
        return self.pane

    def start_at_menu(self, *args, **kwargs):
        pane = self.start(*args, **kwargs)
        pane.wait_text(22, "Press letter to locate", 30)
        pane.settle()
        return pane

    def menu_script(self, body=""):
        """A MENU on a test PATH that records how it was started."""
        bindir = self.pane.bin
        record = os.path.join(self.pane.dir, "menu.txt")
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
        # The whole screen went out again, not just the bell.
        self.assertGreater(len(pane.bytes_out()) - written, 1000)
        # The next key is read as usual.
        pane.literal("a")
        pane.wait_text(1, "FIRST SECTION", 34)

    def test_ctrl_l_mends_a_screen_that_something_else_wrote_on(self):
        pane = self.start_at_menu()
        before = pane.grid().screen()
        with open(pane.info("pane_tty"), "w") as tty:
            tty.write("\x1b[5;5HSCRIBBLE\x1b[12;30HMORE SCRIBBLE")
        wait_for(lambda: "SCRIBBLE" in pane.grid().text(5, 5, 8), message="the scribble")
        bells = pane.bells()
        pane.keys("C-l")
        wait_for(lambda: pane.grid().screen() == before, message="the screen mended")
        self.assertEqual(pane.bells(), bells + 1)

    def test_ctrl_s_and_ctrl_q_are_keys_not_flow_control(self):
        pane = self.start_at_menu()
        for key in ("C-s", "C-q"):
            with self.subTest(key=key):
                bells = pane.bells()
                pane.keys(key)
                wait_for(lambda: pane.bells() > bells, message=f"the bell for {key}")
        # Not frozen: the next key acts at once.
        pane.literal("a")
        pane.wait_text(1, "FIRST SECTION", 34, timeout=2)

    def test_a_burst_of_refused_keys_rings_once_not_once_per_key(self):
        pane = self.start_at_menu()
        before = pane.grid().screen()
        bells = pane.bells()
        # The whole burst waits at the viewer's input before it reads a key
        # of it, however tmux splits its writes.
        viewer = pane.viewer_pid()
        os.kill(viewer, signal.SIGSTOP)
        pane.literal("x" * 3000)
        wait_for(lambda: input_waiting(viewer) == 3000, message="the burst at the viewer's input")
        os.kill(viewer, signal.SIGCONT)
        # Nothing goes out while the burst is read, so wait for the bell first.
        wait_for(lambda: pane.bells() > bells, timeout=30, message="the bell")
        pane.settle(quiet=0.5, timeout=20)
        self.assertEqual(pane.bells() - bells, 1)
        self.assertSameScreen(pane.grid(), before)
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
    NOTICE = "80x25 needed"

    def test_smaller_terminal_shows_what_fits_and_gets_it_all_back(self):
        pane = self.start_at_menu()
        whole = pane.grid().screen()
        bells = pane.bells()

        pane.resize(60, 20)
        # What fits, and on the last row a word about the size it needs.
        wait_for(lambda: pane.grid().screen(19, 60) == [r[:60] for r in whole[:19]], message="the clipped screen")
        wait_for(lambda: self.NOTICE in pane.grid().text(20, 1, 60), message="the size notice")

        pane.resize(100, 30)
        wait_for(lambda: pane.grid().screen(25, 80) == whole, message="the whole screen again")
        pane.settle()
        grid = pane.grid()
        self.assertEqual(grid.text(1, 81, 20).strip(), "")
        self.assertEqual(grid.text(26, 1, 100).strip(), "")
        self.assertNotIn(self.NOTICE, " ".join(grid.screen()))

        pane.resize(80, 25)
        wait_for(lambda: pane.grid().screen() == whole, message="the screen at 80 by 25")
        pane.settle()
        self.assertEqual(pane.bells(), bells, "a resize is not a key")
        pane.literal("b")
        pane.wait_text(2, "SECOND SECTION", 34)

    def test_a_page_turned_while_small_is_all_there_when_the_terminal_grows(self):
        pane = self.start_at_menu()
        pane.literal("b")
        pane.wait_text(2, "SECOND SECTION", 34)
        pane.settle()
        turned = pane.grid()
        pane.literal("u")
        pane.wait_text(1, "FIRST SECTION", 34)
        pane.settle()

        pane.resize(60, 20)
        wait_for(lambda: self.NOTICE in pane.grid().text(20, 1, 60), message="the size notice")
        pane.literal("d")
        pane.wait_text(2, "SECOND SECTION", 34)
        pane.resize(80, 25)
        wait_for(lambda: pane.grid().screen() == turned.screen(), message="the turned page, whole")
        pane.settle()
        grid = pane.grid()
        for row in range(1, 26):
            for column in range(1, 81):
                self.assertEqual(grid.cell(row, column), turned.cell(row, column), f"row {row}, column {column}")

    def test_larger_terminal_shows_the_screen_background_around_it(self):
        pane = self.start_at_menu()
        pane.resize(100, 30)
        wait_for(lambda: pane.size() == (100, 30), message="the larger pane")
        pane.settle()
        grid = pane.grid()
        inside = grid.cell(2, 40).bg
        for row, column in ((2, 90), (26, 1), (30, 100)):
            with self.subTest(row=row, column=column):
                self.assertEqual(grid.cell(row, column).bg, inside)


    def test_the_notice_comes_and_goes_with_what_the_screen_holds(self):
        # 79 columns hide the menu's frame but none of the first page, whose
        # text stops short of column 80; 80 by 22 hides a page's prompt; the
        # end screen holds four rows.
        pane = self.start_at_menu()
        menu = pane.grid().screen()
        pane.literal("a")
        page = pane.wait_text(1, "FIRST SECTION", 34).screen()
        pane.settle()
        pane.literal("q")
        pane.wait_text(22, "Press letter to locate", 30)
        pane.literal("bddd")
        end = pane.wait_text(2, "END OF FIXTURE PROVISIONS", 29).screen()
        pane.settle()
        pane.literal("r")
        pane.wait_text(22, "Press letter to locate", 30)
        steps = [
            ("resize", (79, 25), menu, True),
            ("a", (79, 25), page, False),
            ("q", (79, 25), menu, True),
            ("resize", (80, 24), menu, False),
            ("a", (80, 24), page, False),
            ("resize", (80, 22), page, True),
            ("resize", (80, 24), page, False),
            ("resize", (100, 20), page, True),
            ("dddd", (100, 20), end, False),
        ]
        for step, (columns, rows), screen, notice in steps:
            with self.subTest(step=step, size=f"{columns}x{rows}"):
                if step == "resize":
                    pane.resize(columns, rows)
                else:
                    pane.literal(step)
                want = [line[:columns].ljust(columns) for line in screen[:rows]]
                if notice:
                    want[-1] = self.NOTICE
                # The notice's row is in reverse video as far as the
                # terminal is wide, and none of it stays behind.
                wait_for(lambda: [r[:len(self.NOTICE)] if notice and n == rows else r
                                  for n, r in enumerate(pane.grid().screen(rows, columns), start=1)] == want
                         and shows_reverse_video(pane) == notice,
                         message="the screen " + ("with" if notice else "without") + " the notice")


class SmallTerminal(unittest.TestCase):
    """The programs as built on terminals smaller than their screen: each
    shows all of the screen that fits, and the notice on its last row where
    a row or column it cannot show holds something."""

    SIZES = [(80, 24), (79, 25), (100, 20), (60, 20)]  # columns, rows
    NOTICE = "80x25 needed"
    # showscreen's names for the keys tmux names otherwise.
    TMUX_KEYS = {"Enter": "Enter", "Esc": "Escape", "Backspace": "BSpace"}

    @staticmethod
    def showscreen(name, keys):
        """The 80 by 25 screen after the keys: its rows, and which cells hold
        something (showscreen marks a blank with '.' under it)."""
        out = subprocess.run([os.path.join(BINDIR, "showscreen"), "--plain", name, *keys], check=True,
                             capture_output=True, text=True).stdout.split("\n")
        return [row[3:] for row in out[0:50:2]], [row[3:] for row in out[1:50:2]]

    def screens(self, name):
        """The keys to each screen to look at, from the program's start."""
        if name == "MENU":
            nothing = ["/", "z", "z", "z", "q", "Enter"]
            return [[], ["/"], nothing, nothing + ["Backspace"] * 4 + list("radio") + ["Enter"]]
        text = subprocess.run([os.path.join(BINDIR, name), "--text"], check=True, capture_output=True).stdout
        pages = text.count(b"\f") + 1
        rows, _ = self.showscreen(name, [])
        first = next(row[20] for row in rows if row[19:20] == "[" and row[21:22] == "]").lower()
        return [[], [first], [first, "d"], [first] + ["d"] * pages]

    def look(self, pane, columns, rows, want, notice):
        def seen():
            shown = pane.grid().screen(rows, columns)
            return (shown[:-1] if notice else shown), shown[-1].startswith(self.NOTICE)

        want = (want[:-1] if notice else want), notice
        try:
            wait_for(lambda: seen() == want, timeout=5, message="the screen")
        except AssertionError:
            self.assertEqual(seen(), want)

    def check(self, name):
        if not os.path.exists(os.path.join(BINDIR, name)):
            self.skipTest(f"{name} is not built")
        with tmux_pane.Pane(prefix="vardek-small-") as pane:
            pane.start([os.path.join(BINDIR, name)], env={"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
                                                          "PATH": pane.bin + ":/usr/bin:/bin"},
                       columns=80, rows=24)
            pressed = []
            for keys in self.screens(name):
                for key in keys[len(pressed):]:
                    if key in self.TMUX_KEYS:
                        pane.keys(self.TMUX_KEYS[key])
                    else:
                        pane.literal(key)
                pressed = keys
                text, marks = self.showscreen(name, keys)
                for columns, rows in self.SIZES + [self.SIZES[0]]:
                    hidden = any(mark != "." for r, line in enumerate(marks, start=1)
                                 for c, mark in enumerate(line, start=1) if r > rows or c > columns)
                    with self.subTest(keys="".join(keys), size=f"{columns}x{rows}"):
                        if (columns, rows) == (100, 20) and keys == []:
                            self.assertTrue(hidden, "the frame below row 20")
                        pane.resize(columns, rows)
                        self.look(pane, columns, rows, [line[:columns].ljust(columns) for line in text[:rows]],
                                  hidden)

    # A test for each program, so that they run side by side.
    def test_menu(self):
        self.check("MENU")

    def test_vardeka(self):
        self.check("VARDEKA")

    def test_vardekb(self):
        self.check("VARDEKB")

    def test_vardekc(self):
        self.check("VARDEKC")

    def test_vardekd(self):
        self.check("VARDEKD")

    def test_vardeke(self):
        self.check("VARDEKE")

    def test_vardekf(self):
        self.check("VARDEKF")

    def test_vardekg(self):
        self.check("VARDEKG")


class HandOver(TmuxTest):
    def test_menu_starts_on_the_main_screen_below_the_screen_left_standing(self):
        # Without Unicode the frame left standing is in the terminal's
        # line-drawing set, as it was on the viewer's screen.
        for locale in ("C.UTF-8", "C"):
            with self.subTest(locale=locale):
                if locale != "C.UTF-8":
                    self.pane = ViewerPane(prefix="vardek-e2e-")
                    self.addCleanup(self.pane.close)
                bindir, record = self.menu_script()
                pane = self.start_at_menu("late", path_dirs=[bindir], locale=locale)
                before = pane.grid().screen()
                self.assertEqual(pane.info("keypad_flag"), "1")
                pane.literal("q")
                wait_for(lambda: os.path.exists(record), message="MENU to start")
                with open(record) as f:
                    started = f.read()
                self.assertIn("args=0", started)
                self.assertModesRestored(started)
                grid = pane.wait_text(23, "MENU RAN")
                self.assertEqual(pane.alternate(), False)
                self.assertSameScreen(grid, before, rows=22)
                # What MENU prints has the terminal's own colours, and the cursor shows.
                self.assertEqual((grid.cell(23, 1).fg, grid.cell(23, 1).bg, grid.cell(23, 1).blink),
                                 (None, None, False))
                self.assertTrue(pane.cursor_shown())
                self.assertEqual(pane.info("keypad_flag"), "0")  # cursor keys as a shell reads them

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
        self.assertEqual(pane.alternate(), False)
        self.assertEqual([r.strip() for r in grid.screen()], ["MENU RAN"] + [""] * (ROWS - 1))
        self.assertEqual((grid.cell(1, 1).fg, grid.cell(1, 1).bg, grid.cell(2, 40).bg), (None, None, None))

    def test_the_shell_goes_on_on_its_main_screen_with_its_history(self):
        for content, cleared in (("late", False), ("", True)):
            with self.subTest(cleared=cleared):
                pane = ViewerPane(prefix="vardek-e2e-")
                self.addCleanup(pane.close)
                with open(os.path.join(pane.bin, "MENU"), "w") as f:
                    f.write("#!/bin/sh\necho MENU RAN\n")
                os.chmod(os.path.join(pane.bin, "MENU"), 0o755)
                pane.launch(path_dirs=[pane.bin], shell=True)
                pane.wait_text(1, "$")
                pane.literal("for i in $(seq 1 40); do echo early$i; done")
                pane.keys("Enter")
                pane.wait_line("early40")
                pane.literal(" ".join([shlex.quote(VIEWER)] + ([content] if content else [])))
                pane.keys("Enter")
                pane.wait_text(22, "Press letter to locate", 30)
                pane.settle()
                last = pane.grid().screen()
                pane.literal("q")
                grid = pane.wait_line("MENU RAN")
                self.assertEqual(pane.alternate(), False)
                lines = grid.screen()
                ran = next(r for r, line in enumerate(lines, start=1) if line.startswith("MENU RAN"))
                if cleared:
                    self.assertEqual(ran, 1)
                else:
                    # The viewer's last screen stands above MENU's line.
                    self.assertEqual(lines[ran - 23:ran - 1], [r[:COLUMNS] for r in last[:22]])
                pane.wait_text(ran + 1, "$")
                pane.literal("echo after")
                pane.keys("Enter")
                pane.wait_line("after")
                history = pane.scrollback().lines()
                self.assertTrue(any(line.startswith("early1") for line in history), history[-5:])
                self.assertTrue(pane.cursor_shown())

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

    def check_failed_hand_over(self, path_dirs, status, reason):
        pane = self.start_at_menu("late", path_dirs=path_dirs)
        bells = pane.bells()
        pane.literal("q")
        self.assertEqual(pane.status(), status)
        name = "LATE"  # the name its content gives
        grid = pane.wait_line(f"{name}: cannot start MENU: {reason}")
        lines = [line.rstrip() for line in grid.screen()]
        said = lines.index(f"{name}: cannot start MENU: {reason}")
        self.assertEqual(lines[said + 1], f"status={status}")
        self.assertModesRestored(" ".join(grid.screen()))
        self.assertEqual(pane.alternate(), False)
        self.assertTrue(pane.cursor_shown())
        self.assertEqual(pane.bells(), bells)

    def test_menu_missing_says_so_and_ends_with_127(self):
        self.check_failed_hand_over([], 127, "not found on PATH")

    def test_menu_that_cannot_run_says_so_and_ends_with_126(self):
        bindir, _ = self.menu_script()
        os.chmod(os.path.join(bindir, "MENU"), 0o644)
        self.check_failed_hand_over([bindir], 126, "permission denied")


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

    def test_a_stop_and_continue_from_outside_gives_back_the_keyboard_modes_and_the_screen(self):
        pane = self.start_at_menu()
        pane.literal("a")
        page = pane.wait_text(1, "FIRST SECTION", 34).screen()
        pane.settle()
        pid = pane.viewer_pid()
        tty = pane.info("pane_tty")
        os.kill(pid, signal.SIGSTOP)
        wait_for(lambda: process_state(pid) == "T", message="the viewer stopped")
        # Meanwhile a shell takes the terminal back with its own modes and
        # writes on it.
        subprocess.run(["stty", "-F", tty, "sane", "ixon"], check=True)
        with open(tty, "w") as out:
            out.write("\x1b[5;5HSCRIBBLE")
        wait_for(lambda: "SCRIBBLE" in pane.grid().text(5, 5, 8), message="the scribble")
        os.kill(pid, signal.SIGCONT)
        wait_for(lambda: pane.grid().screen() == page, message="the page shown again")
        modes = subprocess.run(["stty", "-F", tty, "-a"], check=True, capture_output=True, text=True).stdout.split()
        for mode in ("-echo", "-icanon", "-ixon"):
            self.assertIn(mode, modes)
        # A key alone turns the page, with nothing echoed.
        pane.literal("q")
        pane.wait_text(22, "Press letter to locate", 30)
        pane.literal("b")
        pane.wait_text(2, "SECOND SECTION", 34)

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


def shows_reverse_video(pane):
    """Whether any cell of the pane is shown in reverse video."""
    captured = pane.tmux("capture-pane", "-p", "-e", "-N")
    return any("7" in params.split(";") for params in re.findall(r"\x1b\[([0-9;]*)m", captured))


def process_state(pid):
    """The state letter of a process: R running, S sleeping, T stopped."""
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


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

    def test_a_screen_update_reaches_the_terminal_in_one_write(self):
        # Each write wakes the terminal up and, over a network, is a packet
        # of its own: a page turn, the menu and a refused key's bell and
        # repaint must not go out a row at a time.
        # Also on terminals smaller than the screen, with the notice or
        # without it.
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        keys = {"b": "a page from the menu", "d": "a page turn", "x": "a refused key's bell and repaint",
                "u": "a page turn back", "q": "the menu from a page"}
        for columns, rows in ((COLUMNS, ROWS), (80, 24), (60, 20)):
            with PtyProgram([VIEWER], env, columns=columns, rows=rows, trace=True) as program:
                program.settle(quiet=0.5)
                for key in keys:
                    self.assertGreater(program.press(key).size, 0, keys[key])
            for key, writes in zip(keys, program.writes()):
                with self.subTest(keys[key], size=f"{columns}x{rows}"):
                    self.assertLessEqual(writes, 1 if key != "x" else 2)

    def test_end_of_input_ends_the_viewer(self):
        pid, master = spawn_on_pty(ignore_hangup=True)
        read_until(master, "Press letter to locate".encode())
        os.close(master)
        status = wait_exit(pid)
        self.assertTrue(os.WIFEXITED(status))
        self.assertEqual(os.WEXITSTATUS(status), 1)

    def test_a_wait_that_keeps_failing_ends_the_viewer_and_says_why(self):
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        modes = termios.tcgetattr(slave)
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LD_PRELOAD=FAILING_POLL,
                   ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=0")
        started = time.monotonic()
        result = subprocess.run([VIEWER], stdin=slave, stdout=slave, stderr=subprocess.PIPE, env=env, timeout=10)
        took = time.monotonic() - started
        same = termios.tcgetattr(slave) == modes
        os.close(slave)
        os.close(master)
        self.assertEqual(result.returncode, 1)
        error = result.stderr.decode()
        self.assertEqual(error.count("\n"), 1, error)
        self.assertIn("cannot wait for keys", error)
        self.assertLess(took, 5)
        self.assertTrue(same, "the terminal's modes restored")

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
    global VIEWER, FAILING_POLL, BINDIR
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    VIEWER = os.path.abspath(sys.argv[1])
    FAILING_POLL = os.path.abspath(sys.argv[2])
    BINDIR = os.path.abspath(sys.argv[3])
    tmux_pane.take_over("terminal_e2e")
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)


if __name__ == "__main__":
    main()
