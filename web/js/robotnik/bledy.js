// The rows' errors of a state and what the page says of them, computed by
// the module: the total and its three parts at each row with their largest,
// the Lebesgue function and constant, and the causes of rows that are not
// numbers. Runs in the worker; touches only the module's boundary it is
// given.

import { tekstyG } from './jedenPunkt.js';

// The Lebesgue constant is found with about 22 n^2 divisions: about 20 ms
// at 100 nodes in the module, 90 ms at 200, seconds at 1000. Above this many
// nodes it is left out, so that a drag stays smooth.
const NAJWIECEJ_DLA_STALEJ = 100;

// The Lebesgue function at the dense samples costs n^2 double-double
// products for the weights and then n a sample: about 3 ms at 60 nodes in
// the module, 60 ms at 1000, 2.6 s at 6000. So it is computed only when
// shown, and above this many nodes not at all.
const NAJWIECEJ_DLA_FUNKCJI = 1000;

export const bezBledow = { razem: [], interpolacja: [], dane: [], zaokraglenie: [], dnoInterpolacji: [] };

// The rows' errors, computed by the module: the total |L - f| and its
// parts, interpolation |P_f - f|, data |P - P_f| and rounding |L - P|, each
// an array with its largest (NaN when a row's is not finite) in `najwieksze`.
export function bledyRazem(m, wezly, { xs, L, P, f }, funkcja) {
  const bledy = { najwieksze: {} };
  for (const [nazwa, a, b] of [['zaokraglenie', L, P], ['razem', L, f]]) {
    const odchylenia = m.odchylenia(a, b);
    bledy[nazwa] = odchylenia.odchylenia ?? new Float64Array(0);
    bledy.najwieksze[nazwa] = odchylenia.najwieksze ?? NaN;
  }
  const czesci = m.czesci(wezly, xs, funkcja);
  const jest = Boolean(czesci.liczby);
  const nieMa = Float64Array.from(xs, () => NaN);
  bledy.interpolacja = jest ? czesci.interpolacja : nieMa;
  bledy.najwieksze.interpolacja = jest ? czesci.najwiekszaInterpolacja : NaN;
  bledy.dane = jest ? czesci.dane : nieMa;
  bledy.najwieksze.dane = jest ? czesci.najwiekszeDane : NaN;
  // Where the largest interpolation error is below what it is computed to,
  // the bound shown in its place.
  bledy.ograniczenieInterpolacji = jest ? czesci.ograniczenie : NaN;
  // And at each row: the module's bound for that row alone (by its own
  // Lebesgue function), NaN where the row's value is known, so that the
  // picture never draws a row's interpolation error below what it is
  // computed to.
  bledy.dnoInterpolacji = jest
    ? Float64Array.from(xs, (x) => m.czesci(wezly, Float64Array.of(x), funkcja).ograniczenie ?? NaN)
    : nieMa;
  return bledy;
}

// lambda(x) at xs (each rounded to float, as the rows are), or an empty
// array above NAJWIECEJ_DLA_FUNKCJI nodes or where the nodes are at fault.
export function funkcjaLebesgue(m, wezly, ileWezlow, xs) {
  if (ileWezlow === 0 || ileWezlow > NAJWIECEJ_DLA_FUNKCJI)
    return new Float64Array(0);
  return m.lebesgue(wezly, xs, false).lambda ?? new Float64Array(0);
}

// What the page says of the table: the largest errors as printed, the total
// error of each row as printed, why each row that is not a number is not one
// (przyczyny: PRZYCZYNA codes, kody.js), and the Lebesgue constant Lambda
// with the nodes' largest distance from f, delta, and Lambda * delta
// (liczby, and as printed in teksty).
export function objasnij(m, wezly, ileWezlow, { xs: punkty, L }, bledy, funkcja) {
  const nazwy = ['interpolacja', 'dane', 'zaokraglenie', 'razem'];
  const zeStala = ileWezlow <= NAJWIECEJ_DLA_STALEJ;
  // Lambda on the smallest interval holding the nodes and the rows' points.
  const lebesgue = m.lebesgue(wezly, punkty, zeStala, funkcja);
  const [stala, delta, wzmocnienie] = lebesgue.liczby ? [lebesgue.stala, lebesgue.delta, lebesgue.wzmocnienie]
                                                      : [NaN, NaN, NaN];
  const liczby = [...nazwy.map((n) => bledy.najwieksze[n]), stala, delta, wzmocnienie,
                  bledy.ograniczenieInterpolacji];
  const wydruk = tekstyG(m, liczby);
  const teksty = Object.fromEntries(
      [...nazwy, 'lebesgue', 'delta', 'wzmocnienie'].map((n, i) => [n, wydruk[i]]));
  if (Number.isFinite(bledy.ograniczenieInterpolacji))
    teksty.interpolacja = `<${wydruk[nazwy.length + 3]}`;
  const przyczyny = m.przyczyny(wezly, punkty, L).liczby;
  if (!przyczyny)
    return null;
  return {
    najwieksze: bledy.najwieksze,
    lebesgue: stala,
    teksty,
    zeStala,
    najwiecejDlaStalej: NAJWIECEJ_DLA_STALEJ,
    najwiecejDlaFunkcji: NAJWIECEJ_DLA_FUNKCJI,
    kolumna: tekstyG(m, bledy.razem).join('\n'),
    przyczyny,
  };
}
