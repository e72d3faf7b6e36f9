// Showing what the worker computed: a result for the current texts (the
// table, the messages, the marked lines, the picture, the explanations and
// the address), a coarse picture while the rest is computed, the progress
// of a long computation and stopping it. Touches the state and the
// elements that show the programs' words.

import { PLIK } from '../robotnik/kody.js';
import { powtorzUwageLinku } from '../stan/adres.js';
import { pokazCoWidac } from './coWidac.js';
import { pokazLekcje } from './lekcje.js';
import { zatrzymajLiczenie } from '../stan/liczenie.js';
import { dopasowanie } from '../obraz/uklad.js';
import { powtorzZbieznosc } from '../obraz/zbieznosc.js';
import { powtorzFunkcje } from '../wejscie/funkcja.js';
import { pokazObjasnienia } from './objasnienia.js';
import { odczyt, odswiezOdczyt } from './odczyt.js';
import { pokazOmega } from './omega.js';
import { pokazForme } from './forma.js';
import { pokazObok, pokazWartosc } from './wartosc.js';
import { zaplanuj } from '../stan/plan.js';
import { oznacz, rowneOdcieta } from './podpowiedzi.js';
import { pokazPorownanie } from './porownanie.js';
import { przewagaBledu } from './przewaga.js';
import { el, strona } from '../stan/stan.js';
import { opiszOdczytany } from '../stan/zbior.js';
import { slowo } from './slowa.js';

// The stages of a computation (krokiStanu.js), each counted in rows, samples or
// nodes.
const ETAPY = ['mianowniki', 'mianownikiP', 'szkic', 'wiersze', 'krzywa', 'przyczyny'];

// A result or a coarse picture of the worker, taken up by the next commit
// (przyjmijPrzyszle), in the order they came.
export function pokazWynik(wynik, stan, opcje) {
  strona.plan.przyszle.push({ wynik, stan, opcje });
  zaplanuj({ przerysuj: true, slowa: true, adres: true });
}

export function pokazSzkic(dane, stan) {
  strona.plan.przyszle.push({ dane, stan });
  zaplanuj({ przerysuj: true });
}

// Another form the worker computed after the result last shown, which it
// belongs to (liczenie.js tells): taken up by the next commit, drawn and
// told.
export function pokazNowaForme(forma) {
  strona.plan.przyszle.push({ forma });
  zaplanuj({ przerysuj: true, slowa: true });
}

// What came from the worker since the last commit, the state's data now,
// for the commit to paint; the last result of the state's texts taken up is
// returned, for the commit's words (pokazSlowa), or null.
export function przyjmijPrzyszle() {
  let wynik = null;
  for (const { wynik: w, dane, stan, opcje, forma } of strona.plan.przyszle.splice(0)) {
    if (forma !== undefined)
      przyjmijForme(forma);
    else if (w === undefined)
      przyjmijSzkic(dane, stan);
    else
      wynik = przyjmijWynik(w, stan, opcje) ?? wynik;
  }
  return wynik;
}

function przyjmijForme(forma) {
  if (strona.daneWyniku === null)
    return;
  strona.daneWyniku.forma = forma;
  // From the change handed to the worker to the form shown, beside
  // interp-przerysowanie, its result's.
  performance.measure('interp-forma', 'interp-zmiana');
}

// A result of the worker for `stan`, shown only while its texts are still
// the state's; its value at the argument only while the argument is too (an
// argument changed meanwhile has its own answer, pokazArgument). During a
// drag, one of the drag's earlier states is drawn as a coarse picture is.
function przyjmijWynik(wynik, stan, opcje) {
  const s = strona.stan;
  if (stan.wezly !== s.wezly || stan.ppodzialu !== s.ppodzialu) {
    przyjmijSzkic(wynik.dane, stan);
    return null;
  }
  const argument = stan.x === s.x;
  strona.przerwano = false;
  if (!argument)
    wynik.dane.argument = strona.dane?.argument ?? null;
  przelicz(wynik);
  wynik.przewaga = przewagaBledu(wynik.dane);
  if (opcje.dopasuj) {
    strona.widokDopasowany = dopasowanie(wynik.dane);
    strona.dopasuj = false;
  }
  return { wynik, stan, argument };
}

// The words of a result, once its picture is painted.
function pokazSlowaWyniku({ wynik, stan, argument }) {
  pokazTabele(wynik, stan);
  if (argument)
    pokazWartosc(wynik.wartosc, stan, wynik.punkt);
  pokazObjasnienia(wynik);
  pokazCoWidac(wynik);
  pokazLekcje();
  if (!wynik.dane.usterka)
    opiszOdczytany(stan.wezly, wynik.dane.wezlyX);
  // Only now is all of it shown, the words too: the announcement waiting may
  // be made.
  strona.pokazane = { wezly: stan.wezly, ppodzialu: stan.ppodzialu, funkcja: stan.funkcja };
  odswiezOdczyt();
  // From the change handed to the worker to its picture drawn.
  performance.measure('interp-przerysowanie', 'interp-zmiana');
  document.documentElement.dataset.gotowe = 'tak';
  strona.ostatniWynik = { wynik, stan, argument };
}

