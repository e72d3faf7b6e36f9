// The panel against n with another form chosen (#forma): the module's study
// with that form, its total and rounding errors for every set, and each
// family's best set, so that the form's curves go on where the direct form's
// rows overflow.

import { zapytajBezPospiechu } from '../stan/liczenie.js';
import { DO, ILE, KODY_FORM, nWezlow, OD, panel, POLE_FORMY } from './zbieznoscDane.js';
import { pokazLegendeFormy, pokazOpis } from '../slowa/zbieznoscOpis.js';
import { rysujZbieznosc } from './zbieznoscRysunek.js';

// The study with the form chosen, for the numbers the panel shows, one n a
// call; its curves drawn once all are in. `panel.formaWToku` is the form
// being computed, null when none is; `napis` shows a message in the panel.
export async function przeliczFormy(forma, napis) {
  const { a, b, p, f } = panel;
  const aktualne = () => panel.a === a && panel.b === b && panel.p === p && panel.f === f &&
                         panel.formaWToku === forma;
  panel.formaWToku = forma;
  const formy = new Float64Array(2 * ILE * POLE_FORMY);
  for (let n = OD; n <= DO; ++n) {
    const w = await zapytajBezPospiechu('zbieznoscFormy', p, Number(a), Number(b), n, n, 1, KODY_FORM[forma], f);
    if (!aktualne())
      return;
    if (!w.liczby) {
      panel.formaWToku = null;
      return napis(w.komunikat ?? '');
    }
    formy.set(w.liczby.subarray(0, POLE_FORMY), (n - OD) * POLE_FORMY);
    formy.set(w.liczby.subarray(POLE_FORMY), (ILE + n - OD) * POLE_FORMY);
  }
  // Each family's smallest total among the sets whose rows are all numbers.
  const najlepsze = [0, 1].map((r) => {
    let najlepszy = -1;
    for (let i = r * ILE; i < (r + 1) * ILE; ++i) {
      const v = formy[i * POLE_FORMY + 2];
      if (formy[i * POLE_FORMY + 3] === 0 && v > 0 && (najlepszy < 0 || v < formy[najlepszy * POLE_FORMY + 2]))
        najlepszy = i;
    }
    return najlepszy;
  });
  const razem = Float64Array.from(najlepsze, (i) => (i < 0 ? NaN : formy[i * POLE_FORMY + 2]));
  const wydruk = await zapytajBezPospiechu('g', razem);
  if (!aktualne())
    return;
  const teksty = (wydruk.tekst ?? '').split('\n');
  const najlepszeFormy = najlepsze.map((i, r) => (i < 0 ? null : { n: nWezlow(i), tekst: teksty[r] }));
  Object.assign(panel, { forma, formy, najlepszeFormy });
  panel.formaWToku = null;
  pokazLegendeFormy();
  pokazOpis();
  rysujZbieznosc();
}
