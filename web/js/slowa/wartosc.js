// interp_eval's result line (#wynik) for the state's node text and
// argument, with f, P and the errors there beside it, and the argument's
// mark: taken from the worker into the plan, shown by the commit.

import { PLIK } from '../robotnik/kody.js';
import { pokazUwagePrzecinka, pokazWynikObok } from './objasnienia.js';
import { zaplanuj } from '../stan/plan.js';
import { oznacz } from './podpowiedzi.js';
import { el, strona } from '../stan/stan.js';

// interp_eval's result line for the node text and argument of `stan`, and
// f, P and the errors there beside it (`punkt`, null when there are none;
// left out, what stands there stays, marked outdated, until they come),
// shown by the next commit. The value is computed before the table, which
// may take long.
export function wartoscDoPokazania(wartosc, stan, punkt) {
  strona.plan.wartosc = { wartosc, stan, punkt };
  zaplanuj({ slowa: true });
}

// interp_eval's result line for the node text and argument of `stan`, shown
// while they are the state's, with what stands beside it when `punkt` is
// given.
export function pokazWartosc(wartosc, stan, punkt) {
  const s = strona.stan;
  if (stan.wezly !== s.wezly || stan.x !== s.x)
    return;
  pokazLinie(wartosc);
  oznacz('argument', s.x, wartosc.plik === PLIK.argument ? wartosc : null);
  pokazUwagePrzecinka(s.x);
  // interp_eval reads its nodes from plik.txt, which here is the node field.
  el('wynik-plik').hidden = wartosc.plik !== PLIK.wezly;
  strona.wartoscDla = { wezly: stan.wezly, x: stan.x };
  strona.ostatniaWartosc = { wartosc, stan, punkt };
  if (punkt !== undefined)
    pokazObok(punkt, stan);
}

// interp_eval's line as its text, the value at its end kept whole on one
// line: a line break may otherwise fall after the minus of "-nan".
function pokazLinie({ tekst, komunikat }) {
  if (tekst === undefined) {
    el('wynik').textContent = komunikat;
    return;
  }
  const i = tekst.lastIndexOf(' ') + 1;
  const liczba = document.createElement('span');
  liczba.className = 'liczba';
  liczba.textContent = tekst.slice(i);
  el('wynik').replaceChildren(tekst.slice(0, i), liczba);
}

export function pokazObok(punkt, stan) {
  const s = strona.stan;
  if (stan.wezly !== s.wezly || stan.x !== s.x)
    return;
  pokazWynikObok(punkt);
  strona.obokDla = { wezly: stan.wezly, x: stan.x };
}

// What stands beside the value of an argument changed while the texts
// stayed: f, P and the errors there, and the argument's mark on the
// picture.
export function pokazArgument({ punkt, argument }, stan) {
  const s = strona.stan;
  if (stan.wezly !== s.wezly || stan.x !== s.x)
    return;
  strona.plan.obok = { punkt, stan };
  const zObrazem = strona.dane !== null && strona.pokazane?.wezly === s.wezly;
  if (zObrazem)
    strona.dane.argument = argument;
  zaplanuj({ slowa: true, przerysuj: zObrazem, adres: zObrazem });
}
