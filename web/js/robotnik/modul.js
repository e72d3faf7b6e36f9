// The boundary to the WebAssembly module (web/api.h): the only code that
// touches its memory. Texts go in as UTF-8, numbers as Float64Array; every
// block is freed in `finally`, and views of the memory are made afresh after
// each allocation, which may grow (and so detach) the buffer. Runs in the
// worker and under node; touches no DOM.

// The module ran out of memory: its message, as the program would print it.
class BrakPamieci extends Error {}

// The WASI functions the C library links but the page never reaches (they
// serve the standard streams): each answers EBADF.
const EBADF = 8;
export const WASI_ZASLEPKI = ['fd_close', 'fd_fdstat_get', 'fd_seek', 'fd_write'];

const WYNIK_NAGLOWEK = 24;
const RODZAJ = ['tekst', 'komunikat', 'liczby'];

// Starts one instance of the module (its bytes, or a WebAssembly.Module
// compiled already). onOdnowiony is called when, after running out of
// memory, a fresh instance is ready.
export async function utworzModul(bajty, onOdnowiony = () => {}) {
  const modul = bajty instanceof WebAssembly.Module ? bajty : await WebAssembly.compile(bajty);
  const koder = new TextEncoder();
  const dekoder = new TextDecoder();
  let instancja = null;  // null while a fresh one is being made
  // The node tables the instance keeps (web/api.h's interp_tablica), by
  // their text, the one used last at the end: a state's text, the other
  // family's beside it, and an older state's that a read-out still shows.
  let tablice = new Map();  // text -> { liczby: [the table] } or the message about it
  // The functions f the instance keeps (web/api.h's interp_funkcja), by
  // their formula, the one used last at the end.
  let funkcje = new Map();  // formula -> { liczby: [the function] } or the message about it

  const wasi = {};
  for (const nazwa of WASI_ZASLEPKI)
    wasi[nazwa] = () => EBADF;
  const importy = {
    wasi_snapshot_preview1: wasi,
    env: {
      brak_pamieci(wskaznik, dlugosc) {
        const pamiec = instancja.exports.memory.buffer;
        throw new BrakPamieci(dekoder.decode(new Uint8Array(pamiec, wskaznik, dlugosc)));
      },
    },
  };

  async function uruchom() {
    const nowa = await WebAssembly.instantiate(modul, importy);
    nowa.exports._initialize();
    instancja = nowa;
  }
  await uruchom();

  function odczytaj(e, wskaznik) {
    const naglowek = new Uint32Array(e.memory.buffer, wskaznik, WYNIK_NAGLOWEK / 4);
    const [rodzaj, bajty, plik, linia, kolumna] = naglowek;
    const dane = wskaznik + WYNIK_NAGLOWEK;
    if (RODZAJ[rodzaj] === 'liczby')
      return { liczby: new Float64Array(e.memory.buffer.slice(dane, dane + bajty)) };
    const tekst = dekoder.decode(new Uint8Array(e.memory.buffer, dane, bajty));
    return RODZAJ[rodzaj] === 'tekst' ? { tekst } : { komunikat: tekst, plik, linia, kolumna };
  }

  // Calls export `nazwa` with each input as (pointer, length): a text's
  // length in bytes, a Float64Array's in elements; a number goes as it is.
  // `zrodla` names, for each input, what the program would be reading
  // ("interp_table: wezly.txt"), for the message when even the input does not
  // fit. An export that returns a plain number (`liczba`) gives { liczby: [it] }.
  function wywolaj(nazwa, wejscia, zrodla, liczba = false) {
    if (instancja === null)
      return { niegotowy: true };
    const e = instancja.exports;
    const bloki = [];
    try {
      const argumenty = [];
      wejscia.forEach((wejscie, i) => {
        if (typeof wejscie === 'number') {
          argumenty.push(wejscie);
          return;
        }
        const tekst = typeof wejscie === 'string';
        const dane = tekst ? koder.encode(wejscie) : new Uint8Array(wejscie.buffer, wejscie.byteOffset, wejscie.byteLength);
        const wskaznik = e.interp_alloc(Math.max(dane.length, 1));
        if (wskaznik === 0)
          throw new BrakPamieci(zrodla[i] + ': brak pamieci');
        bloki.push(wskaznik);
        new Uint8Array(e.memory.buffer, wskaznik, dane.length).set(dane);
        argumenty.push(wskaznik, tekst ? dane.length : wejscie.length);
      });
      const wynik = e[nazwa](...argumenty);
      if (liczba)
        return { liczby: Float64Array.of(wynik) };
      bloki.push(wynik);
      return odczytaj(e, wynik);
    } catch (blad) {
      if (!(blad instanceof BrakPamieci))
        throw blad;
      // The instance stopped inside the core: it is dropped, with its memory
      // and the tables it kept.
      instancja = null;
      tablice = new Map();
      funkcje = new Map();
      uruchom().then(onOdnowiony);
      return { komunikat: blad.message, plik: 0, linia: 0, kolumna: 0 };
    } finally {
      if (instancja !== null && instancja.exports === e)
        for (const wskaznik of bloki)
          e.interp_free(wskaznik);
    }
  }

  const TABELA = 'interp_table';
  const NAJWIECEJ_TABLIC = 3;
  // A text this long has its table made alone, the others freed first: a
  // table takes up to 36 bytes a node, the text's own size or more.
  const DUZY_TEKST = 1 << 20;

  // The kept table of the node text, made when there is none: { liczby: [the
  // table] }, or interp_table's message about the text, or { niegotowy }.
  function tablica(tekst) {
    const znana = tablice.get(tekst);
    if (znana !== undefined) {
      tablice.delete(tekst);
      tablice.set(tekst, znana);
      return znana;
    }
    if (instancja === null)
      return { niegotowy: true };
    const e = instancja.exports;
    const zwolnij = (ile) => {
      for (const [stary, t] of [...tablice].slice(0, Math.max(0, ile))) {
        tablice.delete(stary);
        if (t.liczby)
          e.interp_tablica_zwolnij(t.liczby[0]);
      }
    };
    zwolnij(tekst.length >= DUZY_TEKST ? tablice.size : tablice.size + 1 - NAJWIECEJ_TABLIC);
    const t = wywolaj('interp_tablica', [tekst], [TABELA + ': wezly.txt']);
    // Kept only if the instance that made it still runs (out of memory, it
    // would not).
    if (instancja !== null && instancja.exports === e)
      tablice.set(tekst, t);
    return t;
  }

  // Export `nazwa` on the node text's kept table, then the other inputs; a
  // fault in the text gives interp_table's message about it.
  function naTablicy(nazwa, wezly, wejscia, zrodla, liczba = false) {
    const t = tablica(wezly);
    return t.liczby ? wywolaj(nazwa, [t.liczby[0], ...wejscia], [TABELA, ...zrodla], liczba) : { ...t };
  }

  const NAJWIECEJ_FUNKCJI = 4;
  // The kept function of the formula, read by the core when there is none:
  // { liczby: [the function] }, the message about the formula, or
  // { niegotowy }. No formula (undefined or null) is the built-in f, 0.
  function funkcja(wzor) {
    if (wzor === undefined || wzor === null)
      return { liczby: [0] };
    const znana = funkcje.get(wzor);
    if (znana !== undefined) {
      funkcje.delete(wzor);
      funkcje.set(wzor, znana);
      return znana;
    }
    if (instancja === null)
      return { niegotowy: true };
    const e = instancja.exports;
    for (const [stary, f] of [...funkcje].slice(0, Math.max(0, funkcje.size + 1 - NAJWIECEJ_FUNKCJI))) {
      funkcje.delete(stary);
      if (f.liczby)
        e.interp_funkcja_zwolnij(f.liczby[0]);
    }
    const f = wywolaj('interp_funkcja', [wzor], ['f(x)']);
    if (instancja !== null && instancja.exports === e)
      funkcje.set(wzor, f);
    return f;
  }

  // Export `nazwa` with the kept function of the formula `wzor` as its last
  // input; a fault in the formula gives its message.
  function zFunkcja(wzor, wywolanie) {
    const f = funkcja(wzor);
    return f.liczby ? wywolanie(f.liczby[0]) : { ...f };
  }

  return {
    // interp_table on the two texts: { tekst } or { komunikat, plik, linia, kolumna }.
    // f: the formula of the reference function, here and below (none for
    // the built-in f); a fault in it gives its message, "f(x): kolumna
    // K: ..." with plik 4.
    tabela: (wezly, punkty, f) =>
      zFunkcja(f, (fn) => wywolaj('interp_tabela', [wezly, punkty, fn],
                                  [TABELA + ': wezly.txt', TABELA + ': ppodzialu.txt'])),
    // interp_eval on the node text and the argument text: { tekst } is its result line.
    wartosc: (wezly, argument) =>
      wywolaj('interp_wartosc', [wezly, argument],
              ['interp_eval: plik.txt', 'interp_eval: standardowe wejscie']),
    // { liczby: x0 y0 x1 y1 ... } or a message.
    wezly: (wezly) => wywolaj('interp_wezly', [wezly], [TABELA + ': wezly.txt']),
    // { liczby: for each value of the node text, the byte offsets of its
    // first character and one past its last } or a message.
    miejsca: (wezly) => wywolaj('interp_miejsca', [wezly], [TABELA + ': wezly.txt']),
    // { liczby: the 52 points } or a message.
    punkty: (punkty) => wywolaj('interp_punkty', [punkty], [TABELA + ': ppodzialu.txt']),
    // { liczby }: the polynomial at each of xs (rounded to float, as the table
    // does), then f at each; or a message about the nodes.
    krzywa: (wezly, xs, f) => zFunkcja(f, (fn) => naTablicy('interp_krzywa', wezly, [xs, fn], [TABELA])),
    // { liczby }: f alone at each of xs, in double, then why each is not
    // finite (0 where it is; a code whose words przyczynaF gives).
    f: (xs, f) => zFunkcja(f, (fn) => wywolaj('interp_f', [xs, fn], [TABELA])),
    // { tekst }: the words of a code of f's cause, '' for 0.
    przyczynaF: (kod) => wywolaj('interp_przyczyna_f', [kod], []),
    // { liczby: [the kept function] } or the message about the formula: a
    // copy, for the kept one's array must not be handed over with it.
    funkcja: (f) => {
      const w = funkcja(f);
      return w.liczby ? { liczby: Float64Array.from(w.liczby) } : { ...w };
    },
    // { tekst }: interp_table's rows for the points p with the interpolated
    // values L (floats as doubles), when no text is at fault.
    wiersze: (p, L, f) => zFunkcja(f, (fn) => wywolaj('interp_wiersze', [p, L, fn], [TABELA, TABELA])),
    // { tekst: 'p=... L=... f=... blad=... P=... interpolacja=... dane=...
    // zaokraglenie=...' } at p (see interp_odczyt).
    odczyt: (wezly, p, dokladnie, f) =>
      zFunkcja(f, (fn) => naTablicy('interp_odczyt', wezly, [p, dokladnie ? 1 : 0, fn], [])),
    // { liczby: [x] }: the argument as interp_eval reads it, or its message.
    argument: (argument) => wywolaj('interp_argument', [argument], ['interp_eval: standardowe wejscie']),
    // The size of the instance's memory in bytes, which only ever grows.
    bajtyPamieci: () => instancja?.exports.memory.buffer.byteLength ?? 0,
    // { liczby }: P, the polynomial through the same float nodes evaluated
    // exactly, at each of xs (rounded to float); NaN throughout when no
    // polynomial exists; or a message about the nodes.
    dokladny: (wezly, xs) => naTablicy('interp_dokladny', wezly, [xs], [TABELA]),
    // { liczby }: at each of xs (rounded to float), why krzywa's value there is
    // not finite: 0 finite, 1 an infinity or NaN in the data, 2 two equal
    // abscissae, 3 a product overflowed float, 4 a denominator underflowed to
    // zero, 5 the value itself beyond float (web/api.h); or a message. L:
    // krzywa's values at xs, when they are known, so that they are not
    // computed again.
    przyczyny: (wezly, xs, L = new Float64Array(0)) =>
      naTablicy('interp_przyczyny', wezly, [xs, L], [TABELA, TABELA]),
    // { liczby }: |a[k] - b[k]| for each k, then the largest (NaN when any is
    // not finite).
    odchylenia: (a, b) => wywolaj('interp_odchylenia', [a, b], [TABELA, TABELA]),
    // { liczby }: at each of xs (rounded to float), |P_f - f| (interpolation),
    // then their largest; then |P - P_f| (data), then theirs (a largest NaN
    // when any is not finite); or a message about the nodes.
    czesci: (wezly, xs, f) => zFunkcja(f, (fn) => naTablicy('interp_czesci', wezly, [xs, fn], [TABELA])),
    // { liczby }: the Lebesgue function at each of xs (rounded to float), then
    // the Lebesgue constant, the nodes' largest |y_i - f(x_i)| and the
    // constant times it (the constant and the product NaN, and not computed,
    // unless zeStala); or a message about the nodes.
    lebesgue: (wezly, xs, zeStala, f) =>
      zFunkcja(f, (fn) => naTablicy('interp_lebesgue', wezly, [xs, zeStala ? 1 : 0, fn], [TABELA])),
    // { liczby: [how many nodes still lack them] }: the denominators of up to
    // `ile` more nodes of the text's table formed, the direct form's
    // (rodzaj 0), the barycentric ones (1) or the former's events for the
    // causes (2), so that a large table's n^2 work can be spread over parts;
    // or the message about the text.
    przygotuj: (wezly, rodzaj, ile) => naTablicy('interp_tablica_przygotuj', wezly, [rodzaj, ile], [], true),
    // The accuracy study on [a, b] for n = od, od + krok, ... do: { liczby },
    // 8 a node set (equally spaced, then Chebyshev): n, interpolation, data,
    // rounding, total, Lebesgue constant, rows not finite and their first
    // cause; or interp_accuracy's message.
    zbieznosc: (punkty, a, b, od, do_, krok, f) =>
      zFunkcja(f, (fn) => wywolaj('interp_zbieznosc', [punkty, a, b, od, do_, krok, fn],
                                  ['interp_accuracy: ppodzialu.txt'])),
    // The same study with another form (its code, as forma's): { liczby },
    // 4 a node set: n, the form's rounding and total errors, its rows not
    // finite; or interp_accuracy's message.
    zbieznoscFormy: (punkty, a, b, od, do_, krok, forma, f) =>
      zFunkcja(f, (fn) => wywolaj('interp_zbieznosc_formy', [punkty, a, b, od, do_, krok, forma, fn],
                                  ['interp_accuracy: ppodzialu.txt'])),
    // { tekst }: interp_accuracy --dane's text for the numbers of a study.
    zbieznoscTekst: (liczby) => wywolaj('interp_zbieznosc_tekst', [liczby], ['interp_accuracy']),
    // { liczby }: another form of the polynomial at each of xs (rounded to
    // float): forma 1 barycentric, 2 Newton's (both in float), 3 the direct
    // form in double; its n values, then for each why it is not finite: 0
    // finite, 1 an infinity or NaN in the data, 2 two equal abscissae, 3
    // beyond the form's precision (web/module/api.h); or a message.
    forma: (wezly, forma, xs) => naTablicy('interp_forma', wezly, [forma, xs], [TABELA]),
    // { tekst }: each of the doubles v as the programs print numbers (%g),
    // one a line.
    g: (v) => wywolaj('interp_g', [v], [TABELA]),
  };
}
