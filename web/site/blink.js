// Blinking text, as the PC blinks it: all of it together, about twice a
// second, lit first. It blinks for as many whole times as fit in 5 seconds
// after a screen is drawn and then stays lit; where the reader asks for
// reduced motion it never blinks.
"use strict";

function makeBlink(screen) {
  const period = 533;
  const lasts = 5000;
  // Changes of a whole number of blinks, each dark and lit again.
  const changes = 2 * Math.floor(lasts / (2 * period));
  const still = window.matchMedia("(prefers-reduced-motion: reduce)");
  let toggle = 0;
  let changed = 0;

  function stop() {
    clearInterval(toggle);
    screen.classList.remove("dark");
  }

  still.addEventListener("change", () => {
    if (still.matches) stop();
  });

  return {
    // A screen was drawn: its blinking text blinks again from lit.
    drawn() {
      stop();
      if (still.matches) return;
      changed = 0;
      toggle = setInterval(() => {
        screen.classList.toggle("dark");
        if (++changed === changes) stop();
      }, period);
    },
  };
}
