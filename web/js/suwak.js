// The slider for n: each step regenerates the nodes of the generator's
// family on its interval at once, a whole drag one undo step; and the
// generator's fields following the state, so that they show the family, n
// and interval of what is shown (after a preset, an undo, a link or a
// lesson). Touches the generator's fields; changes go through zmiany.js.

import { wygenerowane } from './generator.js';
import { zapamietaj } from './historia.js';
import { zapowiedz } from './objasnienia.js';
import { el, strona } from './stan.js';
import { rozpoznajZbior } from './wezly.js';
import { pokazHistorie, ustawTekst } from './zmiany.js';

// The steps of one drag share a group: the texts before its first step
// shown are remembered once. A `change` (the drag let go, or one key press)
// starts a new group.
const suwak = { nr: 0, grupa: { zapamietana: false }, zbiorDla: null };

async function krok() {
  const n = el('suwak-n').value;
  el('suwak-n-liczba').value = n;
  el('gen-n').value = n;
  const nr = ++suwak.nr;
  const grupa = suwak.grupa;
  const zmiana = await wygenerowane(n, el('gen-rodzaj').value, el('gen-a').value, el('gen-b').value,
                                    el('gen-punkty').checked);
  // A later step has been asked for: this one's texts would only be passed.
  if (nr !== suwak.nr || zmiana === null)
    return;
  el('gen-komunikat').textContent = zmiana.blad ?? '';
  if (zmiana.blad)
    return;
  if (!grupa.zapamietana) {
    zapamietaj(strona.stan);
    grupa.zapamietana = true;
  }
  suwak.zbiorDla = zmiana.wezly;
  for (const [pole, tekst] of Object.entries(zmiana))
    ustawTekst(pole, tekst);
  pokazHistorie();
}

// The fields show the family, n and interval of the shown nodes when they
// are one of the generator's sets; otherwise the slider and n show the node
// count when it is within the slider's range, and the rest stays.
export function pokazZbior(wezlyTekst, wezlyX) {
  if (suwak.zbiorDla === wezlyTekst)
    return;
  suwak.zbiorDla = wezlyTekst;
  const zbior = rozpoznajZbior(wezlyX);
  const n = wezlyX.length;
  if (n >= 2 && n <= 60) {
    el('suwak-n').value = n;
    el('suwak-n-liczba').value = n;
    el('gen-n').value = n;
  }
  if (zbior) {
    const bylo = [el('gen-rodzaj').value, el('gen-a').value, el('gen-b').value].join();
    el('gen-rodzaj').value = zbior.rodzaj;
    el('gen-a').value = zbior.a;
    el('gen-b').value = zbior.b;
    // The comparison's other family and interval are these fields': a
    // change of them, by hand or here, computes it again.
    if ([el('gen-rodzaj').value, el('gen-a').value, el('gen-b').value].join() !== bylo)
      el('gen-rodzaj').dispatchEvent(new CustomEvent('change', { detail: { zbior: true } }));
  }
}

export function podlaczSuwak() {
  el('suwak-n').addEventListener('input', krok);
  el('suwak-n').addEventListener('change', () => {
    suwak.grupa = { zapamietana: false };
    zapowiedz();
  });
  // Typing n keeps the slider beside it.
  el('gen-n').addEventListener('input', () => {
    const n = Number(el('gen-n').value);
    if (Number.isInteger(n) && n >= 2 && n <= 60) {
      el('suwak-n').value = n;
      el('suwak-n-liczba').value = n;
    }
  });
}