// After a change of language, what the commit's words say again besides
// its own: the value last shown, f's notes, the panel against n and the
// note on a cut link; and the result last shown, for pokazSlowa, while it
// is the state's (null when it is not: the one being computed comes in this
// language). Nothing is computed.
export function powtorzSlowa() {
  const v = strona.ostatniaWartosc;
  if (v !== null)
    pokazWartosc(v.wartosc, v.stan, v.punkt);
  powtorzFunkcje();
  powtorzZbieznosc();
  powtorzUwageLinku();
  const w = strona.ostatniWynik;
  const s = strona.stan;
  return w !== null && w.stan.wezly === s.wezly && w.stan.ppodzialu === s.ppodzialu &&
    strona.daneWyniku === w.wynik.dane ? w : null;
}

// The commit's words: what waits to be shown (a value, what stands beside
// it, the result taken up, przyjmijPrzyszle), then the comparison, what
// follows from the result, the progress and the note on stopping, by the
// state.
export function pokazSlowa(wynik) {
  const plan = strona.plan;
  const { wartosc, obok } = plan;
  Object.assign(plan, { wartosc: null, obok: null });
  if (wartosc !== null)
    pokazWartosc(wartosc.wartosc, wartosc.stan, wartosc.punkt);
  if (obok !== null)
    pokazObok(obok.punkt, obok.stan);
  if (wynik !== null)
    pokazSlowaWyniku(wynik);
  else
    pokazCoWidac();
  pokazPorownanie();
  if (wynik !== null)
    pokazForme(wynik.wynik);
  else
    pokazForme();
  // Before the first picture there is no omega to speak of.
  if (strona.dane !== null)
    pokazOmega();
  pokazPostep(strona.postep);
  el('przerwano').hidden = !strona.przerwano;
}

// A coarse picture of the state being computed, or while a node is dragged,
// of the drag's state before it: the picture follows the pointer a step
// behind rather than not at all.
function przyjmijSzkic(dane, stan) {
  const s = strona.stan;
  if ((stan.wezly === s.wezly || strona.ciagniety) && stan.ppodzialu === s.ppodzialu) {
    strona.dane = dane;
    strona.szkicDla = { wezly: stan.wezly, ppodzialu: stan.ppodzialu };
  }
}

// The progress of a long computation under the picture, or nothing.
function pokazPostep(postep) {
  const widoczny = postep !== null;
  const tekst = !widoczny ? ''
    : postep.etap ? slowo('liczenie.postep', { etap: ETAPY.includes(postep.etap) ? slowo(`liczenie.etap.${postep.etap}`)
      : undefined, zrobione: postep.zrobione, wszystkie: postep.wszystkie })
    : slowo('liczenie.trwa');
  if (el('postep').textContent !== tekst)
    el('postep').textContent = tekst;
  el('zatrzymaj').hidden = !widoczny;
}

// The progress as the worker's side tells it (null: none shown).
export function postepDoPokazania(postep) {
  strona.postep = postep;
  zaplanuj({ slowa: true });
}

// Stopped, the page shows the last complete picture, as it does the table,
// and no coarse picture drawn since. What was sent stays on record, marked
// stopped: an argument changed next is computed alone, as during the
// computation, and the stopped texts stay stopped (#przerwano says so) until
// they or a switch change.
export function zatrzymaj() {
  zatrzymajLiczenie();
  if (strona.wyslane !== null)
    strona.wyslane.zatrzymane = true;
  strona.przerwano = true;
  const inny = strona.dane !== strona.daneWyniku;
  strona.dane = strona.daneWyniku;
  zaplanuj({ slowa: true, przerysuj: inny });
}

// The picture's data and the nodes as read, from a result of the worker.
function przelicz(wynik) {
  // A node chosen that an undo, a redo or a new text took away is chosen no
  // more, and no longer described.
  wynik.bezWybranego = strona.wybrany >= wynik.pary.length / 2;
  if (wynik.bezWybranego)
    strona.wybrany = -1;
  strona.pary = wynik.pary;
  strona.wynikWezly = { tekst: strona.stan.wezly, pary: wynik.pary, miejsca: wynik.miejsca };
  strona.dane = wynik.dane;
  strona.daneWyniku = wynik.dane;
  odczyt.wiersz = -1;
}

// The programs' words from a result of the worker: the table, the message,
// the marked lines and the hints.
function pokazTabele(wynik, { wezly, ppodzialu }) {
  const { tabela } = wynik;
  el('tabela').textContent = tabela.tekst ?? '';
  el('komunikat').textContent = tabela.komunikat ?? '';

  // A fault in the nodes is named alike by both programs.
  oznacz('wezly', wezly, tabela.plik === PLIK.wezly || wynik.wartosc.plik === PLIK.wezly ? wynik.wartosc : null);
  oznacz('ppodzialu', ppodzialu, tabela.plik === PLIK.punkty ? tabela : null);
  if (wynik.bezWybranego)
    el('wybrany-opis').textContent = '';
  if (!el('wezly-uwaga').textContent && wynik.pary)
    el('wezly-uwaga').textContent = rowneOdcieta(wezly, wynik.pary, wynik.miejsca);
}
