// The keys. On the picture (focused with Tab): ] and [ choose the next and
// the previous node (Home, End the first and the last), the arrows move the
// chosen one by a hundredth of the view (a tenth with Shift), Insert or +
// adds a node in the middle of the view, Delete or Backspace removes the
// chosen one, = and - zoom in and out, 0 shows everything, Escape lets the
// node go. Anywhere but in a text field: Ctrl+Z undoes, Ctrl+Shift+Z or
// Ctrl+Y redoes. The chosen node's values are announced once it stops.
// Touches the state through edycja.js and zmiany.js, and the announcement.

import { biezace, dodajNaF, miejsceNowego, przesunWezel, usun } from './edycja.js';
import { zapamietaj } from '../stan/historia.js';
import { zapowiedzPoCiszy } from '../slowa/objasnienia.js';
import { widokTeraz } from '../obraz/plotno.js';
import { el, strona } from '../stan/stan.js';
import { przybliz } from '../obraz/widok.js';
import { liczbaFloat, tekstWezlow } from '../stan/wezly.js';
import { zaplanuj } from '../stan/plan.js';
import { cofnijZmiane, pokazHistorie, pokazWszystko, ustawWidok } from '../stan/zmiany.js';
import { slowo } from '../slowa/slowa.js';

const KROK_KLAWISZA = { maly: 0.01, duzy: 0.1 };
export const STRZALKI = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };

export function wybierz(i) {
  strona.wybrany = i;
  zaplanuj({ przerysuj: true });
  clearTimeout(wybierz.ogloszenie);
  wybierz.ogloszenie = setTimeout(oglosWybrany, 500);
}

// The chosen node as the node text gives it, for a screen reader.
function oglosWybrany() {
  const i = strona.wybrany;
  const pary = biezace()?.pary ?? strona.pary;
  const liczby = tekstWezlow(pary, liczbaFloat).split('\n')[i]?.split(' ');
  el('wybrany-opis').textContent = i < 0 || !liczby
    ? '' : slowo('klawisze.wybrany', { i: i + 1, n: pary.length / 2, x: liczby[0], y: liczby[1] });
}

export function klawiszWykresu(z) {
  // Edits wait until the worker has read the text typed; choosing does not.
  const edytowalne = biezace() !== null;
  const pary = biezace()?.pary ?? strona.pary;
  const ile = pary.length / 2;
  const u = strona.uklad;
  if (u === null || z.ctrlKey || z.metaKey || z.altKey)
    return;
  // A node chosen before an undo or a redo took it away is chosen no more.
  const i = strona.wybrany < ile ? strona.wybrany : -1;
  const ruch = STRZALKI[z.key];
  if (z.key === ']' || z.key === '[') {
    if (ile > 0)
      wybierz(i < 0 ? (z.key === ']' ? 0 : ile - 1) : (i + (z.key === ']' ? 1 : ile - 1)) % ile);
  } else if (z.key === 'Home' || z.key === 'End') {
    if (ile > 0)
      wybierz(z.key === 'Home' ? 0 : ile - 1);
  } else if (ruch && i >= 0 && edytowalne) {
    const krok = z.shiftKey ? KROK_KLAWISZA.duzy : KROK_KLAWISZA.maly;
    const px = u.x.naPiksel(pary[2 * i]) + ruch[0] * krok * (u.prawy - u.lewy);
    const py = u.y.naPiksel(pary[2 * i + 1]) - ruch[1] * krok * (u.gora.y1 - u.gora.y0);
    // One undo step for a run of moves of one node.
    if (klawiszWykresu.ruszany !== i) {
      zapamietaj(strona.stan);
      pokazHistorie();
      klawiszWykresu.ruszany = i;
    }
    // A held arrow key moves the node as a drag does, until it is let go.
    strona.ciagniety ||= z.repeat;
    przesunWezel(i, px, py);
    wybierz(i);
  } else if ((z.key === 'Insert' || z.key === '+') && edytowalne) {
    const x = miejsceNowego(pary, i, u);
    if (x === null)
      el('wybrany-opis').textContent = slowo('klawisze.brakMiejsca');
    else
      dodajNaF(x).then((nowy) => nowy >= 0 && wybierz(nowy));
  } else if ((z.key === 'Delete' || z.key === 'Backspace') && i >= 0 && edytowalne) {
    usun(i);
    wybierz(Math.min(i, ile - 2));
  } else if (z.key === '=' || z.key === '-') {
    ustawWidok(przybliz(widokTeraz(), u, (u.lewy + u.prawy) / 2, (u.gora.y0 + u.gora.y1) / 2,
                        z.key === '=' ? 1.5 : 1 / 1.5));
  } else if (z.key === '0') {
    pokazWszystko();
  } else if (z.key === 'Escape') {
    wybierz(-1);
  } else {
    return;
  }
  if (!ruch)
    klawiszWykresu.ruszany = -1;
  // A node moved, added or removed: what it leads to is announced once the
  // keys pause.
  if ((ruch && i >= 0) || ['Insert', '+', 'Delete', 'Backspace'].includes(z.key))
    zapowiedzPoCiszy();
  z.preventDefault();
}

export function klawiszStrony(z) {
  if (!(z.ctrlKey || z.metaKey) || z.target.matches('input, textarea'))
    return;
  const klawisz = z.key.toLowerCase();
  if (klawisz === 'z' || klawisz === 'y') {
    cofnijZmiane(klawisz === 'y' || z.shiftKey);
    z.preventDefault();
  }
}
