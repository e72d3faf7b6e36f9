// What the picture shows, in two or three sentences (#co-widac): which part
// of the error dominates and why, and why rows are not numbers. Every claim
// is decided by a rule on the state's own numbers, written beside it, and
// every number in it is a text the module printed. Touches #co-widac.

import { najwiekszySkonczony } from './objasnienia.js';
import { nazwaRodziny } from './porownanie.js';
import { el } from './stan.js';

// A part "dominates by far" when it exceeds each other part this many times.
const DALEKO = 100;

// Storing a value as float moves it by at most half a unit in the last
// place, 2^-24 of its size; the 9 digits of the node text add 5e-9 of it.
// A node whose value lies within 2^-23 of the largest |y| from f is one
// that float's storage alone explains.
const ZAPIS_FLOAT = 2 ** -23;

// The cause codes of web/api.h.
const PRZEPELNIENIE = 3;

// A printed largest part, or words for one that is not a number in some row.
const wartosc = (tekst) => (/nan|inf/.test(tekst) ? 'nieznany tam, gdzie L nie jest liczba' : tekst);

// The sentences on the dominant part: the largest over the rows where it
// is a number, as #przewaga compares them.
function zdaniaPrzewagi(dane, o) {
  const czesci = {
    interpolacja: najwiekszySkonczony(dane.bledyInterpolacji),
    dane: najwiekszySkonczony(dane.bledyDanych),
    zaokraglenie: najwiekszySkonczony(dane.bledyZaokraglen),
  };
  const t = o.teksty;
  const przewaga = Object.keys(czesci).reduce((a, b) => (czesci[b] > czesci[a] ? b : a));
  if (czesci[przewaga] < 0)
    return '';
  const inne = Object.keys(czesci).filter((k) => k !== przewaga);
  // Rule: "by far" when the dominant part exceeds each other one DALEKO times.
  const daleko = inne.every((k) => czesci[przewaga] > DALEKO * Math.max(czesci[k], 0));
  if (przewaga === 'interpolacja') {
    return `Przewaza blad interpolacji: nawet wielomian przez dokladne wartosci f w tych wezlach odbiega od f ` +
      `do ${t.interpolacja}.` + (daleko
      ? ` Blad danych (${t.dane}) i zaokraglen (${wartosc(t.zaokraglenie)}) jest ponad ${DALEKO} razy mniejszy: ` +
        'o dokladnosci decyduja tu wezly, ich liczba i rozmieszczenie, nie precyzja float.'
      : ` Blad danych (${t.dane}) i zaokraglen (${wartosc(t.zaokraglenie)}) nie jest juz ${DALEKO} razy mniejszy: ` +
        'float zaczyna sie liczyc.');
  }
  if (przewaga === 'dane') {
    if (!o.zeStala)
      return `Przewaza blad danych (${t.dane}): wartosci w wezlach roznia sie od f najwyzej o ${t.delta}.`;
    // Rule: the node values are float's storage of f when delta is within
    // ZAPIS_FLOAT of the largest |y| (the module's delta, as printed).
    const najwiekszeY = najwiekszySkonczony(Array.from(dane.wezlyY, Math.abs));
    const zapis = Number(t.delta) <= ZAPIS_FLOAT * najwiekszeY;
    return `Przewaza blad danych (${t.dane}): wartosci w wezlach roznia sie od f najwyzej o ${t.delta}` +
      (zapis ? ', tyle co ich zapis jako float' : ', wiecej niz ich zapis jako float: wezel odsuniety od f') +
      `, a stala Lebesgue'a ${t.lebesgue} tych wezlow wzmacnia to az do ${t.wzmocnienie}.` +
      ` Blad interpolacji (${t.interpolacja}) jest ${daleko ? `ponad ${DALEKO} razy ` : ''}mniejszy.`;
  }
  const doIlu = /nan|inf/.test(t.zaokraglenie) ? '(w wierszach, gdzie L jest liczba)' : `do ${t.zaokraglenie},`;
  return `Przewaza blad zaokraglen: rachunek w float odsuwa L od P ${doIlu} dalej niz P odbiega ` +
    `od f (interpolacja ${t.interpolacja}, dane ${t.dane}).` +
    ' To dno rachunku w float: L - P zalezy tylko od wezlow i zaokraglen, nie od tego, jak dobrze P przybliza f.';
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
// compared as numbers; when either is not a number (some row's L is not),
// no family is called the more accurate.
function zdaniePorownania(dane, o) {
  const p = el('porownaj').checked ? dane.porownanie : null;
  if (!p?.teksty)
    return '';
  const [inne, te] = [Number(p.teksty.razem), Number(o.teksty.razem)];
  const rodzina = nazwaRodziny(p.rodzaj);
  const poczatek = `Porownanie: tyle samo wezlow ${rodzina} na tym przedziale daje najwiekszy blad razem ` +
    `${p.teksty.razem}, te wezly ${o.teksty.razem}`;
  // The largest errors leave out the rows that are not numbers: with any
  // such row neither family is called the more accurate.
  const nieLiczby = (L) => Array.prototype.some.call(L, (v) => !Number.isFinite(v));
  if (!Number.isFinite(inne) || !Number.isFinite(te) || nieLiczby(p.wiersze.L) || nieLiczby(dane.wiersze.L))
    return `${poczatek}; w czesci wierszy L nie jest liczba, wiec tych bledow nie da sie porownac.`;
  return `${poczatek}: ${inne < te ? `dokladniejsze sa tu wezly ${rodzina}` : inne > te ? 'dokladniejsze sa tu te wezly'
    : 'obie rodziny sa tu rownie dokladne'}.`;
}

// The last result shown, for the paragraph to follow the comparison's switch.
let ostatni = null;

// The paragraph for a result shown (or, with none given, the last one
// again); empty with a text at fault.
export function pokazCoWidac(wynik = ostatni) {
  ostatni = wynik;
  const o = wynik?.objasnienia;
  const tekst = o ? [zdaniaPrzewagi(wynik.dane, o), zdaniePrzepelnienia(o.przyczyny),
                     zdaniePorownania(wynik.dane, o)].filter(Boolean).join(' ') : '';
  if (el('co-widac').textContent !== tekst)
    el('co-widac').textContent = tekst;
}
