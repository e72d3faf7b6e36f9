// The page's entry point: the state from the address, the worker started
// with the module (which it inflates and compiles once), the controls wired,
// and the first state sent. It exposes the state as the page's one global,
// `strona` (stan.js), with `strona.lista`, the display list last painted,
// for scripts.

import { pokazStan } from './stan/adres.js';
import { liczySie, przygotujLiczenie } from './stan/liczenie.js';
import { ustawRdzenie } from './stan/robotnicy.js';
import { podlaczKontrolki } from './wejscie/kontrolki.js';
import { dopasujPlotno } from './obraz/plotno.js';
import { el, strona } from './stan/stan.js';
import { podlaczZbieznosc } from './obraz/zbieznosc.js';
import { zaplanuj } from './stan/plan.js';
import { pokazArgument, wartoscDoPokazania } from './slowa/wartosc.js';
import { pokazNowaForme, pokazSzkic, pokazWynik, postepDoPokazania } from './slowa/wynik.js';
import { zatwierdz } from './stan/zatwierdzenie.js';
import { slowo, wypelnijStrone } from './slowa/slowa.js';

function start() {
  globalThis.strona = strona;
  // The static texts first, before any module reads or announces them.
  wypelnijStrone();
  // Whether a state is still being computed, for scripts that wait on it:
  // one whose result waits for its commit still is.
  strona.liczySie = () => (strona.plan.przyszle.length > 0 ? 0 : liczySie());
  // How many workers share a computation: strona.rdzenie(n) sets it (for
  // scripts that compare several with one), strona.rdzenie() tells it.
  strona.rdzenie = ustawRdzenie;
  pokazStan();
  // The worker first: it readies the module (gzipped in base64 in the page)
  // while this thread wires the controls and lays out the page, and every
  // worker after it gets the module it compiled.
  przygotujLiczenie(el('robotnik').textContent, el('modul-wasm').textContent, {
    wynik: pokazWynik,
    wartosc: wartoscDoPokazania,
    argument: pokazArgument,
    szkic: pokazSzkic,
    forma: pokazNowaForme,
    postep: postepDoPokazania,
    odnowiony: () => {
      strona.wyslane = null;
      zaplanuj({ przelicz: true });
    },
    niepowodzenie: (tekst) => {
      el('komunikat').textContent = slowo('strona.bezModulu', { tekst });
    },
  });
  podlaczKontrolki();
  podlaczZbieznosc();
  // The first state goes to the worker now, not at the next frame; the page's
  // first layout (forced here, for the canvas's size, which the first result
  // must not be drawn without) and the canvas's context are made while the
  // worker computes, not before it and after it.
  zatwierdz();
  dopasujPlotno();
  zaplanuj({ przerysuj: true });
  el('wykres').getContext('2d');
}

start();
