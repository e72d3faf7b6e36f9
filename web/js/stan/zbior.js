// The generator's fields and the slider following the state's node text at
// once: each node text known to the page has its description (its node
// count and, when it is one of the generator's sets, its family and
// interval), noted by the generator that made it or by the result that read
// it, and the fields show the state's as soon as its text is set, so that no
// key, click or lesson starts from the previous state's n. A text not known
// yet (typed, pasted, loaded) is described when its result comes. Touches
// the generator's fields and the slider.

import { el, strona } from './stan.js';
import { rozpoznajZbior } from './wezly.js';

// Undo, redo and the lessons go back to texts described before; beyond
// these the oldest description is forgotten (a text may be megabytes).
const NAJWIECEJ_OPISOW = 64;
const opisy = new Map();  // node text -> { n, rodzina: { rodzaj, a, b } or null }
// The node text that the fields show, or null.
let pokazanyDla = null;

export function opiszZbior(tekst, opis) {
  opisy.delete(tekst);
  opisy.set(tekst, opis);
  if (opisy.size > NAJWIECEJ_OPISOW)
    opisy.delete(opisy.keys().next().value);
}

// The description of the abscissae xs read from `tekst` by the module.
export function opiszOdczytany(tekst, xs) {
  if (!opisy.has(tekst)) {
    const zbior = rozpoznajZbior(xs);
    opiszZbior(tekst, { n: xs.length, rodzina: zbior && { rodzaj: zbior.rodzaj, a: zbior.a, b: zbior.b } });
  }
  pokazZbiorStanu();
}

// The fields show the state's set when it is described: the slider and n its
// node count when within the slider's range, and the family and interval
// when it is a generator's set; otherwise the rest stays.
export function pokazZbiorStanu() {
  const tekst = strona.stan.wezly;
  const opis = opisy.get(tekst);
  if (opis === undefined || pokazanyDla === tekst)
    return;
  pokazanyDla = tekst;
  if (opis.n >= 2 && opis.n <= 60) {
    el('suwak-n').value = opis.n;
    el('suwak-n-liczba').value = opis.n;
    el('gen-n').value = opis.n;
  }
  if (opis.rodzina === null)
    return;
  const pola = () => [el('gen-rodzaj').value, el('gen-a').value, el('gen-b').value].join();
  const bylo = pola();
  el('gen-rodzaj').value = opis.rodzina.rodzaj;
  el('gen-a').value = opis.rodzina.a;
  el('gen-b').value = opis.rodzina.b;
  // The comparison's other family and interval are these fields': a change
  // of them, by hand or here, computes it again (one made here is marked as
  // the set's, not the user's).
  if (pola() !== bylo)
    el('gen-rodzaj').dispatchEvent(new CustomEvent('change', { detail: { zbior: true } }));
}
