// The other node family beside the state's, for the picture's comparison:
// the generator's node set of that family (equally spaced or Chebyshev) with
// as many nodes as the state has, on the interval the page gives, computed
// as a state of its own on the state's division points (krokiStanu.js), so that
// its L at the same dense samples, its rows' errors and its largest errors
// as printed are what the page would show for that set. Runs in the worker;
// touches only the module's boundary it is given.

import { policz } from './krokiStanu.js';
import { planGeneratora, tekstGeneratora } from '../stan/wezly.js';
import { powiedzRobotnika, slowoRobotnika } from '../slowa/mowa.js';

// The generator takes 2 to 60 nodes.
const NAJWIECEJ = 60;

// For the picture's data of the state's result, `obraz` (its `dane`,
// krokiStanu.js), and its division points'
// text: { rodzaj, wezly, n, xs, L, wiersze, bledy, teksty } (the other
// set's text and node count, L at the state's dense samples (xs, computed
// anew over the same span), the rows' L and f,
// each row's |L - f|, and the largest errors as printed: interpolacja, dane,
// zaokraglenie, razem; with `omega` ({ najwieksze }, the state's largest
// |omega| as krokiStanu.js gives it), log10 |omega| of its nodes at xs, its
// largest, and how many times the larger of the two is the smaller), or
// { uwaga } saying in words why there is nothing
// to compare. `porownaj` is { rodzaj, a, b }: the family to draw and the
// generator's interval as its fields hold it. Cost: one state of at most 60
// nodes, a few milliseconds.
export function drugaRodzina(m, { rodzaj, a, b }, ppodzialu, obraz, funkcja = undefined, omega = null) {
  const n = obraz.wezlyX.length;
  if (obraz.usterka)
    return { uwaga: slowoRobotnika('porownanie.zBledem') };
  if (n < 2 || n > NAJWIECEJ) {
    return { uwaga: slowoRobotnika('porownanie.ileWezlow', { n, najwiecej: NAJWIECEJ }) };
  }
  const plan = planGeneratora(String(n), rodzaj, a, b, false);
  if (plan.blad)
    return { uwaga: powiedzRobotnika({ klucz: 'porownanie.generator', parametry: { blad: plan.blad } }) };
  const { f } = m.f(plan.xs, funkcja);
  if (!f)
    return { uwaga: slowoRobotnika('porownanie.modulMilczy') };
  if (!f.every(Number.isFinite))
    return { uwaga: slowoRobotnika('porownanie.fNieskonczona') };
  const wezly = tekstGeneratora(plan.xs, f);
  const xs = obraz.krzywa.xs;
  const wynik = policz(m, { wezly, ppodzialu, x: '', funkcja },
                      { gestosc: xs.length, zakres: [xs[0], xs[xs.length - 1]], omega: omega !== null });
  if (!wynik?.objasnienia)
    return { uwaga: slowoRobotnika('porownanie.modulMilczy') };
  const { krzywa, wiersze, bledy } = wynik.dane;
  const { interpolacja, dane: bladDanych, zaokraglenie, razem } = wynik.objasnienia.teksty;
  return { rodzaj, wezly, n, xs: krzywa.xs, L: krzywa.L, wiersze, bledy,
           teksty: { interpolacja, dane: bladDanych, zaokraglenie, razem },
           ...(omega ? porownanieOmegi(m, krzywa.omega, wynik.dane.najwiekszeOmega, omega.najwieksze) : {}) };
}

// The other set's |omega| (log10 at xs) and its largest beside the state's,
// { log10, tekst } each, with how many times the larger is the smaller as the
// module prints it (`ilorazOmega`; null where either is unknown).
function porownanieOmegi(m, omega, najwiekszeOmega, stanu) {
  const znane = najwiekszeOmega && stanu;
  const iloraz = znane ? (m.potega10(Float64Array.of(Math.abs(najwiekszeOmega.log10 - stanu.log10))).tekst ?? '')
    .split('\n')[0] || null : null;
  return { omega, najwiekszeOmega, ilorazOmega: iloraz };
}
