// The keys of the screen shown, as buttons beside it: each its key first,
// then what it does ("D Next page"), in the order the program gives. A
// press is the key's, as if typed. Shown at first on a touch screen and in
// a narrow window, elsewhere when asked for by the toggle, which is always
// there in the bar below the screen. Pressing a button with a finger or the mouse leaves the focus
// where it was (the screen, or the text field of a prompt), so that the
// keys go on going there and a phone's keyboard stays open; Tab reaches
// every button.
"use strict";

function makeButtons(bar, toggle, list, program) {
  const byDefault = window.matchMedia("(pointer: coarse), (max-width: 760px)");
  let chosen = null; // the reader's choice, once made

  function show(on) {
    list.hidden = !on;
    bar.classList.toggle("open", on);
    toggle.setAttribute("aria-expanded", String(on));
    toggle.textContent = on ? "Hide keys" : "Show keys";
  }

  toggle.addEventListener("click", () => {
    chosen = list.hidden;
    show(chosen);
  });
  byDefault.addEventListener("change", () => {
    if (chosen === null) show(byDefault.matches);
  });
  for (const part of [bar, toggle]) part.addEventListener("mousedown", (event) => event.preventDefault());
  list.addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (button) program.press(Number(button.dataset.index));
  });
  show(byDefault.matches);

  function made() {
    const button = document.createElement("button");
    button.type = "button";
    button.append(document.createElement("kbd"), " ", document.createElement("span"));
    return button;
  }

  return {
    // The screen's keys, each {key, label}: the buttons are changed in
    // place, so that one that has the focus keeps it.
    offer(keys) {
      const focused = list.contains(document.activeElement);
      while (list.children.length > keys.length) list.lastElementChild.remove();
      keys.forEach((key, index) => {
        const button = list.children[index] || list.appendChild(made());
        button.dataset.index = String(index);
        button.firstElementChild.textContent = key.key;
        button.lastElementChild.textContent = key.label;
        button.setAttribute("aria-keyshortcuts", key.key === "Esc" ? "Escape" : key.key);
      });
      if (focused && !list.contains(document.activeElement)) (list.lastElementChild || toggle).focus();
    },
  };
}
