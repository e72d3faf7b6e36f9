// The choice of another form of the same polynomial beside the programs'
// direct form in float (#forma): its words (gathered here), its largest
// errors and rows that are not numbers (#bledy-formy), its legend entries,
// and what the words say of it (#forma-opis), each claim a rule on the
// state's own numbers, written beside it, and every number a text the module
// printed (robotnik/formy.js). Touches those elements, the select and the
// state's `forma` (stan.js).

import { narysuj } from '../obraz/plotno.js';
import { el, strona } from '../stan/stan.js';
import { rozpoznajZbior } from '../stan/wezly.js';

// The forms the select offers, by the value the address keeps; `brak` shows
// nothing more.
export const FORMY = ['brak', 'barycentryczna', 'newton', 'double'];

// The page's words about the forms, each a text or a function of one object
// of named parameters (every number a text the module printed).
export const SLOWA_FORMY = {
  nazwa: { barycentryczna: 'barycentryczna (float)', newton: 'Newtona (float)', double: 'wprost w double' },
  // After "forma" and "formy".
  mianownik: { barycentryczna: 'barycentryczna', newton: 'Newtona', double: 'wprost w double' },
  dopelniacz: { barycentryczna: 'barycentrycznej', newton: 'Newtona', double: 'wprost w double' },
  // Why a form whose rows are all numbers avoids the direct form's overflow.
  bezPrzepelnienia: {
    barycentryczna: 'jej wagi sa podzielone wspolnym czynnikiem, ktory skraca sie w ilorazie, ' +
      'wiec zaden iloczyn roznic nie wychodzi poza zakres float',
    newton: 'schemat Hornera mnozy przez p - x_j wartosci rzedu wyniku, nie iloczyn wszystkich roznic naraz',
    double: 'double siega 1.8e308, a te iloczyny mieszcza sie w nim',
  },
  przepelnienie: ({ forma, przepelnione, wiersze, dlaczego }) =>
    `Forma ${forma} unika przepelnienia: w formie programow ${przepelnione} z ${wiersze} wierszy nie jest ` +
    `liczba, bo iloczyn w float przekroczyl 3.4e38, a w niej kazdy wiersz jest liczba: ${dlaczego}.`,
  bezWspolnych: 'Nie ma wiersza, w ktorym obie formy daja liczbe: ich bledow zaokraglen nie da sie porownac.',
  porownanie: ({ ile, wiersze, forma, bladFormy, bladWprost, ktory }) =>
    `Tam, gdzie obie formy daja liczbe (${ile} z ${wiersze} wierszy), najwiekszy blad zaokraglen |L - P| ` +
    `formy ${forma} to ${bladFormy}, a formy programow ${bladWprost}: ${ktory}.`,
  mniejszyFormy: ({ forma }) => `mniejszy jest blad formy ${forma}`,
  mniejszyWprost: 'mniejszy jest blad formy programow',
  rowne: 'oba sa rowne',
  stabilna: ({ blad, granica }) => 'W wezlach Czebyszewa forma barycentryczna jest stabilna (Higham 2004): ' +
    `jej blad zaokraglen ${blad} nie przekracza n*2^-24*max|y_i| = ${granica}.`,
  przekraczaLebesgue: ({ blad, granica, granicaLebesgue, lebesgue }) =>
    `Blad zaokraglen formy barycentrycznej ${blad} przekracza n*2^-24*max|y_i| = ${granica}, ale nie ` +
    `Lambda*n*2^-24*max|y_i| = ${granicaLebesgue}: stala Lebesgue'a tych wezlow, Lambda = ${lebesgue}, ` +
    'wzmacnia zaokraglenia wartosci (Higham 2004).',
  przekracza: ({ blad, granica }) => `Blad zaokraglen formy barycentrycznej ${blad} przekracza ` +
    `n*2^-24*max|y_i| = ${granica}: te wezly wzmacniaja zaokraglenia.`,
  // The panel against n, for each family.
  panel: ({ forma, rodzina, zasieg, dalej, najlepszy }) =>
    `Forma ${forma}, wezly ${rodzina}: ${zasieg}${dalej}; najmniejszy jej blad calkowity, gdy kazdy wiersz ` +
    `jest liczba, ${najlepszy}.`,
  panelKazdy: ({ od, do: doo }) => `kazdy wiersz jest liczba przy kazdym n od ${od} do ${doo}`,
  panelOdN: ({ n }) => `od n = ${n} wiersze nie sa liczbami`,
  panelDalej: ({ n }) => `, wiec jej krzywe ida dalej niz formy programow, ktorej wiersze od n = ${n} nie sa liczbami`,
  panelNajlepszy: ({ blad, n }) => `${blad} przy n = ${n}`,
  panelBrak: 'brak',
  liczenie: ({ forma }) => `Forma ${forma}: liczenie\u2026`,
  zLinku: ({ wartosc }) => `W linku: nieznana forma "${wartosc}"; pokazana jest tylko forma programow ` +
    '(forma= przyjmuje barycentryczna, newton albo double).',
};

