#!/usr/bin/env python3
"""The README's pictures show the screens as the programs draw them today.

    pictures_test.py SHOWSCREEN PICTURE_DIR PROGRAM...

For each picture of the table, reads the characters the SVG picture places
on its 80x25 grid (as tools/screenshot/screenshot writes it) and compares
them, row by row, with the screen that showscreen draws for the same
program and keys. A picture whose program this build does not hold (not
among PROGRAM...) is skipped. Retake a stale picture with the screenshot
command printed in the failure.
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# Picture file, program, keys typed after the start.
PICTURES = [
    ("vardeka-menu.svg", "VARDEKA", []),
    ("vardekd-page.svg", "VARDEKD", ["a"]),
]

ROWS, COLUMNS = 25, 80
# The cell size and text baseline of the screenshot tool's pictures.
CELL_WIDTH, CELL_HEIGHT, BASELINE = 9, 18, 14


def picture_rows(path):
    grid = [[" "] * COLUMNS for _ in range(ROWS)]
    for text in ElementTree.parse(path).getroot().iter("{http://www.w3.org/2000/svg}text"):
        column, column_rest = divmod(int(text.get("x")), CELL_WIDTH)
        row, row_rest = divmod(int(text.get("y")) - BASELINE, CELL_HEIGHT)
        if column_rest or row_rest or not (0 <= row < ROWS and 0 <= column < COLUMNS) or len(text.text or "") != 1:
            raise ValueError("%s: a text that is not one character in a cell: %s"
                             % (path, ElementTree.tostring(text, encoding="unicode").strip()))
        grid[row][column] = text.text
    return ["".join(row) for row in grid]


def screen_rows(showscreen, program, keys):
    out = subprocess.run([showscreen, "--plain", program] + keys, check=True, capture_output=True,
                         encoding="utf-8").stdout.splitlines()
    # Each row's text ("NN " and 80 cells), then its colour map.
    return [line[3:] for line in out[0:2 * ROWS:2]]


def main():
    showscreen, directory, built = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    failures = 0
    for picture, program, keys in PICTURES:
        if program not in built:
            print("skipped %s: %s is not built" % (picture, program))
            continue
        shown = picture_rows(os.path.join(directory, picture))
        drawn = screen_rows(showscreen, program, keys)
        stale = [row for row in range(ROWS) if shown[row] != drawn[row]]
        for row in stale:
            print("%s row %d:\n  picture: %s\n  program: %s" % (picture, row + 1, shown[row], drawn[row]))
        if stale:
            failures += 1
            print("retake it: tools/screenshot/screenshot build/dev/bin/%s%s --out docs/pictures/%s"
                  % (program, ' --keys "%s"' % " ".join(keys) if keys else "", picture))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
