// The node text rewritten for an edit on the picture, value by value: a node
// moved, removed or added changes the characters of its own values (and the
// line that held them) and leaves every other byte of the text as it was, so
// that a student's file changes only where it was touched. Each function
// takes the text and where its values stand (`miejsca`: for value k, its
// first character and one past its last, 2 entries a value, as the module
// reads them) and returns both for the new text. Pure; touches nothing.

import { liczbaFloat } from './wezly.js';

const BIALE = ' \t\n\r\v\f';
// The text's start and end count as white space.
const bialy = (c) => c === undefined || BIALE.includes(c);

// The module gives byte offsets; a text the reader accepts is ASCII but for a
// leading byte order mark, three bytes in UTF-8 and one character here.
export function miejscaWTekscie(tekst, bajty) {
  const bom = tekst.startsWith('\uFEFF') ? 2 : 0;
  return Float64Array.from(bajty, (b) => b - bom);
}

// `miejsca` with the values from index k on shifted by `o` characters.
function przesuniete(miejsca, k, o) {
  const nowe = Float64Array.from(miejsca);
  for (let j = 2 * k; j < nowe.length; ++j)
    nowe[j] += o;
  return nowe;
}

// Value k's text replaced by `nowy`; a space keeps it apart from a
// neighbour that is not white space ("1-2" with 3 for the -2 is "1 3", not
// "13").
function zamienWartosc({ tekst, miejsca }, k, nowy) {
  const [a, b] = [miejsca[2 * k], miejsca[2 * k + 1]];
  const przed = bialy(tekst[a - 1]) ? '' : ' ';
  const po = bialy(tekst[b]) ? '' : ' ';
  const wstawka = przed + nowy + po;
  const nowe = przesuniete(miejsca, k + 1, wstawka.length - (b - a));
  nowe[2 * k] = a + przed.length;
  nowe[2 * k + 1] = a + przed.length + nowy.length;
  return { tekst: tekst.slice(0, a) + wstawka + tekst.slice(b), miejsca: nowe };
}

// Node i at (x, y), each the shortest text of its float.
export function zamienWezel(stary, i, x, y) {
  return zamienWartosc(zamienWartosc(stary, 2 * i + 1, liczbaFloat(y)), 2 * i, liczbaFloat(x));
}

// Without node i: its two values and what lies between them go; a line left
// with nothing but white space goes whole, with its line break.
export function usunWezel({ tekst, miejsca }, i) {
  const [a, b] = [miejsca[4 * i], miejsca[4 * i + 3]];
  let t = tekst.slice(0, a) + tekst.slice(b);
  let wyciete = b - a;
  // A byte order mark stays where it is, at the text's start.
  const od = Math.max(t.lastIndexOf('\n', a - 1) + 1, t.startsWith('\uFEFF') ? 1 : 0);
  const koniec = t.indexOf('\n', a);
  const doo = koniec < 0 ? t.length : koniec + 1;
  let wstawka = '';
  if ([...t.slice(od, doo)].every((c) => bialy(c))) {
    t = t.slice(0, od) + t.slice(doo);
    wyciete += doo - od;
  } else if (!bialy(t[a - 1]) && !bialy(t[a])) {
    wstawka = ' ';
    t = t.slice(0, a) + wstawka + t.slice(a);
  }
  const nowe = przesuniete(miejsca, 2 * i + 2, wstawka.length - wyciete);
  return { tekst: t, miejsca: Float64Array.of(...nowe.subarray(0, 4 * i), ...nowe.subarray(4 * i + 4)) };
}

// With a node (x, y) after node `po` (-1: first): on a line of its own after
// po's line when nothing follows po's values on it, else right after them,
// so that the values before it still pair up. The line break is the text's
// own (CR LF where the text has it).
export function dodajWezel({ tekst, miejsca }, po, x, y) {
  const nowy = liczbaFloat(x) + ' ' + liczbaFloat(y);
  const crlf = tekst.includes('\r\n');
  const eol = crlf ? '\r\n' : '\n';
  let gdzie;
  let wstawka;
  if (po < 0) {
    gdzie = tekst.startsWith('\uFEFF') ? 1 : 0;
    wstawka = nowy + eol;
  } else {
    const b = miejsca[4 * po + 3];
    const koniec = tekst.indexOf('\n', b);
    const reszta = tekst.slice(b, koniec < 0 ? tekst.length : koniec);
    if (![...reszta].every((c) => bialy(c))) {
      gdzie = b;
      wstawka = ' ' + nowy + (bialy(tekst[b]) ? '' : ' ');
    } else if (koniec < 0) {
      gdzie = tekst.length;
      wstawka = eol + nowy;
    } else {
      gdzie = koniec + 1;
      wstawka = nowy + eol;
    }
  }
  const k = 2 * (po + 1);  // the values before the new node's
  const nowe = przesuniete(miejsca, k, wstawka.length);
  const poczatek = gdzie + wstawka.indexOf(nowy);
  const wlasne = [poczatek, poczatek + liczbaFloat(x).length,
                  poczatek + liczbaFloat(x).length + 1, poczatek + nowy.length];
  return {
    tekst: tekst.slice(0, gdzie) + wstawka + tekst.slice(gdzie),
    miejsca: Float64Array.of(...nowe.subarray(0, 2 * k), ...wlasne, ...nowe.subarray(2 * k)),
  };
}
