// Wiring the page's controls to the state: the text fields and the
// argument, the presets, the generator, loading and saving files, stopping,
// undo and redo, the switches (each checkbox sets its field of the state),
// the keys, the canvas's size, and the address changed by hand. Touches the
// controls' elements; changes go through zmiany.js.

import { pokazStan, zapiszAdres } from '../stan/adres.js';
import { pokazCoWidac } from '../slowa/coWidac.js';
import { podlaczDruk } from '../obraz/druk.js';
import { wygenerowane } from '../stan/generator.js';
import { koniecRuchu } from './edycja.js';
import { podlaczFunkcje } from './funkcja.js';
import { klawiszStrony, klawiszWykresu, STRZALKI, wybierz } from './klawisze.js';
import { podlaczLekcje } from '../slowa/lekcje.js';
import { podlaczObjasnienia } from '../slowa/objasnienia.js';
import { odswiezOdczyt } from '../slowa/odczyt.js';
import { pokazOmega } from '../slowa/omega.js';
import { dopasujPlotno, narysuj, sledzGestosc, sledzOdczyt } from '../obraz/plotno.js';
import { pokazPorownanie } from '../slowa/porownanie.js';
import { pokazForme, ustawForme } from '../slowa/forma.js';
import { el, PRZELACZNIKI, przyklad, strona } from '../stan/stan.js';
import { podlaczSuwak } from './suwak.js';
import { podlaczWykres } from './wykres.js';
import { zatrzymaj } from '../slowa/wynik.js';
import { ustawJezykStrony } from '../slowa/jezyk.js';
import { zaplanuj } from '../stan/zatwierdzenie.js';
import { pokazZbiorStanu } from '../stan/zbior.js';
import { cofnijZmiane, pokazWszystko, zmien } from '../stan/zmiany.js';

async function generuj(zdarzenie) {
  zdarzenie.preventDefault();
  const zmiana = await wygenerowane(el('gen-n').value, el('gen-rodzaj').value, el('gen-a').value,
                                    el('gen-b').value, strona.przelaczniki.punkty, strona.funkcja);
  el('gen-komunikat').textContent = zmiana?.blad ?? '';
  if (zmiana && !zmiana.blad)
    zmien(zmiana);
}

async function wczytaj(pole, plik) {
  // The bytes as UTF-8, byte order mark kept, so that the text is the file's.
  const tekst = new TextDecoder('utf-8', { ignoreBOM: true }).decode(await plik.arrayBuffer());
  zmien({ [pole]: tekst });
}

function zapisz(pole) {
  const url = URL.createObjectURL(new Blob([strona.stan[pole]], { type: 'text/plain' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = pole + '.txt';
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// What follows a switch turned, beyond its field of the state: the picture
// and the address. P is always computed; the Lebesgue function and omega
// only while shown. The comparison is computed for the state when turned on, and again
// when the generator's family or interval changes; turned off, only hidden.
// The generator's switch for the points changes nothing until it is used.
const PO_PRZELACZENIU = {
  pokazP: () => przerysujIZapisz(false),
  stalaSkala: () => przerysujIZapisz(false),
  pokazLambda: () => przerysujIZapisz(true),
  pokazOmega: () => {
    pokazOmega();
    przerysujIZapisz(true);
  },
  porownaj: () => {
    pokazPorownanie();
    pokazOmega();
    pokazCoWidac();
    if (strona.dane !== null)
      narysuj();
    zapiszAdres(strona.stan);
    zaplanuj(strona.przelaczniki.porownaj);
  },
};

function przerysujIZapisz(przeliczyc) {
  zaplanuj(przeliczyc);
  zapiszAdres(strona.stan);
}

// The canvas takes its new size, and the picture is drawn at it.
function zmienRozmiar() {
  dopasujPlotno();
  zaplanuj(false);
}

export function podlaczKontrolki() {
  for (const pole of ['wezly', 'ppodzialu']) {
    el(pole).addEventListener('input', () => {
      // Typed, as loaded or generated, the texts are framed anew: a node
      // typed far off comes into view (a view the user set stays).
      strona.stan[pole] = el(pole).value;
      strona.dopasuj = true;
      zaplanuj(true);
    });
  }
  el('argument').addEventListener('input', () => {
    strona.stan.x = el('argument').value;
    zaplanuj(true);
  });
  for (const przycisk of document.querySelectorAll('[data-przyklad]')) {
    przycisk.addEventListener('click', () =>
      zmien({ wezly: przyklad(przycisk.dataset.przyklad), ppodzialu: przyklad('ppodzialu') }));
  }
  el('generator').addEventListener('submit', generuj);
  for (const wybor of document.querySelectorAll('input[data-plik]')) {
    wybor.addEventListener('change', () => {
      if (wybor.files.length > 0)
        wczytaj(wybor.dataset.plik, wybor.files[0]).finally(() => (wybor.value = ''));
    });
  }
  for (const przycisk of document.querySelectorAll('[data-zapisz]'))
    przycisk.addEventListener('click', () => zapisz(przycisk.dataset.zapisz));
  el('zatrzymaj').addEventListener('click', zatrzymaj);
  el('pokaz-wszystko').addEventListener('click', pokazWszystko);
  // A switch's checkbox sets its field of the state, then the page follows.
  for (const [pole, { id }] of Object.entries(PRZELACZNIKI)) {
    el(id).addEventListener('change', () => {
      strona.przelaczniki[pole] = el(id).checked;
      PO_PRZELACZENIU[pole]?.();
    });
  }
  for (const pole of ['gen-rodzaj', 'gen-a', 'gen-b']) {
    el(pole).addEventListener('change', (z) => {
      // Changed by the user (not set to the nodes' own set, zbior.js), the
      // fields give the comparison from now on.
      if (!z.detail?.zbior)
        strona.druga = null;
      if (strona.przelaczniki.porownaj)
        zaplanuj(true);
    });
  }
  el('jezyk').addEventListener('change', () => {
    strona.jezykWybrany = true;
    ustawJezykStrony(el('jezyk').value);
    zapiszAdres(strona.stan);
    zaplanuj(false);
  });
  // Another form: computed for the state when chosen; 'brak' only hides it.
  el('forma').addEventListener('change', () => {
    ustawForme(el('forma').value);
    pokazForme();
    if (strona.dane !== null)
      narysuj();
    zapiszAdres(strona.stan);
    zaplanuj(strona.forma !== 'brak');
    odswiezOdczyt();
  });
  el('cofnij').addEventListener('click', () => cofnijZmiane(false));
  el('ponow').addEventListener('click', () => cofnijZmiane(true));
  document.addEventListener('keydown', klawiszStrony);
  el('wykres').addEventListener('keydown', klawiszWykresu);
  el('wykres').addEventListener('keyup', (z) => STRZALKI[z.key] && koniecRuchu());
  el('wykres').addEventListener('blur', () => {
    koniecRuchu();
    wybierz(-1);
  });
  window.addEventListener('hashchange', pokazStan);
  new ResizeObserver(zmienRozmiar).observe(el('wykres'));
  sledzGestosc(zmienRozmiar);
  sledzOdczyt(() => zaplanuj(false));
  podlaczWykres();
  podlaczObjasnienia();
  podlaczDruk();
  podlaczSuwak();
  podlaczLekcje();
  podlaczFunkcje(zmien);
}
