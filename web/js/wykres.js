// What the pointer does on the picture (wejscie.js reports it): drag a node,
// pan and zoom the view, add or remove a node with a double click or tap, and
// the read-out where the pointer rests. Touches the state through
// edycja.js, zmiany.js and odczyt.js.

import { biezacePary, koniecRuchu, linieWokol, przesunWezel, tekstEdycji, wezelPod, zaokraglij,
         zmienPary } from './edycja.js';
import { zapamietaj } from './historia.js';
import { pokazOdczyt, schowajOdczyt } from './odczyt.js';
import { widokTeraz } from './plotno.js';
import { el, strona } from './stan.js';
import { podlaczWejscie } from './wejscie.js';
import { przesun, przybliz } from './widok.js';
import { pokazHistorie, ustawWidok, zmien } from './zmiany.js';

// How close, in CSS pixels, a press must come to a node to grab it: a
// fingertip needs more room than a mouse.
const ZASIEG_CHWYTU = { mysz: 14, dotyk: 24 };

export function podlaczWykres() {
  let paryPrzedRuchem = null;
  let linie = null;  // the text around the dragged node's line
  podlaczWejscie(el('wykres'), {
    chwyc(px, py, dotyk) {
      return wezelPod(px, py, dotyk ? ZASIEG_CHWYTU.dotyk : ZASIEG_CHWYTU.mysz);
    },
    ciagnij(i, px, py) {
      if (paryPrzedRuchem === null) {
        strona.ciagniety = true;
        paryPrzedRuchem = biezacePary();
        linie = linieWokol(paryPrzedRuchem, i);
        zapamietaj(strona.stan);
        pokazHistorie();
      }
      przesunWezel(i, px, py, paryPrzedRuchem, linie);
    },
    pusc() {
      paryPrzedRuchem = null;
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
    dwuklik(px, py) {
      const u = strona.uklad;
      const i = wezelPod(px, py, ZASIEG_CHWYTU.dotyk);
      if (i >= 0) {
        zmien({ wezly: tekstEdycji(zmienPary(biezacePary(), i)) }, false);
      } else if (py >= u.gora.y0 && py <= u.gora.y1) {
        const x = zaokraglij(u.x.naWartosc(px), u.x);
        const y = zaokraglij(u.y.naWartosc(py), u.y);
        zmien({ wezly: tekstEdycji(zmienPary(biezacePary(), -1, x, y)) }, false);
      }
    },
  });
}
