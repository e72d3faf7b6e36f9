// The words of the panel of the error against n (#zbieznosc-opis, the
// canvas's description, and a set's words): where each family's total error
// is smallest among the sets whose every row is a number, from which n rows
// are not numbers and why, Runge's phenomenon where the numbers show it, the
// sets whose points lie on the nodes, and the state's set. Every number is a
// text of the study. Touches #zbieznosc-opis.

import { PRZYCZYNY } from './objasnienia.js';
import { el } from '../stan/stan.js';
import {
  ILE, liczba, NAZWY, nWezlow, OD, OD_WEZLOW, OGRANICZENIE, panel, pierwszyNan, rodzina, TUZ_OBOK,
} from '../obraz/zbieznoscDane.js';

// A set's words: its family, n, its numbers as the text gives them, and why
// rows are not numbers.
export function opisZbioru(i, zBiezacym = true) {
  const [, ...v] = panel.linie[i].split(' ');
  const nie = liczba(i, 6);
  return `${NAZWY[rodzina(i)]}, n = ${nWezlow(i)}: interpolacja ${v[0]}, dane ${v[1]}, zaokraglenia ${v[2]}, ` +
    `calkowity ${v[3]}, stala Lebesgue'a ${v[4]}` +
    (nie > 0 ? `; ${nie} wierszy nie jest liczba (zaokraglenia i calkowity z pozostalych): ` +
      `${PRZYCZYNY[liczba(i, 7)] ?? ''}` : '') +
    (zBiezacym && i === panel.biezacy ? ' (biezacy stan)' : '');
}

// The sets whose every point lies on a node or next to one (52 equally
// spaced nodes at the shipped points: 40 on nodes, 12 a float unit away):
// there P_f is f or nearly, so the interpolation and data errors dip.
function zdaniaNaWezlach() {
  const zdania = [];
  const szerokosc = Number(panel.b) - Number(panel.a);
  for (let i = 0; i < 2 * ILE; ++i) {
    if (liczba(i, OD_WEZLOW) < TUZ_OBOK * szerokosc) {
      zdania.push(`Przy n = ${nWezlow(i)} (${NAZWY[rodzina(i)]}) kazdy punkt tabeli lezy w wezle albo tuz obok ` +
        '(blizej niz milionowa czesc przedzialu): tam P_f jest rowny f albo prawie, wiec bledy interpolacji ' +
        'i danych spadaja, stad dolek krzywych przy tym n.');
    }
  }
  return zdania;
}

// Runge's phenomenon, where the panel's numbers show it: from n = 11 to
// n = 21 the largest interpolation error of equally spaced nodes grows while
// that of Chebyshev nodes falls, each a value the study knows (no bound in
// its place) over rows that are all numbers. The sentence gives the four.
const RUNGE_N = [11, 21];
function zdanieRungego() {
  const zbior = (r, n) => r * ILE + n - OD;
  const v = (r, n) => liczba(zbior(r, n), 1);
  const znany = (r, n) => Number.isFinite(v(r, n)) && !Number.isFinite(liczba(zbior(r, n), OGRANICZENIE)) &&
    liczba(zbior(r, n), 6) === 0;
  const [m, n] = RUNGE_N;
  if (![0, 1].every((r) => znany(r, m) && znany(r, n)) || !(v(0, n) > v(0, m) && v(1, n) < v(1, m)))
    return [];
  const t = (r, k) => `n = ${k}: ${panel.linie[zbior(r, k)].split(' ')[1]}`;
  return [`Zjawisko Rungego: dla wezlow rownoodleglych najwiekszy blad interpolacji rosnie z n (${t(0, m)}, ` +
    `${t(0, n)}), a dla wezlow Czebyszewa maleje (${t(1, m)}, ${t(1, n)}).`];
}

export function pokazOpis() {
  const zdania = [0, 1].map((r) => {
    let najlepszy = -1;
    // Among the sets whose every row is a number: the others' total leaves
    // rows out.
    for (let i = r * ILE; i < (r + 1) * ILE; ++i)
      if (liczba(i, 6) === 0 && liczba(i, 4) > 0 && (najlepszy < 0 || liczba(i, 4) < liczba(najlepszy, 4)))
        najlepszy = i;
    const nan = pierwszyNan(r);
    return `Wezly ${NAZWY[r]}: najmniejszy blad calkowity, gdy kazdy wiersz jest liczba, ` +
      `${panel.linie[najlepszy]?.split(' ')[4] ?? 'brak'}` +
      (najlepszy >= 0 ? ` przy n = ${nWezlow(najlepszy)}` : '') +
      (nan >= 0 ? `; od n = ${nWezlow(nan)} wiersze nie sa liczbami (${PRZYCZYNY[liczba(nan, 7)] ?? ''}).` : '.');
  });
  el('zbieznosc-opis').textContent = [...zdania, ...zdanieRungego(), ...zdaniaNaWezlach()].join(' ') +
    (panel.biezacy >= 0 ? ` Biezacy stan: ${opisZbioru(panel.biezacy, false)}.` : ' Biezacy stan nie jest zadnym z tych zbiorow.');
}
