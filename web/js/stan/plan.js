// What the next commit does (zatwierdzenie.js): a change sets flags here and
// asks for the commit in the next animation frame, however many changes come
// before it. The flags: `przelicz` (the state to the worker, or the argument
// alone), `przerysuj` (the picture painted), `slowa` (the words rewritten:
// a result's, the value's, the progress, what follows from them) and
// `adres` (the address written). Touches the state (stan.js) only.

import { strona } from './stan.js';

// The commit and the marking of what a change makes outdated, set by
// zatwierdzenie.js when it loads: this module imports neither, so that
// every module may set flags.
const zatwierdzenie = { zatwierdz() {}, oznaczNieaktualne() {} };

export function podlaczZatwierdzenie(zatwierdz, oznaczNieaktualne) {
  Object.assign(zatwierdzenie, { zatwierdz, oznaczNieaktualne });
}

// Sets the flags given ({ przelicz, przerysuj, slowa, adres }, each true or
// left out) and asks for one commit in the next frame.
export function zaplanuj(flagi) {
  const plan = strona.plan;
  for (const [flaga, tak] of Object.entries(flagi))
    plan[flaga] ||= tak;
  if (!strona.zaplanowane) {
    strona.zaplanowane = true;
    // A commit made at once since (zatwierdzTeraz) leaves this one nothing.
    requestAnimationFrame(() => strona.zaplanowane && zatwierdzenie.zatwierdz());
  }
  // A change of the texts or the argument: what shows the previous ones is
  // marked at once, not at the commit.
  if (flagi.przelicz)
    zatwierdzenie.oznaczNieaktualne();
}

// The same, committed at once: a switch turned shows its effect before the
// event that turned it ends.
export function zatwierdzTeraz(flagi) {
  zaplanuj(flagi);
  zatwierdzenie.zatwierdz();
}
