// The table of what the picture draws and its legends list, in the legends'
// order: each curve with its look and panel, each marker with its words. The
// display list (lista.js) takes its curves from it, the painter (rysunek.js)
// their look, the saved and printed picture (druk.js) its legend; the page's
// legend (interp.html.in) has one entry for each name here, which the tests
// check. Touches nothing.
//
// A curve: `panel` is 'gora' (the upper panel, on f's axis), 'dol' (the
// lower, on the error's log axis) or 'lambda' (the lower, on the Lebesgue
// function's axis at its right); `warstwa` the order curves are drawn in,
// lowest first; `przelacznik` the state's switch (strona.przelaczniki) that
// hides it when off; `rodzaj` 'pas' for a band under each row's value rather
// than a line, and `samotne` for a line whose lone samples are drawn as dots.
// `obraz` is the saved picture's legend words, `rodzina` that they end with
// the other family's name, `forma` that they end with the chosen form's. A marker (`znak`) is painted by rysunek.js.
//
// Every colour that carries meaning stands at 3:1 or more against the white
// canvas, and the three curves of the upper panel differ in brightness and
// dash pattern as well, so that they stay apart in greyscale. The other node
// family, when compared, is magenta in short dashes in both panels: one
// colour for one node set. Another form of the same polynomial, when
// chosen (dane.forma), is olive: its L in long dashes above, under the
// programs' L, and its rounding error |L_forma - P| dash-dot below.

export const KRZYWE = [
  { nazwa: 'f', panel: 'gora', warstwa: 0, kolor: '#0b3d91', kreski: [12, 4, 2, 4], grubosc: 2.5,
    obraz: 'funkcja f' },
  { nazwa: 'L', panel: 'gora', warstwa: 3, kolor: '#cc3311', kreski: [], grubosc: 1.5, obraz: 'wielomian L (float)' },
  { nazwa: 'P', panel: 'gora', warstwa: 1, kolor: '#7b2d8e', kreski: [7, 5], grubosc: 2, przelacznik: 'pokazP',
    obraz: 'wielomian P (dokladny)' },
  { znak: 'wezel', obraz: 'wezly' },
  { znak: 'wybrany', obraz: 'wezel wybrany' },
  { znak: 'wiersz', obraz: 'wiersze tabeli' },
  { znak: 'argument', obraz: 'argument x i L(x)' },
  { znak: 'odczyt', obraz: 'punkt odczytu i L tam' },
  { nazwa: 'blad', panel: 'dol', warstwa: 4, kolor: '#222', kreski: [], grubosc: 1.5, obraz: 'blad razem |L - f|' },
  { nazwa: 'interpolacja', panel: 'dol', warstwa: 5, kolor: '#117733', kreski: [7, 5], grubosc: 1.5, samotne: true,
    obraz: 'interpolacja |P_f - f|' },
  { nazwa: 'dnoInterpolacji', panel: 'dol', warstwa: 6, kolor: '#117733', kreski: [], grubosc: 1.5, rodzaj: 'pas',
    obraz: 'interpolacja ponizej kreski (dokladnosc rachunku)' },
  { nazwa: 'dane', panel: 'dol', warstwa: 7, kolor: '#8c510a', kreski: [10, 3, 2, 3, 2, 3], grubosc: 1.5,
    obraz: 'dane |P - P_f|' },
  { nazwa: 'zaokraglenie', panel: 'dol', warstwa: 8, kolor: '#cc3311', kreski: [2, 3], grubosc: 1.5,
    obraz: 'zaokraglenia |L - P|' },
  { nazwa: 'lebesgue', panel: 'lambda', warstwa: 9, kolor: '#4527a0', kreski: [14, 4], grubosc: 2,
    przelacznik: 'pokazLambda', obraz: "funkcja Lebesgue'a lambda(x), os po prawej" },
  { nazwa: 'porownanie', panel: 'gora', warstwa: 2, kolor: '#b8006b', kreski: [4, 2], grubosc: 2,
    przelacznik: 'porownaj', obraz: 'L, wezly ', rodzina: true },
  { nazwa: 'bladPorownania', panel: 'dol', warstwa: 10, kolor: '#b8006b', kreski: [4, 2], grubosc: 2,
    przelacznik: 'porownaj', obraz: 'blad razem |L - f|, wezly ', rodzina: true },
  { nazwa: 'forma', panel: 'gora', warstwa: 2.5, kolor: '#5f6b00', kreski: [9, 3], grubosc: 2,
    obraz: 'L, forma ', forma: true },
  { nazwa: 'bladFormy', panel: 'dol', warstwa: 11, kolor: '#5f6b00', kreski: [5, 2, 1, 2], grubosc: 2,
    obraz: 'zaokraglenia |L - P|, forma ', forma: true },
  { znak: 'zero', obraz: 'blad 0' },
  { znak: 'nieskonczony', obraz: 'nie liczba' },
];

// The curves alone, in the order they are drawn.
export const RYSOWANE = KRZYWE.filter((k) => k.nazwa).sort((a, b) => a.warstwa - b.warstwa);

// Each curve by its name.
export const KRZYWA = Object.fromEntries(RYSOWANE.map((k) => [k.nazwa, k]));
