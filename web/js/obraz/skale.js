// Scales from data to pixels, linear and log10, and their ticks. No DOM.

// Maps [d0, d1] onto [p0, p1]; `log` maps log10 of the data. A degenerate
// domain maps to the middle of the range.
export function skala(d0, d1, p0, p1, log = false) {
  const t = log ? Math.log10 : (v) => v;
  const a = t(d0);
  const b = t(d1);
  const k = b === a ? 0 : (p1 - p0) / (b - a);
  const naPiksel = (v) => (k === 0 ? (p0 + p1) / 2 : p0 + (t(v) - a) * k);
  const naWartosc = (p) => {
    const v = a + (p - p0) / (k || 1);
    return log ? 10 ** v : v;
  };
  return { d0, d1, p0, p1, log, naPiksel, naWartosc };
}

// The smallest and largest finite values of the arrays, or null.
export function zakres(...tablice) {
  let min = Infinity;
  let max = -Infinity;
  for (const tablica of tablice) {
    for (const v of tablica) {
      if (Number.isFinite(v)) {
        min = Math.min(min, v);
        max = Math.max(max, v);
      }
    }
  }
  return min <= max ? [min, max] : null;
}

// [min, max] widened by a fraction of its span on both sides; a single value
// gets a span of its own.
export function poszerz([min, max], ulamek) {
  const rozpietosc = max - min || Math.abs(max) || 1;
  return [min - rozpietosc * ulamek, max + rozpietosc * ulamek];
}

// Samples of the dense curves of f and of the polynomial.
export const GESTOSC_KRZYWEJ = 600;

// The span of the p axis: the nodes and the division points, with a margin.
export function zakresOsiX(wezlyX, punkty) {
  return poszerz(zakres(wezlyX, punkty) ?? [-50, 50], 0.03);
}

// Round ticks (1, 2 or 5 times a power of ten) over [d0, d1], about `ile`.
export function podzialka(d0, d1, ile) {
  const surowy = (d1 - d0) / Math.max(ile, 1);
  if (!(surowy > 0) || !Number.isFinite(surowy))
    return [d0];
  const potega = 10 ** Math.floor(Math.log10(surowy));
  const krok = [1, 2, 5, 10].map((m) => m * potega).find((k) => k >= surowy);
  const ticks = [];
  for (let v = Math.ceil(d0 / krok) * krok; v <= d1 + krok * 1e-9; v += krok)
    ticks.push(Math.abs(v) < krok * 1e-9 ? 0 : v);
  return ticks;
}

// Powers of ten over [d0, d1] (both positive), at most about `ile` of them.
export function podzialkaLog(d0, d1, ile) {
  const od = Math.ceil(Math.log10(d0) - 1e-9);
  const doo = Math.floor(Math.log10(d1) + 1e-9);
  const co = Math.max(1, Math.ceil((doo - od + 1) / Math.max(ile, 1)));
  const ticks = [];
  for (let e = od; e <= doo; e += co)
    ticks.push(e);
  return ticks;
}

// A tick label: short, like %g.
export function etykieta(v) {
  return Number(v.toPrecision(6)).toString();
}
