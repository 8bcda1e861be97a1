// The screen's cells: 25 rows of 80 characters, each run of one colour a
// span of its own, scaled to the room the page leaves it. The program hands over the rows
// that changed; their text stays the page's own, to select and copy.
"use strict";

function makeCells(screen) {
  const rowElements = [];
  let classes = [];
  let baseSize = 0;
  let naturalWidth = 0;
  let naturalHeight = 0;

  // A phone held sideways: a short window, which the screen fills across,
  // its lower rows scrolled to (vardek.css).
  const sideways = window.matchMedia("(orientation: landscape) and (max-height: 500px) and (pointer: coarse)");

  // As large as fits in the room the page leaves it, the text drawn at
  // that size rather than stretched, so that it stays sharp; a little room
  // is left for the focus's outline.
  function fit() {
    if (!naturalWidth || !naturalHeight) return;
    const room = screen.parentElement;
    let size;
    if (sideways.matches) {
      const outline = 6;
      size = Math.floor(((baseSize * (room.clientWidth - outline)) / naturalWidth) * 16) / 16;
    } else {
      const scale = Math.min(room.clientWidth / naturalWidth, room.clientHeight / naturalHeight) * 0.98;
      size = Math.floor(baseSize * scale * 16) / 16;
    }
    screen.style.fontSize = Math.max(1, size) + "px";
  }

  return {
    // Blank rows at the size the screen will have, and the class names of
    // each colour the program hands over: the PC colour, and the blink bit.
    start(facts) {
      for (let row = 0; row < facts.rows; ++row) {
        const element = screen.appendChild(document.createElement("div"));
        element.textContent = " ".repeat(facts.columns);
        rowElements.push(element);
      }
      classes = [];
      for (let colour = 0; colour < 2 * facts.blinkBit; ++colour)
        classes.push("f" + (colour & (facts.blinkBit - 1)) + (colour & facts.blinkBit ? " k" : ""));
      baseSize = parseFloat(getComputedStyle(screen).fontSize);
      naturalWidth = screen.offsetWidth;
      naturalHeight = screen.offsetHeight;
      fit();
      // The room changes with the window and with what the page shows
      // beside the screen.
      new ResizeObserver(fit).observe(screen.parentElement);
      sideways.addEventListener("change", fit);
    },

    // Row `row` (from 1): a character and a colour for every cell.
    showRow(row, glyphs, colours) {
      const spans = [];
      let from = 0;
      while (from < glyphs.length) {
        let to = from + 1;
        while (to < glyphs.length && colours[to] === colours[from]) ++to;
        const span = document.createElement("span");
        span.className = classes[colours[from]];
        span.textContent = String.fromCharCode.apply(null, glyphs.subarray(from, to));
        spans.push(span);
        from = to;
      }
      rowElements[row - 1].replaceChildren(...spans);
    },
  };
}
