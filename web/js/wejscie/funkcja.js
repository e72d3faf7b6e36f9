// The reference function f: its field (#funkcja) and its presets, each
// setting the generator's interval. A formula is read by the module, never
// by JavaScript; one that reads becomes the state's f, and everything is
// computed anew for it and refitted. A bad one is marked with the column
// the module names and a hint, and the f in force stays; the page says which
// f that is. Touches the field, its notes and the generator's fields.

import { wygenerowane } from '../stan/generator.js';
import { zapytaj } from '../stan/liczenie.js';
import { el, strona } from '../stan/stan.js';
import { zaplanuj } from '../stan/plan.js';
import { slowo } from '../slowa/slowa.js';

// The key of what to do about each fault the module names, by the module's
// own words (core/function/function_parse.h).
const RADY = {
  'pusty wzor': 'funkcja.rada.pustyWzor',
  'niepoprawny znak': 'funkcja.rada.niepoprawnyZnak',
  'nieznana nazwa': 'funkcja.rada.nieznanaNazwa',
  'brak nawiasu po nazwie funkcji': 'funkcja.rada.brakNawiasuPoNazwie',
  'brak argumentu': 'funkcja.rada.brakArgumentu',
  'brak operatora': 'funkcja.rada.brakOperatora',
  'brak nawiasu zamykajacego': 'funkcja.rada.brakZamykajacego',
  'nawias zamykajacy bez otwierajacego': 'funkcja.rada.zamykajacyBezOtwierajacego',
  'liczba poza zakresem': 'funkcja.rada.liczbaPozaZakresem',
};

// The words about a formula the module refused: its message, the character
// at the column it names, and what to do.
export function opisBleduWzoru(tekst, { komunikat, kolumna }) {
  // The column counts bytes: a character of several is not named.
  const znak = new TextDecoder().decode(new TextEncoder().encode(tekst).subarray(kolumna - 1, kolumna));
  const slowa = komunikat.replace(/^f\(x\): kolumna \d+: /, '');
  const nazwany = znak.trim() !== '' && !/\uFFFD/.test(znak) ? znak : '';
  const rada = RADY[slowa] ? slowo(RADY[slowa]) : '';
  return slowo('funkcja.bledny', { kolumna, znak: nazwany, komunikat: slowa, rada });
}

// What the notes last said, to say again in another language.
let pokazane = { blad: null, skad: '' };

// The field's mark and the notes: which f is in force, and what is wrong
// with the formula in the field (null: nothing), after the words of the key
// `skad` (where the formula came from), if any.
export function pokazFunkcje(blad = null, skad = '') {
  pokazane = { blad, skad };
  const pole = el('funkcja');
  pole.setAttribute('aria-invalid', blad ? 'true' : 'false');
  el('funkcja-komunikat').textContent = blad ? (skad && slowo(skad)) + opisBleduWzoru(pole.value, blad) : '';
  el('funkcja-obowiazuje').textContent = slowo('funkcja.obowiazuje', { funkcja: strona.funkcja, blad: Boolean(blad) });
}

// The notes said again, as they were last shown.
export const powtorzFunkcje = () => pokazFunkcje(pokazane.blad, pokazane.skad);

// f of the formula `tekst`, which the module has read, becomes the state's.
export function ustawFunkcje(tekst) {
  el('funkcja').value = tekst;
  if (tekst !== strona.funkcja) {
    strona.funkcja = tekst;
    strona.dopasuj = true;
    zaplanuj({ przelicz: true });
  }
  pokazFunkcje();
}

// The formula read by the module: null when it reads, else the module's
// message ({ komunikat, kolumna }), or undefined when no answer came.
export async function bladWzoru(tekst) {
  const odpowiedz = await zapytaj('funkcja', tekst);
  if (odpowiedz === null || odpowiedz === undefined)
    return undefined;
  return odpowiedz.komunikat ? odpowiedz : null;
}

// How a new f becomes the state's, as a step undo takes back: the page's
// change (zmiany.js's zmien, given by podlaczFunkcje).
let zmienStan = null;

async function wpisano() {
  const tekst = el('funkcja').value;
  const blad = await bladWzoru(tekst);
  // A later keystroke is being read already.
  if (blad === undefined || el('funkcja').value !== tekst)
    return;
  if (blad)
    pokazFunkcje(blad);
  else if (tekst !== strona.funkcja)
    zmienStan({}, true, { funkcja: tekst });
  else
    pokazFunkcje();
}

// A preset: its formula, its interval in the generator's fields, and the
// generator's nodes of f there (and its points, by the generator's switch),
// all one step that undo takes back. Where f is not finite at a node the
// generator says so and makes no node; f and the interval still change.
async function wybierzGotowa(przycisk) {
  const { funkcja, a, b } = przycisk.dataset;
  const zmiana = await wygenerowane(el('gen-n').value, el('gen-rodzaj').value, a, b, strona.przelaczniki.punkty,
                                    funkcja);
  if (zmiana === null)
    return;
  el('gen-komunikat').textContent = zmiana.blad ?? '';
  zmienStan(zmiana.blad ? {} : zmiana, true, { funkcja, przedzial: [a, b] });
}

// `zmien`: the page's change that undo can take back (zmiany.js).
export function podlaczFunkcje(zmien) {
  zmienStan = zmien;
  el('funkcja').addEventListener('input', wpisano);
  el('funkcja-formularz').addEventListener('submit', (z) => {
    z.preventDefault();
    wpisano();
  });
  for (const przycisk of document.querySelectorAll('[data-funkcja]'))
    przycisk.addEventListener('click', () => wybierzGotowa(przycisk));
  pokazFunkcje();
}
