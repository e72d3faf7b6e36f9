// The page's language: the link's (`jezyk=en`), else the user's choice on
// the select `#jezyk`, else the first of the browser's preferred languages
// that has a table, else Polish. `<html lang>` follows it. A change says
// every word again from the result shown, without computing anything anew:
// the static texts, then the result's words and picture through the commit
// (zatwierdzenie.js). Touches the select and the root element's lang.

import { el, strona } from '../stan/stan.js';
import { ustawJezyk, znanyJezyk } from './mowa.js';
import { JEZYKI, wypelnijStrone } from './slowa.js';

// The first of `jezyki` (as navigator.languages lists them: "en-US", "pl")
// that the page speaks, by its primary subtag; Polish when none is.
export function jezykPrzegladarki(jezyki = navigator.languages ?? []) {
  const znany = jezyki.map((j) => String(j).toLowerCase().split('-')[0]).find((j) => Object.hasOwn(JEZYKI, j));
  return znany ?? 'pl';
}

// The language a link gives, `undefined` when it gives none. A value the
// page does not know opens Polish.
export function jezykZLinku(wartosc) {
  return wartosc === undefined ? undefined : znanyJezyk(wartosc);
}

// The language in force set, the select and <html lang> with it; the words
// of the page are said again when `przemowic`.
export function ustawJezykStrony(kod, przemowic = true) {
  strona.przelaczniki.jezyk = znanyJezyk(kod);
  ustawJezyk(strona.przelaczniki.jezyk);
  document.documentElement.lang = strona.przelaczniki.jezyk;
  if (el('jezyk').value !== strona.przelaczniki.jezyk)
    el('jezyk').value = strona.przelaczniki.jezyk;
  if (przemowic) {
    wypelnijStrone();
    strona.przemowic = true;
  }
}
