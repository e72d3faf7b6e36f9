// The parts of the module's results that hold more than one thing (the
// doubles of web/module/api.h's exports), each described once: the parts in
// their order, each a name and its length as a function of n, the points of
// the call. A result is read by these names, never by offset. A part whose
// length is 1 at every n is a number; the others are views of the result's
// own doubles. Pure; imports nothing but the codes.

import { KOLUMNY_BADANIA } from './kody.js';

const n = (ile) => ile;
export const KOLUMNY_FORMY = 4;
const jeden = () => 1;

export const UKLADY = Object.freeze({
  // interp_krzywa: the polynomial at each point (a float, widened), then f.
  krzywa: [['L', n], ['f', n]],
  // interp_f: f at each point, then why each is not finite (PRZYCZYNA_WZORU).
  f: [['f', n], ['przyczyny', n]],
  // interp_forma: the form's values, then why each is not finite
  // (PRZYCZYNA_FORMY).
  forma: [['wartosci', n], ['przyczyny', n]],
  // interp_odchylenia: |a - b| at each, then the largest finite one.
  odchylenia: [['odchylenia', n], ['najwieksze', jeden]],
  // interp_czesci: the interpolation error at each point and its largest,
  // the data error at each and its largest, then the bound shown in place of
  // the largest interpolation error (NaN where its value is known).
  czesci: [['interpolacja', n], ['najwiekszaInterpolacja', jeden], ['dane', n], ['najwiekszeDane', jeden],
           ['ograniczenie', jeden]],
  // interp_lebesgue: lambda at each point, then the Lebesgue constant, the
  // nodes' largest distance from f (delta) and the constant times it.
  lebesgue: [['lambda', n], ['stala', jeden], ['delta', jeden], ['wzmocnienie', jeden]],
  // interp_omega: log10 |omega| at each point, then log10 of its largest.
  omega: [['omega', n], ['najwieksze', jeden]],
  // interp_zbieznosc for n node counts: a row of KOLUMNY_BADANIA doubles
  // (KOLUMNA_BADANIA) for each, equally spaced sets, then Chebyshev.
  zbieznosc: [['rownoodlegle', (ile) => KOLUMNY_BADANIA * ile], ['czebyszew', (ile) => KOLUMNY_BADANIA * ile]],
  // interp_zbieznosc_formy for n node counts: a row of KOLUMNY_FORMY doubles
  // for each (n, the form's rounding error, its total, its rows that are not
  // numbers), equally spaced sets, then Chebyshev.
  zbieznoscFormy: [['rownoodlegle', (ile) => KOLUMNY_FORMY * ile], ['czebyszew', (ile) => KOLUMNY_FORMY * ile]],
});

// The names a result already has (modul.js), which no part may take.
const ZAJETE = new Set(['liczby', 'tekst', 'komunikat', 'plik', 'linia', 'kolumna', 'niegotowy']);
for (const [nazwa, skladniki] of Object.entries(UKLADY))
  for (const [skladnik] of skladniki)
    if (ZAJETE.has(skladnik))
      throw new Error(`uklady.js: ${nazwa}.${skladnik} takes a result's own name`);

// n for a result of `dlugosc` doubles: each length is linear in n.
function ileDla(skladniki, dlugosc) {
  const razem = (ile) => skladniki.reduce((suma, [, dl]) => suma + dl(ile), 0);
  const staly = razem(0);
  const naJeden = razem(1) - staly;
  const ile = (dlugosc - staly) / naJeden;
  if (!Number.isInteger(ile) || ile < 0)
    throw new Error(`uklady.js: ${dlugosc} doubles fit no n`);
  return ile;
}

// The parts of `liczby` (the doubles of a result laid out as UKLADY[nazwa])
// by name.
export function rozloz(nazwa, liczby) {
  const skladniki = UKLADY[nazwa];
  const ile = ileDla(skladniki, liczby.length);
  const wynik = {};
  let od = 0;
  for (const [skladnik, dl] of skladniki) {
    const dlugosc = dl(ile);
    wynik[skladnik] = dl === jeden ? liczby[od] : liczby.subarray(od, od + dlugosc);
    od += dlugosc;
  }
  return wynik;
}

// The doubles of a result laid out as UKLADY[nazwa], from its parts by name
// (each an array, or a number for a part of length 1): rozloz's inverse.
export function zloz(nazwa, skladniki) {
  return polacz(UKLADY[nazwa].map(([skladnik, dl]) => (dl === jeden ? [skladniki[skladnik]] : skladniki[skladnik])));
}

// The arrays one after another, as doubles.
export function polacz(tablice) {
  const razem = new Float64Array(tablice.reduce((suma, t) => suma + t.length, 0));
  let od = 0;
  for (const t of tablice) {
    razem.set(t, od);
    od += t.length;
  }
  return razem;
}
