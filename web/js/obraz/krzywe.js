// The table of what the picture draws and its legends list, in the legends'
// order: each curve with its look and panel, each marker with its words. The
// display list (lista.js) takes its curves from it, the painter (rysunek.js)
// their look, the saved and printed picture (druk.js) its legend; the page's
// legend (interp.html.in) has one entry for each name here, which the tests
// check. Touches nothing.
//
// A curve: `panel` is 'gora' (the upper panel, on f's axis), 'dol' (the
// lower, on the error's log axis), 'lambda' (the lower, on the Lebesgue
// function's axis at its right) or 'omega' (the lower, on |omega|'s axis
// beyond it, in log10 |omega|); `warstwa` the order curves are drawn in,
// lowest first; `przelacznik` the state's switch (strona.przelaczniki) that
// hides it when off; `rodzaj` 'pas' for a band under each row's value rather
// than a line, and `samotne` for a line whose lone samples are drawn as dots.
// `rodzina` says that the legends' words name the other family. The words
// of each entry are in the table of the page's words (slowa/pl.js): the
// page's legend under `legenda.NAME`, the saved picture's under
// `legenda.obraz.NAME` (with the family, `legenda.obrazRodziny.NAME`; with
// the chosen form, `forma` set, `legenda.obrazFormy.NAME`). A
// marker (`znak`) is painted by rysunek.js.
//
// Every colour that carries meaning stands at 3:1 or more against the white
// canvas, and the three curves of the upper panel differ in brightness and
// dash pattern as well, so that they stay apart in greyscale. The other node
// family, when compared, is magenta in short dashes in both panels: one
// colour for one node set. Another form of the same polynomial, when
// chosen (dane.forma), is olive: its L in long dashes above, under the
// programs' L, and its rounding error |L_forma - P| dash-dot below.

export const KRZYWE = [
  { nazwa: 'f', panel: 'gora', warstwa: 0, kolor: '#0b3d91', kreski: [12, 4, 2, 4], grubosc: 2.5 },
  { nazwa: 'L', panel: 'gora', warstwa: 3, kolor: '#cc3311', kreski: [], grubosc: 1.5 },
  { nazwa: 'P', panel: 'gora', warstwa: 1, kolor: '#7b2d8e', kreski: [7, 5], grubosc: 2, przelacznik: 'pokazP' },
  { znak: 'wezel' },
  { znak: 'wybrany' },
  { znak: 'wiersz' },
  { znak: 'argument' },
  { znak: 'odczyt' },
  { nazwa: 'blad', panel: 'dol', warstwa: 4, kolor: '#222', kreski: [], grubosc: 1.5 },
  { nazwa: 'interpolacja', panel: 'dol', warstwa: 5, kolor: '#117733', kreski: [7, 5], grubosc: 1.5, samotne: true },
  { nazwa: 'dnoInterpolacji', panel: 'dol', warstwa: 6, kolor: '#117733', kreski: [], grubosc: 1.5, rodzaj: 'pas' },
  { nazwa: 'dane', panel: 'dol', warstwa: 7, kolor: '#8c510a', kreski: [10, 3, 2, 3, 2, 3], grubosc: 1.5 },
  { nazwa: 'zaokraglenie', panel: 'dol', warstwa: 8, kolor: '#cc3311', kreski: [2, 3], grubosc: 1.5 },
  { nazwa: 'lebesgue', panel: 'lambda', warstwa: 9, kolor: '#4527a0', kreski: [14, 4], grubosc: 2,
    przelacznik: 'pokazLambda' },
  { nazwa: 'omega', panel: 'omega', warstwa: 11, kolor: '#827717', kreski: [6, 2, 6, 6], grubosc: 2,
    przelacznik: 'pokazOmega' },
  { nazwa: 'porownanie', panel: 'gora', warstwa: 2, kolor: '#b8006b', kreski: [4, 2], grubosc: 2,
    przelacznik: 'porownaj', rodzina: true },
  { nazwa: 'bladPorownania', panel: 'dol', warstwa: 10, kolor: '#b8006b', kreski: [4, 2], grubosc: 2,
    przelacznik: 'porownaj', rodzina: true },
  { nazwa: 'forma', panel: 'gora', warstwa: 2.5, kolor: '#5f6b00', kreski: [9, 3], grubosc: 2, forma: true },
  { nazwa: 'bladFormy', panel: 'dol', warstwa: 11, kolor: '#5f6b00', kreski: [5, 2, 1, 2], grubosc: 2, forma: true },
  { nazwa: 'omegaPorownania', panel: 'omega', warstwa: 12, kolor: '#b8006b', kreski: [6, 2, 2, 2], grubosc: 2,
    przelacznik: 'pokazOmega', rodzina: true },
  { znak: 'zero' },
  { znak: 'nieskonczony' },
];

// The curves alone, in the order they are drawn.
export const RYSOWANE = KRZYWE.filter((k) => k.nazwa).sort((a, b) => a.warstwa - b.warstwa);

// Each curve by its name.
export const KRZYWA = Object.fromEntries(RYSOWANE.map((k) => [k.nazwa, k]));
