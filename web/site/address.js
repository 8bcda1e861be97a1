// The page's address: where the screen stands, after the '#' (the program
// names each new screen's), and the link to that screen's text among the
// rules pages. A new screen adds an entry to the browser's history, so
// that Back returns to the screen before it; the first screen after the
// page opens, or after the reader moves, takes the place of the address
// that led there, so that an address which named nothing is not kept. The
// browser's Back and Forward, and an address typed, move the program there.
"use strict";

function makeAddress(link, program) {
  // Browsers let a page change its history only so often (one allows 100
  // changes in 30 seconds, then throws): beyond that the latest address is
  // written once the time allows, one entry for all the screens between.
  const budget = 90;
  const period = 30000;
  const writes = []; // the times of the changes within the period
  let pending = null; // the change to make: its URL, and whether it adds an entry
  let timer = 0;
  let shown = null; // the hash of the screen shown
  let replacing = true;

  function write() {
    timer = 0;
    if (!pending) return;
    const now = performance.now();
    while (writes.length && now - writes[0] >= period) writes.shift();
    if (writes.length >= budget) {
      timer = setTimeout(write, writes[0] + period - now);
      return;
    }
    const { url, adds } = pending;
    pending = null;
    writes.push(now);
    try {
      if (adds) history.pushState(null, "", url);
      else history.replaceState(null, "", url);
    } catch (error) {
      // Refused all the same: the next screen's address is written.
    }
  }

  // Back and Forward give both events, a typed address at least one; the
  // second finds the move made.
  function moved() {
    if (location.hash === shown) return;
    shown = location.hash;
    replacing = true;
    pending = null;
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
      if (hash === location.hash) pending = null;
      else pending = { url: hash || location.pathname + location.search, adds: pending ? pending.adds : !replacing };
      replacing = false;
      shown = hash;
      link.href = rulesText;
      if (!timer) write();
    },
  };
}
