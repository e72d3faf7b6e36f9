// What the page shows, computed by the module from the state alone (no DOM):
// the two programs' outputs, the nodes and points as read, and the samples
// of the curves that the picture draws. The computation runs in parts, so
// that whoever runs it (the page's worker) can report progress between them,
// give way to a newer state, and show a coarse picture first. Touches only
// the module's boundary it is given.

import { GESTOSC_KRZYWEJ, zakresOsiX } from '../obraz/skale.js';
import { miejscaWTekscie } from '../stan/tekstEdycji.js';
import { bezBledow, bledyRazem, funkcjaLebesgue, objasnij } from './bledy.js';
import { liczArgument } from './jedenPunkt.js';
import { MIANOWNIKI } from './kody.js';
import { najwiekszeOmega, wielomianWezlowy } from './wielomianWezlowy.js';

// About how many pair-updates of the direct form one part may take: some
// 20 ms of the module's work, which computes about 10 G a second once the
// table's denominators are formed, ilosc^2 a point. The denominators
// themselves are formed in parts of the same size: by measurement, an
// update of one of the direct form's costs about 3 pair-updates, a
// barycentric product about 100, an update checked for the causes about 40.
const PRACA_CZESCI = 2e8;
const KOSZT = { [MIANOWNIKI.wprost]: 3, [MIANOWNIKI.dokladne]: 100, [MIANOWNIKI.sprawdzone]: 40 };

// A coarse picture first, when a state costs at least this many pair-updates:
// at most 64 samples, fewer for many nodes (16 at a thousand), so that a
// dragged node's picture follows at 20 or more a second. 16 at least: fewer
// do not show the curve's shape. Decided here, from the nodes as read: the
// page knows only the previous state's count. P is drawn in it when its
// barycentric denominators take one part (up to some 1400 nodes, 20 ms);
// beyond, P comes with the exact picture.
const KOSZT_SZKICU = 2e7;
const PRACA_SZKICU = 1.6e7;
const PROBKI_SZKICU = { najwiecej: 64, najmniej: 16 };

function probkiSzkicu(wezly, wiersze, gestosc) {
  if (wezly * wezly * (gestosc + wiersze) < KOSZT_SZKICU)
    return 0;
  const { najwiecej, najmniej } = PROBKI_SZKICU;
  return Math.min(najwiecej, Math.max(najmniej, Math.floor(PRACA_SZKICU / wezly ** 2)));
}

// The table's denominators `ktore` (a MIANOWNIKI code), in parts, each
// reported as the stage `etap` of `n` nodes.
function* przygotuj(m, wezly, ktore, n, etap) {
  const naCzesc = Math.max(1, Math.floor(PRACA_CZESCI / (KOSZT[ktore] * n)));
  for (;;) {
    const zostalo = m.przygotuj(wezly, ktore, naCzesc).liczby?.[0] ?? 0;
    if (zostalo === 0)
      return;
    yield { etap, zrobione: n - zostalo, wszystkie: n };
  }
}

// g samples evenly over [x0, x1].
function probki([x0, x1], g) {
  return Float64Array.from({ length: g }, (_, k) => x0 + ((x1 - x0) * k) / (g - 1));
}

// The picture's data from L, P and f at the dense samples and at the rows,
// and the rows' errors, the total and its three parts (bledyRazem's
// arrays). `usterka`: a text is at fault, so there is no table and the
// picture shows f alone.
function obrazStanu(wezlyX, wezlyY, punkty, krzywa, wiersze, bledy = bezBledow, usterka = false) {
  return {
    wezlyX, wezlyY, punkty, krzywa, wiersze, usterka,
    bledy: bledy.razem,
    bledyInterpolacji: bledy.interpolacja,
    bledyDanych: bledy.dane,
    bledyZaokraglen: bledy.zaokraglenie,
    dnoInterpolacji: bledy.dnoInterpolacji,
  };
}

