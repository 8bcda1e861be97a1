// Taps and clicks on the screen: the cell under them goes to the program,
// which presses the key it drew there, if any (a key box, a menu's line,
// the words of a key). A click that ends a selection of the screen's text
// is the reader's, not a tap; two fingers at once make no click.
"use strict";

function makeTaps(screen, program) {
  // The cell under x, y, rows and columns from 1; null off the screen.
  function cellAt(x, y) {
    const first = screen.firstElementChild;
    if (!first) return null;
    const rows = screen.children.length;
    const columns = first.textContent.length;
    const range = document.createRange();
    range.selectNodeContents(first);
    const text = range.getBoundingClientRect();
    const box = first.getBoundingClientRect();
    if (!text.width || !box.height) return null;
    const row = Math.floor((y - box.top) / box.height) + 1;
    const column = Math.floor(((x - text.left) / text.width) * columns) + 1;
    if (row < 1 || row > rows || column < 1 || column > columns) return null;
    return { row, column };
  }

  screen.addEventListener("click", (event) => {
    const selection = window.getSelection();
    if (selection && !selection.isCollapsed && screen.contains(selection.anchorNode)) return;
    const cell = cellAt(event.clientX, event.clientY);
    if (cell) program.tap(cell.row, cell.column);
  });
}
