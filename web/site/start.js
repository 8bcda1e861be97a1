// Starts the program, vardek.js, on the page's screen: makes the Module
// object through which the program and the page's parts meet, then loads
// the program, and says in words when it cannot start or has stopped.
"use strict";

var Module = (function () {
  const screen = document.getElementById("screen");
  const notice = document.getElementById("notice");
  const cells = makeCells(screen);
  const blink = makeBlink(screen);
  const bell = makeBell(screen);
  const reader = makeReader(screen, document.getElementById("reading"), document.getElementById("text-view"),
                            document.getElementById("view-toggle"));
  const address = makeAddress(document.getElementById("page-text"), {
    move() {
      if (facts) Module._vardek_move();
    },
  });
  let facts = null; // the program's own, handed over as it starts
  let keyArrived = null;
  let refusedByPolicy = false;
  let failure = "";

  function tell(words) {
    notice.textContent = words;
    notice.setAttribute("role", "alert");
    notice.hidden = false;
  }

  function failed(what) {
    failure = what;
    if (/content.security.policy|unsafe-eval/i.test(what)) refusedByPolicy = true;
    if (refusedByPolicy)
      tell(
        "The rules viewers cannot start here: this web site's Content-Security-Policy does not let the page " +
          "run WebAssembly. The site needs script-src 'self' 'wasm-unsafe-eval'.",
      );
    else if (facts) tell("The rules viewers have stopped (" + what + "). Reload the page to start them again.");
    else tell("The rules viewers could not start in this browser (" + what + ").");
  }

  // The browser tells of a refusal after the program has failed of it.
  document.addEventListener("securitypolicyviolation", (event) => {
    if (event.blockedURI !== "wasm-eval") return;
    refusedByPolicy = true;
    if (failure) failed(failure);
  });
  // Until it has started, an error is the program's failing to start;
  // after that, the program tells of its own end (onAbort).
  window.addEventListener("error", (event) => {
    if (!facts) failed(event.message || "an error");
  });

  // What the page's parts pass to the program: key events, pastes, taps,
  // buttons pressed and what the text field typed.
  const program = {
    key(key, code, held) {
      if (!facts) return false;
      const bits = facts.modifierBits;
      Module.stringToUTF8(key, facts.text, facts.textSize);
      Module.stringToUTF8(code, facts.code, facts.codeSize);
      const modifiers =
        (held.shift ? bits.shift : 0) |
        (held.ctrl ? bits.ctrl : 0) |
        (held.alt ? bits.alt : 0) |
        (held.meta ? bits.meta : 0) |
        (held.altGraph ? bits.altGraph : 0);
      return Module._vardek_key(modifiers) !== 0;
    },
    paste(text) {
      if (!facts) return;
      // Whole characters, each of at most 3 bytes in UTF-8 (a pair of
      // surrogates is 4 bytes for 2), as far as the program's text holds.
      Module.stringToUTF8(text.slice(0, Math.floor((facts.textSize - 1) / 3)), facts.text, facts.textSize);
      Module._vardek_paste();
    },
    tap(row, column) {
      if (!facts) return;
      bell.allowSound();
      Module._vardek_tap(row, column);
    },
    press(index) {
      if (!facts) return;
      bell.allowSound();
      Module._vardek_press(index);
    },
    typed(deletions, text) {
      if (!facts) return;
      bell.allowSound();
      // As a paste's text, as far as the program's text holds.
      const size = Module.stringToUTF8(
        text.slice(0, Math.floor((facts.textSize - 1) / 3)),
        facts.text,
        facts.textSize,
      );
      Module._vardek_typed(deletions, size);
    },
  };
  const typing = makeTyping(document.getElementById("typing"), screen, program);
  makeKeys(screen, bell, program, typing);
  makeTaps(screen, program);
  const buttons = makeButtons(
    document.getElementById("keybar"),
    document.getElementById("keys-toggle"),
    document.getElementById("keys"),
    program,
  );

  return {
    vardekStarted(given) {
      facts = given;
      cells.start(facts);
      notice.hidden = true;
      screen.focus({ preventScroll: true });
    },
    vardekShowRow(row, glyphs, colours) {
      cells.showRow(row, glyphs, colours);
      blink.drawn();
    },
    vardekBell: bell.ring,
    vardekKeysOffered(keys, textRoom) {
      buttons.offer(keys);
      typing.takes(textRoom);
    },
    vardekNamed: reader.named,
    vardekRead: reader.read,
    vardekShowText: reader.shown,
    vardekLocated: address.located,
    vardekAddress: address.asked,
    vardekNextKeyEvent() {
      return new Promise((resolve) => {
        keyArrived = resolve;
      });
    },
    vardekKeyArrived() {
      if (keyArrived) keyArrived();
      keyArrived = null;
    },
    onAbort: failed,
  };
})();

(function () {
  const notice = document.getElementById("notice");
  notice.textContent = "Starting Merivane, the Part 97 rules viewers\u2026";
  notice.hidden = false;
  if (typeof WebAssembly !== "object") {
    Module.onAbort("this browser has no WebAssembly");
    return;
  }
  const program = document.createElement("script");
  program.src = "vardek.js";
  program.addEventListener("error", () => Module.onAbort("its program, vardek.js, could not be loaded"));
  document.body.appendChild(program);
})();
