// Under a text field, what the program's message names: its line with a
// caret at the column, and a hint in words of what the character there
// surely meant (a decimal comma, a Unicode minus, a binary file) or, for two
// nodes at one abscissa, which two and on which lines. The message itself
// stays the program's, byte for byte. Touches the fields' marks and hints.

import { slowo } from './slowa.js';
import { el } from '../stan/stan.js';

// Under the field: the line a message names, with a caret at its column
// (columns count bytes of UTF-8; a byte order mark is not counted).
export function oznacz(pole, tekst, blad) {
  el(pole).setAttribute('aria-invalid', blad ? 'true' : 'false');
  let opis = '';
  if (blad && blad.linia > 0) {
    let wiersz = tekst.split('\n')[blad.linia - 1] ?? '';
    if (blad.linia === 1 && wiersz.startsWith('\uFEFF'))
      wiersz = wiersz.slice(1);
    const bajty = new TextEncoder().encode(wiersz);
    const przed = new TextDecoder().decode(bajty.slice(0, blad.kolumna - 1));
    const widoczny = (t) => t.replace(/[\t\r\v\f]/g, ' ');
    opis = `${slowo('pole.miejsce', { linia: blad.linia, kolumna: blad.kolumna })}\n${widoczny(wiersz)}\n` +
           ' '.repeat(przed.length) + '^';
  }
  el(pole + '-miejsce').textContent = opis;
  el(pole + '-uwaga').textContent = blad ? podpowiedz(tekst, blad) : '';
}

// What a student most likely meant by the character a message names: a
// decimal comma, or a minus sign or a space that is not the ASCII one.
const PODPOWIEDZI = {
  ',': 'pole.przecinek',
  '\u2212': 'pole.minusUnicode',
  '\u2013': 'pole.pauza',
  '\u2014': 'pole.dlugaPauza',
  '\u00A0': 'pole.twardaSpacja',
};
// Characters that no text of numbers holds: control characters other than
// white space, and what the UTF-8 decoder made of bytes that are not UTF-8.
const STERUJACY = /[\0-\x08\x0E-\x1F\x7F\uFFFD]/;
const STERUJACE = /[\0-\x08\x0E-\x1F\x7F\uFFFD]/g;

// Whether a text is a binary file's bytes rather than text with a stray
// control character: a NUL, or one character in a hundred of its start.
function binarny(tekst) {
  const poczatek = tekst.slice(0, 4096);
  return poczatek.includes('\0') || (poczatek.match(STERUJACE)?.length ?? 0) * 100 >= poczatek.length;
}

// The program's message quotes what it could not read as it reads it, in
// bytes: a character beyond ASCII or a control character as \xNN escapes.
// Beside it, in words, which character that is.
function podpowiedz(tekst, blad) {
  if (blad.linia === 0)
    return '';
  const wiersz = tekst.split('\n')[blad.linia - 1] ?? '';
  const bajty = new TextEncoder().encode(wiersz.replace(/^\uFEFF/, ''));
  const znak = [...new TextDecoder().decode(bajty.slice(blad.kolumna - 1))][0];
  if (znak === undefined)
    return '';
  const kod = 'U+' + znak.codePointAt(0).toString(16).toUpperCase().padStart(4, '0');
  if (PODPOWIEDZI[znak])
    return slowo(PODPOWIEDZI[znak]);
  if (STERUJACY.test(znak) && binarny(tekst))
    return slowo('pole.binarny', { kod });
  if (STERUJACY.test(znak))
    return slowo('pole.sterujacy', { kod });
  if (znak.codePointAt(0) > 0x7E) {
    const jakBajty = [...new TextEncoder().encode(znak)].map((b) => '\\x' + b.toString(16).padStart(2, '0')).join('');
    return slowo('pole.pozaAscii', { znak, kod, bajty: jakBajty });
  }
  return '';
}

// Two nodes at one abscissa make every row nan (each denominator of the
// other nodes holds their difference, 0): which two, and on which lines of
// the node text, under its field.
export function rowneOdcieta(tekst, pary, miejsca) {
  const pierwszy = new Map();
  for (let i = 0; i < pary.length / 2; ++i) {
    const j = pierwszy.get(pary[2 * i]);
    if (j === undefined) {
      pierwszy.set(pary[2 * i], i);
      continue;
    }
    // Node k's abscissa is value 2k, which stands at miejsca[4k].
    const linia = (k) => tekst.slice(0, miejsca[4 * k]).split('\n').length;
    // Each as written: -0 and +0, 1 and 1.0000000001 are one float.
    const [a, b] = [j, i].map((k) => tekst.slice(miejsca[4 * k], miejsca[4 * k + 1]));
    return slowo('pole.rowneOdcieta', { i: j + 1, j: i + 1, liniaI: linia(j), liniaJ: linia(i), a,
                                        b: a === b ? '' : b });
  }
  return '';
}
