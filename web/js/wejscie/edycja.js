// Editing the nodes on the picture: moving, adding and removing one. Each
// edit rewrites only the values it changes in wezly.txt (tekstEdycji.js),
// every new value the shortest text of its float, and no edit puts two nodes
// on one abscissa (the direct form would divide by zero at every row). A new
// node lands on f. Touches the state (stan.js) through zmiany.js, the
// worker's held drag state, and asks the module for f.

import { wyslijWstrzymany, zapytaj } from '../stan/liczenie.js';
import { strona } from '../stan/stan.js';
import { dodajWezel, usunWezel, zamienWezel } from '../stan/tekstEdycji.js';
import { pokazTekst, ustawTekst, zmien } from '../stan/zmiany.js';

// A value put on the picture, rounded to a ten-thousandth of the axis' span
// and then to float, as the file will hold it; a zero is +0.
export function zaokraglij(v, skala) {
  const krok = 10 ** (Math.floor(Math.log10(Math.abs(skala.d1 - skala.d0))) - 4);
  return Math.fround(Math.round(v / krok) * krok) + 0;
}

// The node text being edited, its nodes and where its values stand: the
// text last written by an edit while it is still the text, else the last
// result's while it is; null while the worker has not yet read the text
// typed (an edit then would work on nodes the text no longer holds).
export function biezace() {
  const e = strona.edytowane;
  if (e !== null && e.tekst === strona.stan.wezly)
    return e;
  const w = strona.wynikWezly;
  return w !== null && w.tekst === strona.stan.wezly ? w : null;
}

// Whether no node but node `bez` stands at the abscissa x.
function wolna(pary, x, bez = -1) {
  for (let j = 0; j < pary.length / 2; ++j)
    if (j !== bez && pary[2 * j] === x)
      return false;
  return true;
}

// The edit's text, remembered with its nodes for the next edit.
function zapamietajEdycje({ tekst, miejsca }, pary) {
  strona.edytowane = { tekst, miejsca, pary };
  return tekst;
}

// The nodes with node i at (x, y), without it (x undefined), or with (x, y)
// inserted after node i (wstaw).
function paryPo(stare, i, x, y, wstaw = false) {
  if (wstaw)
    return Float64Array.of(...stare.subarray(0, 2 * i + 2), x, y, ...stare.subarray(2 * i + 2));
  if (x === undefined)
    return Float64Array.of(...stare.subarray(0, 2 * i), ...stare.subarray(2 * i + 2));
  const nowe = Float64Array.from(stare);
  nowe[2 * i] = x;
  nowe[2 * i + 1] = y;
  return nowe;
}

// Node i of `przed` (biezace() when the move began) moved to the pixel
// (px, py), kept inside the upper panel; onto another node's abscissa it
// keeps its own.
export function przesunWezel(i, px, py, przed = biezace()) {
  if (przed === null)
    return;
  const u = strona.uklad;
  let x = zaokraglij(u.x.naWartosc(Math.min(Math.max(px, u.lewy), u.prawy)), u.x);
  const y = zaokraglij(u.y.naWartosc(Math.min(Math.max(py, u.gora.y0), u.gora.y1)), u.y);
  if (!wolna(przed.pary, x, i))
    x = przed.pary[2 * i];
  ustawTekst('wezly', zapamietajEdycje(zamienWezel(przed, i, x, y), paryPo(przed.pary, i, x, y)), false);
}

export function usun(i) {
  const b = biezace();
  if (b !== null && i >= 0 && i < b.pary.length / 2)
    zmien({ wezly: zapamietajEdycje(usunWezel(b, i), paryPo(b.pary, i)) }, false);
}

// A node on f at the abscissa x (a float), written last in the text;
// returns its index, or -1 when x is taken or the text changed meanwhile.
export async function dodajNaF(x) {
  const tekst = strona.stan.wezly;
  const f = (await zapytaj('f', Float64Array.of(x), strona.funkcja)).f?.[0];
  const b = biezace();
  if (f === undefined || b === null || b.tekst !== tekst || !wolna(b.pary, x))
    return -1;
  const y = Math.fround(f);
  const ostatni = b.pary.length / 2 - 1;
  zmien({ wezly: zapamietajEdycje(dodajWezel(b, ostatni, x, y), paryPo(b.pary, ostatni, x, y, true)) },
        false);
  return ostatni + 1;
}

// Where the keyboard adds a node: between the chosen node i and its
// neighbour on the right (on the left, for the rightmost), else at the view's
// centre if no node has it, else beside the node nearest the centre. The
// abscissa, or null when no float lies free between.
export function miejsceNowego(pary, i, u) {
  const n = pary.length / 2;
  const srodek = zaokraglij(u.x.naWartosc((u.lewy + u.prawy) / 2), u.x);
  if (i < 0 && wolna(pary, srodek))
    return srodek;
  if (n === 0)
    return null;
  if (i < 0) {
    i = 0;
    for (let j = 1; j < n; ++j)
      if (Math.abs(pary[2 * j] - srodek) < Math.abs(pary[2 * i] - srodek))
        i = j;
  }
  const xi = pary[2 * i];
  let prawy = Infinity;
  let lewy = -Infinity;
  for (let j = 0; j < n; ++j) {
    const xj = pary[2 * j];
    if (xj > xi)
      prawy = Math.min(prawy, xj);
    else if (xj < xi)
      lewy = Math.max(lewy, xj);
  }
  const sasiad = Number.isFinite(prawy) ? prawy : lewy;
  if (!Number.isFinite(sasiad))
    return null;
  const miedzy = (x) => x > Math.min(xi, sasiad) && x < Math.max(xi, sasiad);
  const polowa = xi + (sasiad - xi) / 2;
  return [zaokraglij(polowa, u.x), Math.fround(polowa) + 0].find((x) => miedzy(x) && wolna(pary, x)) ?? null;
}

// The end of a drag, or of an arrow key held: the field shows the last
// position, and the last position, held back, is what the worker computes.
export function koniecRuchu() {
  if (!strona.ciagniety)
    return;
  strona.ciagniety = false;
  pokazTekst('wezly');
  wyslijWstrzymany();
}

// The node whose marker is nearest to (px, py) within reach, or -1.
export function wezelPod(px, py, zasieg) {
  let najblizszy = -1;
  let odleglosc = zasieg;
  for (const z of strona.lista?.znaczniki ?? []) {
    const r = z.rodzaj === 'wezel' ? Math.hypot(z.px - px, z.py - py) : Infinity;
    if (r <= odleglosc) {
      najblizszy = z.i;
      odleglosc = r;
    }
  }
  return najblizszy;
}
