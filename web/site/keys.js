// The keyboard and pastes, passed to the program while the screen has the
// focus; the program says which keys it takes, and only those are kept from
// the browser. A click on the screen, or on the page around it, gives the
// screen the focus; Tab takes it away, and nothing takes it back.
"use strict";

function makeKeys(screen, bell, program) {
  const forScreen = (target) => target === screen;

  // Beside the screen, where no control of the page is.
  const controls = "a, button, input, select, textarea, [tabindex], [contenteditable]";
  document.addEventListener("mousedown", (event) => {
    if (event.target.closest(controls)) return;
    event.preventDefault();
    screen.focus({ preventScroll: true });
  });

  document.addEventListener("keydown", (event) => {
    bell.allowSound();
    if (!forScreen(event.target) || event.isComposing) return;
    const held = {
      shift: event.shiftKey,
      ctrl: event.ctrlKey,
      alt: event.altKey,
      meta: event.metaKey,
      altGraph: Boolean(event.getModifierState && event.getModifierState("AltGraph")),
    };
    if (program.key(event.key, event.code, held)) event.preventDefault();
  });

  document.addEventListener("paste", (event) => {
    if (!forScreen(event.target) || !event.clipboardData) return;
    event.preventDefault();
    program.paste(event.clipboardData.getData("text"));
  });
}
