// A word of a language's table with its parameters filled in, and the few
// words the worker says itself (each language's `robotnik` table), with no
// page to touch: the worker's bundle carries these and not the page's table.
// An entry is a text, or a function of one object of named parameters.

import { robotnik as pl } from './pl.js';

export const SLOWA_ROBOTNIKA = { pl };

// The language in force, in both threads.
export const jezyk = 'pl';

// The key's word in `tabela`. A key missing is a fault of the page, not of
// its input: it throws, as a test sees.
export function wpis(tabela, klucz, parametry = {}) {
  const slowo = tabela[klucz];
  if (slowo === undefined)
    throw new Error(`no word ${klucz} in ${jezyk}`);
  return typeof slowo === 'function' ? slowo(parametry) : slowo;
}

// A word to say handed over as { klucz, parametry }, where a parameter may
// itself be a word to say.
export function mow(tabela, { klucz, parametry = {} }) {
  const gotowe = Object.entries(parametry).map(([k, v]) => [k, v?.klucz === undefined ? v : mow(tabela, v)]);
  return wpis(tabela, klucz, Object.fromEntries(gotowe));
}

export const slowoRobotnika = (klucz, parametry) => wpis(SLOWA_ROBOTNIKA[jezyk], klucz, parametry);
export const powiedzRobotnika = (slowo) => mow(SLOWA_ROBOTNIKA[jezyk], slowo);
