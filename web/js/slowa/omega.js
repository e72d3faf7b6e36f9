// The words on the node polynomial omega(x) = (x - x_1)...(x - x_n), shown
// with its switch: its largest |omega| on the smallest interval holding the
// nodes and the rows' points, for the state's nodes and, when compared, for
// the other family's, and which is smaller and by how much. Every number is
// a text the module printed; which is smaller is decided on the module's own
// values. Touches #omega and its paragraph and the other family's legend
// entry for |omega|, and reads the state (stan.js).

import { dopelniaczRodziny, nazwaRodziny } from './porownanie.js';
import { el, strona } from '../stan/stan.js';
import { rozpoznajZbior } from '../stan/wezly.js';

// The page's words here, in one place.
export const SLOWA_OMEGA = {
  teWezly: 'te wezly',
  tychWezlow: 'tych',
  mniejsze: (rodzina, iloraz) => `Dla wezlow ${rodzina} jest ${iloraz} razy mniejsze.`,
  rowne: 'Obie rodziny wezlow maja je takie samo (do szesciu cyfr).',
};

// The node set's name ("rownoodlegle", "Czebyszewa") and its genitive, or
// words for a set of neither family.
function nazwy(xs) {
  const rodzaj = rozpoznajZbior(xs)?.rodzaj;
  return rodzaj ? { nazwa: nazwaRodziny(rodzaj), dopelniacz: dopelniaczRodziny(rodzaj) }
    : { nazwa: SLOWA_OMEGA.teWezly, dopelniacz: SLOWA_OMEGA.tychWezlow };
}

// #omega for the result shown, by the switches, and the legend's entry for
// the other family's |omega| while it is drawn: called once a result is
// shown and when a switch changes.
export function pokazOmega() {
  const d = strona.dane;
  const stanu = strona.przelaczniki.pokazOmega && !d?.usterka ? d.najwiekszeOmega ?? null : null;
  let tekst = '';
  if (stanu) {
    const ten = nazwy(d.wezlyX);
    tekst = `${ten.nazwa}: ${stanu.tekst}`;
    const p = strona.przelaczniki.porownaj ? d.porownanie : null;
    const inna = p?.najwiekszeOmega;
    if (inna) {
      tekst += `; ${nazwaRodziny(p.rodzaj)}: ${inna.tekst}`;
      if (inna.tekst === stanu.tekst || p.ilorazOmega === '1')
        tekst += '. ' + SLOWA_OMEGA.rowne;
      else if (p.ilorazOmega)
        tekst += '. ' + SLOWA_OMEGA.mniejsze(inna.log10 < stanu.log10 ? dopelniaczRodziny(p.rodzaj) : ten.dopelniacz,
                                            p.ilorazOmega);
    }
    if (!tekst.endsWith('.'))
      tekst += '.';
  }
  const drugie = document.querySelector('.legenda [data-rysunek="omegaPorownania"]');
  const rysowane = Boolean(stanu && strona.przelaczniki.porownaj && d.porownanie?.omega);
  if (drugie.hidden === rysowane)
    drugie.hidden = !rysowane;
  const e = el('omega');
  if (e.textContent !== tekst)
    e.textContent = tekst;
  el('omega-opis').hidden = tekst === '';
}
