// The choice of another form of the same polynomial beside the programs'
// direct form in float (#forma): its words (slowa/pl.js's forma.*), its largest
// errors and rows that are not numbers (#bledy-formy), its legend entries,
// and what the words say of it (#forma-opis), each claim a rule on the
// state's own numbers, written beside it, and every number a text the module
// printed (robotnik/formy.js). Touches those elements, the select and the
// state's `forma` (stan.js).

import { el, strona } from '../stan/stan.js';
import { slowo } from './slowa.js';
import { rozpoznajZbior } from '../stan/wezly.js';

// The forms the select offers, by the value the address keeps; `brak` shows
// nothing more.
export const FORMY = ['brak', 'barycentryczna', 'newton', 'double'];

// A form's names, by its value: in the select, and after "forma" and "formy".
const nazwa = (forma) => slowo(`forma.nazwa.${forma}`);
const mianownik = (forma) => slowo(`forma.mianownik.${forma}`);
const dopelniacz = (forma) => slowo(`forma.dopelniacz.${forma}`);

// The form a link gives, or `brak` with a note for a value it does not know.
export function formaZLinku(wartosc) {
  if (wartosc === undefined || FORMY.includes(wartosc))
    return { forma: wartosc ?? 'brak', uwaga: '' };
  return { forma: 'brak', uwaga: slowo('forma.zLinku', { wartosc }) };
}

// The state's form shown in the select, and a link's note about it.
export function ustawForme(forma, uwaga = '') {
  strona.forma = forma;
  el('forma').value = forma;
  el('forma-uwaga').textContent = uwaga;
  el('forma-uwaga').hidden = uwaga === '';
}

// The cause code of web/module/api.h: a product beyond float.
const PRZEPELNIENIE = 3;

function ustaw(id, tekst) {
  const e = el(id);
  if (e.textContent !== tekst)
    e.textContent = tekst;
  e.hidden = tekst === '';
}

const ile = (v, warunek) => Array.prototype.filter.call(v, warunek).length;

// Rule: the chosen form avoids the direct form's overflow when some of the
// direct form's rows are not numbers because a product overflowed float and
// every row of the chosen form is a number.
function zdaniePrzepelnienia(d, f, przyczyny) {
  const przepelnione = ile(przyczyny, (k) => k === PRZEPELNIENIE);
  if (przepelnione === 0 || f.nieLiczby > 0)
    return '';
  return slowo('forma.przepelnienie', { forma: mianownik(f.nazwa), przepelnione, wiersze: d.punkty.length,
                                        dlaczego: slowo(`forma.bezPrzepelnienia.${f.nazwa}`) });
}

// Rule: of the two largest rounding errors over the rows where both forms
// are numbers, the smaller is named; over no such row nothing is compared.
function zdaniePorownania(d, f) {
  const w = f.wspolne;
  const forma = dopelniacz(f.nazwa);
  if (w.ile === 0 || !Number.isFinite(w.forma) || !Number.isFinite(w.wprost))
    return slowo('forma.bezWspolnych');
  const ktory = w.forma < w.wprost ? slowo('forma.mniejszyFormy', { forma })
    : w.forma > w.wprost ? slowo('forma.mniejszyWprost') : slowo('forma.rowne');
  return slowo('forma.porownanie', { ile: w.ile, wiersze: d.punkty.length, forma, bladFormy: w.tekstForma,
                                     bladWprost: w.tekstWprost, ktory });
}

// Rule: at Chebyshev nodes the barycentric form is forward stable (Higham
// 2004): the claim is made only where its rounding error, a number in every
// row, is within n 2^-24 of the largest |y_i|. Where it exceeds that, the
// Lebesgue constant Lambda is named as its cause only where the error stays
// within Lambda times that bound (Higham's bound grows with Lambda); else
// only that it exceeds it.
function zdanieStabilnosci(d, f) {
  if (f.nazwa !== 'barycentryczna' || f.nieLiczby > 0 || !Number.isFinite(f.najwieksze.zaokraglenie))
    return '';
  const czebyszew = rozpoznajZbior(d.wezlyX)?.rodzaj === 'czebyszew';
  const blad = f.najwieksze.zaokraglenie;
  const [tekstBledu, granica] = [f.teksty.zaokraglenie, f.tekstGranicy];
  if (blad <= f.granica)
    return czebyszew ? slowo('forma.stabilna', { blad: tekstBledu, granica }) : '';
  if (Number.isFinite(f.granicaLebesgue) && blad <= f.granicaLebesgue) {
    return slowo('forma.przekraczaLebesgue', { blad: tekstBledu, granica, granicaLebesgue: f.tekstGranicyLebesgue,
                                               lebesgue: f.tekstLebesgue });
  }
  return slowo('forma.przekracza', { blad: tekstBledu, granica });
}

// The last result shown, for the elements to follow the select.
let ostatni = null;

// What the result shown (or, with none given, the last one again) says of
// the chosen form; the elements emptied when no form is chosen, the result
// has none or not the one chosen, or a text is at fault.
export function pokazForme(wynik = ostatni) {
  ostatni = wynik;
  const d = wynik?.dane;
  const f = d?.forma && d.forma.nazwa === strona.forma ? d.forma : null;
  ustaw('bledy-formy', f ? `zaokraglenie=${f.teksty.zaokraglenie} razem=${f.teksty.razem} nie_liczby=${f.nieLiczby}`
    : '');
  el('bledy-formy').parentElement.hidden = !f;
  for (const e of document.querySelectorAll('.forma-nazwa'))
    e.textContent = f ? nazwa(f.nazwa) : '';
  for (const li of document.querySelectorAll('.legenda [data-forma]'))
    li.hidden = !f;
  const przyczyny = wynik?.objasnienia?.przyczyny ?? [];
  // A form chosen whose numbers are still computed, after the result.
  const liczy = !f && strona.forma !== 'brak' && d && !d.usterka;
  const opis = f ? [zdaniePrzepelnienia(d, f, przyczyny), zdaniePorownania(d, f), zdanieStabilnosci(d, f)]
    .filter(Boolean).join(' ') : liczy ? slowo('forma.liczenie', { forma: mianownik(strona.forma) }) : '';
  ustaw('forma-opis', opis);
}