// L (the point rounded to float, as the table does), f and P, the exact
// polynomial (unless `bezP`), at xs, in parts. L and f of each part are
// asked of whoever drives the steps (zlecenie), who may split them among
// workers; P, n operations a point once the table's denominators are
// formed, is computed here. With a fault in the nodes there is no
// polynomial, but f is still drawn. `liczone`: { m, wezly, funkcja, kwadrat
// (the node count squared), rdzenie }.
function* wartosci({ m, wezly, funkcja, kwadrat, rdzenie }, xs, etap, bezP = false) {
  const L = new Float64Array(xs.length);
  const f = new Float64Array(xs.length);
  const P = new Float64Array(xs.length).fill(NaN);
  for (let k = 0, naCzesc; k < xs.length; k += naCzesc) {
    naCzesc = rdzenie() * Math.max(1, Math.floor(PRACA_CZESCI / kwadrat));
    const czesc = xs.subarray(k, k + naCzesc);
    const krzywa = yield { zlecenie: czesc, praca: czesc.length * kwadrat };
    const samoF = krzywa.liczby ? krzywa.f : m.f(czesc, funkcja).f;
    if (!samoF)
      return null;
    L.set(krzywa.liczby ? krzywa.L : czesc.map(() => NaN), k);
    f.set(samoF, k);
    if (krzywa.liczby && !bezP) {
      const dokladne = m.dokladny(wezly, czesc).liczby;
      if (!dokladne)
        return null;
      P.set(dokladne, k);
    }
    yield { etap, zrobione: k + czesc.length, wszystkie: xs.length };
  }
  return { xs, L, P, f };
}

// The coarse picture of a costly state (`ile` samples over `zakresX`), with
// the barycentric denominators formed before it when they take one part,
// else after it: its data, or null when the module did not answer.
function* szkic(liczone, ile, zakresX, obraz) {
  const { m, wezly, kwadrat, n } = liczone;
  const dokladnePrzedSzkicem = ile === 0 || KOSZT[MIANOWNIKI.dokladne] * kwadrat <= PRACA_CZESCI;
  if (dokladnePrzedSzkicem)
    yield* przygotuj(m, wezly, MIANOWNIKI.dokladne, n, 'mianownikiP');
  if (ile === 0)
    return true;
  const zgrubna = yield* wartosci(liczone, probki(zakresX, ile), 'szkic', !dokladnePrzedSzkicem);
  if (!zgrubna)
    return false;
  const bezWierszy = { L: new Float64Array(0), f: new Float64Array(0) };
  yield { etap: 'szkic', dane: obraz(new Float64Array(0), zgrubna, bezWierszy) };
  if (!dokladnePrzedSzkicem)
    yield* przygotuj(m, wezly, MIANOWNIKI.dokladne, n, 'mianownikiP');
  return true;
}

