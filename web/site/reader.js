// What a screen reader is told: the screen's name (which program, which
// screen), also in the page's title, and the text of each new screen in a
// polite live region beside the visible rows. The program decides both.
"use strict";

function makeReader(screen, region) {
  return {
    named(name) {
      screen.setAttribute("aria-label", name);
      document.title = name + " - Merivane, the Part 97 rules viewers";
    },
    read(text) {
      region.textContent = text;
    },
  };
}
