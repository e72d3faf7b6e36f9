// The page's entry point: the state from the address, the worker started
// with the module (which it inflates and compiles once), the controls wired,
// and the first state sent. It exposes the state as the page's one global,
// `strona` (stan.js), with `strona.lista`, the display list last painted,
// for scripts.

import { pokazStan } from './stan/adres.js';
import { liczySie, PROG_POSTEPU, przygotujLiczenie, ustawRdzenie } from './stan/liczenie.js';
import { podlaczKontrolki } from './wejscie/kontrolki.js';
import { dopasujPlotno } from './obraz/plotno.js';
import { el, strona } from './stan/stan.js';
import { zaznaczNieaktualne } from './slowa/nieaktualne.js';
import { podlaczZbieznosc } from './obraz/zbieznosc.js';
import { pokazArgument, pokazPostep, pokazSzkic, pokazWartosc, pokazWynik } from './slowa/wynik.js';
import { pokazNowaForme } from './slowa/forma.js';
import { zaplanuj, zatwierdz } from './stan/zatwierdzenie.js';
import { slowo, wypelnijStrone } from './slowa/slowa.js';

function start() {
  globalThis.strona = strona;
  // The static texts first, before any module reads or announces them.
  wypelnijStrone();
  // Whether a state is still being computed, for scripts that wait on it.
  strona.liczySie = liczySie;
  // How many workers share a computation: strona.rdzenie(n) sets it (for
  // scripts that compare several with one), strona.rdzenie() tells it.
  strona.rdzenie = ustawRdzenie;
  pokazStan();
  // The worker first: it readies the module (gzipped in base64 in the page)
  // while this thread wires the controls and lays out the page, and every
  // worker after it gets the module it compiled.
  przygotujLiczenie(el('robotnik').textContent, el('modul-wasm').textContent, {
    wynik: pokazWynik,
    wartosc: pokazWartosc,
    argument: pokazArgument,
    szkic: pokazSzkic,
    forma: pokazNowaForme,
    postep: (postep) => (strona.ostatniPostep = postep),
    odnowiony: () => {
      strona.wyslane = null;
      zaplanuj(true);
    },
    niepowodzenie: (tekst) => {
      el('komunikat').textContent = slowo('strona.bezModulu', { tekst });
    },
  });
  setInterval(() => {
    const czas = liczySie();
    pokazPostep(czas !== null && czas >= PROG_POSTEPU ? strona.ostatniPostep ?? {} : null);
    zaznaczNieaktualne();
  }, 100);
  podlaczKontrolki();
  podlaczZbieznosc();
  // The first state goes to the worker now, not at the next frame; the page's
  // first layout (forced here, for the canvas's size, which the first result
  // must not be drawn without) and the canvas's context are made while the
  // worker computes, not before it and after it.
  strona.przeliczyc = true;
  zatwierdz();
  dopasujPlotno();
  zaplanuj(false);
  el('wykres').getContext('2d');
}

start();
