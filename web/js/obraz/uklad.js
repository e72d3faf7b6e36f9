// The layout of the picture: the two panels' places on the canvas, the view
// that frames the data, and the scales of the upper panel, the error axis
// and the right axes (lambda, |omega|). A pure function of the data and the
// canvas size; lista.js turns it into the display list.

import { poszerz, skala, zakres, zakresOsiX } from './skale.js';

// Height of the strip under the log axis, in CSS pixels.
const PASEK = 24;

// The rows' positive finite errors of all four kinds, and the other node
// family's total when it is compared.
export const bledyDodatnie = (dane) =>
  [dane.bledy, interpolacjaZnana(dane), dane.dnoInterpolacji ?? [], dane.bledyDanych ?? [], dane.bledyZaokraglen ?? [],
   dane.porownanie?.bledy ?? [], dane.forma?.bledy ?? []].map((b) => Array.prototype.filter.call(b, (e) => e > 0 && Number.isFinite(e)));

// The rows' interpolation errors where they are known: NaN at a row where
// its computation leaves no digit of it (dnoInterpolacji, the bound there,
// finite), which the picture draws as a band under that bound instead.
export const interpolacjaZnana = (dane) => Array.from(dane.bledyInterpolacji ?? [],
                                               (e, k) => (Number.isFinite(dane.dnoInterpolacji?.[k]) ? NaN : e));

// The view that frames the data: the p range of the nodes and the points,
// and a value range for f and the nodes. The polynomial's rows widen it, but
// no further than a few times that span, so that one row far out does not
// flatten everything else.
export function dopasowanie(dane) {
  const [x0, x1] = zakresOsiX(dane.wezlyX, dane.punkty);
  const podstawa = zakres(dane.krzywa.f, dane.wezlyY) ?? [-1, 1];
  const rozpietosc = podstawa[1] - podstawa[0] || 1;
  const wszystko = zakres(podstawa, dane.wiersze.L) ?? podstawa;
  const [y0, y1] = poszerz([Math.max(wszystko[0], podstawa[0] - 3 * rozpietosc),
                            Math.min(wszystko[1], podstawa[1] + 3 * rozpietosc)], 0.05);
  return { x0, x1, y0, y1 };
}

// The Lebesgue function's positive finite samples; none when it was not
// computed.
const lambdaDodatnie = (dane) =>
  Array.prototype.filter.call(dane.krzywa.lambda ?? [], (v) => v > 0 && Number.isFinite(v));

// The Lebesgue function's axis: whole decades around its range, at least
// one, over the lower panel's log part.
function skalaLambda([min, max], dol) {
  const od = Math.floor(Math.log10(min));
  const doo = Math.max(Math.ceil(Math.log10(max) - 1e-9), od + 1);
  return skala(10 ** od, 10 ** doo, dol.y1 - PASEK, dol.y0, true);
}

// The node polynomial's samples, log10 |omega(x)|, that are finite (at a
// node's abscissa it is -inf), the other family's too when it is compared;
// none when it was not computed.
const omegaSkonczone = (dane) =>
  [...dane.krzywa.omega ?? [], ...dane.porownanie?.omega ?? []].filter((v) => Number.isFinite(v));

// At most this many decades below its top: |omega| falls to 0 at each node,
// and a sample next to one would stretch the axis without end.
const DEKADY_OMEGA = 24;

// |omega|'s axis: a linear scale in log10 |omega| (it passes double's range
// at many nodes, where 10^v could not be formed), whole decades around its
// finite samples, at least one, over the lower panel's log part.
function skalaOmega([min, max], dol) {
  const doo = Math.ceil(max - 1e-9);
  const od = Math.max(Math.floor(min), doo - DEKADY_OMEGA);
  return skala(od, Math.max(doo, od + 1), dol.y1 - PASEK, dol.y0);
}

// The whole decades over [d0, d1] of |omega|'s axis (in log10), at most
// about `ile` of them.
export function dekadyOmega(d0, d1, ile) {
  const co = Math.max(1, Math.ceil((d1 - d0 + 1) / Math.max(ile, 1)));
  const ticks = [];
  for (let e = Math.ceil(d0); e <= d1; e += co)
    ticks.push(e);
  return ticks;
}

// The widths the right axes take: lambda's labels, |omega|'s longer ones
// ("1e-120", "1e1500").
export const SZEROKOSC_LAMBDA = 38;
export const SZEROKOSC_OMEGA = 50;

// The error axis's range when it is kept fixed across states, so that two
// pictures compare by eye. A row's total error beyond it widens it to the
// decade that holds it, since its mark would stand outside the panel; the
// parts' curves are cut at the panel's edge.
export const STALY_ZAKRES_BLEDU = [1e-10, 1e2];

// Scales of both panels for a canvas of w x h CSS pixels showing the view
// { x0, x1, y0, y1 } (the p and value ranges of the upper panel; the lower
// one shares p), the error axis fixed (`staly`) or fitted to the errors.
// With `lebesgue` and the function computed, the right margin makes room for
// its axis (scale `l`, whole decades); with `omega` and the node polynomial
// computed, for |omega|'s beyond it (scale `o`, in log10 |omega|).
export function uklad(w, h, dane, widok = dopasowanie(dane),
                      { lebesgue = false, staly = false, omega = false } = {}) {
  const lambda = lebesgue && !dane.usterka ? zakres(lambdaDodatnie(dane)) : null;
  const om = omega && !dane.usterka ? zakres(omegaSkonczone(dane)) : null;
  const lewy = 62;
  const prawy = Math.max(w - 12 - (lambda ? SZEROKOSC_LAMBDA : 0) - (om ? SZEROKOSC_OMEGA : 0), lewy + 10);
  const gora = { y0: 10, y1: Math.round(h * 0.6) };
  const dol = { y0: gora.y1 + 30, y1: Math.max(h - 34, gora.y1 + 60) };

  // The log axis spans the positive finite errors only; zero and non-finite
  // ones have their marks at its foot.
  const dodatnie = bledyDodatnie(dane);
  const bledy = staly ? zakres(STALY_ZAKRES_BLEDU, dodatnie[0]) : zakres(...dodatnie) ?? [1e-7, 1e-6];
  const podloga = 10 ** (Math.floor(Math.log10(bledy[0])) - (staly ? 0 : 1));
  const szczyt = 10 ** Math.ceil(Math.log10(bledy[1]) + (staly ? 0 : 1e-9));

  return {
    w, h, lewy, prawy, gora, dol, podloga,
    pasek: { y0: dol.y1 - PASEK, y1: dol.y1 },
    x: skala(widok.x0, widok.x1, lewy, prawy),
    y: skala(widok.y0, widok.y1, gora.y1, gora.y0),
    e: skala(podloga, szczyt, dol.y1 - PASEK, dol.y0, true),
    l: lambda && skalaLambda(lambda, dol),
    o: om && skalaOmega(om, dol),
  };
}
