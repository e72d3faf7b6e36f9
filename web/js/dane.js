// What the page shows, computed by the module from the state alone (no DOM):
// the two programs' outputs, the nodes and points as read, and the samples
// of the curves that the picture draws. The computation runs in parts, so
// that whoever runs it (the page's worker) can report progress between them,
// give way to a newer state, and show a coarse picture first. Touches only
// the module's boundary it is given.

import { GESTOSC_KRZYWEJ, zakresOsiX } from './skale.js';
import { miejscaWTekscie } from './tekstEdycji.js';

// About how many pair-updates of the direct form one part may take: a few
// milliseconds of the module's work.
const PRACA_CZESCI = 4e6;

// A coarse picture first, when a state costs at least this many pair-updates:
// at most 64 samples, fewer for many nodes (16 at a thousand, some 20 ms with
// P's weights), so that a dragged node's picture follows at 20 or more a
// second. 16 at least: fewer do not show the curve's shape. Decided here,
// from the nodes as read: the page knows only the previous state's count.
const KOSZT_SZKICU = 2e7;
const PRACA_SZKICU = 1.6e7;
const PROBKI_SZKICU = { najwiecej: 64, najmniej: 16 };

function probkiSzkicu(wezly, wiersze, gestosc) {
  if (wezly * wezly * (gestosc + wiersze) < KOSZT_SZKICU)
    return 0;
  const { najwiecej, najmniej } = PROBKI_SZKICU;
  return Math.min(najwiecej, Math.max(najmniej, Math.floor(PRACA_SZKICU / wezly ** 2)));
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
  };
}

// The argument as interp_eval reads it, with L there, or null when it reads
// no number.
function argumentNaObrazie(m, wezly, tekst) {
  const x = m.argument(tekst).liczby?.[0];
  if (x === undefined)
    return null;
  return { x, L: m.krzywa(wezly, Float64Array.of(x)).liczby?.[0] ?? NaN };
}

const bezBledow = { razem: [], interpolacja: [], dane: [], zaokraglenie: [] };

// The steps of computing a state: yields { etap, zrobione, wszystkie } after
// each part ('szkic' parts carry a coarse picture's data as `dane`; the
// first, 'wartosc', interp_eval's result line as `wartosc`, one evaluation
// that must not wait behind the table), and { zlecenie: xs, praca } where it
// needs the module's krzywa for the node text at xs (about `praca`
// pair-updates), to be handed back through next(); `rdzenie` parts are
// asked at once, for that many workers to share. It
// returns { tabela, wartosc, pary, miejsca, objasnienia, punkt, dane } as policz does (`miejsca`:
// where each node value stands in the text, for an edit), or null when the
// module is not ready. With `szkic`, a costly state's few samples are
// computed first, for a picture to show while the rest is computed; the dense samples span
// `zakres` ([p0, p1]), or the nodes and points. With `lambda`, the Lebesgue
// function at the dense samples too.
export function* liczStan(m, { wezly, ppodzialu, x },
                   { gestosc = GESTOSC_KRZYWEJ, szkic = false, zakres = null, lambda = false } = {}, rdzenie = 1) {
  const odczytWezlow = m.wezly(wezly);
  const odczytPunktow = m.punkty(ppodzialu);
  if (odczytWezlow.niegotowy || odczytPunktow.niegotowy)
    return null;
  const pary = odczytWezlow.liczby ?? new Float64Array(0);
  const punkty = odczytPunktow.liczby ?? new Float64Array(0);
  const wartosc = m.wartosc(wezly, x);
  if (wartosc.niegotowy)
    return null;
  yield { etap: 'wartosc', wartosc };
  const wezlyX = pary.filter((_, i) => i % 2 === 0);
  const wezlyY = pary.filter((_, i) => i % 2 === 1);
  const zakresX = zakres ?? zakresOsiX(wezlyX, punkty);
  const kwadrat = Math.max(1, wezlyX.length) ** 2;
  const naCzesc = rdzenie * Math.max(1, Math.floor(PRACA_CZESCI / kwadrat));

  // L (the point rounded to float, as the table does) and f at xs, in parts.
  // Each part is asked of whoever drives the steps (zlecenie), who may split
  // it among workers. With a fault in the nodes there is no polynomial, but
  // f is still drawn. P, the exact polynomial, beside L: in one call for all
  // of xs, since its weights cost n^2 products on every call and each point
  // only n.
  function* wartosci(xs, etap) {
    const L = new Float64Array(xs.length);
    const f = new Float64Array(xs.length);
    let wielomian = true;
    for (let k = 0; k < xs.length; k += naCzesc) {
      const czesc = xs.subarray(k, k + naCzesc);
      const krzywa = (yield { zlecenie: czesc, praca: czesc.length * kwadrat }).liczby;
      const liczby = krzywa ?? m.krzywa('', czesc).liczby;
      if (!liczby)
        return null;
      wielomian &&= Boolean(krzywa);
      L.set(krzywa ? krzywa.subarray(0, czesc.length) : czesc.map(() => NaN), k);
      f.set(liczby.subarray(czesc.length), k);
      yield { etap, zrobione: k + czesc.length, wszystkie: xs.length };
    }
    const P = wielomian && xs.length > 0 ? m.dokladny(wezly, xs).liczby
                                         : new Float64Array(xs.length).fill(NaN);
    return P ? { xs, L, P, f } : null;
  }

  const ileSzkicu = szkic ? probkiSzkicu(wezlyX.length, punkty.length, gestosc) : 0;
  if (ileSzkicu > 0) {
    const zgrubna = yield* wartosci(probki(zakresX, ileSzkicu), 'szkic');
    if (!zgrubna)
      return null;
    const bezWierszy = { L: new Float64Array(0), f: new Float64Array(0) };
    yield { etap: 'szkic', dane: daneObrazu(wezlyX, wezlyY, new Float64Array(0), zgrubna, bezWierszy) };
  }
  const wiersze = yield* wartosci(punkty, 'wiersze');
  const gesta = wiersze && (yield* wartosci(probki(zakresX, gestosc), 'krzywa'));
  if (!gesta)
    return null;
  gesta.lambda = lambda ? funkcjaLebesgue(m, wezly, wezlyX.length, gesta.xs) : new Float64Array(0);
  const blad = [odczytWezlow, odczytPunktow].find((o) => o.komunikat);
  const tabela = blad ?? m.wiersze(punkty, wiersze.L);
  const bledy = bledyRazem(m, wezly, wiersze);
  const objasnienia = blad ? null : objasnij(m, wezly, wezlyX.length, punkty, bledy);
  if (!blad && !objasnienia)
    return null;
  const dane = daneObrazu(wezlyX, wezlyY, punkty, gesta, wiersze, bledy, Boolean(blad));
  dane.argument = argumentNaObrazie(m, wezly, x);
  const miejsca = miejscaWTekscie(wezly, m.miejsca(wezly).liczby ?? []);
  return { tabela, wartosc, pary, miejsca, objasnienia, punkt: wPunkcie(m, wezly, x), dane };
}

