// The commit: however many changes come in one animation frame, the next
// frame either hands the state to the worker (a text or the view changed)
// or only redraws. Touches the state (stan.js) and the worker's side
// (liczenie.js).

import { liczArgumentWTle, liczWTle, maRobotnika } from './liczenie.js';
import { zaznaczNieaktualne } from '../slowa/nieaktualne.js';
import { narysuj } from '../obraz/plotno.js';
import { powtorzSlowa } from '../slowa/wynik.js';
import { opcjePorownania } from '../slowa/porownanie.js';
import { strona } from './stan.js';

// One commit in the next frame, however many changes come before it.
export function zaplanuj(przeliczyc) {
  strona.przeliczyc ||= przeliczyc;
  if (!strona.zaplanowane) {
    strona.zaplanowane = true;
    requestAnimationFrame(zatwierdz);
  }
  // A change of the texts or the argument: what shows the previous ones is
  // marked at once, not at the next check.
  if (przeliczyc)
    zaznaczNieaktualne();
}

export function zatwierdz() {
  strona.zaplanowane = false;
  // A formula from the address is read by the module first: the first
  // state computed has the f it gives, or the default.
  if (!maRobotnika() || strona.funkcjaWToku)
    return;
  // Another language: the words said again from what is shown.
  if (strona.przemowic) {
    strona.przemowic = false;
    powtorzSlowa();
  }
  if (strona.przeliczyc) {
    strona.przeliczyc = false;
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
    const tenSam = (a, b) => JSON.stringify(a) === JSON.stringify(b);
    // An argument changed while the texts and the view stay: its value alone
    // is computed, and whatever the worker computes for the texts goes on.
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
      // A view moved and reset within one frame comes back to what was sent:
      // the data serves, drawn in the view as it is now.
      if (strona.dane !== null)
        narysuj();
      return;
    }
    strona.wyslane = { wezly: s.wezly, ppodzialu: s.ppodzialu, x: s.x, funkcja: strona.funkcja, zakres,
                       dopasuj: strona.dopasuj, lambda, omega, porownaj, forma };
    strona.ostatniPostep = null;
    performance.mark('interp-zmiana');
    liczWTle({ ...s, funkcja: strona.funkcja }, { szkic: true, ruch: strona.ciagniety, zakres,
                  dopasuj: strona.dopasuj, lambda, omega, porownaj, forma });
  } else if (strona.dane !== null) {
    narysuj();
  }
}
