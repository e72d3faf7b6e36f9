// The commit: however many changes come in one animation frame, the next
// frame either hands the state to the worker (a text or the view changed)
// or only redraws. Touches the state (stan.js) and the worker's side
// (liczenie.js).

import { liczArgumentWTle, liczWTle, maRobotnika } from './liczenie.js';
import { narysuj } from './plotno.js';
import { opcjePorownania } from './porownanie.js';
import { GESTOSC_KRZYWEJ } from './skale.js';
import { strona } from './stan.js';

// A coarse picture first, when a state costs at least this many pair-updates:
// at most 64 samples, fewer for many nodes (16 at a thousand, some 20 ms with
// P's weights), so that a dragged node's picture follows at 20 or more a
// second. 16 at least: fewer do not show the curve's shape.
const KOSZT_SZKICU = 2e7;
const PRACA_SZKICU = 1.6e7;
const PROBKI_SZKICU = { najwiecej: 64, najmniej: 16 };

// One commit in the next frame, however many changes come before it.
export function zaplanuj(przeliczyc) {
  strona.przeliczyc ||= przeliczyc;
  if (!strona.zaplanowane) {
    strona.zaplanowane = true;
    requestAnimationFrame(zatwierdz);
  }
}

export function zatwierdz() {
  strona.zaplanowane = false;
  if (!maRobotnika())
    return;
  if (strona.przeliczyc) {
    strona.przeliczyc = false;
    const s = strona.stan;
    const w = strona.widok ?? (strona.dopasuj ? null : strona.widokDopasowany);
    const zakres = w && [w.x0, w.x1];
    const wyslane = strona.wyslane;
    // The other node family, when compared: a state computed with it serves
    // without it too.
    const porownaj = opcjePorownania();
    const tenSam = (a, b) => JSON.stringify(a) === JSON.stringify(b);
    // An argument changed while the texts and the view stay: its value alone
    // is computed, and whatever the worker computes for the texts goes on.
    if (wyslane !== null && wyslane.wezly === s.wezly && wyslane.ppodzialu === s.ppodzialu &&
        wyslane.dopasuj === strona.dopasuj && String(wyslane.zakres) === String(zakres) &&
        (porownaj === null || tenSam(wyslane.porownaj, porownaj))) {
      if (wyslane.x !== s.x)
        liczArgumentWTle(s);
      wyslane.x = s.x;
      return;
    }
    strona.wyslane = { wezly: s.wezly, ppodzialu: s.ppodzialu, x: s.x, zakres, dopasuj: strona.dopasuj, porownaj };
    strona.ostatniPostep = null;
    const wezly = strona.pary.length / 2;
    const koszt = wezly * wezly * (GESTOSC_KRZYWEJ + (strona.dane?.punkty.length ?? 0));
    const { najwiecej, najmniej } = PROBKI_SZKICU;
    const probki = Math.min(najwiecej, Math.max(najmniej, Math.floor(PRACA_SZKICU / wezly ** 2)));
    performance.mark('interp-zmiana');
    liczWTle(s, { szkic: koszt >= KOSZT_SZKICU ? probki : 0, ruch: strona.ciagniety, zakres,
                  dopasuj: strona.dopasuj, porownaj });
  } else if (strona.dane !== null) {
    narysuj();
  }
}
