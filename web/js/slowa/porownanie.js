// The switch that draws the other node family beside the state's: what the
// page asks the worker for (the family that is not the generator's, on the
// generator's interval), and what it shows of the answer: the other set's
// largest errors under the state's, a note when there is nothing to
// compare, the legend's entries and the picture's description. Every number
// shown is a text the module printed. Touches those elements and reads the
// state (stan.js).

import { objasnienia } from './objasnienia.js';
import { el, strona } from '../stan/stan.js';
import { slowo } from './slowa.js';

// The generator's family is the state's; the other one is drawn beside it.
export const INNA = { rownoodlegle: 'czebyszew', czebyszew: 'rownoodlegle' };

// The family's name, as the generator's list gives it.
export const nazwaRodziny = (rodzaj) => slowo(`rodzina.${rodzaj}`);

// The same after a count ("tyle samo wezlow ...").
export const dopelniaczRodziny = (rodzaj) => slowo(`rodzina.${rodzaj}.dopelniacz`);

// What the worker is asked to compare (opcje.porownaj), or null while the
// switch is off: what a link gave for the state's node text, until the
// generator's family or interval is changed by hand; else the other family
// and the generator's interval as its fields hold it (the worker reads them
// as the generator does).
export function opcjePorownania() {
  if (!strona.przelaczniki.porownaj)
    return null;
  const z = strona.druga;
  if (z !== null && z.wezly === strona.stan.wezly)
    return { rodzaj: z.rodzaj, a: z.a, b: z.b };
  return { rodzaj: INNA[el('gen-rodzaj').value], a: el('gen-a').value, b: el('gen-b').value };
}

function ustaw(id, tekst) {
  const e = el(id);
  if (e.textContent !== tekst)
    e.textContent = tekst;
  e.hidden = tekst === '';
}

// The comparison of the result shown, by the switch: called once a result
// is shown and when the switch changes.
export function pokazPorownanie() {
  const p = strona.przelaczniki.porownaj ? strona.dane?.porownanie ?? null : null;
  const t = p?.teksty;
  const rodzina = t ? nazwaRodziny(p.rodzaj) : '';
  // As #bledy: the largest errors over the rows that are numbers, and the
  // count of those that are not.
  const nieLiczby = t ? Array.prototype.filter.call(p.wiersze.L, (v) => !Number.isFinite(v)).length : 0;
  const bledy = t ? slowo('porownanie.bledy', { rodzina, bledy: `interpolacja=${t.interpolacja} dane=${t.dane} ` +
                    `zaokraglenie=${t.zaokraglenie} razem=${t.razem} nie_liczby=${nieLiczby}` }) : '';
  ustaw('porownanie-bledy', bledy);
  ustaw('porownanie-uwaga', p?.uwaga ?? '');
  for (const li of document.querySelectorAll('.legenda [data-porownanie]'))
    li.hidden = !t;
  for (const e of document.querySelectorAll('.porownanie-rodzina'))
    e.textContent = rodzina;
  const opis = objasnienia.opis + (t ? slowo('porownanie.opis', { rodzina, n: p.n, bledy }) : '');
  if (objasnienia.opis === '')
    return;
  objasnienia.etykieta = opis;
  if (el('wykres').getAttribute('aria-label') !== opis)
    el('wykres').setAttribute('aria-label', opis);
}
