// What the page shows, computed by the module from the state alone (no DOM):
// the two programs' outputs, the nodes and points as read, and the samples
// of the curves that the picture draws. The computation runs in parts, so
// that whoever runs it (the page's worker) can report progress between them,
// give way to a newer state, and show a coarse picture first.
'use strict';

// About how many pair-updates of the direct form one part may take: a few
// milliseconds of the module's work.
const PRACA_CZESCI = 4e6;

// g samples evenly over [x0, x1].
function probki([x0, x1], g) {
  return Float64Array.from({ length: g }, (_, k) => x0 + ((x1 - x0) * k) / (g - 1));
}

// The picture's data from L and f at the dense samples and at the rows.
function daneObrazu(wezlyX, wezlyY, punkty, krzywa, wiersze) {
  return {
    wezlyX, wezlyY, punkty, krzywa, wiersze,
    bledy: wiersze.L.map((l, k) => Math.abs(l - wiersze.f[k])),
  };
}

// The steps of computing a state: yields { etap, zrobione, wszystkie } after
// each part ('szkic' parts carry a coarse picture's data as `dane`), and
// returns { tabela, wartosc, pary, dane } as policz does, or null when the
// module is not ready. `szkic` samples (0 for none) are computed first, for a
// picture to show while the rest is computed.
function* liczStan(m, { wezly, ppodzialu, x }, { gestosc = GESTOSC_KRZYWEJ, szkic = 0 } = {}) {
  const odczytWezlow = m.wezly(wezly);
  const odczytPunktow = m.punkty(ppodzialu);
  if (odczytWezlow.niegotowy || odczytPunktow.niegotowy)
    return null;
  const pary = odczytWezlow.liczby ?? new Float64Array(0);
  const punkty = odczytPunktow.liczby ?? new Float64Array(0);
  const wezlyX = pary.filter((_, i) => i % 2 === 0);
  const wezlyY = pary.filter((_, i) => i % 2 === 1);
  const zakresX = zakresOsiX(wezlyX, punkty);
  const naCzesc = Math.max(1, Math.floor(PRACA_CZESCI / Math.max(1, wezlyX.length) ** 2));

  // L (the point rounded to float, as the table does) and f at xs, in parts.
  // With a fault in the nodes there is no polynomial, but f is still drawn.
  function* wartosci(xs, etap) {
    const L = new Float64Array(xs.length);
    const f = new Float64Array(xs.length);
    for (let k = 0; k < xs.length; k += naCzesc) {
      const czesc = xs.subarray(k, k + naCzesc);
      const krzywa = m.krzywa(wezly, czesc).liczby;
      const liczby = krzywa ?? m.krzywa('', czesc).liczby;
      if (!liczby)
        return null;
      L.set(krzywa ? krzywa.subarray(0, czesc.length) : czesc.map(() => NaN), k);
      f.set(liczby.subarray(czesc.length), k);
      yield { etap, zrobione: k + czesc.length, wszystkie: xs.length };
    }
    return { xs, L, f };
  }

  if (szkic > 0) {
    const zgrubna = yield* wartosci(probki(zakresX, szkic), 'szkic');
    if (!zgrubna)
      return null;
    const bezWierszy = { L: new Float64Array(0), f: new Float64Array(0) };
    yield { etap: 'szkic', dane: daneObrazu(wezlyX, wezlyY, new Float64Array(0), zgrubna, bezWierszy) };
  }
  const wiersze = yield* wartosci(punkty, 'wiersze');
  const wartosc = m.wartosc(wezly, x);
  const gesta = wiersze && (yield* wartosci(probki(zakresX, gestosc), 'krzywa'));
  if (!gesta || wartosc.niegotowy)
    return null;
  const blad = [odczytWezlow, odczytPunktow].find((o) => o.komunikat);
  const tabela = blad ?? m.wiersze(punkty, wiersze.L);
  return { tabela, wartosc, pary, dane: daneObrazu(wezlyX, wezlyY, punkty, gesta, wiersze) };
}

// The programs' outputs and the picture's data for the state, all at once,
// or null while the module is not ready. Every value comes from the module:
// L and f at the dense samples and at the rows, the nodes and the points as
// the reader reads them, the table's text.
function policz(m, stan, opcje) {
  const kroki = liczStan(m, stan, opcje);
  for (;;) {
    const { value, done } = kroki.next();
    if (done)
      return value;
  }
}
