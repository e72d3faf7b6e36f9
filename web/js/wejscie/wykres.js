// What the pointer does on the picture (wejscie.js reports it): drag a node,
// pan and zoom the view, add or remove a node with a double click or tap, and
// the read-out where the pointer rests. Touches the state through
// edycja.js, zmiany.js and odczyt.js.

import { biezace, dodajNaF, koniecRuchu, przesunWezel, usun, wezelPod, zaokraglij } from './edycja.js';
import { zapamietaj } from '../stan/historia.js';
import { pokazOdczyt, schowajOdczyt } from '../slowa/odczyt.js';
import { widokTeraz } from '../obraz/plotno.js';
import { el, strona } from '../stan/stan.js';
import { podlaczWejscie } from './wejscie.js';
import { przesun, przybliz } from '../obraz/widok.js';
import { pokazHistorie, ustawWidok } from '../stan/zmiany.js';

// How close, in CSS pixels, a press must come to a node to grab it: a
// fingertip needs more room than a mouse.
const ZASIEG_CHWYTU = { mysz: 14, dotyk: 24 };
// A double click or tap removes a node only on the node itself: within its
// mark (5 px) and a little more, and, across p, within a third of the way to
// the nearest other node's abscissa. Elsewhere it adds a node at its
// abscissa, so that between two nodes (25 px apart at 360 px on the
// example) it adds one, and never takes away a node the user did not point
// at: a grab near a node is harmless, a removal is not.
const ZASIEG_USUNIECIA = { mysz: 8, dotyk: 12 };

// The node a double click or tap at (px, py) removes, or -1.
function wezelDoUsuniecia(px, py, dotyk) {
  const i = wezelPod(px, py, dotyk ? ZASIEG_USUNIECIA.dotyk : ZASIEG_USUNIECIA.mysz);
  if (i < 0)
    return -1;
  const wezly = (strona.lista?.znaczniki ?? []).filter((z) => z.rodzaj === 'wezel');
  const ten = wezly.find((z) => z.i === i);
  const odstep = Math.min(...wezly.filter((z) => z !== ten).map((z) => Math.abs(z.px - ten.px)));
  return Math.abs(ten.px - px) <= odstep / 3 ? i : -1;
}

export function podlaczWykres() {
  let przedRuchem = null;  // the text, its nodes and their places when the drag began
  podlaczWejscie(el('wykres'), {
    chwyc(px, py, dotyk) {
      return wezelPod(px, py, dotyk ? ZASIEG_CHWYTU.dotyk : ZASIEG_CHWYTU.mysz);
    },
    ciagnij(i, px, py) {
      if (przedRuchem === null) {
        przedRuchem = biezace();
        if (przedRuchem === null)
          return;
        strona.ciagniety = true;
        zapamietaj(strona.stan);
        pokazHistorie();
      }
      przesunWezel(i, px, py, przedRuchem);
    },
    pusc() {
      przedRuchem = null;
      koniecRuchu();
    },
    przesuwaj(dx, dy) {
      strona.przesuwanyOd ??= widokTeraz();
      ustawWidok(przesun(strona.przesuwanyOd, strona.uklad, dx, dy));
    },
    koniecPrzesuwania() {
      strona.przesuwanyOd = null;
    },
    przybliz(px, py, k) {
      const u = strona.uklad;
      if (u !== null)
        ustawWidok(przybliz(widokTeraz(), u, px, py, k, py <= u.gora.y1));
    },
    najedz(px, py) {
      // The read-out waits for the drag to end: at many nodes each one costs
      // the worker as much as a coarse picture, and under a dragged node it
      // would read the picture a step behind.
      if (strona.ciagniety)
        schowajOdczyt();
      else if (strona.lista !== null)
        pokazOdczyt(strona.lista, strona.uklad, strona.stan.wezly, px, py);
    },
    opusc: schowajOdczyt,
    dwuklik(px, py, dotyk) {
      const u = strona.uklad;
      const i = wezelDoUsuniecia(px, py, dotyk);
      if (i >= 0)
        usun(i);
      else if (py >= u.gora.y0 && py <= u.gora.y1)
        dodajNaF(zaokraglij(u.x.naWartosc(px), u.x));
    },
  });
}
