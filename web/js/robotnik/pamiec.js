// What an instance of the module keeps between calls (web/module/api.h's
// interp_tablica and interp_funkcja): the node tables by their text and the
// functions f by their formula, a few of each, the one used last at the end,
// the oldest freed first. Dropped whole when the instance is (modul.js).
// Touches only the instance it is given.

const TABELA = 'interp_table';
const NAJWIECEJ_TABLIC = 3;
// A text this long has its table made alone, the others freed first: a
// table takes up to 36 bytes a node, the text's own size or more.
const DUZY_TEKST = 1 << 20;
const NAJWIECEJ_FUNKCJI = 4;

// The value kept in `mapa` under `klucz`, made by `utworz` when there is
// none, the oldest freed by `zwolnij` first so that at most `najwiecej` stay
// (none but it, with `sam`); or { niegotowy } while no instance runs.
function wezLubUtworz(stan, mapa, klucz, { najwiecej, sam = false, utworz, zwolnij }) {
  const znany = mapa.get(klucz);
  if (znany !== undefined) {
    mapa.delete(klucz);
    mapa.set(klucz, znany);
    return znany;
  }
  if (stan.instancja === null)
    return { niegotowy: true };
  const e = stan.instancja.exports;
  for (const [stary, w] of [...mapa].slice(0, Math.max(0, sam ? mapa.size : mapa.size + 1 - najwiecej))) {
    mapa.delete(stary);
    if (w.liczby)
      zwolnij(e, w.liczby[0]);
  }
  const nowy = utworz();
  // Kept only if the instance that made it still runs (out of memory, it
  // would not).
  if (stan.instancja !== null && stan.instancja.exports === e)
    mapa.set(klucz, nowy);
  return nowy;
}

// `stan.instancja`: the running instance (null while a fresh one is made);
// `wywolaj`: modul.js's call of an export.
export function zapamietane(stan, wywolaj) {
  // text -> { liczby: [the table] } or the message about it: a state's
  // text, the other family's beside it, and an older state's that a
  // read-out still shows.
  let tablice = new Map();
  // formula -> { liczby: [the function] } or the message about it.
  let funkcje = new Map();

  // The kept table of the node text: { liczby: [the table] }, or
  // interp_table's message about the text, or { niegotowy }.
  const tablica = (tekst) => wezLubUtworz(stan, tablice, tekst, {
    najwiecej: NAJWIECEJ_TABLIC, sam: tekst.length >= DUZY_TEKST,
    utworz: () => wywolaj('interp_tablica', [tekst], [TABELA + ': wezly.txt']),
    zwolnij: (e, t) => e.interp_tablica_zwolnij(t),
  });

  // The kept function of the formula: { liczby: [the function] }, the
  // message about the formula, or { niegotowy }. No formula (undefined or
  // null) is the built-in f, 0.
  const funkcja = (wzor) => (wzor === undefined || wzor === null ? { liczby: [0] } : wezLubUtworz(stan, funkcje, wzor, {
    najwiecej: NAJWIECEJ_FUNKCJI,
    utworz: () => wywolaj('interp_funkcja', [wzor], ['f(x)']),
    zwolnij: (e, f) => e.interp_funkcja_zwolnij(f),
  }));

  return {
    funkcja,
    // Export `nazwa` on the node text's kept table, then the other inputs;
    // a fault in the text gives interp_table's message about it.
    naTablicy(nazwa, wezly, wejscia, zrodla, opcje) {
      const t = tablica(wezly);
      return t.liczby ? wywolaj(nazwa, [t.liczby[0], ...wejscia], [TABELA, ...zrodla], opcje) : { ...t };
    },
    // `wywolanie` with the kept function of the formula `wzor`; a fault in
    // the formula gives its message.
    zFunkcja(wzor, wywolanie) {
      const f = funkcja(wzor);
      return f.liczby ? wywolanie(f.liczby[0]) : { ...f };
    },
    // The instance is gone, and what it kept with it.
    zapomnij() {
      tablice = new Map();
      funkcje = new Map();
    },
  };
}
