// The module's exports by name, as the worker and the tests call them
// (web/module/api.h says what each computes): each gives { tekst },
// { liczby } (with a multi-part result's parts by name, uklady.js), a
// message { komunikat, plik, linia, kolumna }, or { niegotowy } while a
// fresh instance starts. `f`, where taken, is the formula of the reference
// function (none for the built-in f); a fault in it gives its message,
// "f(x): kolumna K: ..." with plik PLIK.funkcja. A node text is read into
// the table the instance keeps, and a fault in it gives interp_table's
// message. Touches only the calls it is given (modul.js).

const TABELA = 'interp_table';
const WEZLY = TABELA + ': wezly.txt';
const PUNKTY = TABELA + ': ppodzialu.txt';
const WEJSCIE = 'interp_eval: standardowe wejscie';

// `k`: modul.js's calls; bajtyPamieci the size of the instance's memory in
// bytes, which only ever grows.
export function eksporty(k) {
  return { ...programy(k), ...naWezlach(k), ...bledy(k), ...badanie(k), bajtyPamieci: k.bajtyPamieci };
}

// The programs' outputs and the texts as they read them.
function programy({ wywolaj, zFunkcja }) {
  return {
    // interp_table on the two texts: { tekst } or its message.
    tabela: (wezly, punkty, f) => zFunkcja(f, (fn) => wywolaj('interp_tabela', [wezly, punkty, fn], [WEZLY, PUNKTY])),
    // interp_eval on the node text and the argument text: { tekst } is its result line.
    wartosc: (wezly, argument) => wywolaj('interp_wartosc', [wezly, argument], ['interp_eval: plik.txt', WEJSCIE]),
    // { liczby: x0 y0 x1 y1 ... } or a message.
    wezly: (wezly) => wywolaj('interp_wezly', [wezly], [WEZLY]),
    // { liczby: for each value of the node text, the byte offsets of its
    // first character and one past its last } or a message.
    miejsca: (wezly) => wywolaj('interp_miejsca', [wezly], [WEZLY]),
    // { liczby: the 52 points } or a message.
    punkty: (punkty) => wywolaj('interp_punkty', [punkty], [PUNKTY]),
    // { liczby: [x] }: the argument as interp_eval reads it, or its message.
    argument: (argument) => wywolaj('interp_argument', [argument], [WEJSCIE]),
    // { tekst }: interp_table's rows for the points p with the interpolated
    // values L (floats as doubles).
    wiersze: (p, L, f) => zFunkcja(f, (fn) => wywolaj('interp_wiersze', [p, L, fn], [TABELA, TABELA])),
    // { tekst }: each of the doubles v as the programs print numbers (%g), one a line.
    g: (v) => wywolaj('interp_g', [v], [TABELA]),
    // { tekst }: 10^v of each of v as the programs print numbers, one a
    // line, beyond double's range too.
    potega10: (v) => wywolaj('interp_potega10_g', [v], [TABELA]),
  };
}

// What is computed on a node text's kept table, at the points xs (each
// rounded to float, as the table rounds a point).
function naWezlach({ naTablicy, zFunkcja }) {
  return {
    // { L, f }: the polynomial and f at each point.
    krzywa: (wezly, xs, f) => zFunkcja(f, (fn) => naTablicy('interp_krzywa', wezly, [xs, fn], [TABELA],
                                                               { uklad: 'krzywa' })),
    // { liczby }: P, the exact polynomial, at each point (NaN throughout
    // when no polynomial exists).
    dokladny: (wezly, xs) => naTablicy('interp_dokladny', wezly, [xs], [TABELA]),
    // { tekst: 'p=... L=... f=... blad=... P=... interpolacja=... dane=...
    // zaokraglenie=...' } at p (see interp_odczyt).
    odczyt: (wezly, p, dokladnie, f) =>
      zFunkcja(f, (fn) => naTablicy('interp_odczyt', wezly, [p, dokladnie ? 1 : 0, fn], [])),
    // { liczby: [how many nodes still lack them] }: the denominators of up
    // to `ile` more nodes formed, `ktore` a MIANOWNIKI code (kody.js).
    przygotuj: (wezly, ktore, ile) =>
      naTablicy('interp_tablica_przygotuj', wezly, [ktore, ile], [], { liczba: true }),
    // { wartosci, przyczyny }: another form (a FORMA code) at each point, and
    // why each value is not finite (PRZYCZYNA_FORMY).
    forma: (wezly, forma, xs) => naTablicy('interp_forma', wezly, [forma, xs], [TABELA], { uklad: 'forma' }),
  };
}

