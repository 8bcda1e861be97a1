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

    def test_the_prompts_keys_on_a_terminal(self):
        pane = self.pane
        pane.menu(BINDIR + ":/usr/bin:/bin")
        pane.literal("/")
        pane.wait_text(21, "Find: _", 17)
        pane.literal("abc def  ")
        pane.keys("C-w")
        pane.wait_text(21, "Find: abc _", 17)
        pane.keys("C-u")
        pane.wait_text(21, "Find: _ ", 17)
        pane.literal("\u00a7 97.119")  # typed in UTF-8, shown as the sign
        pane.wait_text(21, "Find: \u00a7 97.119_", 17)
        pane.keys("Enter")
        pane.wait_text(3, "Pages of 97.119, then pages that hold", 3)
        pane.keys("Escape")
        wait_for(lambda: on_menu(pane) and "Find words in the rules" in pane.grid().text(21), message="the menu")
        pane.literal("/")
        pane.wait_text(21, "Find: _", 17)
        pane.literal("third-party communications\n")  # a pasted new line finds
        pane.wait_text(3, 'Pages that hold "third-party communications"', 3)
        pane.literal("/")
        pane.wait_text(21, "Find: _ ", 17)  # opened empty again
        pane.keys("Escape")
        wait_for(lambda: on_menu(pane), message="the menu")

    def test_section_starts_each_viewer_on_each_sections_first_page(self):
        pane = self.pane
        with open(os.path.join(pane.bin, "MENU"), "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(os.path.join(pane.bin, "MENU"), 0o755)
        # Each section as the viewer's menu lists it, and the letter that
        # opens its first page there.
        sections = []
        for name in built(VIEWERS):
            for row in showscreen(name):
                if row[19:20] == "[" and row[21:22] == "]" and row[24:27] == "97.":
                    sections.append((name, row[24:].split()[0], row[20]))
        self.assertGreater(len(sections), 50)
        pane.start("\n".join(f"{shlex.quote(os.path.join(BINDIR, name))} --section {number}"
                             for name, number, _ in sections),
                   env={"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "PATH": pane.bin + ":/usr/bin:/bin"})
        # The first that does not open its page ends the test: the ones after
        # it would wait for keys that went astray.
        for name, number, letter in sections:
            want = [(line + " " * 80)[:80] for line in showscreen(name, letter)]
            wait_for(lambda: pane.grid().screen() == want, timeout=5, message=f"{name} --section {number}")
            # Q to the menu, Q to MENU, which ends: the next one starts.
            pane.literal("qq")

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
                if name == "MENU" and built(VIEWERS) == VIEWERS:
                    self.assertIn("a viewer's letter (A to G) starts", text)
                self.assertIn("Q", text)
                self.assertEqual([line for line in text.split("\n") if len(line) > 80], [])
                options = ["--find", "--section"] if name == "MENU" else ["--page", "--section", "--text"]
                for option in options:
                    # Told of, with an example.
                    self.assertIn(f"  {option} ", text)
                    self.assertIn(f"  {name} {option} ", text)
                self.assertEqual(self.run_program(name, "-h").stdout, helped.stdout)
                usage = text.split("\n")[0]
                version = self.run_program(name, "--version")
                self.assertEqual((version.returncode, version.stderr), (0, b""))
                self.assertRegex(version.stdout.decode(), rf"^{name} \d+\.\d+\.\d+\n$")
                for wrong, says in ((["foo"], "unexpected argument 'foo'"), (["--help", "foo"], "unexpected argument 'foo'"),
                                    (["-x"], "unknown option '-x'"), (["--bogus"], "unknown option '--bogus'")):
                    refused = self.run_program(name, *wrong)
                    self.assertEqual((refused.returncode, refused.stdout), (2, b""))
                    self.assertEqual(refused.stderr.decode().split("\n"), [f"{name}: {says}", usage, ""])

    def test_options_that_exclude_each_other_or_come_twice_get_one_line(self):
        viewer = [
            (["--page", "2", "--section", "97.103"], "give either --page or --section, not both"),
            (["--section=97.103", "--page=2"], "give either --section or --page, not both"),
            (["--text", "--page", "2"], "give either --text or --page, not both"),
            (["--page", "2", "--text"], "give either --page or --text, not both"),
            (["--help", "--version"], "give either --help or --version, not both"),
            (["--version", "-h"], "give either --version or --help, not both"),
            (["-h", "--help"], "--help given twice"),
            (["--page", "2", "--page", "3"], "--page given twice"),
            (["--section", "97.103", "--section=97.105"], "--section given twice"),
            (["--text", "--text"], "--text given twice"),
        ]
        menu = [
            (["--section", "97.1", "--find", "x"], "give either --section or --find, not both"),
            (["--find", "x", "--section", "97.1"], "give either --find or --section, not both"),
            (["--find=x", "y", "-h"], "give either --find or --help, not both"),
            (["--version", "--find", "x"], "give either --version or --find, not both"),
            (["--find", "x", "--find", "y"], "--find given twice"),
            (["--section", "97.1", "--section", "97.3"], "--section given twice"),
            (["--version", "--version"], "--version given twice"),
        ]
        cases = [("MENU", args, says) for args, says in menu]
        cases += [(name, args, says) for name in built(VIEWERS) for args, says in viewer]
        for name, args, says in cases:
            with self.subTest(name=name, args=args):
                refused = self.run_program(name, *args)
                self.assertEqual((refused.returncode, refused.stdout, refused.stderr.decode()),
                                 (2, b"", f"{name}: {says}\n"))

    def test_what_a_program_takes_goes_on_to_the_terminal(self):
        # Standard input is no terminal here: a program that took its command
        # line goes on to the terminal, and says that it cannot have it.
        pages = {name: len(self.run_program(name, "--text").stdout.decode().split("\f\n")) for name in built(VIEWERS)}
        cases = [("MENU", [])]
        for name in built(VIEWERS):
            sections = [row[24:].split()[0] for row in showscreen(name) if row[19:20] == "[" and row[24:27] == "97."]
            cases += [(name, []), (name, ["--page", "1"]), (name, [f"--page={pages[name]}"]),
                      (name, ["--section", sections[0]]), (name, [f"--section={sections[-1]}"])]
        for name, args in cases:
            with self.subTest(name=name, args=args):
                taken = self.run_program(name, *args)
                self.assertEqual((taken.returncode, taken.stdout, taken.stderr.decode()),
                                 (1, b"", f"{name}: standard input is not a terminal\n"))

    def test_a_value_that_looks_like_an_option_is_none(self):
        usage = self.run_program("VARDEKB", "--help").stdout.decode().split("\n")[0]
        for args, says in ((["--page", "--section", "97.103"], "--page needs a number"),
                           (["--section", "-h"], "--section needs a number")):
            with self.subTest(args=args):
                refused = self.run_program("VARDEKB", *args)
                self.assertEqual((refused.returncode, refused.stderr.decode()), (2, f"VARDEKB: {says}\n{usage}\n"))

    def test_a_write_that_fails_is_a_failure_said_in_one_line(self):
        cases = [("VARDEKB", ["--text"], 1), ("VARDEKB", ["--help"], 1), ("VARDEKG", ["--version"], 1),
                 ("MENU", ["--help"], 1), ("MENU", ["--version"], 1), ("MENU", ["--find", "third party"], 2)]
        outs = {"closed": lambda: os.close(1), "full": lambda: os.dup2(os.open("/dev/full", os.O_WRONLY), 1)}
        for name, args, status in cases:
            for out, prepare in outs.items():
                with self.subTest(name=name, args=args, out=out):
                    run = subprocess.run([os.path.join(BINDIR, name), *args], stdin=subprocess.DEVNULL,
                                         stderr=subprocess.PIPE, preexec_fn=prepare, timeout=10,
                                         env=dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8"))
                    self.assertEqual(run.returncode, status)
                    reason = "bad file descriptor" if out == "closed" else "no space left on device"
                    self.assertEqual(run.stderr.decode(), f"{name}: cannot write to standard output: {reason}\n")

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
            (["--section", "97."], ["VARDEKB: --section needs a number such as 97.101 (sections 97.101 to 97.121)"]),
            (["--section", "97.a1"], ["VARDEKB: --section needs a number such as 97.101 (sections 97.101 to 97.121)"]),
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
        # -- ends the options: the words after it are the phrase's.
        for args in (["--find", "--", "--section"], ["--find", "no", "--", "-h"]):
            with self.subTest(args=args):
                self.assertEqual(self.run_program("MENU", *args).returncode, 1)
        self.assertEqual(self.run_program("MENU", "--find", "--", "third", "party").stdout,
                         self.run_program("MENU", "--find", "third party").stdout)
        for args in (["--find"], ["--find", ""], ["--find", "  "], ["--find="]):
            with self.subTest(args=args):
                refused = self.run_program("MENU", *args)
                self.assertEqual((refused.returncode, refused.stdout), (2, b""))
                self.assertEqual(refused.stderr.decode(), "MENU: --find needs a phrase to look for\n")

    def test_find_lists_a_sections_pages_first_then_the_pages_citing_it(self):
        cases = [
            (["97.119"], ["VARDEKB:15", "VARDEKB:16", "VARDEKB:17"]),
            (["\u00a7 97.119"], ["VARDEKB:15", "VARDEKB:16", "VARDEKB:17"]),
            (["97.3"], ["VARDEKA:%d" % page for page in range(2, 11)]),
            (["\u00a7\u00a7 97.303"], ["VARDEKD:7"]),
            (["Third", "party", "traffic"], ["VARDEKB:12", "VARDEKB:13"]),
        ]
        for args, first in cases:
            with self.subTest(args=args):
                found = self.run_program("MENU", "--find", *args)
                self.assertEqual((found.returncode, found.stderr), (0, b""))
                pages = [":".join(line.split(":")[:2]) for line in found.stdout.decode().splitlines()]
                self.assertEqual(pages[:len(first)], first)
        # 97.3 whole: none of the pages that only hold 97.301 to 97.307.
        lines = self.run_program("MENU", "--find", "97.3").stdout.decode().splitlines()
        self.assertEqual([line for line in lines if not line.startswith("VARDEKA:")], [])
        # Pages that cite 97.303 after its own, the signs in the locale's characters.
        cited = self.run_program("MENU", "--find", "\u00a7\u00a7 97.303").stdout.decode()
        self.assertIn("VARDEKD:1:97.301 Authorized frequency bands: ", cited)
        self.assertIn("\u00a7\u00a7 97.303", cited)

    def test_find_reads_and_prints_the_section_sign_in_the_locales_characters(self):
        plain = dict(os.environ, LANG="C", LC_ALL="C")
        run = subprocess.run([os.path.join(BINDIR, "MENU"), "--find", "97.303", "paragraph"], capture_output=True, env=plain,
                             timeout=10)
        line = next(line for line in run.stdout.decode("ascii").splitlines() if line.startswith("VARDEKD:1:"))
        self.assertIn("SS 97.303", line)  # as --text prints it there
        text = subprocess.run([os.path.join(BINDIR, "VARDEKD"), "--text"], capture_output=True, env=plain, timeout=10)
        self.assertIn(b"SS 97.303", text.stdout)
        # A sign typed in UTF-8 is no text in ASCII.
        refused = subprocess.run([os.path.join(BINDIR, "MENU"), "--find", "\u00a7 97.303"], capture_output=True,
                                 env=plain, timeout=10)
        self.assertEqual(refused.returncode, 2)
        self.assertRegex(refused.stderr.decode(), r"^MENU: --find: the phrase is not \S+ text, the character set of "
                                                  r"the locale\n$")

    def test_any_phrase_gets_a_list_or_one_line(self):
        line = r"^VARDEK[A-G]:\d+:97\.\d+ [^\n]*: [^\n]*$"
        cases = [
            ([""], 2, "MENU: --find needs a phrase to look for\n"),
            (["   "], 2, "MENU: --find needs a phrase to look for\n"),
            (["\u00a7"], 0, ""),
            (["\u00a7\u00a7"], 0, ""),
            (["97."], 0, ""),
            (["1.2.3"], 1, ""),
            (["...."], 0, ""),
            (["0123456789" * 1000], 1, ""),
            (["\u20ac"], 1, ""),  # no page can hold it
            ([os.fsdecode(b"ab\xff")], 2, "MENU: --find: the phrase is not UTF-8 text, the character set of the locale\n"),
        ]
        for args, status, says in cases:
            with self.subTest(args=[a[:20] for a in args]):
                found = self.run_program("MENU", "--find", *args)
                self.assertEqual((found.returncode, found.stderr.decode()), (status, says))
                for printed in found.stdout.decode().splitlines():
                    self.assertRegex(printed, line)
                self.assertEqual(bool(found.stdout), status == 0)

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

    def page_rows(self, name, page):
        """The 22 rows of a page's text as the engine draws them, the
        footer's cells on row 22 as blanks."""
        letter = next(row[20] for row in showscreen(name) if row[19:20] == "[" and row[21:22] == "]")
        rows = showscreen(name, letter, *["d"] * (page - 1))[:22]
        rows[21] = rows[21][:35] + " " * 11 + rows[21][46:]
        return [row.rstrip() for row in rows]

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
                # Every page as the engine draws it, row for row.
                for page, printed in enumerate(pages, start=1):
                    rows = printed.split("\n")
                    if rows[-1] == "":
                        rows.pop()
                    self.assertEqual(rows + [""] * (22 - len(rows)), self.page_rows(name, page), f"page {page}")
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