// What the page shows of the argument alone, for an argument changed while
// the texts stay: interp_eval's result line (`wartosc`), f, P and the errors
// there (`punkt`), and the argument with L on the picture (`argument`).
export function liczArgument(m, wezly, x) {
  return { wartosc: m.wartosc(wezly, x), punkt: wPunkcie(m, wezly, x), argument: argumentNaObrazie(m, wezly, x) };
}

// The rows' errors, computed by the module: the total |L - f| and its
// parts, interpolation |P_f - f|, data |P - P_f| and rounding |L - P|, each
// an array with its largest (NaN when a row's is not finite) in `najwieksze`.
function bledyRazem(m, wezly, { xs, L, P, f }) {
  const bledy = { najwieksze: {} };
  const zPary = (nazwa, liczby) => {
    bledy[nazwa] = liczby.subarray(0, liczby.length - 1);
    bledy.najwieksze[nazwa] = liczby[liczby.length - 1];
  };
  const nic = new Float64Array(1).fill(NaN);
  for (const [nazwa, a, b] of [['zaokraglenie', L, P], ['razem', L, f]])
    zPary(nazwa, m.odchylenia(a, b).liczby ?? nic);
  const czesci = m.czesci(wezly, xs).liczby;
  const n = xs.length;
  const nieMa = Float64Array.from({ length: n + 1 }, () => NaN);
  zPary('interpolacja', czesci ? czesci.subarray(0, n + 1) : nieMa);
  zPary('dane', czesci ? czesci.subarray(n + 1) : nieMa);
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
function objasnij(m, wezly, ileWezlow, punkty, bledy) {
  const nazwy = ['interpolacja', 'dane', 'zaokraglenie', 'razem'];
  const zeStala = ileWezlow <= NAJWIECEJ_DLA_STALEJ;
  const [lebesgue, delta, wzmocnienie] = m.lebesgue(wezly, new Float64Array(0), zeStala).liczby ?? [NaN, NaN, NaN];
  const liczby = [...nazwy.map((n) => bledy.najwieksze[n]), lebesgue, delta, wzmocnienie];
  const wydruk = tekstyG(m, liczby);
  const teksty = Object.fromEntries(
      [...nazwy, 'lebesgue', 'delta', 'wzmocnienie'].map((n, i) => [n, wydruk[i]]));
  const przyczyny = m.przyczyny(wezly, punkty).liczby;
  if (!przyczyny)
    return null;
  return {
    najwieksze: bledy.najwieksze,
    teksty,
    zeStala,
    najwiecejDlaStalej: NAJWIECEJ_DLA_STALEJ,
    najwiecejDlaFunkcji: NAJWIECEJ_DLA_FUNKCJI,
    kolumna: tekstyG(m, bledy.razem).join('\n'),
    przyczyny,
  };
}

// At the argument as interp_eval reads it: f, P and the three parts of the
// error, each as printed; null when the argument or the nodes are at fault.
function wPunkcie(m, wezly, x) {
  const argument = m.argument(x).liczby;
  const krzywa = argument && m.krzywa(wezly, argument).liczby;
  const P = krzywa && m.dokladny(wezly, argument).liczby;
  const czesci = P && m.czesci(wezly, argument).liczby;
  if (!czesci)
    return null;
  const [L, f] = [krzywa.subarray(0, 1), krzywa.subarray(1)];
  const zaokraglenie = m.odchylenia(L, P).liczby[0];
  const [tf, tP, ti, td, tz] = tekstyG(m, [f[0], P[0], czesci[0], czesci[2], zaokraglenie]);
  return { f: tf, P: tP, interpolacja: ti, dane: td, zaokraglenie: tz };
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
    odpowiedz = value.zlecenie && m.krzywa(stan.wezly, value.zlecenie);
  }
}
