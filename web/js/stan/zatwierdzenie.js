// The commit: however many changes come in one animation frame, each set
// its flags (plan.js), and the next frame does each flagged step once, in
// this order: what the worker sent taken up as the state's data, the state
// to the worker (or the argument alone), the picture painted, the words
// rewritten, the address written; then what is outdated is marked and the
// panel against n told. A worker's result sets flags too: nothing else
// paints or rewrites the words. Touches the state (stan.js)
// and the worker's side (liczenie.js).

import { zapiszAdres } from './adres.js';
import { liczArgumentWTle, liczWTle } from './liczenie.js';
import { zaznaczNieaktualne } from '../slowa/nieaktualne.js';
import { podlaczZatwierdzenie } from './plan.js';
import { maRobotnika } from './robotnicy.js';
import { narysuj } from '../obraz/plotno.js';
import { opcjePorownania } from '../slowa/porownanie.js';
import { strona } from './stan.js';
import { pokazSlowa, powtorzSlowa, przyjmijPrzyszle } from '../slowa/wynik.js';
import { zbieznoscPoZmianie } from '../obraz/zbieznosc.js';

const tenSam = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// The state to the worker, unless what it computes already stands for it:
// then an argument changed is computed alone, and a view moved and reset
// within one frame is only painted again.
function przelicz() {
  const s = strona.stan;
  const w = strona.widok ?? (strona.dopasuj ? null : strona.widokDopasowany);
  const zakres = w && [w.x0, w.x1];
  const lambda = strona.przelaczniki.pokazLambda;
  const omega = strona.przelaczniki.pokazOmega;
  const wyslane = strona.wyslane;
  // The other node family, when compared: a state computed with it serves
  // without it too, as one computed with the Lebesgue function does.
  const porownaj = opcjePorownania();
  // Another form likewise: one computed with the state serves without it.
  const forma = strona.forma;
  if (wyslane !== null && wyslane.wezly === s.wezly && wyslane.ppodzialu === s.ppodzialu &&
      wyslane.funkcja === strona.funkcja &&
      wyslane.dopasuj === strona.dopasuj && String(wyslane.zakres) === String(zakres) &&
      (!lambda || wyslane.lambda) && (!omega || wyslane.omega) &&
      (porownaj === null || tenSam(wyslane.porownaj, porownaj)) && (forma === 'brak' || wyslane.forma === forma)) {
    if (wyslane.x !== s.x) {
      const { wezly, x } = s;
      liczArgumentWTle({ ...s, funkcja: strona.funkcja }, () => strona.stan.wezly === wezly && strona.stan.x === x);
    }
    wyslane.x = s.x;
    strona.plan.przerysuj = true;
    return;
  }
  strona.wyslane = { wezly: s.wezly, ppodzialu: s.ppodzialu, x: s.x, funkcja: strona.funkcja, zakres,
                     dopasuj: strona.dopasuj, lambda, omega, porownaj, forma };
  performance.mark('interp-zmiana');
  liczWTle({ ...s, funkcja: strona.funkcja }, { szkic: true, ruch: strona.ciagniety, zakres,
                                                dopasuj: strona.dopasuj, lambda, omega, porownaj, forma });
}

export function zatwierdz() {
  strona.zaplanowane = false;
  // A formula from the address is read by the module first: the first
  // state computed has the f it gives, or the default.
  if (!maRobotnika() || strona.funkcjaWToku)
    return;
  const plan = strona.plan;
  const wynik = przyjmijPrzyszle();
  if (plan.przelicz) {
    plan.przelicz = false;
    przelicz();
  }
  if (plan.przerysuj) {
    plan.przerysuj = false;
    if (strona.dane !== null)
      narysuj();
  }
  if (plan.slowa) {
    plan.slowa = false;
    // Another language: the words of what is shown said again, from the
    // result last shown when no newer one came.
    const przemowic = strona.przemowic;
    strona.przemowic = false;
    pokazSlowa(wynik ?? (przemowic ? powtorzSlowa() : null));
  }
  if (plan.adres) {
    plan.adres = false;
    zapiszAdres(strona.stan);
  }
  zaznaczNieaktualne();
  zbieznoscPoZmianie();
}

podlaczZatwierdzenie(zatwierdz, zaznaczNieaktualne);
