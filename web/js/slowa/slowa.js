// The page's words: a word looked up by its key with its parameters filled
// in (mowa.js), and the page's static texts rendered from the same table. A
// language is one file (pl.js): plain objects from a key to a text, or to a
// function of one object of named parameters that returns the text, so that
// each language puts numbers and names in its own word order and grammar.
// The programs' own output is never a word of this table. Touches the
// elements marked data-s and data-s-ATTRIBUTE.

import { jezyk, mow, wpis } from './mowa.js';
import * as pl from './pl.js';

// Each language's table, the worker's words with the page's.
export const JEZYKI = { pl: { ...pl.robotnik, ...pl.strona } };

export const slowo = (klucz, parametry) => wpis(JEZYKI[jezyk], klucz, parametry);

// A word handed over by the worker or by a module that knows no language:
// { klucz, parametry }.
export const powiedz = (slowo) => mow(JEZYKI[jezyk], slowo);

// A static text may hold <code>...</code> and <sub>...</sub>, made into
// those elements by their text alone (never parsed as markup), and {#id},
// where the element's child of that id is kept, as it stands. Its children
// without an id (a legend's mark) stay before the text.
const CZESCI = /(<code>[^<]*<\/code>|<sub>[^<]*<\/sub>|\{#[\w-]+\})/;

function ulozTekst(e, tekst) {
  const zachowane = new Map([...e.children].filter((c) => c.id).map((c) => [c.id, c]));
  const przed = [...e.children].filter((c) => !c.id);
  const wezly = tekst.split(CZESCI).map((czesc, i) => {
    if (i % 2 === 0)
      return czesc;
    if (czesc.startsWith('{#'))
      return zachowane.get(czesc.slice(2, -1));
    const [, nazwa, wnetrze] = /^<(\w+)>(.*)<\/\w+>$/.exec(czesc);
    const element = document.createElement(nazwa);
    element.textContent = wnetrze;
    return element;
  });
  e.replaceChildren(...przed, ...wezly.filter((w) => w !== ''));
}

const ATRYBUTY = ['aria-label', 'alt'];

// Every static text of the page from the table, once at the start.
export function wypelnijStrone() {
  for (const e of document.querySelectorAll('[data-s]'))
    ulozTekst(e, slowo(e.dataset.s));
  for (const atrybut of ATRYBUTY)
    for (const e of document.querySelectorAll(`[data-s-${atrybut}]`))
      e.setAttribute(atrybut, slowo(e.getAttribute(`data-s-${atrybut}`)));
}
