// The words on the node polynomial omega(x) = (x - x_1)...(x - x_n), shown
// with its switch: its largest |omega| on the smallest interval holding the
// nodes and the rows' points, for the state's nodes and, when compared, for
// the other family's, and which is smaller and by how much. Every number is
// a text the module printed; which is smaller is decided on the module's own
// values; the words are the table's (pl.js, `omega.*`). Touches #omega and
// its paragraph and the other family's legend entry for |omega|, and reads
// the state (stan.js).

import { slowo } from './slowa.js';
import { el, strona } from '../stan/stan.js';
import { rozpoznajZbior } from '../stan/wezly.js';

// #omega for the result shown, by the switches, and the legend's entry for
// the other family's |omega| while it is drawn: called once a result is
// shown and when a switch changes.
export function pokazOmega() {
  const d = strona.dane;
  const stanu = strona.przelaczniki.pokazOmega && !d?.usterka ? d.najwiekszeOmega ?? null : null;
  const p = stanu && strona.przelaczniki.porownaj ? d.porownanie : null;
  const inna = p?.najwiekszeOmega;
  let tekst = '';
  if (stanu) {
    const zbior = rozpoznajZbior(d.wezlyX)?.rodzaj ?? '';
    if (!inna) {
      tekst = slowo('omega.stanu', { zbior, najwieksze: stanu.tekst });
    } else {
      tekst = slowo('omega.obie', { zbior, najwieksze: stanu.tekst, druga: p.rodzaj, najwiekszeDrugiej: inna.tekst });
      if (inna.tekst === stanu.tekst || p.ilorazOmega === '1')
        tekst += ' ' + slowo('omega.rowne');
      else if (p.ilorazOmega)
        tekst += ' ' + slowo('omega.mniejsze', { mniejsze: inna.log10 < stanu.log10 ? p.rodzaj : zbior,
                                                  razy: p.ilorazOmega });
    }
  }
  const drugie = document.querySelector('.legenda [data-rysunek="omegaPorownania"]');
  const rysowane = Boolean(p?.omega);
  if (drugie.hidden === rysowane)
    drugie.hidden = !rysowane;
  const e = el('omega');
  if (e.textContent !== tekst)
    e.textContent = tekst;
  el('omega-opis').hidden = tekst === '';
}
