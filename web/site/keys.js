// The keyboard and pastes, passed to the program. The program says which
// keys it takes; only those are kept from the browser. Keys pressed while
// another control of the page has the focus stay that control's.
"use strict";

function makeKeys(screen, bell, program) {
  // The screen's own, or no control's.
  const forScreen = (target) => target === screen || target === document.body || target === document.documentElement;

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
