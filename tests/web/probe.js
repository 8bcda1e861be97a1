// Watches the page's script from before it runs, for the tests and the
// benchmark: counts the screens shown, the bells and the waits for a key,
// and keeps the time of each key press and of the screen it led to.
"use strict";
(() => {
  const probe = { shows: 0, bells: 0, waits: 0, firstShow: null, keyTimes: [], showTimes: [] };
  window.vardekProbe = probe;
  document.addEventListener("keydown", (event) => probe.keyTimes.push(event.timeStamp), true);
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get() {
      return module;
    },
    set(value) {
      // The program's script assigns the page's Module again: watched once.
      const again = value === module;
      module = value;
      if (again) return;
      const show = value.vardekShow;
      value.vardekShow = (glyphs, colours) => {
        show(glyphs, colours);
        const now = performance.now();
        if (probe.firstShow === null) probe.firstShow = now;
        probe.showTimes.push(now);
        ++probe.shows;
      };
      const bell = value.vardekBell;
      value.vardekBell = () => {
        ++probe.bells;
        bell();
      };
      const next = value.vardekNextKeyEvent;
      value.vardekNextKeyEvent = () => {
        ++probe.waits;
        return next();
      };
    },
  });
  // The screen as text and colours, in the form of showscreen --plain: per
  // row the text, and the foreground of every cell as one character (a
  // blank as '.').
  probe.screen = () => {
    const digits = "0123456789abcdefghijklmnopqrstuv";
    return [...document.getElementById("screen").children].map((row) => {
      let text = "";
      let colours = "";
      for (const span of row.children) {
        let foreground = Number(/\bf(\d+)\b/.exec(span.className)[1]);
        if (span.classList.contains("k")) foreground += 16;
        for (const character of span.textContent) {
          text += character;
          colours += character === " " ? "." : digits[foreground];
        }
      }
      return [text, colours];
    });
  };
  // Resolves once the program waits for a key again after `waits` waits.
  probe.settled = (waits, timeout) =>
    new Promise((resolve) => {
      const start = performance.now();
      const check = () => {
        if (probe.waits > waits) resolve(true);
        else if (performance.now() - start > timeout) resolve(false);
        else setTimeout(check, 1);
      };
      check();
    });
})();
