// The words of the panel of the error against n (#zbieznosc-opis, the
// canvas's description, and a set's words): where each family's total error
// is smallest among the sets whose every row is a number, from which n rows
// are not numbers and why, Runge's phenomenon where the numbers show it, the
// sets whose points lie on the nodes, the other form's reach, and the
// state's set; and the legend's entries of that form. Every number is a
// text of the study. Touches #zbieznosc-opis and those entries.

import { przyczynaKodu } from './objasnienia.js';
import { slowo } from './slowa.js';
import { el } from '../stan/stan.js';
import {
  DO, ILE, K, liczba, liczbaFormy, nWezlow, OD, panel, pierwszyNan, RODZAJE, rodzina, TUZ_OBOK,
} from '../obraz/zbieznoscDane.js';

// A family's name, by its index among the study's rows.
const nazwa = (r) => slowo(`rodzina.${RODZAJE[r]}`);

// A set's words: its family, n, its numbers as the text gives them, and why
// rows are not numbers.
export function opisZbioru(i, zBiezacym = true) {
  const [, ...v] = panel.linie[i].split(' ');
  const nie = liczba(i, K.nieliczby);
  return slowo('zbieznosc.zbior', { rodzina: nazwa(rodzina(i)), n: nWezlow(i), interpolacja: v[0], dane: v[1],
                                   zaokraglenie: v[2], razem: v[3], lebesgue: v[4] }) +
    (nie > 0 ? slowo('zbieznosc.nieLiczby', { ile: nie, przyczyna: przyczynaKodu(liczba(i, K.przyczyna)) ?? '' })
      : '') +
    (zBiezacym && i === panel.biezacy ? slowo('zbieznosc.biezacy') : '');
}

// The sets whose every point lies on a node or next to one (52 equally
// spaced nodes at the shipped points: 40 on nodes, 12 a float unit away):
// there P_f is f or nearly, so the interpolation and data errors dip.
function zdaniaNaWezlach() {
  const zdania = [];
  const szerokosc = Number(panel.b) - Number(panel.a);
  for (let i = 0; i < 2 * ILE; ++i) {
    if (liczba(i, K.od_wezlow) < TUZ_OBOK * szerokosc) {
      zdania.push(slowo('zbieznosc.naWezlach', { n: nWezlow(i), rodzina: nazwa(rodzina(i)) }));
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
  const v = (r, n) => liczba(zbior(r, n), K.interpolacja);
  const znany = (r, n) => Number.isFinite(v(r, n)) && !Number.isFinite(liczba(zbior(r, n), K.ograniczenie)) &&
    liczba(zbior(r, n), K.nieliczby) === 0;
  const [m, n] = RUNGE_N;
  if (![0, 1].every((r) => znany(r, m) && znany(r, n)) || !(v(0, n) > v(0, m) && v(1, n) < v(1, m)))
    return [];
  const t = (r, k) => slowo('zbieznosc.nRunge', { n: k, blad: panel.linie[zbior(r, k)].split(' ')[1] });
  return [slowo('zbieznosc.runge', { rownoM: t(0, m), rownoN: t(0, n), czebM: t(1, m), czebN: t(1, n) })];
}

// The other form, for each family: how far its rows stay numbers, against
// the direct form's first n with rows that are not (rule: the curves are
// said to go on only where that form's first such n is later, or none), and
// its smallest total over the sets whose every row is a number.
function zdaniaFormy() {
  if (panel.formy === null)
    return [];
  return [0, 1].map((r) => {
    let nanFormy = -1;
    for (let i = r * ILE; i < (r + 1) * ILE && nanFormy < 0; ++i)
      if (liczbaFormy(i, 3) > 0)
        nanFormy = i;
    const nan = pierwszyNan(r);
    const najlepszy = panel.najlepszeFormy[r];
    return slowo('zbieznosc.forma', {
      forma: slowo(`forma.mianownik.${panel.forma}`), rodzina: nazwa(r),
      zasieg: nanFormy < 0 ? slowo('zbieznosc.formaKazdy', { od: OD, doN: DO })
        : slowo('zbieznosc.formaOdN', { n: nWezlow(nanFormy) }),
      dalej: nan >= 0 && (nanFormy < 0 || nanFormy > nan) ? slowo('zbieznosc.formaDalej', { n: nWezlow(nan) }) : '',
      najlepszy: najlepszy ? slowo('zbieznosc.formaNajlepszy', { blad: najlepszy.tekst, n: najlepszy.n })
        : slowo('zbieznosc.formaBrak'),
    });
  });
}

export function pokazOpis() {
  const zdania = [0, 1].map((r) => {
    let najlepszy = -1;
    // Among the sets whose every row is a number: the others' total leaves
    // rows out.
    for (let i = r * ILE; i < (r + 1) * ILE; ++i)
      if (liczba(i, K.nieliczby) === 0 && liczba(i, K.razem) > 0 &&
          (najlepszy < 0 || liczba(i, K.razem) < liczba(najlepszy, K.razem)))
        najlepszy = i;
    const nan = pierwszyNan(r);
    return slowo('zbieznosc.rodzina', {
      rodzina: nazwa(r), najlepszy: panel.linie[najlepszy]?.split(' ')[4] ?? '',
      n: najlepszy >= 0 ? nWezlow(najlepszy) : null, nan: nan >= 0 ? nWezlow(nan) : null,
      przyczyna: nan >= 0 ? przyczynaKodu(liczba(nan, K.przyczyna)) ?? '' : '',
    });
  });
  el('zbieznosc-opis').textContent = [...zdania, ...zdanieRungego(), ...zdaniaNaWezlach(), ...zdaniaFormy()]
    .join(' ') +
    (panel.biezacy >= 0 ? slowo('zbieznosc.biezacyStan', { zbior: opisZbioru(panel.biezacy, false) })
      : slowo('zbieznosc.brakBiezacego'));
}

// The legend's entries of the form, while its curves are drawn.
export function pokazLegendeFormy() {
  for (const li of document.querySelectorAll('[data-forma-zbieznosc]'))
    li.hidden = panel.formy === null;
  for (const id of ['forma-zbieznosc-razem', 'forma-zbieznosc-zaokraglenie'])
    el(id).textContent = panel.formy ? slowo(`forma.nazwa.${panel.forma}`) : '';
}
