// What the picture shows beyond #przewaga, which names the dominant part
// (objasnienia.js): whether it dominates by far and, where it does not, the
// cause of the parts that count beside it; whether the rounding part is
// float's floor; why rows are not numbers; and the comparison with the
// other node family. Every claim is decided by a rule on the state's own
// numbers, written beside it, and every number in it is a text the module
// printed. Touches #co-widac.

import { najwiekszySkonczony } from './przewaga.js';
import { dopelniaczRodziny, nazwaRodziny } from './porownanie.js';
import { el, strona } from '../stan/stan.js';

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

// The cause codes of web/api.h.
const PRZEPELNIENIE = 3;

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
      return `Oba pozostale bledy sa ponad ${DALEKO} razy mniejsze: ` +
        'o dokladnosci decyduja tu wezly, ich liczba i rozmieszczenie, nie precyzja float.';
    }
    // Each part that counts, by its own cause: float is named only for the
    // arithmetic, and for node values that are float's storage of f.
    const NAZWY = { dane: 'Blad danych', zaokraglenie: 'Blad zaokraglen' };
    const przyczyna = (k) => (k === 'zaokraglenie' ? 'rachunek w float zaczyna sie liczyc'
      : zapisFloat(dane, o) ? 'zapis wartosci f jako float zaczyna sie liczyc'
      : `wartosci w wezlach roznia sie od f najwyzej o ${t.delta}, wiecej niz ich zapis jako float`);
    return [...licza.map((k) => `${NAZWY[k]} nie jest juz ${DALEKO} razy mniejszy: ${przyczyna(k)}.`),
            ...nieznane.map((k) => `${NAZWY[k]} nie jest liczba w zadnym wierszu: nie wiadomo, ile jest mniejszy.`)]
      .join(' ');
  }
  if (przewaga === 'dane') {
    return 'Te wartosci odbiegaja od f ' +
      (zapisFloat(dane, o) ? 'tyle co ich zapis jako float.' : 'wiecej niz ich zapis jako float: wezel odsuniety od f.') +
      // Rule: the sentence names the interpolation part alone.
      ` Blad interpolacji (${t.interpolacja}) jest ` +
      `${czesci.interpolacja >= 0 && czesci.dane > DALEKO * czesci.interpolacja ? `ponad ${DALEKO} razy ` : ''}mniejszy.`;
  }
  return dnoFloat(dane, czesci.zaokraglenie)
    ? `To dno rachunku w float: L - P to najwyzej ${DNO} jednostek zaokraglenia float (2^-24 najwiekszego |y|), ` +
      'czego wiecej wezlow nie podnosi; zalezy tylko od wezlow i zaokraglen, nie od tego, jak dobrze P przybliza f.'
    : `To nie dno rachunku w float: L - P to ponad ${DNO} jednostek zaokraglenia float (2^-24 najwiekszego |y|), ` +
      'bo te wezly wzmacniaja zaokraglenia iloczynow i sumy.';
}

// Why rows are not numbers: the count of rows whose product overflowed, and
// of the rest.
function zdaniePrzepelnienia(przyczyny) {
  const wszystkie = przyczyny.length;
  const przepelnione = Array.prototype.filter.call(przyczyny, (k) => k === PRZEPELNIENIE).length;
  const inne = Array.prototype.filter.call(przyczyny, (k) => k !== 0 && k !== PRZEPELNIENIE).length;
  let zdanie = '';
  if (przepelnione > 0) {
    zdanie = `W ${przepelnione} z ${wszystkie} wierszy L nie jest liczba: iloczyn w float, ` +
      'w liczniku roznic p - x_j albo w mianowniku x_i - x_j, po czynniku na kazdy inny wezel, ' +
      'przekroczyl 3.4e38; im wiecej wezlow i szerszy przedzial, tym wiecej i wiekszych czynnikow. ' +
      (przepelnione === wszystkie ? 'Tak jest w kazdym wierszu: L nie ma tu zadnej wartosci, P liczony dokladnie ma.'
      : inne === 0 ? 'W pozostalych wierszach iloczyny mieszcza sie w float i L jest liczba.' : '');
  }
  if (inne > 0)
    zdanie += `${zdanie ? ' ' : ''}W ${inne} z ${wszystkie} wierszy L nie jest liczba z innej przyczyny (wyzej).`;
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
  const poczatek = `Porownanie: tyle samo wezlow ${rodzina} na tym przedziale daje najwiekszy blad razem ` +
    `${p.teksty.razem}, te wezly ${o.teksty.razem}`;
  const nieLiczby = (L) => Array.prototype.some.call(L, (v) => !Number.isFinite(v));
  if (!Number.isFinite(inne) || !Number.isFinite(te) || nieLiczby(p.wiersze.L) || nieLiczby(dane.wiersze.L))
    return `${poczatek}; w czesci wierszy L nie jest liczba, wiec tych bledow nie da sie porownac.`;
  return `${poczatek}: ${inne < te ? `dokladniejsze sa tu wezly ${nazwaRodziny(p.rodzaj)}` : inne > te ? 'dokladniejsze sa tu te wezly'
    : 'obie rodziny sa tu rownie dokladne'}.`;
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
