// Changes to the state from any source: a new text for a field (shown in its
// field), a change that undo can take back, undo and redo themselves, and
// the view moved or reset. Each ends in a commit (zatwierdzenie.js). Touches
// the state, the text fields and the undo buttons.

import { cofnij, historia, zapamietaj } from './historia.js';
import { narysuj } from './plotno.js';
import { el, strona } from './stan.js';
import { zaplanuj } from './zatwierdzenie.js';

// While a node is dragged its field is rewritten at most this often.
const POLE_W_RUCHU = 200;  // ms

// A new text for a field; `dopasuj` refits the automatic view to it (not
// when nodes are moved on the picture).
export function ustawTekst(pole, tekst, dopasuj = true) {
  strona.stan[pole] = tekst;
  pokazTekst(pole, !strona.ciagniety);
  strona.dopasuj ||= dopasuj;
  zaplanuj(true);
}

// The field shows its text; while a node is dragged, at most every
// POLE_W_RUCHU ms and once more when it is let go: laying out a field of a
// thousand lines at every step took the page's thread half of each frame.
export function pokazTekst(pole, zaraz = true) {
  const teraz = performance.now();
  if (zaraz || teraz - strona.poleOd >= POLE_W_RUCHU) {
    if (el(pole).value !== strona.stan[pole])
      el(pole).value = strona.stan[pole];
    strona.poleOd = teraz;
  }
}

// A change of nodes or texts that undo can take back.
export function zmien(teksty, dopasuj = true) {
  zapamietaj(strona.stan);
  for (const [pole, tekst] of Object.entries(teksty))
    ustawTekst(pole, tekst, dopasuj);
  pokazHistorie();
}

export function pokazHistorie() {
  el('cofnij').disabled = historia.wstecz.length === 0;
  el('ponow').disabled = historia.naprzod.length === 0;
}

export function cofnijZmiane(naprzod) {
  const teksty = cofnij(strona.stan, naprzod);
  if (teksty === null)
    return;
  for (const [pole, tekst] of Object.entries(teksty))
    ustawTekst(pole, tekst, false);
  pokazHistorie();
}

// The view moved by the user: kept, and written in the address.
export function ustawWidok(widok) {
  strona.widok = widok;
  narysuj();
  zaplanuj(true);
}

export function pokazWszystko() {
  strona.widok = null;
  strona.dopasuj = true;
  zaplanuj(true);
}
