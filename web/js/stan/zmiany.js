// Changes to the state from any source: a new text for a field (shown in its
// field), a change that undo can take back (of the texts, of f and its
// interval), undo and redo themselves, and the view moved or reset. Each
// ends in a commit (zatwierdzenie.js). Touches the state, the text fields,
// the generator's interval and the undo buttons.

import { cofnij, historia, zapamietaj } from './historia.js';
import { zapowiedz } from '../slowa/objasnienia.js';
import { el, strona } from './stan.js';
import { ustawFunkcje } from '../wejscie/funkcja.js';
import { pokazZbiorStanu } from './zbior.js';
import { zaplanuj } from './plan.js';
import { slowo } from '../slowa/slowa.js';

// While a node is dragged its field is rewritten at most this often.
const POLE_W_RUCHU = 200;  // ms

// A new text for a field; `dopasuj` refits the automatic view to it (not
// when nodes are moved on the picture).
export function ustawTekst(pole, tekst, dopasuj = true) {
  strona.stan[pole] = tekst;
  pokazTekst(pole, !strona.ciagniety);
  pokazZbiorStanu();
  strona.dopasuj ||= dopasuj;
  zaplanuj({ przelicz: true });
}

// The field shows its text; while a node is dragged, at most every
// POLE_W_RUCHU ms and once more when it is let go: laying out a field of a
// thousand lines at every step took the page's thread half of each frame.
export function pokazTekst(pole, zaraz = true) {
  const teraz = performance.now();
  if (zaraz || teraz - strona.poleOd >= POLE_W_RUCHU) {
    pokazWPolu(pole, strona.stan[pole]);
    strona.poleOd = teraz;
  }
}

// A text field holds at most this many lines and characters of its text:
// Chromium lays out a text area in a time that grows faster than its lines
// (here 0.1 s for 1,500 short lines, 2.5 s for 6,000, 26 s for 125,000), with
// no frame drawn meanwhile. A longer text stays whole in the state (computed,
// saved, in the address while it fits) and its field shows its first lines,
// read-only, with a note that says so.
const W_POLU = { linie: 2000, znaki: 64 * 1024 };

// The text in its field, or its first lines when it is too long for one.
export function pokazWPolu(pole, tekst) {
  let koniec = -1;
  for (let n = 0; n < W_POLU.linie && koniec < tekst.length; ++n) {
    const nastepny = tekst.indexOf('\n', koniec + 1);
    if (nastepny < 0 || nastepny >= W_POLU.znaki) {
      koniec = nastepny < 0 && tekst.length <= W_POLU.znaki ? tekst.length : koniec;
      break;
    }
    koniec = nastepny;
  }
  const caly = koniec >= tekst.length - 1;
  const widoczny = caly ? tekst : tekst.slice(0, koniec + 1);
  if (el(pole).value !== widoczny)
    el(pole).value = widoczny;
  el(pole).readOnly = !caly;
  el(pole + '-skrot').hidden = caly;
  el(pole + '-skrot').textContent = caly ? ''
    : slowo('pliki.skrot', { znaki: tekst.length, linie: widoczny.split('\n').length - 1 });
}

// The state as an undo step keeps it: the texts, f and the generator's
// interval.
const migawka = () => ({ ...strona.stan, funkcja: strona.funkcja, przedzial: [el('gen-a').value, el('gen-b').value] });

// The generator's interval set, as a preset or an undo sets it: the panel
// against n and the comparison follow its change.
function ustawPrzedzial(przedzial) {
  for (const [pole, wartosc] of [['gen-a', przedzial[0]], ['gen-b', przedzial[1]]]) {
    if (el(pole).value !== wartosc) {
      el(pole).value = wartosc;
      el(pole).dispatchEvent(new Event('change'));
    }
  }
}

// A change of nodes or texts that undo can take back; with `funkcja`, f of
// that formula (one the module has read) and, with `przedzial`, the
// generator's interval [a, b] change in the same step.
export function zmien(teksty, dopasuj = true, { funkcja, przedzial } = {}) {
  zapamietaj(migawka());
  if (przedzial)
    ustawPrzedzial(przedzial);
  if (funkcja !== undefined)
    ustawFunkcje(funkcja);
  for (const [pole, tekst] of Object.entries(teksty))
    ustawTekst(pole, tekst, dopasuj);
  pokazHistorie();
}

export function pokazHistorie() {
  el('cofnij').disabled = historia.wstecz.length === 0;
  el('ponow').disabled = historia.naprzod.length === 0;
}

export function cofnijZmiane(naprzod) {
  const krok = cofnij(migawka(), naprzod);
  if (krok === null)
    return;
  const { funkcja, przedzial, ...teksty } = krok;
  if (przedzial)
    ustawPrzedzial(przedzial);
  // f changed back refits the view, as any change of f does.
  if (funkcja !== undefined && funkcja !== strona.funkcja)
    ustawFunkcje(funkcja);
  for (const [pole, tekst] of Object.entries(teksty))
    ustawTekst(pole, tekst, false);
  pokazHistorie();
  zapowiedz();
}

// The view moved by the user: kept, and written in the address.
export function ustawWidok(widok) {
  strona.widok = widok;
  zaplanuj({ przelicz: true, przerysuj: true });
}

export function pokazWszystko() {
  strona.widok = null;
  strona.dopasuj = true;
  zaplanuj({ przelicz: true });
}
