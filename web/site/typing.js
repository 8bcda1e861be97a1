// A text field for the screen's prompt. While the screen takes typed text
// the field has the focus, so that a phone opens its keyboard, and what
// goes into it (a soft keyboard's characters, text an input method
// composes, a correction, dictation) reaches the prompt as the change it
// made: characters taken back from the end, then characters added. Keys
// that the program takes from their key events (a hardware keyboard's,
// Enter, Esc) go to the program as on the screen and leave the field as it
// is. When the prompt goes, so does the field, and the screen has the
// focus again.
"use strict";

function makeTyping(field, screen, program) {
  let active = false;
  let sent = ""; // the field's text as the program has had it

  field.addEventListener("input", () => {
    const now = field.value;
    let same = 0;
    while (same < now.length && same < sent.length && now[same] === sent[same]) ++same;
    // Never half of a pair of surrogates.
    if (same > 0 && /[\ud800-\udbff]/.test(sent[same - 1])) --same;
    const deletions = Array.from(sent.slice(same)).length;
    const added = now.slice(same);
    sent = now;
    if (deletions || added) program.typed(deletions, added);
  });
  // The screen shows the focus while the field, which is not seen, has it.
  field.addEventListener("focus", () => screen.classList.add("typing"));
  field.addEventListener("blur", () => screen.classList.remove("typing"));

  return {
    // The screen shown takes `room` characters of typed text; 0 for none.
    takes(room) {
      if (room > 0 && !active) {
        active = true;
        field.value = sent = "";
        field.maxLength = room;
        field.hidden = false;
        field.focus({ preventScroll: true });
      } else if (room === 0 && active) {
        active = false;
        const had = document.activeElement === field;
        field.hidden = true;
        field.value = sent = "";
        if (had) screen.focus({ preventScroll: true });
      }
    },
    // True for the field itself, where keys go as on the screen.
    isField(target) {
      return target === field;
    },
    // Where the keys go when the page is clicked: the field on a prompt,
    // else the screen.
    home() {
      (active ? field : screen).focus({ preventScroll: true });
    },
    get active() {
      return active;
    },
  };
}
