// The keyboard and pastes, passed to the program while the screen (or the
// text field of its prompt) has the focus; the program says which keys it
// takes, and only those are kept from the browser. A click on the screen,
// or on the page around it, gives the screen the focus (the field, on a
// prompt); Tab takes it away, and nothing takes it back.
"use strict";

function makeKeys(screen, bell, program, typing) {
  const forScreen = (target) => target === screen || typing.isField(target);

  // Beside the screen, where no control of the page is.
  const controls = "a, button, input, select, textarea, [tabindex], [contenteditable]";
  document.addEventListener("mousedown", (event) => {
    const onPrompt = typing.active && screen.contains(event.target);
    if (!onPrompt && event.target.closest(controls)) return;
    event.preventDefault();
    typing.home();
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
