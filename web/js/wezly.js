// Node sets and node text: the generator, and writing nodes back as text
// after a drag.
'use strict';

// n abscissae on [a, b], ascending: equally spaced, or Chebyshev's
// x_k = (a+b)/2 - (b-a)/2 cos((2k+1) pi / 2n), which crowd towards the ends.
function generujOdcieta(n, rodzaj, a, b) {
  const xs = new Float64Array(n);
  for (let k = 0; k < n; ++k) {
    xs[k] = rodzaj === 'czebyszew'
      ? (a + b) / 2 - ((b - a) / 2) * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))
      : n === 1 ? a : a + ((b - a) * k) / (n - 1);
    // cos(pi/2) is not exactly 0: the middle node lands a rounding error off.
    if (Math.abs(xs[k]) < Math.abs(b - a) * 1e-12)
      xs[k] = 0;
  }
  return xs;
}

// v to 9 significant digits, as the shipped examples give their nodes.
function liczba9(v) {
  return String(Number(v.toPrecision(9)));
}

// The shortest decimal text that reads back as the float v.
function liczbaFloat(v) {
  if (Object.is(v, -0))
    return '-0';
  for (let cyfry = 1; cyfry < 9; ++cyfry) {
    const tekst = v.toPrecision(cyfry);
    if (Math.fround(Number(tekst)) === v)
      return String(Number(tekst));
  }
  return String(Number(v.toPrecision(9)));
}

// Node text, one "x y" line per node.
function tekstWezlow(pary, format) {
  let tekst = '';
  for (let i = 0; i + 1 < pary.length; i += 2)
    tekst += format(pary[i]) + ' ' + format(pary[i + 1]) + '\n';
  return tekst;
}
