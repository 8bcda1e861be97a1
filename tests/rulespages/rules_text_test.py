#!/usr/bin/env python3
"""A viewer's rules page against the viewer itself.

Usage: rules_text_test.py RULESPAGES SHOWSCREEN PROGRAM

PROGRAM is the path of a viewer. Writes the rules pages with RULESPAGES into
a folder of its own and checks the viewer's page there: each page's element (id "page-N") holds the words of
page N of `PROGRAM --text`, all of them and in order, nothing else beside
its link to the screen (runs of blanks and row breaks do not matter, and a
word broken after a hyphen at a row's end counts mended, with its hyphen or
without); and each section of the menu that showscreen draws has a heading
with the section's number as its id and the menu's words, in menu order.
"""
import html.parser
import os
import re
import subprocess
import sys
import tempfile


class Words(html.parser.HTMLParser):
    """The words of each page element, the link to the screen left out, and
    every section heading's id and words, in document order."""

    def __init__(self):
        super().__init__()
        self.pages = {}
        self.headings = []
        self.ids = []
        self._open = []  # (tag, what it collects: a page number, "heading", "skip" or None)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.append(attrs["id"])
        role = None
        match = re.fullmatch(r"page-(\d+)", attrs.get("id", ""))
        if match:
            role = int(match.group(1))
            if role in self.pages:
                raise AssertionError("page %d twice" % role)
            self.pages[role] = []
        elif attrs.get("class") == "screen":
            role = "skip"
        elif tag == "h2":
            role = "heading"
            self.headings.append((attrs.get("id"), []))
        if tag not in ("meta", "link", "br", "img"):
            self._open.append((tag, role))

    def handle_endtag(self, tag):
        while self._open:
            if self._open.pop()[0] == tag:
                break

    def handle_data(self, data):
        roles = [role for _, role in self._open if role is not None]
        if not roles or "skip" in roles:
            return
        if roles[-1] == "heading":
            self.headings[-1][1].extend(data.split())
        else:
            self.pages[roles[-1]].extend(data.split())


def text_words(page):
    """The words of a page of --text, each with the forms that count: a word
    broken after a hyphen at a row's end, mended with the hyphen or without."""
    words = []
    broken = False  # the row before ended in a letter and a hyphen
    for row in page.split("\n"):
        tokens = row.split()
        if not tokens:
            broken = False
            continue
        if broken:
            head = words.pop()[0]
            words.append((head + tokens[0], head[:-1] + tokens[0]))
            tokens = tokens[1:]
        words.extend((t,) for t in tokens)
        broken = re.search(r"[A-Za-z]-$", words[-1][0]) is not None if words else False
    return words


def menu_sections(showscreen, program):
    """(number, words of the label) of each menu entry, as the menu screen draws them."""
    rows = subprocess.run([showscreen, "--plain", program], check=True, capture_output=True,
                          text=True).stdout.split("\n")[0::2]
    sections = []
    for row in rows:
        inside = row[4:82]  # within the frame
        match = re.search(r"\[[A-PR-Z]\]\s+(\d+\.\d+)\s+(.*)", inside)
        if match:
            sections.append((match.group(1), [match.group(1)] + match.group(2).split()))
        elif sections and inside.strip() and "[Q]" not in inside and not inside.strip().startswith("{"):
            sections[-1][1].extend(inside.split())
        elif "[Q]" in inside:
            break
    return sections


def differs(want, shown):
    """Where the words shown first part from the words wanted, or None."""
    for i, forms in enumerate(want):
        if i >= len(shown):
            return "ends before %r (word %d)" % (forms[0], i + 1)
        if shown[i] not in forms:
            return "word %d is %r where the screen has %r, after ...%s" % (
                i + 1, shown[i], forms[0], " ".join(shown[max(0, i - 6):i]))
    if len(shown) > len(want):
        return "goes on with %r after the screen's last word" % " ".join(shown[len(want):len(want) + 8])
    return None


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    rulespages, showscreen, viewer = sys.argv[1:]
    program = os.path.basename(viewer)
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    text = subprocess.run([viewer, "--text"], check=True, capture_output=True,
                          env=environment).stdout.decode("utf-8")
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([rulespages, folder], check=True)
        with open(os.path.join(folder, program + ".html"), encoding="utf-8") as f:
            page = f.read()
    words = Words()
    words.feed(page)
    words.close()

    faults = []
    screens = text.split("\f\n")
    if sorted(words.pages) != list(range(1, len(screens) + 1)):
        faults.append("pages %r, where %s has %d" % (sorted(words.pages), program, len(screens)))
    for number, screen in enumerate(screens, start=1):
        fault = differs(text_words(screen), words.pages.get(number, []))
        if fault:
            faults.append("page %d: %s" % (number, fault))

    sections = menu_sections(showscreen, program)
    if not sections:
        faults.append("no sections read from the menu")
    headings = dict((id_, heading) for id_, heading in words.headings)
    for number, label in sections:
        if words.ids.count(number) != 1:
            faults.append("id %r %d times" % (number, words.ids.count(number)))
        elif headings.get(number) != label:
            faults.append("section %s: heading %r, menu %r" % (number, headings.get(number), label))
    order = [id_ for id_, _ in words.headings if id_ in dict(sections)]
    if order != [number for number, _ in sections]:
        faults.append("sections in the order %r" % order)

    for fault in faults:
        print("FAIL %s: %s" % (program, fault))
    if faults:
        sys.exit(1)
    print("ok   %s: %d pages, %d sections" % (program, len(screens), len(sections)))


if __name__ == "__main__":
    main()
