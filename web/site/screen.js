// The page's side of the suite: shows the cells the program hands it, passes
// the keyboard's events on and rings the bell. What a key does, what a
// screen shows and where the suite goes are the program's (vardek.js).
"use strict";

var Module = (function () {
  const rows = 25;
  const columns = 80;
  const screen = document.getElementById("screen");
  const rowElements = [];
  // Blank until the program's first screen, at the size it will have.
  for (let row = 0; row < rows; ++row) {
    const element = screen.appendChild(document.createElement("div"));
    element.textContent = " ".repeat(columns);
    rowElements.push(element);
  }

  // What each row shows now, to leave alone the rows that did not change.
  const shownGlyphs = new Uint16Array(rows * columns);
  const shownColours = new Uint8Array(rows * columns);
  let shownOnce = false;

  // A cell's colour byte: the foreground's PC colour in the low four bits,
  // the background in the next three, blink in the top one.
  const classes = [];
  for (let colours = 0; colours < 256; ++colours) {
    const background = (colours >> 4) & 7;
    classes.push("f" + (colours & 15) + (background ? " b" + background : "") + (colours & 128 ? " k" : ""));
  }

  function sameRow(glyphs, colours, start) {
    for (let i = start; i < start + columns; ++i)
      if (glyphs[i] !== shownGlyphs[i] || colours[i] !== shownColours[i]) return false;
    return true;
  }

  function show(glyphs, colours) {
    for (let row = 0; row < rows; ++row) {
      const start = row * columns;
      if (shownOnce && sameRow(glyphs, colours, start)) continue;
      const spans = [];
      let from = start;
      while (from < start + columns) {
        let to = from + 1;
        while (to < start + columns && colours[to] === colours[from]) ++to;
        const span = document.createElement("span");
        span.className = classes[colours[from]];
        span.textContent = String.fromCharCode.apply(null, glyphs.subarray(from, to));
        spans.push(span);
        from = to;
      }
      rowElements[row].replaceChildren(...spans);
    }
    shownGlyphs.set(glyphs);
    shownColours.set(colours);
    shownOnce = true;
  }

  // The whole screen in the window, as large as fits, its text drawn at that
  // size rather than stretched, so that it stays sharp.
  let naturalWidth = 0;
  let naturalHeight = 0;
  function fit() {
    if (!naturalWidth) {
      naturalWidth = screen.offsetWidth;
      naturalHeight = screen.offsetHeight;
      if (!naturalWidth || !naturalHeight) return;
    }
    const scale = Math.min(window.innerWidth / naturalWidth, window.innerHeight / naturalHeight);
    screen.style.fontSize = Math.max(1, Math.floor(16 * scale * 4) / 4) + "px";
  }

  // The PC blinks all blinking characters together, about twice a second.
  setInterval(() => screen.classList.toggle("dark"), 533);

  // The bell: a short tone, as the PC's speaker gave, once a key press has
  // let the page make sound; and, unless the reader asks for less motion, a
  // light edge round the screen for a moment. Never more than one bell in
  // 350 ms, so that a held key gives at most three signs in any second.
  const bellSpacing = 350;
  const signLasts = 150;
  const lessMotion = window.matchMedia ? window.matchMedia("(prefers-reduced-motion: reduce)") : { matches: false };
  let audio = null;
  let lastBell = -Infinity;
  function allowSound() {
    if (!audio && window.AudioContext) {
      try {
        audio = new AudioContext();
      } catch (error) {
        audio = null;
      }
    }
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
  }
  function tone() {
    if (!audio || audio.state !== "running") return;
    const oscillator = audio.createOscillator();
    const volume = audio.createGain();
    oscillator.type = "square";
    oscillator.frequency.value = 800;
    volume.gain.value = 0.05;
    oscillator.connect(volume).connect(audio.destination);
    oscillator.start();
    oscillator.stop(audio.currentTime + 0.1);
  }
  function bell() {
    const now = performance.now();
    if (now - lastBell < bellSpacing) return;
    lastBell = now;
    tone();
    if (lessMotion.matches) return;
    screen.classList.add("ringing");
    setTimeout(() => screen.classList.remove("ringing"), signLasts);
  }

  let text = 0;  // where the program takes the text of an event
  const textSize = 4096;
  let keyArrived = null;

  document.addEventListener("keydown", (event) => {
    allowSound();
    if (!text || event.isComposing) return;
    Module.stringToUTF8(event.key, text, textSize);
    const held = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0) |
      (event.getModifierState && event.getModifierState("AltGraph") ? 16 : 0);
    if (Module._vardek_key(held)) event.preventDefault();
  });
  document.addEventListener("paste", (event) => {
    event.preventDefault();
    if (!text || !event.clipboardData) return;
    // More than the program's keyboard buffer holds, and less than fits in
    // its text.
    Module.stringToUTF8(event.clipboardData.getData("text").slice(0, 1024), text, textSize);
    Module._vardek_paste();
  });
  screen.addEventListener("blur", () => setTimeout(() => screen.focus({ preventScroll: true }), 0));
  document.addEventListener("mousedown", () => screen.focus({ preventScroll: true }));
  window.addEventListener("resize", fit);
  // A program named in the address by hand starts afresh.
  window.addEventListener("hashchange", () => location.reload());
  fit();
  screen.focus({ preventScroll: true });

  return {
    onRuntimeInitialized() {
      text = Module._vardek_text();
    },
    vardekShow: show,
    vardekBell: bell,
    vardekNextKeyEvent() {
      return new Promise((resolve) => {
        keyArrived = resolve;
      });
    },
    vardekKeyArrived() {
      if (keyArrived) keyArrived();
      keyArrived = null;
    },
    vardekStartName() {
      try {
        return decodeURIComponent(location.hash.slice(1));
      } catch (error) {
        return "";
      }
    },
    vardekProgramStarted(program) {
      history.replaceState(null, "", program ? "#" + program : location.pathname + location.search);
    },
  };
})();
