// What the page shows, computed by the module from the state alone (no DOM):
// the two programs' outputs, the nodes and points as read, and the samples
// of the curves that the picture draws.
'use strict';

// Samples of the dense curves of f and of the polynomial.
const GESTOSC_KRZYWEJ = 600;

// The programs' outputs and the picture's data for the state, or null while
// the module is not ready. Every value comes from the module: L and f at the
// dense samples and at the rows, the nodes and the points as the reader
// reads them.
function policz(m, { wezly, ppodzialu, x }) {
  const tabela = m.tabela(wezly, ppodzialu);
  const wartosc = m.wartosc(wezly, x);
  if (tabela.niegotowy || wartosc.niegotowy)
    return null;
  const pary = m.wezly(wezly).liczby ?? new Float64Array(0);
  const punkty = m.punkty(ppodzialu).liczby ?? new Float64Array(0);
  const wezlyX = pary.filter((_, i) => i % 2 === 0);
  const wezlyY = pary.filter((_, i) => i % 2 === 1);
  const [x0, x1] = zakresOsiX(wezlyX, punkty);
  const g = GESTOSC_KRZYWEJ;
  const xs = new Float64Array(g + punkty.length);
  for (let k = 0; k < g; ++k)
    xs[k] = x0 + ((x1 - x0) * k) / (g - 1);
  xs.set(punkty, g);
  // With a fault in the nodes there is no polynomial, but f is still drawn.
  const krzywa = m.krzywa(wezly, xs).liczby;
  const n = xs.length;
  const L = krzywa ? krzywa.subarray(0, n) : new Float64Array(n).fill(NaN);
  const f = (krzywa ?? m.krzywa('', xs).liczby).subarray(n);
  const wierszeL = L.subarray(g);
  return {
    tabela, wartosc, pary,
    dane: {
      wezlyX, wezlyY, punkty,
      krzywa: { xs: xs.subarray(0, g), L: L.subarray(0, g), f: f.subarray(0, g) },
      wiersze: { L: wierszeL, f: f.subarray(g) },
      bledy: wierszeL.map((l, k) => Math.abs(l - f[g + k])),
    },
  };
}

// The span of the p axis: the nodes and the division points, with a margin.
function zakresOsiX(wezlyX, punkty) {
  return poszerz(zakres(wezlyX, punkty) ?? [-50, 50], 0.03);
}
