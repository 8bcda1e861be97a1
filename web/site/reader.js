// What a screen reader is told: the screen's name (which program, which
// screen), also in the page's title, and the text of each new screen in a
// polite live region beside the visible rows. The program decides both.
//
// And the screen as text, for a reader who cannot read the 80 by 25
// screen at the window's size: the same text, the whole screen's, at the
// reader's own text size, reflowed to the window. It is shown on a narrow
// or upright window and wherever the reader asks for it; the toggle shows
// the screen again. The keys go to the screen all the same.
"use strict";

function makeReader(screen, region, view, toggle) {
  const narrow = window.matchMedia("(max-width: 700px), (orientation: portrait)");
  let chosen = null; // the reader's own choice: true for the text

  function showAsText() {
    const asText = chosen === null ? narrow.matches : chosen;
    document.documentElement.classList.toggle("as-text", asText);
    toggle.textContent = asText ? "Show the screen" : "Show as text";
  }

  narrow.addEventListener("change", showAsText);
  toggle.addEventListener("click", (event) => {
    chosen = !document.documentElement.classList.contains("as-text");
    showAsText();
    // Pressed by a pointer, the keys go on to the screen; by the keyboard,
    // the focus stays where the reader put it.
    if (event.detail > 0) screen.focus({ preventScroll: true });
  });
  showAsText();

  return {
    named(name) {
      screen.setAttribute("aria-label", name);
      document.title = name + " - Merivane, the Part 97 rules viewers";
    },
    read(text) {
      region.textContent = text;
    },
    shown(text) {
      view.textContent = text;
    },
  };
}
