// Another form of the same polynomial beside the programs' direct form in
// float, for a state: its values at the picture's dense samples and at the
// rows, its arithmetic error |L_forma - P| and its total |L_forma - f| at
// each row, their largest over the rows where it is a number, as printed,
// and its rows that are not numbers with their causes. Every number comes
// from the module (modul.js's forma, odchylenia, g); the words judge them
// on the page (slowa/forma.js). Runs in the worker; touches only the module's
// boundary it is given.

import { FORMA } from './kody.js';

// The module's codes of the forms (kody.js's FORMA), by the name the page's
// select and address give.
export const KODY_FORM = { barycentryczna: FORMA.barycentryczna, newton: FORMA.newton, double: FORMA.podwojna };

// The barycentric form and Newton's cost n operations a point after their
// n^2 work once a call; the direct form in double n^2 a point, as the
// programs' form does. About this many pair-updates a part (dane.js's
// PRACA_CZESCI), so that a newer state waits no longer behind a form.
const PRACA_CZESCI = 2e8;
const NA_CZESC_NAJMNIEJ = 10;

// The values of the form `kod` at xs (each rounded to float) and their
// causes (form_cause.h), in parts, each reported as the stage 'forma'.
function* wartosciFormy(m, wezly, kod, n, xs) {
  const L = new Float64Array(xs.length);
  const przyczyny = new Float64Array(xs.length);
  // Each call forms its n^2 work again: at least NA_CZESC_NAJMNIEJ points
  // a call, so that that work is at most a tenth of the direct form's.
  const naPunkt = kod === KODY_FORM.double ? n * n : n;
  const naCzesc = Math.max(NA_CZESC_NAJMNIEJ, Math.floor(PRACA_CZESCI / Math.max(1, naPunkt)));
  for (let k = 0; k < xs.length; k += naCzesc) {
    const czesc = xs.subarray(k, k + naCzesc);
    const wynik = m.forma(wezly, kod, czesc);
    if (!wynik.liczby)
      return null;
    L.set(wynik.wartosci, k);
    przyczyny.set(wynik.przyczyny, k);
    if (k + czesc.length < xs.length)
      yield { etap: 'forma', zrobione: k + czesc.length, wszystkie: xs.length };
  }
  return { L, przyczyny };
}

// The rows where both a and b are numbers.
const obieLiczby = (a, b) => Array.from(a, (_, k) => k).filter((k) => Number.isFinite(a[k]) && Number.isFinite(b[k]));
const wybrane = (v, k) => Float64Array.from(k, (i) => v[i]);

// The form `nazwa` for a state whose rows (wiersze: xs, L, P, f) and dense
// samples (gesta: xs) dane.js computed, with n nodes of largest |y| najY:
//   { nazwa, xs, L }                   its curve at the dense samples
//   wiersze, bledy, bledyRazem         at the rows: its L, |L_forma - P|, |L_forma - f|
//   przyczyny, nieLiczby               why each row is not a number, how many are not
//   najwieksze, teksty                 the largest of bledy and bledyRazem over the rows where
//                                      they are numbers ({ zaokraglenie, razem }), and as printed
//   wspolne                            over the rows where both forms' L are numbers (their
//                                      count `ile`): each form's largest rounding error, and as
//                                      printed ({ forma, wprost, tekstForma, tekstWprost })
//   granica, tekstGranicy              n 2^-24 max|y_i|, the barycentric form's forward
//                                      stability bound at Chebyshev nodes (Higham 2004), and as
//                                      printed
//   granicaLebesgue, tekst...          the nodes' Lebesgue constant `lebesgue` times that (NaN
//                                      where the constant is not computed), and both as printed
// or null when the module did not answer.
export function* formaStanu(m, wezly, nazwa, n, najY, wiersze, gesta, lebesgue = NaN) {
  const kod = KODY_FORM[nazwa];
  const wszystkie = new Float64Array(wiersze.xs.length + gesta.xs.length);
  wszystkie.set(wiersze.xs);
  wszystkie.set(gesta.xs, wiersze.xs.length);
  const w = yield* wartosciFormy(m, wezly, kod, n, wszystkie);
  if (!w)
    return null;
  const r = wiersze.xs.length;
  const L = w.L.subarray(0, r);
  const bledy = m.odchylenia(L, wiersze.P);
  const bledyRazem = m.odchylenia(L, wiersze.f);
  const wspolneK = obieLiczby(L, wiersze.L);
  const P = wybrane(wiersze.P, wspolneK);
  const forma = m.odchylenia(wybrane(L, wspolneK), P);
  const wprost = m.odchylenia(wybrane(wiersze.L, wspolneK), P);
  if (![bledy, bledyRazem, forma, wprost].every((o) => o.liczby))
    return null;
  const granica = n * 2 ** -24 * najY;
  const granicaLebesgue = lebesgue * granica;
  const najwieksze = { zaokraglenie: bledy.najwieksze, razem: bledyRazem.najwieksze };
  const wydruk = (m.g(Float64Array.of(najwieksze.zaokraglenie, najwieksze.razem, forma.najwieksze, wprost.najwieksze,
                                      granica, granicaLebesgue, lebesgue)).tekst ?? '').split('\n');
  return {
    nazwa,
    xs: gesta.xs,
    L: w.L.slice(r),
    wiersze: L.slice(),
    bledy: bledy.odchylenia.slice(),
    bledyRazem: bledyRazem.odchylenia.slice(),
    przyczyny: w.przyczyny.slice(0, r),
    nieLiczby: Array.prototype.filter.call(L, (v) => !Number.isFinite(v)).length,
    najwieksze,
    teksty: { zaokraglenie: wydruk[0], razem: wydruk[1] },
    wspolne: { ile: wspolneK.length, forma: forma.najwieksze, wprost: wprost.najwieksze,
               tekstForma: wydruk[2], tekstWprost: wydruk[3] },
    granica,
    tekstGranicy: wydruk[4],
    granicaLebesgue,
    tekstGranicyLebesgue: wydruk[5],
    tekstLebesgue: wydruk[6],
  };
}

// What another form needs of a state's result (krokiStanu.js's liczStan),
// copied: the result's arrays are handed over to the page. Null with a text
// at fault.
export function wejscieFormy(wynik) {
  const d = wynik?.dane;
  if (!d || d.usterka || !wynik.objasnienia)
    return null;
  const najY = Array.prototype.reduce.call(d.wezlyY, (a, y) => (Number.isFinite(y) ? Math.max(a, Math.abs(y)) : a), 0);
  const { xs, L, P, f } = d.wiersze;
  return { n: d.wezlyX.length, najY, lebesgue: wynik.objasnienia.lebesgue,
           wiersze: { xs: xs.slice(), L: L.slice(), P: P.slice(), f: f.slice() }, gesta: { xs: d.krzywa.xs.slice() } };
}

// The form `forma` (a name of KODY_FORM) for a state whose result gave
// `wejscie` (wejscieFormy), in parts: formaStanu's, with `czas`, the
// milliseconds it took; null where the module did not answer.
export function* liczForme(m, wezly, wejscie, forma) {
  const od = performance.now();
  const { n, najY, wiersze, gesta, lebesgue } = wejscie;
  const wynik = yield* formaStanu(m, wezly, forma, n, najY, wiersze, gesta, lebesgue);
  if (wynik)
    wynik.czas = performance.now() - od;
  return wynik;
}
