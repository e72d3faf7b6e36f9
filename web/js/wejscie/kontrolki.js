// Wiring the page's controls to the state: the text fields and the
// argument, the presets, the generator, loading and saving files, stopping,
// undo and redo, the switches (each checkbox sets its field of the state),
// the keys, the canvas's size, and the address changed by hand. Touches the
// controls' elements; changes go through zmiany.js.

import { pokazStan } from '../stan/adres.js';
import { podlaczDruk } from '../obraz/druk.js';
import { wygenerowane } from '../stan/generator.js';
import { koniecRuchu } from './edycja.js';
import { podlaczFunkcje } from './funkcja.js';
import { klawiszStrony, klawiszWykresu, STRZALKI, wybierz } from './klawisze.js';
import { podlaczLekcje } from '../slowa/lekcje.js';
import { podlaczObjasnienia } from '../slowa/objasnienia.js';
import { odswiezOdczyt } from '../slowa/odczyt.js';
import { dopasujPlotno, sledzGestosc, sledzOdczyt } from '../obraz/plotno.js';
import { ustawForme } from '../slowa/forma.js';
import { el, PRZELACZNIKI, przyklad, strona } from '../stan/stan.js';
import { podlaczSuwak } from './suwak.js';
import { podlaczWykres } from './wykres.js';
import { zatrzymaj } from '../slowa/wynik.js';
import { ustawJezykStrony } from '../slowa/jezyk.js';
import { zaplanuj, zatwierdzTeraz } from '../stan/plan.js';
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
// Each gives the commit's flags (plan.js), which it makes at once.
const PO_PRZELACZENIU = {
  pokazP: () => ({ przerysuj: true, adres: true }),
  stalaSkala: () => ({ przerysuj: true, adres: true }),
  pokazLambda: () => ({ przelicz: true, adres: true }),
  pokazOmega: () => ({ przelicz: true, slowa: true, adres: true }),
  porownaj: (tak) => ({ przelicz: tak, przerysuj: true, slowa: true, adres: true }),
};

// The canvas takes its new size, and the picture is drawn at it.
function zmienRozmiar() {
  dopasujPlotno();
  zaplanuj({ przerysuj: true });
}

// The texts' fields, the examples, the generator and the files.
function podlaczTeksty() {
  for (const pole of ['wezly', 'ppodzialu']) {
    el(pole).addEventListener('input', () => {
      // Typed, as loaded or generated, the texts are framed anew: a node
      // typed far off comes into view (a view the user set stays).
      strona.stan[pole] = el(pole).value;
      strona.dopasuj = true;
      zaplanuj({ przelicz: true });
    });
  }
  el('argument').addEventListener('input', () => {
    strona.stan.x = el('argument').value;
    zaplanuj({ przelicz: true });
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
}

// The switches, the generator's family and interval (for the comparison),
// the language and the other form.
function podlaczWybory() {
  // A switch's checkbox sets its field of the state, then the page follows.
  for (const [pole, { id }] of Object.entries(PRZELACZNIKI)) {
    el(id).addEventListener('change', () => {
      strona.przelaczniki[pole] = el(id).checked;
      if (PO_PRZELACZENIU[pole])
        zatwierdzTeraz(PO_PRZELACZENIU[pole](el(id).checked));
    });
  }
  for (const pole of ['gen-rodzaj', 'gen-a', 'gen-b']) {
    el(pole).addEventListener('change', (z) => {
      // Changed by the user (not set to the nodes' own set, zbior.js), the
      // fields give the comparison from now on.
      if (!z.detail?.zbior)
        strona.druga = null;
      if (strona.przelaczniki.porownaj)
        zaplanuj({ przelicz: true });
    });
  }
  el('jezyk').addEventListener('change', () => {
    strona.jezykWybrany = true;
    ustawJezykStrony(el('jezyk').value);
    zaplanuj({ przerysuj: true, slowa: true, adres: true });
  });
  // Another form: computed for the state when chosen; 'brak' only hides it.
  el('forma').addEventListener('change', () => {
    ustawForme(el('forma').value);
    zatwierdzTeraz({ przelicz: strona.forma !== 'brak', przerysuj: true, slowa: true, adres: true });
    odswiezOdczyt();
  });
}

export function podlaczKontrolki() {
  podlaczTeksty();
  podlaczWybory();
  el('zatrzymaj').addEventListener('click', zatrzymaj);
  el('pokaz-wszystko').addEventListener('click', pokazWszystko);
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
  sledzOdczyt(() => zaplanuj({ przerysuj: true }));
  podlaczWykres();
  podlaczObjasnienia();
  podlaczDruk();
  podlaczSuwak();
  podlaczLekcje();
  podlaczFunkcje(zmien);
}
