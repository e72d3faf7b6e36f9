// The lessons (#lekcje): each a link to a state in the page's address
// format, so that it can be bookmarked and sent, and a button that sets that
// state as one undo step: a generated node set on [-50, 50] with its 52
// points (for the lessons on another f, that f's set on its interval), P shown, the error axis fixed, the other family compared or the
// Lebesgue function drawn where the lesson is about them, another form of
// the polynomial chosen where the lesson is about it (none elsewhere), and the view
// framing the data. The
// lesson whose texts the state holds is marked, and its words shown in
// #lekcja-opis; #co-widac says what its numbers show. Touches the lessons'
// links, #lekcja-opis, the switches and the argument; changes go through
// zmiany.js.

import { zapiszFragment } from '../stan/adres.js';
import { wygenerowane } from '../stan/generator.js';
import { zapowiedz } from './objasnienia.js';
import { ustawForme } from './forma.js';
import { INNA } from './porownanie.js';
import { el, pokazPrzelaczniki, strona, WZOR_WBUDOWANY } from '../stan/stan.js';
import { opiszZbior } from '../stan/zbior.js';
import { zmien } from '../stan/zmiany.js';
import { slowo } from './slowa.js';

const RUNGE = '1/(1+25*x^2)';

const LEKCJE = {
  runge11: {
    n: 11, rodzaj: 'rownoodlegle', porownaj: true, funkcja: RUNGE, a: '-1', b: '1',
  },
  runge21: {
    n: 21, rodzaj: 'rownoodlegle', porownaj: true, funkcja: RUNGE, a: '-1', b: '1',
  },
  modul21: {
    n: 21, rodzaj: 'czebyszew', porownaj: true, funkcja: '1-abs(x)', a: '-1', b: '1',
  },
  rownoodlegle11: {
    n: 11, rodzaj: 'rownoodlegle',
  },
  czebyszew9: {
    n: 9, rodzaj: 'czebyszew', porownaj: true,
  },
  dno21: {
    n: 21, rodzaj: 'czebyszew',
  },
  dane31: {
    n: 31, rodzaj: 'rownoodlegle', lambda: true,
  },
  przepelnienie28: {
    n: 28, rodzaj: 'rownoodlegle',
  },
  barycentryczna40: {
    n: 40, rodzaj: 'czebyszew', forma: 'barycentryczna',
  },
};

const ARGUMENT = '12.5';

// Each lesson's texts once the module has generated them.
const teksty = {};

async function przygotuj(nazwa, link) {
  const { n, rodzaj, funkcja = WZOR_WBUDOWANY, a = '-50', b = '50' } = LEKCJE[nazwa];
  const zmiana = await wygenerowane(String(n), rodzaj, a, b, true, funkcja);
  if (!zmiana || zmiana.blad)
    return;
  teksty[nazwa] = zmiana;
  const { porownaj = false, lambda = false, forma = 'brak' } = LEKCJE[nazwa];
  link.href = zapiszFragment({ ...zmiana, x: ARGUMENT }, null,
                             { pokazP: true, stalaSkala: true, pokazLambda: lambda,
                               porownaj: porownaj ? { rodzaj: INNA[rodzaj], a, b } : null, funkcja, forma });
}

function otworz(zdarzenie, nazwa) {
  // A click with a modifier opens the link as a link (a new tab, a window).
  if (zdarzenie.ctrlKey || zdarzenie.metaKey || zdarzenie.shiftKey || zdarzenie.altKey)
    return;
  zdarzenie.preventDefault();
  if (!teksty[nazwa])
    return;
  const { n, rodzaj, porownaj = false, lambda = false, funkcja = WZOR_WBUDOWANY, a = '-50', b = '50',
          forma = 'brak' } = LEKCJE[nazwa];
  // Every switch a lesson's link sets or leaves out: its link opens the same
  // state in a new tab.
  Object.assign(strona.przelaczniki, { pokazP: true, stalaSkala: true, pokazLambda: lambda, pokazOmega: false,
                                       porownaj });
  pokazPrzelaczniki();
  ustawForme(forma);
  // The generator's fields show the lesson's set as it becomes the state
  // (described again: other texts may have pushed its description out): the
  // comparison draws the family they do not show.
  opiszZbior(teksty[nazwa].wezly, { n, rodzina: { rodzaj, a, b } });
  strona.stan.x = ARGUMENT;
  el('argument').value = ARGUMENT;
  strona.widok = null;
  zmien(teksty[nazwa], true, { funkcja });
  zapowiedz();
}

// The lesson whose texts the state holds is marked, and its words shown;
// called at every check of what is outdated, so it writes only what changes.
export function pokazLekcje() {
  let opis = '';
  for (const link of document.querySelectorAll('[data-lekcja]')) {
    const t = teksty[link.dataset.lekcja];
    const ta = t !== undefined && t.wezly === strona.stan.wezly && t.ppodzialu === strona.stan.ppodzialu &&
      (LEKCJE[link.dataset.lekcja].funkcja ?? WZOR_WBUDOWANY) === strona.funkcja;
    if (link.getAttribute('aria-current') !== String(ta))
      link.setAttribute('aria-current', String(ta));
    if (ta)
      opis = slowo(`lekcja.${link.dataset.lekcja}.opis`);
  }
  if (el('lekcja-opis').textContent !== opis)
    el('lekcja-opis').textContent = opis;
}

export function podlaczLekcje() {
  const gotowe = [];
  for (const link of document.querySelectorAll('[data-lekcja]')) {
    link.addEventListener('click', (z) => otworz(z, link.dataset.lekcja));
    gotowe.push(przygotuj(link.dataset.lekcja, link));
  }
  Promise.all(gotowe).then(pokazLekcje);
}
