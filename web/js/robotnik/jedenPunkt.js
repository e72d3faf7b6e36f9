// The values at one point, computed by the module: at the argument, what the
// page shows beside interp_eval's result line, and the read-out under the
// pointer. Runs in the worker; touches only the module's boundary it is given.

import { KODY_FORM } from './formy.js';

// Lines of doubles as the programs print them.
export function tekstyG(m, liczby) {
  return (m.g(Float64Array.from(liczby)).tekst ?? '').split('\n').slice(0, liczby.length);
}

// At the argument as interp_eval reads it: the argument with L there, for
// the picture (`argument`), and f, P and the three parts of the error, each
// as printed (`punkt`); each null when the argument reads no number, and
// `punkt` too when the nodes are at fault. What the page shows beside the
// value (interp_eval's result line, eksporty.js's wartosc), also for an
// argument changed while the texts stay.
export function liczArgument(m, wezly, tekst, funkcja) {
  const x = m.argument(tekst).liczby;
  if (!x)
    return { argument: null, punkt: null };
  const krzywa = m.krzywa(wezly, x, funkcja);
  const argument = { x: x[0], L: krzywa.L?.[0] ?? NaN };
  const P = krzywa.L && m.dokladny(wezly, x).liczby;
  const czesci = P && m.czesci(wezly, x, funkcja);
  if (!czesci?.liczby)
    return { argument, punkt: null };
  const zaokraglenie = m.odchylenia(krzywa.L, P).odchylenia[0];
  // The bound in place of the interpolation error where its computation
  // (by the point's own Lebesgue function) leaves no digit of it; at a
  // node, where the value is exactly 0, none.
  const [tf, tP, ti, td, tz, tb] = tekstyG(m, [krzywa.f[0], P[0], czesci.interpolacja[0], czesci.dane[0],
                                               zaokraglenie, czesci.ograniczenie]);
  const interpolacja = Number.isFinite(czesci.ograniczenie) ? `<${tb}` : ti;
  return { argument, punkt: { f: tf, P: tP, interpolacja, dane: td, zaokraglenie: tz } };
}

// The read-out at p (eksporty.js's odczyt), its interpolation part by the
// argument's rule: where its computation at that point leaves no digit of
// it, `<` and the module's bound there. The point is the one the line
// names: p itself, or with `dokladnie` false, p rounded to its printed text.
// `funkcja` is f's formula (null: the built-in f). With another form chosen
// (`forma`, a name of formy.js's KODY_FORM), its value at that point follows
// as `L_forma=...` (`L_barycentryczna=...`).
export function liczOdczyt(m, wezly, p, dokladnie, funkcja, forma = 'brak') {
  const wynik = m.odczyt(wezly, p, dokladnie, funkcja);
  const nazwany = wynik.tekst ? (dokladnie ? p : Number(/^p=(\S+)/.exec(wynik.tekst)?.[1])) : NaN;
  const granica = Number.isNaN(nazwany) ? NaN : m.czesci(wezly, Float64Array.of(nazwany), funkcja).ograniczenie;
  let tekst = wynik.tekst;
  if (Number.isFinite(granica))
    tekst = tekst.replace(/ interpolacja=\S+/, ` interpolacja=<${tekstyG(m, [granica])[0]}`);
  const wartoscFormy = Object.hasOwn(KODY_FORM, forma) && !Number.isNaN(nazwany)
    ? m.forma(wezly, KODY_FORM[forma], Float64Array.of(nazwany)).wartosci : undefined;
  if (wartoscFormy)
    tekst += ` L_${forma}=${tekstyG(m, [wartoscFormy[0]])[0]}`;
  return tekst === wynik.tekst ? wynik : { ...wynik, tekst };
}
