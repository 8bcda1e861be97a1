// The bell: a short tone, as the PC's speaker gave, once a key press has
// let the page make sound; and, unless the reader asks for reduced motion,
// a light edge round the screen for a moment. Never more than one bell in
// 350 ms, so that a held key gives at most three signs in any second.
"use strict";

function makeBell(screen) {
  const spacing = 350;
  const signLasts = 150;
  const still = window.matchMedia("(prefers-reduced-motion: reduce)");
  let audio = null;
  let last = -Infinity;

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

  return {
    // A key press lets the page make sound from then on.
    allowSound() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!audio && Context) {
        try {
          audio = new Context();
        } catch (error) {
          audio = null;
        }
      }
      if (audio && audio.state === "suspended") audio.resume().catch(() => {});
    },

    ring() {
      const now = performance.now();
      if (now - last < spacing) return;
      last = now;
      tone();
      if (still.matches) return;
      screen.classList.add("ringing");
      setTimeout(() => screen.classList.remove("ringing"), signLasts);
    },
  };
}