// The errors and why values are not finite.
function bledy({ wywolaj, naTablicy, zFunkcja }) {
  return {
    // { liczby }: why krzywa's value at each point is not finite, a
    // PRZYCZYNA code (kody.js). L: krzywa's values there, when known, so
    // that they are not computed again.
    przyczyny: (wezly, xs, L = new Float64Array(0)) =>
      naTablicy('interp_przyczyny', wezly, [xs, L], [TABELA, TABELA]),
    // { odchylenia, najwieksze }: |a[k] - b[k]| for each k, and the largest
    // finite one.
    odchylenia: (a, b) => wywolaj('interp_odchylenia', [a, b], [TABELA, TABELA], { uklad: 'odchylenia' }),
    // { interpolacja, najwiekszaInterpolacja, dane, najwiekszeDane,
    // ograniczenie }: the error's parts at each point (uklady.js).
    czesci: (wezly, xs, f) => zFunkcja(f, (fn) => naTablicy('interp_czesci', wezly, [xs, fn], [TABELA],
                                                               { uklad: 'czesci' })),
    // { lambda, stala, delta, wzmocnienie }: the Lebesgue function at each
    // point, then the constant, delta and their product (the constant and
    // the product NaN, and not computed, unless zeStala).
    lebesgue: (wezly, xs, zeStala, f) =>
      zFunkcja(f, (fn) => naTablicy('interp_lebesgue', wezly, [xs, zeStala ? 1 : 0, fn], [TABELA],
                                    { uklad: 'lebesgue' })),
    // { omega, najwieksze }: log10 |omega(x)|, omega the node polynomial
    // prod (x - x_i), at each of xs (rounded to float), then, with
    // zNajwiekszym, log10 of its largest on the nodes' and points' interval
    // (NaN otherwise).
    omega: (wezly, xs, zNajwiekszym) =>
      naTablicy('interp_omega', wezly, [xs, zNajwiekszym ? 1 : 0], [TABELA], { uklad: 'omega' }),
  };
}

// f alone, and the accuracy study.
function badanie({ wywolaj, zFunkcja, funkcja }) {
  return {
    // { f, przyczyny }: f at each of xs, in double, and why each is not
    // finite (a PRZYCZYNA_WZORU code, whose words przyczynaF gives).
    f: (xs, f) => zFunkcja(f, (fn) => wywolaj('interp_f', [xs, fn], [TABELA], { uklad: 'f' })),
    // { tekst }: the words of a code of f's cause, '' for 0.
    przyczynaF: (kod) => wywolaj('interp_przyczyna_f', [kod], []),
    // { liczby: [the kept function] } or the message about the formula: a
    // copy, for the kept one's array must not be handed over with it.
    funkcja: (f) => {
      const w = funkcja(f);
      return w.liczby ? { liczby: Float64Array.from(w.liczby) } : { ...w };
    },
    // { rownoodlegle, czebyszew }: the study on [a, b] for n = od, od +
    // krok, ... do, a row of KOLUMNY_BADANIA numbers a node set (kody.js);
    // or interp_accuracy's message.
    zbieznosc: (punkty, a, b, od, do_, krok, f) =>
      zFunkcja(f, (fn) => wywolaj('interp_zbieznosc', [punkty, a, b, od, do_, krok, fn],
                                  ['interp_accuracy: ppodzialu.txt'], { uklad: 'zbieznosc' })),
    // { rownoodlegle, czebyszew }: the same study with another form (a FORMA
    // code) measured, a row of KOLUMNY_FORMY numbers a node set (uklady.js).
    zbieznoscFormy: (punkty, a, b, od, do_, krok, forma, f) =>
      zFunkcja(f, (fn) => wywolaj('interp_zbieznosc_formy', [punkty, a, b, od, do_, krok, forma, fn],
                                  ['interp_accuracy: ppodzialu.txt'], { uklad: 'zbieznoscFormy' })),
    // { tekst }: interp_accuracy --dane's text for the numbers of a study.
    zbieznoscTekst: (liczby) => wywolaj('interp_zbieznosc_tekst', [liczby], ['interp_accuracy']),
  };
}
