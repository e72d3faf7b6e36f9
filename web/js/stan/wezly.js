// Node sets and node text: the generator, and writing nodes back as text
// after an edit on the picture. Pure functions; touches nothing.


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
export function liczba9(v) {
  return String(Number(v.toPrecision(9)));
}

// The shortest decimal text that reads back as the float v; a zero is "0",
// whatever its sign.
export function liczbaFloat(v) {
  if (v === 0)
    return '0';
  for (let cyfry = 1; cyfry < 9; ++cyfry) {
    const tekst = v.toPrecision(cyfry);
    if (Math.fround(Number(tekst)) === v)
      return String(Number(tekst));
  }
  return String(Number(v.toPrecision(9)));
}

// Node text, one "x y" line per node.
export function tekstWezlow(pary, format) {
  let tekst = '';
  for (let i = 0; i + 1 < pary.length; i += 2)
    tekst += format(pary[i]) + ' ' + format(pary[i + 1]) + '\n';
  return tekst;
}

// The generator's node text: the abscissae xs with f's values there (from
// the module), each to 9 significant digits as the shipped examples give
// them.
export function tekstGeneratora(xs, f) {
  const pary = new Float64Array(2 * xs.length);
  xs.forEach((x, k) => {
    pary[2 * k] = x;
    pary[2 * k + 1] = f[k];
  });
  return tekstWezlow(pary, liczba9);
}

// What the generator's fields ask for: { xs, punkty } (the abscissae, and the
// text of 52 division points equally spaced over [a, b], 6 decimals as the
// examples give them, when `zPunktami`), or { blad } with the reason as a
// word to say ({ klucz }, slowa.js), when nothing must change.
export function planGeneratora(tekstN, rodzaj, tekstA, tekstB, zPunktami) {
  const liczba = (t) => (t.trim() === '' ? NaN : Number(t));
  const [n, a, b] = [liczba(tekstN), liczba(tekstA), liczba(tekstB)];
  if (!Number.isInteger(n) || n < 2 || n > 60)
    return { blad: { klucz: 'generator.zleN' } };
  if (!Number.isFinite(a) || !Number.isFinite(b))
    return { blad: { klucz: 'generator.nieLiczby' } };
  if (!(a < b))
    return { blad: { klucz: 'generator.odNieMniejszeOdDo' } };
  const xs = generujOdcieta(n, rodzaj, a, b);
  const jakoFloat = Array.from(xs, (x) => Math.fround(Number(liczba9(x))));
  if (!jakoFloat.every(Number.isFinite))
    return { blad: { klucz: 'generator.pozaFloat' } };
  if (jakoFloat.some((x, k) => k > 0 && x <= jakoFloat[k - 1]))
    return { blad: { klucz: 'generator.zaWaski' } };
  if (!zPunktami)
    return { xs };
  const punkty = Array.from({ length: 52 }, (_, k) => a + ((b - a) * k) / 51);
  const tekst = punkty.map((p) => p.toFixed(6));
  const wprost = tekst.every((t, k) => k === 0 || Number(t) > Number(tekst[k - 1]));
  return { xs, punkty: (wprost ? tekst : punkty.map(liczba9)).join('\n') + '\n' };
}

// Which family the abscissae xs form, if any, as the generator's fields give
// it: { rodzaj, n, a, b } ('rownoodlegle' or 'czebyszew', on [a, b]; a and b
// to 6 significant digits, as a user would type them), or null. Each node
// must lie within 1e-5 of the span of its place: the texts give 9 digits,
// read as floats.
export function rozpoznajZbior(xs) {
  const x = Float64Array.from(xs).sort();
  const n = x.length;
  const rozpietosc = x[n - 1] - x[0];
  if (n < 3 || !(rozpietosc > 0) || !Number.isFinite(rozpietosc))
    return null;
  const blisko = (wzor) => x.every((v, k) => Math.abs(v - wzor(k)) <= 1e-5 * rozpietosc);
  const krotko = (v) => Number(v.toPrecision(6));
  if (blisko((k) => x[0] + (rozpietosc * k) / (n - 1)))
    return { rodzaj: 'rownoodlegle', n, a: krotko(x[0]), b: krotko(x[n - 1]) };
  const srodek = (x[0] + x[n - 1]) / 2;
  const r = rozpietosc / 2 / Math.cos(Math.PI / (2 * n));
  if (blisko((k) => srodek - r * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))))
    return { rodzaj: 'czebyszew', n, a: krotko(srodek - r), b: krotko(srodek + r) };
  return null;
}
