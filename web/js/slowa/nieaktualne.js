// Nothing outdated looks current: while the texts differ from those of the
// result shown, everything derived from that result says so together: the
// picture, the table, the words (#bledy, #przewaga, #co-widac, the other
// form's, the comparison, the causes) and the read-out while it describes
// another node text, each aria-busy at once and dimmed, with a "liczenie..."
// note at the picture; the value at the argument likewise while the node text
// or the argument differ from its own. A coarse picture of the state's own
// texts is no previous text: it is drawn undimmed, still aria-busy, and the
// note and the canvas's description say what it is. The dimming waits
// OPOZNIENIE, so that typing and quick edits do not flicker; a dragged node's
// coarse pictures follow it on purpose and are not marked. The lessons' mark
// follows the state's texts at once. Once nothing is outdated, the
// announcement waiting is made. Touches those elements; reads the state.

import { pokazLekcje } from './lekcje.js';
import { objasnienia, oglosJesliCzeka } from './objasnienia.js';
import { odczytNieaktualny } from './odczyt.js';
import { el, strona } from '../stan/stan.js';
import { slowo } from './slowa.js';

const OPOZNIENIE = 150;  // ms
const od = { obraz: null, odczyt: null, wartosc: null, obok: null };  // since when each has been outdated
// The timeout that dims what has been outdated for OPOZNIENIE by then.
let zegar = 0;

// The words derived from a result.
const SLOWA = ['przyczyna', 'porownanie-bledy', 'porownanie-uwaga', 'bledy-formy', 'forma-opis', 'przewaga', 'co-widac',
               'omega-opis'];

const NOTATKA = { obraz: 'nieaktualne.obraz', szkic: 'nieaktualne.szkic' };

// Whether the elements of `czesc` are shown as outdated now: aria-busy at
// once (unless `zajete` says nothing computes them), dimmed (unless
// `przyciemnij` leaves one out) after OPOZNIENIE.
function oznacz(czesc, nieaktualne, elementy, przyciemnij = () => true, zajete = nieaktualne) {
  const teraz = performance.now();
  od[czesc] = nieaktualne ? od[czesc] ?? teraz : null;
  const widac = nieaktualne && teraz - od[czesc] >= OPOZNIENIE;
  if (nieaktualne && !widac && !zegar) {
    zegar = setTimeout(() => {
      zegar = 0;
      zaznaczNieaktualne();
    }, OPOZNIENIE - (teraz - od[czesc]));
  }
  for (const e of elementy) {
    e.classList.toggle('nieaktualne', widac && przyciemnij(e));
    if (e.getAttribute('aria-busy') !== String(zajete))
      e.setAttribute('aria-busy', String(zajete));
  }
  return widac;
}

const rozne = (dla, s) => dla === null || dla.wezly !== s.wezly || dla.x !== s.x;
const teSameTeksty = (dla, s) => dla !== null && dla.wezly === s.wezly && dla.ppodzialu === s.ppodzialu &&
  (dla.funkcja === undefined || dla.funkcja === strona.funkcja);

// The canvas's description: the result's, or the coarse picture's while it
// is the state's.
function opiszWykres(szkic) {
  const d = strona.dane;
  const opis = szkic ? slowo('nieaktualne.opisSzkicu', { wezly: d.wezlyX.length, probki: d.krzywa.xs.length })
    : objasnienia.etykieta;
  if (opis && el('wykres').getAttribute('aria-label') !== opis)
    el('wykres').setAttribute('aria-label', opis);
}

// Called at each change of the texts and at each commit (zatwierdzenie.js),
// and once more when something outdated is to be dimmed.
export function zaznaczNieaktualne() {
  const s = strona.stan;
  const obraz = !strona.ciagniety && !teSameTeksty(strona.pokazane, s);
  const szkic = obraz && strona.dane !== strona.daneWyniku && teSameTeksty(strona.szkicDla, s);
  const wykres = el('wykres');
  // Stopped, the present texts are computed by no one: what shows stays
  // dimmed, #przerwano says why, and nothing says "liczenie".
  const w = strona.wyslane;
  const zatrzymane = Boolean(w?.zatrzymane) && teSameTeksty(w, s);
  // The lines of the largest errors and of the Lebesgue constant are
  // marked by their paragraphs.
  const widac = oznacz('obraz', obraz, [wykres, document.querySelector('.wyniki'),
                                        ...document.querySelectorAll('.bledy'), ...SLOWA.map(el)],
                       (e) => e !== wykres || !szkic, obraz && !zatrzymane);
  el('liczenie-wykres').hidden = !widac || zatrzymane;
  const notatka = slowo(NOTATKA[szkic ? 'szkic' : 'obraz']);
  if (el('liczenie-wykres').textContent !== notatka)
    el('liczenie-wykres').textContent = notatka;
  opiszWykres(szkic);
  const odczyt = odczytNieaktualny();
  oznacz('odczyt', odczyt, [el('odczyt')]);
  const wartosc = rozne(strona.wartoscDla, s);
  const obok = rozne(strona.obokDla, s);
  const widacWartosc = oznacz('wartosc', wartosc, [el('wynik')]);
  el('liczenie-wartosc').hidden = !(oznacz('obok', obok, [el('wynik-obok')]) || widacWartosc);
  pokazLekcje();
  if (!obraz && !wartosc && !obok && !strona.zaplanowane)
    oglosJesliCzeka();
}
