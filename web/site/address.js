// The page's address: where the screen stands, after the '#' (the program
// names each new screen's), and the link to that screen's text among the
// rules pages. A new screen adds an entry to the browser's history, so
// that Back returns to the screen before it; the first screen after the
// page opens, or after the reader moves, takes the place of the address
// that led there, so that an address which named nothing is not kept. The
// browser's Back and Forward, and an address typed, move the program there.
"use strict";

function makeAddress(link, program) {
  let shown = null; // the hash of the screen shown
  let replacing = true;

  // Back and Forward give both events, a typed address at least one; the
  // second finds the move made.
  function moved() {
    if (location.hash === shown) return;
    shown = location.hash;
    replacing = true;
    program.move();
  }
  window.addEventListener("popstate", moved);
  window.addEventListener("hashchange", moved);

  return {
    // The address after its '#', as the browser keeps it.
    asked() {
      return location.hash.slice(1);
    },

    located(address, rulesText) {
      const hash = address ? "#" + address : "";
      if (hash !== location.hash) {
        const url = hash || location.pathname + location.search;
        if (replacing) history.replaceState(null, "", url);
        else history.pushState(null, "", url);
      }
      replacing = false;
      shown = hash;
      link.href = rulesText;
    },
  };
}
