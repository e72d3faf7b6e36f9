// What the page shows, computed by the module from the state alone (no DOM):
// the two programs' outputs, the nodes and points as read, and the samples
// of the curves that the picture draws. The computation runs in parts, so
// that whoever runs it (the page's worker) can report progress between them,
// give way to a newer state, and show a coarse picture first. Touches only
// the module's boundary it is given.

import { formaStanu, KODY_FORM } from './formy.js';
import { GESTOSC_KRZYWEJ, zakresOsiX } from '../obraz/skale.js';
import { miejscaWTekscie } from '../stan/tekstEdycji.js';

// About how many pair-updates of the direct form one part may take: some
// 20 ms of the module's work, which computes about 10 G a second once the
// table's denominators are formed, ilosc^2 a point. The denominators
// themselves are formed in parts of the same size: by measurement, an
// update of one of the direct form's costs about 3 pair-updates, a
// barycentric product about 100, an update checked for the causes about 40.
const PRACA_CZESCI = 2e8;
const KOSZT = [3, 100, 40];  // by modul.js's przygotuj kinds
const KOSZT_DOKLADNEGO = KOSZT[1];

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

// The table's denominators of one kind (modul.js's przygotuj: 0 the direct
// form's, 1 the barycentric ones, 2 the former's events for the causes), in
// parts, each reported as the stage `etap` of `n` nodes.
function* przygotuj(m, wezly, rodzaj, n, etap) {
  const naCzesc = Math.max(1, Math.floor(PRACA_CZESCI / (KOSZT[rodzaj] * n)));
  for (;;) {
    const zostalo = m.przygotuj(wezly, rodzaj, naCzesc).liczby?.[0] ?? 0;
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
function daneObrazu(wezlyX, wezlyY, punkty, krzywa, wiersze, bledy = bezBledow, usterka = false) {
  return {
    wezlyX, wezlyY, punkty, krzywa, wiersze, usterka,
    bledy: bledy.razem,
    bledyInterpolacji: bledy.interpolacja,
    bledyDanych: bledy.dane,
    bledyZaokraglen: bledy.zaokraglenie,
    dnoInterpolacji: bledy.dnoInterpolacji,
  };
}

// At the argument as interp_eval reads it: the argument with L there, for
// the picture (`argument`), and f, P and the three parts of the error, each
// as printed (`punkt`); each null when the argument reads no number, and
// `punkt` too when the nodes are at fault. What the page shows beside the
// value (interp_eval's result line, modul.js's wartosc), also for an
// argument changed while the texts stay.
export function liczArgument(m, wezly, tekst, funkcja) {
  const x = m.argument(tekst).liczby;
  if (!x)
    return { argument: null, punkt: null };
  const krzywa = m.krzywa(wezly, x, funkcja).liczby;
  const argument = { x: x[0], L: krzywa?.[0] ?? NaN };
  const P = krzywa && m.dokladny(wezly, x).liczby;
  const czesci = P && m.czesci(wezly, x, funkcja).liczby;
  if (!czesci)
    return { argument, punkt: null };
  const [L, f] = [krzywa.subarray(0, 1), krzywa.subarray(1)];
  const zaokraglenie = m.odchylenia(L, P).liczby[0];
  // czesci at one point: its value [0], its data error [2], and [4] the
  // bound in place of the interpolation error where its computation (by the
  // point's own Lebesgue function) leaves no digit of it; at a node, where
  // the value is exactly 0, none.
  const [tf, tP, ti, td, tz, tb] = tekstyG(m, [f[0], P[0], czesci[0], czesci[2], zaokraglenie, czesci[4]]);
  const interpolacja = Number.isFinite(czesci[4]) ? `<${tb}` : ti;
  return { argument, punkt: { f: tf, P: tP, interpolacja, dane: td, zaokraglenie: tz } };
}

// The read-out at p (modul.js's odczyt), its interpolation part by the
// argument's rule: where its computation at that point leaves no digit of
// it, `<` and the module's bound there. The point is the one the line
// names: p itself, or with `dokladnie` false, p rounded to its printed text.
// `funkcja` is f's formula (null: the built-in f). With another form chosen
// (`forma`, a name of KODY_FORM), its value at that point follows as
// `L_forma=...` (`L_barycentryczna=...`).
export function liczOdczyt(m, wezly, p, dokladnie, funkcja, forma = 'brak') {
  const wynik = m.odczyt(wezly, p, dokladnie, funkcja);
  const nazwany = wynik.tekst ? (dokladnie ? p : Number(/^p=(\S+)/.exec(wynik.tekst)?.[1])) : NaN;
  const granica = Number.isNaN(nazwany) ? NaN : m.czesci(wezly, Float64Array.of(nazwany), funkcja).liczby?.[4];
  let tekst = wynik.tekst;
  if (Number.isFinite(granica))
    tekst = tekst.replace(/ interpolacja=\S+/, ` interpolacja=<${tekstyG(m, [granica])[0]}`);
  const wartoscFormy = Object.hasOwn(KODY_FORM, forma) && !Number.isNaN(nazwany)
    ? m.forma(wezly, KODY_FORM[forma], Float64Array.of(nazwany)).liczby : null;
  if (wartoscFormy)
    tekst += ` L_${forma}=${tekstyG(m, [wartoscFormy[0]])[0]}`;
  return tekst === wynik.tekst ? wynik : { ...wynik, tekst };
}

const bezBledow = { razem: [], interpolacja: [], dane: [], zaokraglenie: [], dnoInterpolacji: [] };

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
// function at the dense samples too. `funkcja`: the formula of f (none for
// the built-in f), which the page has read without a fault. Another form
// of the polynomial follows the result (liczForme).
export function* liczStan(m, { wezly, ppodzialu, x, funkcja },
                   { gestosc = GESTOSC_KRZYWEJ, szkic = false, zakres = null, lambda = false } = {},
                   rdzenie = () => 1) {
  const wartosc = m.wartosc(wezly, x);
  if (wartosc.niegotowy)
    return null;
  yield { etap: 'wartosc', wartosc };
  const odczytWezlow = m.wezly(wezly);
  const odczytPunktow = m.punkty(ppodzialu);
  if (odczytWezlow.niegotowy || odczytPunktow.niegotowy)
    return null;
  const pary = odczytWezlow.liczby ?? new Float64Array(0);
  const punkty = odczytPunktow.liczby ?? new Float64Array(0);
  const wezlyX = pary.filter((_, i) => i % 2 === 0);
  const wezlyY = pary.filter((_, i) => i % 2 === 1);
  const n = wezlyX.length;
  const zakresX = zakres ?? zakresOsiX(wezlyX, punkty);
  const kwadrat = Math.max(1, n) ** 2;

  // L (the point rounded to float, as the table does), f and P, the exact
  // polynomial (unless `bezP`), at xs, in parts. L and f of each part are
  // asked of whoever drives the steps (zlecenie), who may split them among
  // workers; P, n operations a point once the table's denominators are
  // formed, is computed here. With a fault in the nodes there is no
  // polynomial, but f is still drawn.
  function* wartosci(xs, etap, bezP = false) {
    const L = new Float64Array(xs.length);
    const f = new Float64Array(xs.length);
    const P = new Float64Array(xs.length).fill(NaN);
    for (let k = 0, naCzesc; k < xs.length; k += naCzesc) {
      naCzesc = rdzenie() * Math.max(1, Math.floor(PRACA_CZESCI / kwadrat));
      const czesc = xs.subarray(k, k + naCzesc);
      const krzywa = (yield { zlecenie: czesc, praca: czesc.length * kwadrat }).liczby;
      const liczby = krzywa ?? m.krzywa('', czesc, funkcja).liczby;
      if (!liczby)
        return null;
      L.set(krzywa ? krzywa.subarray(0, czesc.length) : czesc.map(() => NaN), k);
      f.set(liczby.subarray(czesc.length), k);
      if (krzywa && !bezP) {
        const dokladne = m.dokladny(wezly, czesc).liczby;
        if (!dokladne)
          return null;
        P.set(dokladne, k);
      }
      yield { etap, zrobione: k + czesc.length, wszystkie: xs.length };
    }
    return { xs, L, P, f };
  }

  // The table's denominators first, in parts; P's after the coarse picture
  // when they take longer than it.
  yield* przygotuj(m, wezly, 0, n, 'mianowniki');
  const ileSzkicu = szkic ? probkiSzkicu(n, punkty.length, gestosc) : 0;
  const dokladnePrzedSzkicem = ileSzkicu === 0 || KOSZT_DOKLADNEGO * kwadrat <= PRACA_CZESCI;
  if (dokladnePrzedSzkicem)
    yield* przygotuj(m, wezly, 1, n, 'mianownikiP');
  if (ileSzkicu > 0) {
    const zgrubna = yield* wartosci(probki(zakresX, ileSzkicu), 'szkic', !dokladnePrzedSzkicem);
    if (!zgrubna)
      return null;
    const bezWierszy = { L: new Float64Array(0), f: new Float64Array(0) };
    yield { etap: 'szkic', dane: daneObrazu(wezlyX, wezlyY, new Float64Array(0), zgrubna, bezWierszy) };
    if (!dokladnePrzedSzkicem)
      yield* przygotuj(m, wezly, 1, n, 'mianownikiP');
  }
  const wiersze = yield* wartosci(punkty, 'wiersze');
  const gesta = wiersze && (yield* wartosci(probki(zakresX, gestosc), 'krzywa'));
  if (!gesta)
    return null;
  gesta.lambda = lambda ? funkcjaLebesgue(m, wezly, n, gesta.xs) : new Float64Array(0);
  const blad = [odczytWezlow, odczytPunktow].find((o) => o.komunikat);
  const tabela = blad ?? m.wiersze(punkty, wiersze.L, funkcja);
  const bledy = bledyRazem(m, wezly, wiersze, funkcja);
  // Where a row is not a number, its cause needs the denominators checked.
  if (!blad && wiersze.L.some((v) => !Number.isFinite(v)))
    yield* przygotuj(m, wezly, 2, n, 'przyczyny');
  const objasnienia = blad ? null : objasnij(m, wezly, n, wiersze, bledy, funkcja);
  if (!blad && !objasnienia)
    return null;
  const dane = daneObrazu(wezlyX, wezlyY, punkty, gesta, wiersze, bledy, Boolean(blad));
  const { argument, punkt } = liczArgument(m, wezly, x, funkcja);
  dane.argument = argument;
  const miejsca = miejscaWTekscie(wezly, m.miejsca(wezly).liczby ?? []);
  return { tabela, wartosc, pary, miejsca, objasnienia, punkt, dane };
}

// What another form of the polynomial needs of a state's result (liczStan's),
// copied: the result's arrays are handed over to the page. Null with a text
// at fault.
export function wejscieFormy(wynik) {
  const d = wynik?.dane;
  if (!d || d.usterka || !wynik.objasnienia)
    return null;
  const najY = Array.prototype.reduce.call(d.wezlyY, (a, y) => (Number.isFinite(y) ? Math.max(a, Math.abs(y)) : a), 0);
  const { xs, L, P, f } = d.wiersze;
  return { n: d.wezlyX.length, najY, lebesgue: wynik.objasnienia.lebesgue,
           wiersze: { xs: xs.slice(), L: L.slice(), P: P.slice(), f: f.slice() }, gesta: { xs: d.krzywa.xs.slice() } };
}

// The form `forma` (a name of formy.js's KODY_FORM) for a state whose result
// gave `wejscie` (wejscieFormy), in parts as liczStan's steps are: formy.js's
// formaStanu, with `czas`, the milliseconds it took; null where the module
// did not answer.
export function* liczForme(m, wezly, wejscie, forma) {
  const od = performance.now();
  const { n, najY, wiersze, gesta, lebesgue } = wejscie;
  const wynik = yield* formaStanu(m, wezly, forma, n, najY, wiersze, gesta, lebesgue);
  if (wynik)
    wynik.czas = performance.now() - od;
  return wynik;
}

// The rows' errors, computed by the module: the total |L - f| and its
// parts, interpolation |P_f - f|, data |P - P_f| and rounding |L - P|, each
// an array with its largest (NaN when a row's is not finite) in `najwieksze`.
function bledyRazem(m, wezly, { xs, L, P, f }, funkcja) {
  const bledy = { najwieksze: {} };
  const zPary = (nazwa, liczby) => {
    bledy[nazwa] = liczby.subarray(0, liczby.length - 1);
    bledy.najwieksze[nazwa] = liczby[liczby.length - 1];
  };
  const nic = new Float64Array(1).fill(NaN);
  for (const [nazwa, a, b] of [['zaokraglenie', L, P], ['razem', L, f]])
    zPary(nazwa, m.odchylenia(a, b).liczby ?? nic);
  const czesci = m.czesci(wezly, xs, funkcja).liczby;
  const n = xs.length;
  const nieMa = Float64Array.from({ length: n + 1 }, () => NaN);
  zPary('interpolacja', czesci ? czesci.subarray(0, n + 1) : nieMa);
  zPary('dane', czesci ? czesci.subarray(n + 1, 2 * n + 2) : nieMa);
  // Where the largest interpolation error is below what it is computed to,
  // the bound shown in its place.
  bledy.ograniczenieInterpolacji = czesci ? czesci[2 * n + 2] : NaN;
  // And at each row: the module's bound for that row alone (by its own
  // Lebesgue function), NaN where the row's value is known, so that the
  // picture never draws a row's interpolation error below what it is
  // computed to.
  bledy.dnoInterpolacji = czesci
    ? Float64Array.from(xs, (x) => m.czesci(wezly, Float64Array.of(x), funkcja).liczby?.[4] ?? NaN)
    : nieMa.subarray(0, n);
  return bledy;
}

// The Lebesgue constant is found with about 22 n^2 divisions: about 20 ms
// at 100 nodes in the module, 90 ms at 200, seconds at 1000. Above this many
// nodes it is left out, so that a drag stays smooth.
const NAJWIECEJ_DLA_STALEJ = 100;

// The Lebesgue function at the dense samples costs n^2 double-double
// products for the weights and then n a sample: about 3 ms at 60 nodes in
// the module, 60 ms at 1000, 2.6 s at 6000. So it is computed only when
// shown, and above this many nodes not at all.
const NAJWIECEJ_DLA_FUNKCJI = 1000;

// lambda(x) at xs (each rounded to float, as the rows are), or an empty
// array above NAJWIECEJ_DLA_FUNKCJI nodes or where the nodes are at fault.
function funkcjaLebesgue(m, wezly, ileWezlow, xs) {
  if (ileWezlow === 0 || ileWezlow > NAJWIECEJ_DLA_FUNKCJI)
    return new Float64Array(0);
  return m.lebesgue(wezly, xs, false).liczby?.subarray(0, xs.length) ?? new Float64Array(0);
}

// Lines of doubles as the programs print them.
function tekstyG(m, liczby) {
  return (m.g(Float64Array.from(liczby)).tekst ?? '').split('\n').slice(0, liczby.length);
}

// What the page says of the table: the largest errors as printed, the total
// error of each row as printed, why each row that is not a number is not one
// (przyczyny: web/api.h's codes), and the Lebesgue constant Lambda with the
// nodes' largest distance from f, delta, and Lambda * delta (liczby, and as
// printed in teksty).
function objasnij(m, wezly, ileWezlow, { xs: punkty, L }, bledy, funkcja) {
  const nazwy = ['interpolacja', 'dane', 'zaokraglenie', 'razem'];
  const zeStala = ileWezlow <= NAJWIECEJ_DLA_STALEJ;
  // Lambda on the smallest interval holding the nodes and the rows' points.
  const [lebesgue, delta, wzmocnienie] =
      m.lebesgue(wezly, punkty, zeStala, funkcja).liczby?.subarray(punkty.length) ?? [NaN, NaN, NaN];
  const liczby = [...nazwy.map((n) => bledy.najwieksze[n]), lebesgue, delta, wzmocnienie,
                  bledy.ograniczenieInterpolacji];
  const wydruk = tekstyG(m, liczby);
  const teksty = Object.fromEntries(
      [...nazwy, 'lebesgue', 'delta', 'wzmocnienie'].map((n, i) => [n, wydruk[i]]));
  if (Number.isFinite(bledy.ograniczenieInterpolacji))
    teksty.interpolacja = `<${wydruk[nazwy.length + 3]}`;
  const przyczyny = m.przyczyny(wezly, punkty, L).liczby;
  if (!przyczyny)
    return null;
  return {
    najwieksze: bledy.najwieksze,
    lebesgue,
    teksty,
    zeStala,
    najwiecejDlaStalej: NAJWIECEJ_DLA_STALEJ,
    najwiecejDlaFunkcji: NAJWIECEJ_DLA_FUNKCJI,
    kolumna: tekstyG(m, bledy.razem).join('\n'),
    przyczyny,
  };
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
