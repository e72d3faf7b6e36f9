// Showing what the worker computed: a result for the current texts (the
// table, the messages, the marked lines, the picture, the explanations and
// the address), a coarse picture while the rest is computed, the progress
// of a long computation and stopping it. Touches the state and the
// elements that show the programs' words.

import { zapiszAdres } from './adres.js';
import { zatrzymajLiczenie } from './liczenie.js';
import { dopasowanie } from './lista.js';
import { pokazObjasnienia } from './objasnienia.js';
import { odczyt } from './odczyt.js';
import { narysuj } from './plotno.js';
import { el, strona } from './stan.js';

const ETAPY = { szkic: 'szkic wykresu', wiersze: 'wiersze tabeli', krzywa: 'krzywa' };

// A result of the worker for `stan`, shown only while it is still the state;
// during a drag, one of the drag's earlier states is drawn as a coarse
// picture is.
export function pokazWynik(wynik, stan, opcje) {
  const s = strona.stan;
  if (stan.wezly !== s.wezly || stan.ppodzialu !== s.ppodzialu || stan.x !== s.x) {
    pokazSzkic(wynik.dane, stan);
    return;
  }
  pokazPostep(null);
  el('przerwano').hidden = true;
  przelicz(wynik);
  if (opcje.dopasuj) {
    strona.widokDopasowany = dopasowanie(wynik.dane);
    strona.dopasuj = false;
  }
  zapiszAdres(stan);
  narysuj();
  pokazObjasnienia(wynik);
  // From the change handed to the worker to its picture drawn.
  performance.measure('interp-przerysowanie', 'interp-zmiana');
  document.documentElement.dataset.gotowe = 'tak';
}

// A coarse picture of the state being computed, or while a node is dragged,
// of the drag's state before it: the picture follows the pointer a step
// behind rather than not at all.
export function pokazSzkic(dane, stan) {
  const s = strona.stan;
  if ((stan.wezly === s.wezly || strona.ciagniety) && stan.ppodzialu === s.ppodzialu) {
    strona.dane = dane;
    narysuj();
  }
}

// The progress of a long computation under the picture, or nothing.
export function pokazPostep(postep) {
  const widoczny = postep !== null;
  const tekst = !widoczny ? ''
    : postep.etap ? `Liczenie: ${ETAPY[postep.etap]} ${postep.zrobione} z ${postep.wszystkie}`
    : 'Liczenie trwa';
  if (el('postep').textContent !== tekst)
    el('postep').textContent = tekst;
  el('zatrzymaj').hidden = !widoczny;
}

export function zatrzymaj() {
  zatrzymajLiczenie();
  pokazPostep(null);
  el('przerwano').hidden = false;
}

// Under the field: the line a message names, with a caret at its column
// (columns count bytes of UTF-8; a byte order mark is not counted).
function oznacz(pole, tekst, blad) {
  el(pole).setAttribute('aria-invalid', blad ? 'true' : 'false');
  let opis = '';
  if (blad && blad.linia > 0) {
    let wiersz = tekst.split('\n')[blad.linia - 1] ?? '';
    if (blad.linia === 1 && wiersz.startsWith('\uFEFF'))
      wiersz = wiersz.slice(1);
    const bajty = new TextEncoder().encode(wiersz);
    const przed = new TextDecoder().decode(bajty.slice(0, blad.kolumna - 1));
    const widoczny = (t) => t.replace(/[\t\r\v\f]/g, ' ');
    opis = `linia ${blad.linia}, kolumna ${blad.kolumna}:\n${widoczny(wiersz)}\n` +
           ' '.repeat(przed.length) + '^';
  }
  el(pole + '-miejsce').textContent = opis;
}

// The programs' words and the picture's data from a result of the worker.
function przelicz(wynik) {
  const { tabela, wartosc } = wynik;
  el('tabela').textContent = tabela.tekst ?? '';
  el('komunikat').textContent = tabela.komunikat ?? '';
  el('wynik').textContent = wartosc.tekst ?? wartosc.komunikat;

  // A fault in the nodes is named alike by both programs.
  const { wezly, ppodzialu, x } = strona.stan;
  oznacz('wezly', wezly, [tabela, wartosc].find((w) => w.plik === 1) ?? null);
  oznacz('ppodzialu', ppodzialu, tabela.plik === 2 ? tabela : null);
  oznacz('argument', x, wartosc.plik === 3 ? wartosc : null);
  strona.pary = wynik.pary;
  strona.wynikWezly = { tekst: wezly, pary: wynik.pary, miejsca: wynik.miejsca };
  strona.dane = wynik.dane;
  odczyt.wiersz = -1;
}
