// The slider for n: each step regenerates the nodes of the generator's
// family on its interval at once, a whole drag one undo step (the fields
// follow the state's set, zbior.js). Touches the slider and the generator's
// n; changes go through zmiany.js.

import { wygenerowane } from '../stan/generator.js';
import { zapamietaj } from '../stan/historia.js';
import { zapowiedz } from '../slowa/objasnienia.js';
import { el, strona } from '../stan/stan.js';
import { pokazHistorie, ustawTekst } from '../stan/zmiany.js';

// The steps of one drag share a group: the texts before its first step
// shown are remembered once. A `change` (the drag let go, or one key press)
// starts a new group.
const suwak = { nr: 0, grupa: { zapamietana: false } };

async function krok() {
  const n = el('suwak-n').value;
  el('suwak-n-liczba').value = n;
  el('gen-n').value = n;
  const nr = ++suwak.nr;
  const grupa = suwak.grupa;
  const zmiana = await wygenerowane(n, el('gen-rodzaj').value, el('gen-a').value, el('gen-b').value,
                                    strona.przelaczniki.punkty, strona.funkcja);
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
  for (const [pole, tekst] of Object.entries(zmiana))
    ustawTekst(pole, tekst);
  pokazHistorie();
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
