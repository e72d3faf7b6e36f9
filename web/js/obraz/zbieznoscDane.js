// The panel of the error against n, as numbers: for n = OD ... DO and both
// families, the numbers of interp_accuracy's study of each set, its line of
// the study's text, and the marks (the state's set, the set chosen), read by
// set. Shared by the panel's study and choice (zbieznosc.js), its painting
// (zbieznoscRysunek.js) and its words (zbieznoscOpis.js). Touches nothing
// but the panel below.

import { KOLUMNA_BADANIA, KOLUMNY_BADANIA, RODZINA } from '../robotnik/kody.js';

export const OD = 2;
export const DO = 60;
export const ILE = DO - OD + 1;  // sets of a family; set i is family i / ILE, n = OD + i % ILE
// By their code, the order of the study's rows.
export const RODZAJE = Object.keys(RODZINA).sort((r, s) => RODZINA[r] - RODZINA[s]);
// The parts drawn, as the lower panel draws them: colour and dash, and their
// column among the numbers of a set (K.ograniczenie: the bound shown for the
// interpolation error where its computed value is its rounding, NaN where
// the value is known).
export const K = KOLUMNA_BADANIA;
export const CZESCI = [['interpolacja', K.interpolacja], ['dane', K.dane], ['zaokraglenie', K.zaokraglenie],
                ['blad', K.razem]];
export const POLE = KOLUMNY_BADANIA;
// Points this close to the nodes, against the interval's width, make the
// curves dip: there P_f is f, or nearly.
export const TUZ_OBOK = 1e-6;
// The module's codes of the other forms (interp_forma), and what the study
// with one gives of a set: n, its rounding error, its total, its rows that
// are not numbers; drawn as the picture draws that form, the total in the
// form's curve's dashes and the rounding in its error's.
export const KODY_FORM = { barycentryczna: 1, newton: 2, double: 3 };
export const POLE_FORMY = 4;
export const CZESCI_FORMY = [['bladFormy', 1], ['forma', 2]];

export const panel = {
  a: null, b: null, p: null, f: null,  // what the numbers stand for (f: its formula)
  liczby: null, linie: null,  // 11 numbers and the text's line of each set
  teksty: null,  // the generator's node text of each set -> its index
  wezly: null, biezacy: -1, wybrany: -1, rzut: null,
  // The form whose numbers `formy` holds (POLE_FORMY a set, as `liczby`), and
  // its smallest total over the sets whose rows are all numbers, as printed,
  // for each family; 'brak' and null for none. `formaWToku`: the form whose
  // numbers are being computed, null when none is.
  forma: 'brak', formy: null, najlepszeFormy: null, formaWToku: null,
};
export const liczbaFormy = (i, kolumna) => panel.formy[i * POLE_FORMY + kolumna];

export const rodzina = (i) => Math.floor(i / ILE);
export const nWezlow = (i) => OD + (i % ILE);
export const liczba = (i, kolumna) => panel.liczby[i * POLE + kolumna];
// The interpolation error known only from above.
export const ograniczenie = (i) => Number.isFinite(liczba(i, K.ograniczenie));
// Where a part is drawn: its value, or the bound standing for it.
export const rysowana = (i, k) => (k === K.interpolacja && ograniczenie(i) ? liczba(i, K.ograniczenie) : liczba(i, k));

// The first set of family r with rows that are not numbers, or -1.
export function pierwszyNan(r) {
  for (let i = r * ILE; i < (r + 1) * ILE; ++i)
    if (liczba(i, K.nieliczby) > 0)
      return i;
  return -1;
}

// Where set i is drawn: its total error, or where that is not a number, its
// interpolation error.
export function punkt(i) {
  const c = liczba(i, K.razem) > 0 && Number.isFinite(liczba(i, K.razem)) ? K.razem : K.interpolacja;
  return [panel.rzut.x.naPiksel(nWezlow(i)), panel.rzut.y.naPiksel(Math.max(rysowana(i, c), panel.rzut.y.d0))];
}