// The form a link gives, or `brak` with a note for a value it does not know.
export function formaZLinku(wartosc) {
  if (wartosc === undefined || FORMY.includes(wartosc))
    return { forma: wartosc ?? 'brak', uwaga: '' };
  return { forma: 'brak', uwaga: SLOWA_FORMY.zLinku({ wartosc }) };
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
  return SLOWA_FORMY.przepelnienie({ forma: SLOWA_FORMY.mianownik[f.nazwa], przepelnione, wiersze: d.punkty.length,
                                     dlaczego: SLOWA_FORMY.bezPrzepelnienia[f.nazwa] });
}

// Rule: of the two largest rounding errors over the rows where both forms
// are numbers, the smaller is named; over no such row nothing is compared.
function zdaniePorownania(d, f) {
  const w = f.wspolne;
  const forma = SLOWA_FORMY.dopelniacz[f.nazwa];
  if (w.ile === 0 || !Number.isFinite(w.forma) || !Number.isFinite(w.wprost))
    return SLOWA_FORMY.bezWspolnych;
  const ktory = w.forma < w.wprost ? SLOWA_FORMY.mniejszyFormy({ forma })
    : w.forma > w.wprost ? SLOWA_FORMY.mniejszyWprost : SLOWA_FORMY.rowne;
  return SLOWA_FORMY.porownanie({ ile: w.ile, wiersze: d.punkty.length, forma, bladFormy: w.tekstForma,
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
  const teksty = { blad: f.teksty.zaokraglenie, granica: f.tekstGranicy };
  if (blad <= f.granica)
    return czebyszew ? SLOWA_FORMY.stabilna(teksty) : '';
  if (Number.isFinite(f.granicaLebesgue) && blad <= f.granicaLebesgue)
    return SLOWA_FORMY.przekraczaLebesgue({ ...teksty, granicaLebesgue: f.tekstGranicyLebesgue,
                                            lebesgue: f.tekstLebesgue });
  return SLOWA_FORMY.przekracza(teksty);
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
    e.textContent = f ? SLOWA_FORMY.nazwa[f.nazwa] : '';
  for (const li of document.querySelectorAll('.legenda [data-forma]'))
    li.hidden = !f;
  const przyczyny = wynik?.objasnienia?.przyczyny ?? [];
  // A form chosen whose numbers are still computed, after the result.
  const liczy = !f && strona.forma !== 'brak' && d && !d.usterka;
  const opis = f ? [zdaniePrzepelnienia(d, f, przyczyny), zdaniePorownania(d, f), zdanieStabilnosci(d, f)]
    .filter(Boolean).join(' ') : liczy ? SLOWA_FORMY.liczenie({ forma: SLOWA_FORMY.mianownik[strona.forma] }) : '';
  ustaw('forma-opis', opis);
}

// The form the worker computed after the result last shown, which it
// belongs to: drawn and told.
export function pokazNowaForme(forma) {
  const d = ostatni?.dane;
  if (!d || d !== strona.daneWyniku)
    return;
  d.forma = forma;
  // From the change handed to the worker to the form shown, beside
  // interp-przerysowanie, its result's.
  performance.measure('interp-forma', 'interp-zmiana');
  if (strona.dane === d)
    narysuj();
  pokazForme();
}
