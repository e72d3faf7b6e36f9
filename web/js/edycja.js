// Editing the nodes on the picture: moving, adding and removing one, each
// rewriting wezly.txt as one "x y" line per node, every value the shortest
// text of its float (so the other nodes keep their exact values). Touches
// the state (stan.js) through zmiany.js, and the worker's held drag state.

import { wyslijWstrzymany } from './liczenie.js';
import { strona } from './stan.js';
import { liczbaFloat, tekstWezlow } from './wezly.js';
import { pokazTekst, ustawTekst } from './zmiany.js';

// A value put on the picture, rounded to a ten-thousandth of the axis' span
// and then to float, as the file will hold it.
export function zaokraglij(v, skala) {
  const krok = 10 ** (Math.floor(Math.log10(Math.abs(skala.d1 - skala.d0))) - 4);
  return Math.fround(Math.round(v / krok) * krok);
}

// The node pairs with node i at (x, y), or with (x, y) added at the end
// (i = -1), or without node i (x undefined).
export function zmienPary(pary, i, x, y) {
  if (i < 0)
    return Float64Array.of(...pary, x, y);
  if (x === undefined)
    return Float64Array.of(...pary.subarray(0, 2 * i), ...pary.subarray(2 * i + 2));
  const nowe = Float64Array.from(pary);
  nowe[2 * i] = x;
  nowe[2 * i + 1] = y;
  return nowe;
}

// The nodes of the current text: those last written by an edit on the
// picture while the text is still that one (the worker may not have read it
// yet), else those the worker read.
export function biezacePary() {
  const e = strona.edytowane;
  return e !== null && e.tekst === strona.stan.wezly ? e.pary : strona.pary;
}

// The node text of the pairs, as an edit on the picture writes it.
export function tekstEdycji(pary, tekst = tekstWezlow(pary, liczbaFloat)) {
  strona.edytowane = { pary, tekst };
  return tekst;
}

// The lines around node i's, written once for a whole drag: at a thousand
// nodes, writing every line at every step took most of a frame.
export function linieWokol(pary, i) {
  return [tekstWezlow(pary.subarray(0, 2 * i), liczbaFloat),
          tekstWezlow(pary.subarray(2 * i + 2), liczbaFloat)];
}

// Node i of `pary` moved to the pixel (px, py), kept inside the upper panel.
export function przesunWezel(i, px, py, pary = biezacePary(), [przed, po] = linieWokol(pary, i)) {
  const u = strona.uklad;
  const x = zaokraglij(u.x.naWartosc(Math.min(Math.max(px, u.lewy), u.prawy)), u.x);
  const y = zaokraglij(u.y.naWartosc(Math.min(Math.max(py, u.gora.y0), u.gora.y1)), u.y);
  const tekst = przed + tekstWezlow(Float64Array.of(x, y), liczbaFloat) + po;
  ustawTekst('wezly', tekstEdycji(zmienPary(pary, i, x, y), tekst), false);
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
