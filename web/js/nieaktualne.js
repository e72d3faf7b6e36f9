// Nothing outdated looks current: while the texts differ from those of the
// result shown, the picture and the table say so where the eye already is
// (dimmed, aria-busy, a "liczenie..." note at the picture), and so does the
// value at the argument while the node text or the argument differ from its
// own. A change answered within OPOZNIENIE shows nothing, so that typing and
// quick edits do not flicker; a dragged node's coarse pictures follow it on
// purpose and are not marked. Once nothing is outdated, the announcement
// waiting is made. Touches those elements; reads the state.

import { oglosJesliCzeka } from './objasnienia.js';
import { el, strona } from './stan.js';

const OPOZNIENIE = 150;  // ms
const od = { obraz: null, wartosc: null, obok: null };  // since when each has been outdated

// Whether the elements of `czesc` are shown as outdated now.
function oznacz(czesc, nieaktualne, elementy) {
  const teraz = performance.now();
  od[czesc] = nieaktualne ? od[czesc] ?? teraz : null;
  const widac = nieaktualne && teraz - od[czesc] >= OPOZNIENIE;
  for (const e of elementy) {
    e.classList.toggle('nieaktualne', widac);
    e.setAttribute('aria-busy', String(widac));
  }
  return widac;
}

const rozne = (dla, s) => dla === null || dla.wezly !== s.wezly || dla.x !== s.x;

// Called after each shown result and value, and every tenth of a second.
export function zaznaczNieaktualne() {
  const s = strona.stan;
  const p = strona.pokazane;
  const obraz = !strona.ciagniety && (p === null || p.wezly !== s.wezly || p.ppodzialu !== s.ppodzialu);
  el('liczenie-wykres').hidden = !oznacz('obraz', obraz, [el('wykres'), document.querySelector('.wyniki')]);
  const wartosc = rozne(strona.wartoscDla, s);
  const obok = rozne(strona.obokDla, s);
  const widacWartosc = oznacz('wartosc', wartosc, [el('wynik')]);
  el('liczenie-wartosc').hidden = !(oznacz('obok', obok, [el('wynik-obok')]) || widacWartosc);
  if (!obraz && !wartosc && !obok && !strona.zaplanowane)
    oglosJesliCzeka();
}
