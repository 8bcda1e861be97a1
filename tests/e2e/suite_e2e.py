#!/usr/bin/env python3
"""The whole suite on a real terminal, and the command lines of its programs.

Usage: suite_e2e.py BINDIR [unittest arguments]

BINDIR holds MENU and the viewers as built. MENU runs in tmux at 80 by 25
from a shell with BINDIR first on PATH: each letter starts its viewer, Q on
the viewer's end screen comes back to MENU, Q on MENU gives the shell its
screen back. The command lines are run without a terminal.
"""
import os
import shlex
import signal
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
import tmux_pane  # noqa: E402
from tmux_pane import wait_for  # noqa: E402

BINDIR = ""
# One viewer per content file.
VIEWERS = sorted(name[:-len(".content")].upper()
                 for name in os.listdir(os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "content"))
                 if name.endswith(".content"))


def built(names):
    return [n for n in names if os.path.exists(os.path.join(BINDIR, n))]


class SuitePane(tmux_pane.Pane):
    def shell(self, path):
        self.start(f"export PATH={shlex.quote(path)} PS1='$ '\nexec /bin/bash --norc --noprofile -i\n",
                   env={"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}, term="tmux-256color", record=True, history=2000)
        self.wait_text(1, "$")

    def run(self, command):
        self.literal(command)
        self.keys("Enter")

    def menu(self, path):
        """MENU from a shell on `path`, its menu drawn and settled."""
        self.shell(path)
        self.run("MENU")
        wait_for(lambda: on_menu(self), message="MENU")
        self.settle()


def showscreen(name, *keys):
    """The 25 rows the engine draws for the viewer after the keys."""
    out = subprocess.run([os.path.join(BINDIR, "showscreen"), "--plain", name, *keys], capture_output=True,
                         text=True, check=True).stdout.split("\n")
    return [row[3:] for row in out[0:50:2]]


def first_letter(name):
    """The letter of the viewer's first section, as its menu shows it."""
    return next(row[20] for row in showscreen(name) if row[19:20] == "[" and row[21:22] == "]")


def page_count(name):
    return len(subprocess.run([os.path.join(BINDIR, name), "--text"], capture_output=True, text=True,
                              check=True).stdout.split("\f\n"))


def on_menu(pane):
    return "PART 97" in pane.grid().text(1) and "Press letter to locate" in pane.grid().text(22)


class Suite(unittest.TestCase):
    def setUp(self):
        self.pane = SuitePane(prefix="vardek-suite-")
        self.addCleanup(self.pane.close)

    def test_every_letter_starts_its_viewer_and_its_end_screen_comes_back(self):
        pane = self.pane
        pane.shell(BINDIR + ":/usr/bin:/bin")
        pane.run("MENU")
        wait_for(lambda: on_menu(pane), message="MENU")
        for name in built(VIEWERS):
            with self.subTest(name=name):
                pane.literal(name[-1].lower())
                menu = [(line + " " * 80)[:80] for line in showscreen(name)]
                wait_for(lambda: pane.grid().screen() == menu, message=f"{name}'s menu")
                # The first section, then D on every page, typed as one burst:
                # the viewer's end screen, as the engine draws it after them.
                keys = [first_letter(name)] + ["d"] * page_count(name)
                pane.literal("".join(keys))
                end = [(line + " " * 80)[:80] for line in showscreen(name, *keys)]
                wait_for(lambda: pane.grid().screen() == end, message=f"{name}'s end screen")
                pane.literal("q")
                wait_for(lambda: on_menu(pane), message=f"MENU again after {name}")
                self.assertTrue(pane.alternate())
        pane.settle()

    def test_q_gives_the_shell_its_screen_back(self):
        pane = self.pane
        pane.shell(BINDIR + ":/usr/bin:/bin")
        pane.run("echo before; echo still-before")
        wait_for(lambda: pane.grid().lines()[3:4] == ["$"], message="the prompt")
        before = [line for line in pane.grid().lines() if line]
        pane.run("MENU")
        wait_for(lambda: on_menu(pane), message="MENU")
        pane.settle()
        pane.literal("q")
        pane.wait_line("$ MENU")
        wait_for(lambda: not pane.alternate(), message="the main screen")
        shown = [line for line in pane.grid().lines() if line]
        # As before, the prompt now with the command typed at it.
        self.assertEqual(shown[:len(before)], before[:-1] + ["$ MENU"])
        self.assertTrue(pane.cursor_shown())
        pane.run("echo after")
        pane.wait_line("after")

    def test_menu_takes_a_resize_a_suspend_and_a_signal_as_the_viewers_do(self):
        pane = self.pane
        pane.menu(BINDIR + ":/usr/bin:/bin")
        whole = pane.grid().screen()

        pane.resize(60, 20)
        wait_for(lambda: pane.grid().screen(19, 60) == [r[:60] for r in whole[:19]], message="the clipped menu")
        wait_for(lambda: "80" in pane.grid().text(20, 1, 60), message="the size notice")
        pane.resize(80, 25)
        wait_for(lambda: pane.grid().screen() == whole, message="the whole menu again")

        pane.keys("C-z")
        wait_for(lambda: "Stopped" in " ".join(pane.grid().screen()), message="the shell's report")
        self.assertFalse(pane.alternate())
        pane.run("fg")
        wait_for(lambda: pane.grid().screen() == whole, message="the menu shown again")

        os.kill(pane.child_pid("MENU"), signal.SIGTERM)
        wait_for(lambda: not pane.alternate(), message="the main screen")
        self.assertTrue(pane.cursor_shown())
        pane.run("echo status=$?")
        pane.wait_line(f"status={128 + signal.SIGTERM}")

    def test_slash_finds_a_phrase_and_a_letter_opens_the_page_found(self):
        pane = self.pane
        pane.menu(BINDIR + ":/usr/bin:/bin")
        pane.literal("/")
        pane.wait_text(21, "Find: _", 17)
        pane.literal("third-PARTY communications")
        pane.keys("Enter")
        grid = pane.wait_text(3, 'Pages that hold "third-PARTY communications"', 3)
        row = next(r for r in grid.screen() if "VARDEKB 97.115" in r)
        pane.literal(row[3].lower())
        # VARDEKB on the first page of 97.115, as its letter H opens it.
        want = [(line + " " * 80)[:80] for line in showscreen("VARDEKB", "h")]
        wait_for(lambda: pane.grid().screen() == want, message="VARDEKB's page 12")
        pane.literal("q")
        wait_for(lambda: "SUBPART" in pane.grid().text(1), message="VARDEKB's menu")
        pane.literal("q")
        wait_for(lambda: on_menu(pane), message="MENU again")

    def test_page_starts_a_viewer_on_its_first_or_last_page(self):
        for name in built(VIEWERS):
            letter, pages = first_letter(name), page_count(name)
            for page in (1, pages):
                with self.subTest(name=name, page=page), tmux_pane.Pane(prefix="vardek-page-") as pane:
                    pane.start([os.path.join(BINDIR, name), "--page", str(page)],
                               env={"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "PATH": BINDIR + ":/usr/bin:/bin"})
                    # As the first letter and D reach it, and D goes on from there.
                    for keys in ([letter] + ["d"] * (page - 1), [letter] + ["d"] * page):
                        want = [(line + " " * 80)[:80] for line in showscreen(name, *keys)]
                        wait_for(lambda: pane.grid().screen() == want, message=f"{name} after {keys}")
                        pane.literal("d")

    def test_a_viewer_that_cannot_start_gets_a_notice_and_the_menu_stays(self):
        pane = self.pane
        only = os.path.join(pane.dir, "only")
        os.mkdir(only)
        os.symlink(os.path.join(BINDIR, "MENU"), os.path.join(only, "MENU"))
        pane.menu(only + ":/usr/bin:/bin")
        menu = pane.grid().screen(22)
        bells = pane.bells()
        pane.literal("c")
        grid = pane.wait_text(24, "VARDEKC")
        self.assertIn("not found on PATH", grid.text(24))
        self.assertEqual(pane.bells(), bells + 1)
        self.assertEqual(grid.screen(22), menu)
        # Gone with the next key, and the menu still answers.
        pane.literal("x")
        wait_for(lambda: pane.grid().text(24).strip() == "", message="the notice gone")
        pane.literal("q")
        wait_for(lambda: not pane.alternate(), message="the shell")


class CommandLine(unittest.TestCase):
    def run_program(self, name, *args):
        return subprocess.run([os.path.join(BINDIR, name), *args], stdin=subprocess.DEVNULL, capture_output=True,
                              env=dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8"), timeout=10)

    def test_help_version_and_a_wrong_argument(self):
        for name in built(["MENU"] + VIEWERS):
            with self.subTest(name=name):
                helped = self.run_program(name, "--help")
                self.assertEqual((helped.returncode, helped.stderr), (0, b""))
                text = helped.stdout.decode()
                self.assertTrue(text.startswith(f"Usage: {name} "))
                self.assertIn("Q", text)
                self.assertEqual([line for line in text.split("\n") if len(line) > 80], [])
                options = ["--find", "--section"] if name == "MENU" else ["--page", "--section", "--text"]
                for option in options:
                    # Told of, with an example.
                    self.assertIn(f"  {option} ", text)
                    self.assertIn(f"  {name} {option} ", text)
                usage = text.split("\n")[0]
                version = self.run_program(name, "--version")
                self.assertEqual((version.returncode, version.stderr), (0, b""))
                self.assertRegex(version.stdout.decode(), rf"^{name} \d+\.\d+\.\d+\n$")
                for wrong, says in ((["foo"], "unexpected argument 'foo'"), (["--help", "foo"], "unexpected argument 'foo'"),
                                    (["-x"], "unknown option '-x'"), (["--bogus"], "unknown option '--bogus'")):
                    refused = self.run_program(name, *wrong)
                    self.assertEqual((refused.returncode, refused.stdout), (2, b""))
                    self.assertEqual(refused.stderr.decode().split("\n"), [f"{name}: {says}", usage, ""])

    def test_a_wrong_page_or_section_says_what_the_viewer_holds(self):
        usage = self.run_program("VARDEKB", "--help").stdout.decode().split("\n")[0]
        cases = [
            (["--page", "19"], ["VARDEKB: no page 19 (pages 1 to 18)"]),
            (["--page=19"], ["VARDEKB: no page 19 (pages 1 to 18)"]),
            (["--page", "0"], ["VARDEKB: no page 0 (pages 1 to 18)"]),
            (["--page", "99999999999"], ["VARDEKB: no page 99999999999 (pages 1 to 18)"]),
            (["--page", "x"], ["VARDEKB: --page needs a number (pages 1 to 18)"]),
            (["--page", "-1"], ["VARDEKB: --page needs a number (pages 1 to 18)"]),
            (["--section", "97.5"], ["VARDEKB: no section 97.5 (sections 97.101 to 97.121)"]),
            (["--section", "115"], ["VARDEKB: --section needs a number such as 97.101 (sections 97.101 to 97.121)"]),
            # No value at all is a usage error.
            (["--page"], ["VARDEKB: --page needs a number", usage]),
            (["--section"], ["VARDEKB: --section needs a number", usage]),
            (["--text=1"], ["VARDEKB: unknown option '--text=1'", usage]),
        ]
        for args, says in cases:
            with self.subTest(args=args):
                # Standard input is no terminal: had the viewer tried to start, it would say so.
                refused = self.run_program("VARDEKB", *args)
                self.assertEqual((refused.returncode, refused.stdout, refused.stderr.decode()),
                                 (2, b"", "\n".join(says) + "\n"))

    def test_find_prints_a_line_per_page_as_grep_does(self):
        found = self.run_program("MENU", "--find", "Third-Party  COMMUNICATIONS")
        self.assertEqual((found.returncode, found.stderr), (0, b""))
        self.assertIn("VARDEKB:12:97.115 Third party traffic: THIRD-PARTY COMMUNICATIONS", found.stdout.decode())
        # The words of a phrase may come as several arguments.
        self.assertEqual(self.run_program("MENU", "--find", "Third-Party", "communications").stdout, found.stdout)
        self.assertEqual(self.run_program("MENU", "--find=Third-Party communications").stdout, found.stdout)
        none = self.run_program("MENU", "--find", "no such words in any rule")
        self.assertEqual((none.returncode, none.stdout, none.stderr), (1, b"", b""))
        for args in (["--find"], ["--find", ""], ["--find", "  "], ["--find="]):
            with self.subTest(args=args):
                refused = self.run_program("MENU", *args)
                self.assertEqual((refused.returncode, refused.stdout), (2, b""))
                self.assertEqual(refused.stderr.decode(), "MENU: --find needs a phrase to look for\n")

    def test_menu_section_starts_the_viewer_that_holds_it_on_its_page(self):
        with tempfile.TemporaryDirectory() as stubs:
            stub = os.path.join(stubs, "VARDEKB")
            with open(stub, "w") as f:
                f.write('#!/bin/sh\necho "VARDEKB $*"\n')
            os.chmod(stub, 0o755)
            env = dict(os.environ, PATH=stubs + ":/usr/bin:/bin")
            run = subprocess.run([os.path.join(BINDIR, "MENU"), "--section", "97.115"], capture_output=True, env=env,
                                 stdin=subprocess.DEVNULL, timeout=10)
            self.assertEqual((run.returncode, run.stdout, run.stderr), (0, b"VARDEKB --page 12\n", b""))
            missing = subprocess.run([os.path.join(BINDIR, "MENU"), "--section", "97.303"], capture_output=True,
                                     env=env, stdin=subprocess.DEVNULL, timeout=10)
            self.assertEqual((missing.returncode, missing.stderr), (127, b"MENU: cannot start VARDEKD: not found on PATH\n"))
        unknown = self.run_program("MENU", "--section", "97.999")
        self.assertEqual(unknown.returncode, 2)
        self.assertRegex(unknown.stderr.decode(), r"^MENU: no section 97\.999 \(sections 97\.1 to 97\.27, 97\.101 to "
                                                  r"97\.121, .*97\.501 to 97\.527\)\n$")

    def first_page_rows(self, name):
        letter = next(row[20] for row in showscreen(name) if row[19:20] == "[" and row[21:22] == "]")
        return [row.rstrip() for row in showscreen(name, letter)[:21]]

    def test_text_prints_the_pages_a_form_feed_between_them(self):
        for name in built(VIEWERS):
            with self.subTest(name=name):
                shown = self.run_program(name, "--text")
                self.assertEqual((shown.returncode, shown.stderr), (0, b""))
                text = shown.stdout.decode()
                pages = text.split("\f\n")
                self.assertGreaterEqual(len(pages), 8)  # the fewest pages a viewer has
                self.assertTrue(all(page.strip() for page in pages))
                self.assertFalse(any(line.endswith(" ") for line in text.split("\n")))
                # Page 1 as the engine draws it, above the row of its footer.
                self.assertEqual((pages[0].split("\n") + [""] * 21)[:21], self.first_page_rows(name))
                self.assertNotIn("CONTINUED", text)
                self.assertNotIn("To browse", text)
        refused = self.run_program("MENU", "--text")
        self.assertEqual(refused.returncode, 2)


def main():
    global BINDIR
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    BINDIR = os.path.abspath(sys.argv[1])
    tmux_pane.take_over("suite_e2e")
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
