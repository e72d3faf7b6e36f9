// What the picture shows beyond #przewaga, which names the dominant part
// (objasnienia.js): whether it dominates by far and, where it does not, the
// cause of the parts that count beside it; whether the rounding part is
// float's floor; why rows are not numbers; and the comparison with the
// other node family. Every claim is decided by a rule on the state's own
// numbers, written beside it, and every number in it is a text the module
// printed. Touches #co-widac.

import { PRZYCZYNA } from '../robotnik/kody.js';
import { najwiekszySkonczony } from './przewaga.js';
import { dopelniaczRodziny, nazwaRodziny } from './porownanie.js';
import { el, strona } from '../stan/stan.js';
import { slowo } from './slowa.js';

// A part "dominates by far" when it exceeds each other part this many times.
const DALEKO = 100;

// Float's unit roundoff: storing a value as float moves it by at most 2^-24
// of its size.
const U_FLOAT = 2 ** -24;

// The 9 digits of the node text add 5e-9 of a value to its storage: a node
// whose value lies within 2 u of the largest |y| from f is one that float's
// storage alone explains.
const ZAPIS_FLOAT = 2 * U_FLOAT;

// The rounding part is float's floor while it stays within this many units
// of roundoff of the largest |y|: then it is the rounding of the values and
// of a few operations, which more nodes do not raise. Over [-50, 50]
// Chebyshev nodes stay within 8 units at every n that has no row overflowing
// (interp_accuracy: 1.5e-7 to 4.8e-7); equally spaced nodes pass 27 units at
// 11 nodes and grow with n, as their products of differences do.
const DNO = 16;

const PRZEPELNIENIE = PRZYCZYNA.przepelnienie;

// Rule: the node values are float's storage of f when delta (the module's,
// as printed) is within ZAPIS_FLOAT of the largest |y|; a node moved or
// edited off f is not.
function zapisFloat(dane, o) {
  const najwiekszeY = najwiekszySkonczony(Array.from(dane.wezlyY, Math.abs));
  return Number(o.teksty.delta) <= ZAPIS_FLOAT * najwiekszeY;
}

// Rule: the rounding part is float's floor when it is at most DNO units of
// roundoff of the largest |y|.
function dnoFloat(dane, zaokraglenie) {
  const najwiekszeY = najwiekszySkonczony(Array.from(dane.wezlyY, Math.abs));
  return zaokraglenie <= DNO * U_FLOAT * najwiekszeY;
}

// The sentences on the dominant part, which #przewaga names: the largest
// over the rows where it is a number, as #przewaga compares them: the
// result's own decision (przewaga.js).
function zdaniaPrzewagi(dane, o, { czesci, przewaga }) {
  if (dane.wezlyX.length === 0)
    return '';
  const t = o.teksty;
  if (czesci[przewaga] < 0)
    return '';
  // Rule: a part counts beside the dominant one unless the dominant part
  // exceeds it DALEKO times; a part that is a number in no row is unknown,
  // and nothing is said to exceed it.
  const inne = Object.keys(czesci).filter((k) => k !== przewaga);
  const licza = inne.filter((k) => czesci[k] >= 0 && czesci[przewaga] <= DALEKO * czesci[k]);
  const nieznane = inne.filter((k) => czesci[k] < 0);
  if (przewaga === 'interpolacja') {
    // #przewaga gives the parts' numbers; these sentences judge them.
    if (licza.length === 0 && nieznane.length === 0) {
      return slowo('coWidac.interpolacjaDaleko', { razy: DALEKO });
    }
    // Each part that counts, by its own cause: float is named only for the
    // arithmetic, and for node values that are float's storage of f.
    const nazwa = (k) => slowo(`coWidac.czesc.${k}`);
    const przyczyna = (k) => (k === 'zaokraglenie' ? slowo('coWidac.przyczyna.rachunek')
      : zapisFloat(dane, o) ? slowo('coWidac.przyczyna.zapis')
      : slowo('coWidac.przyczyna.wezly', { delta: t.delta }));
    return [...licza.map((k) => slowo('coWidac.liczySie', { czesc: nazwa(k), razy: DALEKO, przyczyna: przyczyna(k) })),
            ...nieznane.map((k) => slowo('coWidac.nieznana', { czesc: nazwa(k) }))]
      .join(' ');
  }
  if (przewaga === 'dane') {
    // Rule: the sentence names the interpolation part alone.
    const daleko = czesci.interpolacja >= 0 && czesci.dane > DALEKO * czesci.interpolacja;
    return slowo('coWidac.dane', { zapisFloat: zapisFloat(dane, o), interpolacja: t.interpolacja,
                                   razy: daleko ? DALEKO : '' });
  }
  return slowo(dnoFloat(dane, czesci.zaokraglenie) ? 'coWidac.dno' : 'coWidac.nieDno', { jednostki: DNO });
}

// Why rows are not numbers: the count of rows whose product overflowed, and
// of the rest.
function zdaniePrzepelnienia(przyczyny) {
  const wszystkie = przyczyny.length;
  const przepelnione = Array.prototype.filter.call(przyczyny, (k) => k === PRZEPELNIENIE).length;
  const inne = Array.prototype.filter.call(przyczyny, (k) => k !== PRZYCZYNA.brak && k !== PRZEPELNIENIE).length;
  let zdanie = '';
  if (przepelnione > 0) {
    const reszta = przepelnione === wszystkie ? 'wszystkie' : inne === 0 ? 'liczby' : '';
    zdanie = slowo('coWidac.przepelnienie', { ile: przepelnione, wszystkie, reszta });
  }
  if (inne > 0)
    zdanie += `${zdanie ? ' ' : ''}${slowo('coWidac.innaPrzyczyna', { ile: inne, wszystkie })}`;
  return zdanie;
}

// With the other node family drawn: which of the two has the smaller
// largest total error over the rows. Rule: the printed largest errors
// compared as numbers; they leave out the rows that are not numbers, so
// with any such row in either family neither is called the more accurate.
function zdaniePorownania(dane, o) {
  const p = strona.przelaczniki.porownaj ? dane.porownanie : null;
  if (!p?.teksty)
    return '';
  const [inne, te] = [Number(p.teksty.razem), Number(o.teksty.razem)];
  const rodzina = dopelniaczRodziny(p.rodzaj);
  const nieLiczby = (L) => Array.prototype.some.call(L, (v) => !Number.isFinite(v));
  const wynik = !Number.isFinite(inne) || !Number.isFinite(te) || nieLiczby(p.wiersze.L) || nieLiczby(dane.wiersze.L)
    ? 'nieLiczby' : inne < te ? 'inne' : inne > te ? 'te' : 'rowne';
  return slowo('coWidac.porownanie', { rodzina, nazwa: nazwaRodziny(p.rodzaj), inne: p.teksty.razem, te: o.teksty.razem,
                                   wynik });
}

// The last result shown, for the paragraph to follow the comparison's switch.
let ostatni = null;

// The paragraph for a result shown (or, with none given, the last one
// again); empty with a text at fault.
export function pokazCoWidac(wynik = ostatni) {
  ostatni = wynik;
  const o = wynik?.objasnienia;
  const tekst = o ? [zdaniaPrzewagi(wynik.dane, o, wynik.przewaga), zdaniePrzepelnienia(o.przyczyny),
                     zdaniePorownania(wynik.dane, o)].filter(Boolean).join(' ') : '';
  if (el('co-widac').textContent !== tekst)
    el('co-widac').textContent = tekst;
}