// The steps of computing a state: yields { etap, zrobione, wszystkie } after
// each part ('szkic' parts carry a coarse picture's data as `dane`; the
// first, 'wartosc', interp_eval's result line as `wartosc`, one evaluation
// that must not wait behind the table), and { zlecenie: xs, praca } where it
// needs the module's krzywa for the node text at xs (about `praca`
// pair-updates), to be handed back through next(); `rdzenie()` parts are
// asked at once, for that many workers to share (a count that may grow
// while the state is computed, as helpers start). It
// returns { tabela, wartosc, pary, miejsca, objasnienia, punkt, dane } as policz does (`miejsca`:
// where each node value stands in the text, for an edit), or null when the
// module is not ready. With `szkic`, a costly state's few samples are
// computed first, for a picture to show while the rest is computed; the dense samples span
// `zakres` ([p0, p1]), or the nodes and points. With `lambda`, the Lebesgue
// function at the dense samples too; with `omega`, log10 |omega(x)| of the
// node polynomial there, and its largest on the nodes' and rows' interval
// (dane.najwiekszeOmega). `funkcja`: the formula of f (none for
// the built-in f), which the page has read without a fault.
export function* liczStan(m, { wezly, ppodzialu, x, funkcja },
                   { gestosc = GESTOSC_KRZYWEJ, szkic: zeSzkicem = false, zakres = null, lambda = false,
                     omega = false } = {},
                   rdzenie = () => 1) {
  const wartosc = m.wartosc(wezly, x);
  if (wartosc.niegotowy)
    return null;
  yield { etap: 'wartosc', wartosc };
  const odczytWezlow = m.wezly(wezly);
  const odczytPunktow = m.punkty(ppodzialu);
  if (odczytWezlow.niegotowy || odczytPunktow.niegotowy)
    return null;
  // The nodes' text reads as pairs x0 y0 x1 y1 ...
  const pary = odczytWezlow.liczby ?? new Float64Array(0);
  const punkty = odczytPunktow.liczby ?? new Float64Array(0);
  const wezlyX = pary.filter((_, i) => i % 2 === 0);
  const wezlyY = pary.filter((_, i) => i % 2 === 1);
  const n = wezlyX.length;
  const zakresX = zakres ?? zakresOsiX(wezlyX, punkty);
  const liczone = { m, wezly, funkcja, rdzenie, n, kwadrat: Math.max(1, n) ** 2 };
  const obraz = (...a) => obrazStanu(wezlyX, wezlyY, ...a);

  // The table's denominators first, in parts; P's after the coarse picture
  // when they take longer than it.
  yield* przygotuj(m, wezly, MIANOWNIKI.wprost, n, 'mianowniki');
  if (!(yield* szkic(liczone, zeSzkicem ? probkiSzkicu(n, punkty.length, gestosc) : 0, zakresX, obraz)))
    return null;
  const wiersze = yield* wartosci(liczone, punkty, 'wiersze');
  const gesta = wiersze && (yield* wartosci(liczone, probki(zakresX, gestosc), 'krzywa'));
  if (!gesta)
    return null;
  gesta.lambda = lambda ? funkcjaLebesgue(m, wezly, n, gesta.xs) : new Float64Array(0);
  gesta.omega = omega ? wielomianWezlowy(m, wezly, gesta.xs) : new Float64Array(0);
  const blad = [odczytWezlow, odczytPunktow].find((o) => o.komunikat);
  const tabela = blad ?? m.wiersze(punkty, wiersze.L, funkcja);
  const bledy = bledyRazem(m, wezly, wiersze, funkcja);
  // Where a row is not a number, its cause needs the denominators checked.
  if (!blad && wiersze.L.some((v) => !Number.isFinite(v)))
    yield* przygotuj(m, wezly, MIANOWNIKI.sprawdzone, n, 'przyczyny');
  const objasnienia = blad ? null : objasnij(m, wezly, n, wiersze, bledy, funkcja);
  if (!blad && !objasnienia)
    return null;
  // The picture's data: the page reads it as the result's `dane`.
  const doObrazu = obraz(punkty, gesta, wiersze, bledy, Boolean(blad));
  const { argument, punkt } = liczArgument(m, wezly, x, funkcja);
  doObrazu.argument = argument;
  doObrazu.najwiekszeOmega = omega && !blad ? najwiekszeOmega(m, wezly, punkty) : null;
  const miejsca = miejscaWTekscie(wezly, m.miejsca(wezly).liczby ?? []);
  return { tabela, wartosc, pary, miejsca, objasnienia, punkt, dane: doObrazu };
}

// The programs' outputs and the picture's data for the state, all at once,
// or null while the module is not ready. Every value comes from the module:
// L and f at the dense samples and at the rows, the nodes and the points as
// the reader reads them, the table's text.
export function policz(m, stan, opcje) {
  const kroki = liczStan(m, stan, opcje);
  let odpowiedz;
  for (;;) {
    const { value, done } = kroki.next(odpowiedz);
    if (done)
      return value;
    odpowiedz = value.zlecenie && m.krzywa(stan.wezly, value.zlecenie, stan.funkcja);
  }
}
