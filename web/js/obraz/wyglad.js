// The picture's look beside the table of curves (krzywe.js): the markers'
// and the frame's colours, and each curve's colour, width and dashes from
// that table, shared by the painter, the legends and the panel against n.

import { RYSOWANE } from './krzywe.js';

// The markers' and the frame's colours, and the curves' from their table
// (krzywe.js). Every colour that carries meaning stands at 3:1 or more
// against the white canvas. The argument's line, a mark rather than a
// curve, is teal and dotted: no curve is either.
export const KOLOR = {
  zero: '#7b2d8e', wezel: '#000', nieskonczony: '#000', siatka: '#e6e6e6', osie: '#555', tekst: '#222',
  pasek: '#f2f2f2', wybrany: '#c45100', argument: '#00808a', odczyt: '#595959',
  ...Object.fromEntries(RYSOWANE.map((k) => [k.nazwa, k.kolor])),
};
// The band under an interpolation error's bound: a pale background, like
// the strip's; its meaning is carried by its green bar, at 3:1.
export const TLO_PASA = 'rgba(17, 119, 51, 0.14)';
export const GRUBOSC = { argument: 2, ...Object.fromEntries(RYSOWANE.map((k) => [k.nazwa, k.grubosc])) };
export const KRESKI = { argument: [0.5, 5], ...Object.fromEntries(RYSOWANE.map((k) => [k.nazwa, k.kreski])) };
