// Watches the site's scripts from before they run, for the tests and the
// benchmark: counts the rows shown, the bells and the waits for a key, and
// keeps the time of each key press and of each row shown.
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
      const show = value.vardekShowRow;
      value.vardekShowRow = (row, glyphs, colours) => {
        show(row, glyphs, colours);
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
  // The tones that reach the speakers: an oscillator started in a running
  // context whose way through its gain nodes, none of them at 0, leads to
  // the context's output.
  probe.tones = 0;
  if (window.AudioNode && window.OscillatorNode) {
    const links = new Map();
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target, ...rest) {
      if (!links.has(this)) links.set(this, []);
      links.get(this).push(target);
      return connect.call(this, target, ...rest);
    };
    const reaches = (node) =>
      node instanceof AudioDestinationNode ||
      (!(node instanceof GainNode && node.gain.value <= 0) && (links.get(node) || []).some(reaches));
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      if (this.context.state === "running" && reaches(this)) ++probe.tones;
      return start.apply(this, args);
    };
  }
  // The bell's signs as painted: the times at which, from one animation
  // frame to the next, the screen's edge lit up.
  probe.signs = [];
  probe.watchSigns = () => {
    const screen = document.getElementById("screen");
    let lit = false;
    const look = () => {
      const now = getComputedStyle(screen).boxShadow !== "none";
      if (now && !lit) probe.signs.push(performance.now());
      lit = now;
      requestAnimationFrame(look);
    };
    look();
  };
  // The screen as painted: per row, for each cell the number (a hex digit)
  // of the colour of `palette` (CSS colours as getComputedStyle gives them)
  // that its text has, '-' where the text is transparent, '?' for any other
  // colour, '.' for a blank.
  probe.painted = (palette) =>
    [...document.getElementById("screen").children].map((row) => {
      let cells = "";
      for (const span of row.children) {
        const colour = getComputedStyle(span).color;
        const index = palette.indexOf(colour);
        const digit = colour === "rgba(0, 0, 0, 0)" ? "-" : index < 0 ? "?" : index.toString(16);
        for (const character of span.textContent) cells += character === " " ? "." : digit;
      }
      return cells;
    });
  // The screen as painted in each animation frame from now on, kept where
  // it changed: [time, rows] pairs.
  probe.paintings = [];
  probe.watchPainting = (palette) => {
    let last = "";
    const look = () => {
      const rows = probe.painted(palette);
      const now = rows.join("\n");
      if (now !== last) probe.paintings.push([performance.now(), rows]);
      last = now;
      requestAnimationFrame(look);
    };
    look();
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
