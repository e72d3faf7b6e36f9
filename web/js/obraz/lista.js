// What the picture shows, as a display list: a pure function of the data
// and the canvas size, with no drawing in it. The canvas code (rysunek.js)
// only paints the list, and the tests read it.
//
// The upper panel holds f, the polynomial L, the exact polynomial P (dashed,
// under L), the table's rows and the nodes; the lower one the rows' errors on
// a log axis: the total |L(p) - f(p)| and its parts, interpolation
// |P_f - f| (P_f through f's exact values at the nodes), data |P - P_f| and
// rounding |L - P|. With the other node family compared (dane.porownanie),
// its L above and its total error below. With another form of the same
// polynomial chosen (dane.forma), its L above and its rounding error
// |L_forma - P| below. Rows whose total error is zero or
// not a number are marked in a strip of their own under the axis, never at a
// labelled value. On demand the lower panel also holds the nodes' Lebesgue
// function lambda(x), which multiplies the node values' distance from f into
// the data error, on a log axis of its own at the right. With a text at
// fault there is no table: f alone, no marks. Touches nothing.

import { RYSOWANE } from './krzywe.js';
import { etykieta, podzialka, podzialkaLog } from './skale.js';
import { slowo } from '../slowa/slowa.js';
import { bledyDodatnie, dekadyOmega, interpolacjaZnana, SZEROKOSC_LAMBDA, SZEROKOSC_OMEGA } from './uklad.js';

// A marker's pixel far outside the canvas is pulled in: the canvas draws
// nothing sensible at 1e30 px. A value that is not finite has no pixel (NaN).
function przytnij(p, granica = 1e5) {
  return Number.isFinite(p) ? Math.max(-granica, Math.min(granica, p)) : NaN;
}

// A curve's pixels are cut at the panel's edge by the painter, along the
// segment between two samples, so they are kept nearly as they are: pulled
// to the canvas's reach, a segment from a sample in the panel to one far off
// would leave the panel where the pulled end points, not where the samples
// do. At 1e15 px a segment with an end in the panel is cut within 1e-8 px
// of its exact place on any canvas, and a segment's length stays finite.
const GRANICA_KRZYWEJ = 1e15;

function os(s, ticks, etykietaTicka) {
  return {
    od: s.d0, do: s.d1, log: s.log, piksele: [s.p0, s.p1],
    ticks: ticks.map((t) => ({ wartosc: t, piksel: s.naPiksel(t), etykieta: etykietaTicka(t) })),
  };
}

// A curve through (xs[k], ys[k]): the values, and their pixels (NaN where a
// value is not finite, which the painter leaves as a gap).
function krzywa(nazwa, panel, xs, ys, sx, sy) {
  const px = Array.from(xs, (v) => sx.naPiksel(v));
  const py = Array.from(ys, (v) => (Number.isFinite(v) ? przytnij(sy.naPiksel(v), GRANICA_KRZYWEJ) : NaN));
  return { nazwa, panel, x: Array.from(xs), y: Array.from(ys), px, py };
}

const dodatni = (e) => (e > 0 ? e : NaN);

// Each curve's abscissae and values, by its name in the table of curves
// (krzywe.js), or null where it has none: the data `dane` in layout u, and
// the other node family's data when compared (`porownanie`).
const DANE_KRZYWYCH = {
  f: (dane) => [dane.krzywa.xs, dane.krzywa.f],
  P: (dane) => [dane.krzywa.xs, dane.krzywa.P ?? []],
  porownanie: (dane, u, porownanie) => porownanie && [porownanie.xs, porownanie.L],
  L: (dane) => [dane.krzywa.xs, dane.krzywa.L],
  blad: (dane) => [dane.punkty, Array.from(dane.bledy, dodatni)],
  interpolacja: (dane) => [dane.punkty, interpolacjaZnana(dane).map(dodatni)],
  dnoInterpolacji: (dane) => ((dane.dnoInterpolacji ?? []).some(Number.isFinite)
    ? [dane.punkty, Array.from(dane.dnoInterpolacji, dodatni)] : null),
  dane: (dane) => [dane.punkty, Array.from(dane.bledyDanych ?? [], dodatni)],
  zaokraglenie: (dane) => [dane.punkty, Array.from(dane.bledyZaokraglen ?? [], dodatni)],
  lebesgue: (dane, u) => u.l && [dane.krzywa.xs, dane.krzywa.lambda],
  omega: (dane, u) => u.o && [dane.krzywa.xs, dane.krzywa.omega],
  omegaPorownania: (dane, u, porownanie) => (u.o && porownanie?.omega ? [porownanie.xs, porownanie.omega] : null),
  bladPorownania: (dane, u, porownanie) => porownanie && [dane.punkty, Array.from(porownanie.bledy, dodatni)],
  forma: (dane) => (dane.forma?.L ? [dane.forma.xs, dane.forma.L] : null),
  bladFormy: (dane) => (dane.forma?.L ? [dane.punkty, Array.from(dane.forma.bledy, dodatni)] : null),
};

// The display list's axes: p, the values, the errors (labelled where
// `zBledami`) and the right axes the layout has room for.
function osieListy(u, zBledami) {
  const ticksX = podzialka(u.x.d0, u.x.d1, (u.prawy - u.lewy) / 80);
  const ticksY = podzialka(u.y.d0, u.y.d1, (u.gora.y1 - u.gora.y0) / 45);
  const dekady = podzialkaLog(u.e.d0, u.e.d1, (u.dol.y1 - u.dol.y0) / 22).map((e) => 10 ** e);
  const stopa = (u.pasek.y0 + u.pasek.y1) / 2;
  return {
    x: os(u.x, ticksX, etykieta),
    y: os(u.y, ticksY, etykieta),
    blad: { ...os(u.e, zBledami ? dekady : [], (v) => '1e' + Math.round(Math.log10(v))), stopa, pasek: u.pasek },
    ...(u.l ? { lebesgue: { ...os(u.l, podzialkaLog(u.l.d0, u.l.d1, (u.dol.y1 - u.dol.y0) / 22).map((e) => 10 ** e),
                                 (v) => '1e' + Math.round(Math.log10(v))),
                            x: { etykiety: u.prawy + 4, nazwa: u.w - 4 - (u.o ? SZEROKOSC_OMEGA : 0) } } } : {}),
    ...(u.o ? { omega: { ...os(u.o, dekadyOmega(u.o.d0, u.o.d1, (u.dol.y1 - u.dol.y0) / 22), (v) => '1e' + v),
                         x: { etykiety: u.prawy + 4 + (u.l ? SZEROKOSC_LAMBDA : 0), nazwa: u.w - 4 } } } : {}),
  };
}

// The markers of the display list (see its header): the rows, above and in
// the lower panel (`stopa`, the strip's middle, for the errors off the log
// axis), the argument, the read-out's point and the nodes, the one chosen
// by keyboard (`wybrany`) marked again.
function znacznikiListy(dane, u, stopa, wybrany, odczyt) {
  const { punkty, wiersze, bledy } = dane;
  const usterka = Boolean(dane.usterka);
  const znaczniki = [];
  for (let k = 0; k < (usterka ? 0 : punkty.length); ++k) {
    const px = u.x.naPiksel(punkty[k]);
    if (Number.isFinite(wiersze.L[k]))
      znaczniki.push({ rodzaj: 'wiersz', k, p: punkty[k], L: wiersze.L[k], px,
                       py: przytnij(u.y.naPiksel(wiersze.L[k])) });
    const e = bledy[k];
    const rodzaj = e > 0 && Number.isFinite(e) ? 'blad' : e === 0 ? 'zero' : 'nieskonczony';
    znaczniki.push({ rodzaj, k, p: punkty[k], L: wiersze.L[k], f: wiersze.f[k], blad: e, px,
                     py: rodzaj === 'blad' ? u.e.naPiksel(e) : stopa });
  }
  const argument = usterka ? null : dane.argument;
  if (argument)
    znaczniki.push({ rodzaj: 'argument', x: argument.x, L: argument.L, px: przytnij(u.x.naPiksel(argument.x)),
                     py: Number.isFinite(argument.L) ? przytnij(u.y.naPiksel(argument.L)) : NaN });
  // The read-out's point: a line across both panels at p, ringed at L.
  if (odczyt && !usterka && Number.isFinite(odczyt.p))
    znaczniki.push({ rodzaj: 'odczyt', x: odczyt.p, L: odczyt.L, px: przytnij(u.x.naPiksel(odczyt.p)),
                     py: Number.isFinite(odczyt.L) ? przytnij(u.y.naPiksel(odczyt.L)) : NaN });
  for (let i = 0; i < (usterka ? 0 : dane.wezlyX.length); ++i) {
    const [x, y] = [dane.wezlyX[i], dane.wezlyY[i]];
    const wezel = { rodzaj: 'wezel', i, x, y, px: u.x.naPiksel(x), py: przytnij(u.y.naPiksel(y)) };
    znaczniki.push(wezel);
    if (i === wybrany)
      znaczniki.push({ ...wezel, rodzaj: 'wybrany' });
  }
  return znaczniki;
}

// The display list for the data in layout u (from uklad); `wybrany` is the
// node chosen from the keyboard, or -1; `odczyt` the point { p, L } the
// read-out describes, or null; `przelaczniki` the state's switches, a curve
// under one that is off left out (`ukryjP` turns off the exact
// polynomial's); the Lebesgue function is drawn when the layout has its scale.
export function lista(dane, u, { wybrany = -1, odczyt = null, ukryjP = false, przelaczniki = {} } = {}) {
  const panel = (p) => ({ x0: u.lewy, x1: u.prawy, y0: p.y0, y1: p.y1 });
  const stopa = (u.pasek.y0 + u.pasek.y1) / 2;
  const usterka = Boolean(dane.usterka);

  const { punkty } = dane;
  // The other node family's L and total error, when it is compared.
  const porownanie = dane.porownanie?.L ? dane.porownanie : null;
  const znaczniki = znacznikiListy(dane, u, stopa, wybrany, odczyt);

  // A curve is drawn where its data are and its switch is not off.
  const wlaczone = { pokazP: !ukryjP, ...przelaczniki };
  const skale = { gora: u.y, dol: u.e, lambda: u.l, omega: u.o };
  const krzywe = RYSOWANE.flatMap((k) => {
    const xy = usterka && k.nazwa !== 'f' ? null : DANE_KRZYWYCH[k.nazwa](dane, u, porownanie);
    if (xy === null || (k.przelacznik && wlaczone[k.przelacznik] === false))
      return [];
    return [krzywa(k.nazwa, k.panel === 'gora' ? 'gora' : 'dol', xy[0], xy[1], u.x, skale[k.panel])];
  });

  // Words where a panel would show an empty axis.
  const napisy = [];
  const jestBlad = bledyDodatnie(dane).some((b) => b.length > 0);
  if (usterka)
    napisy.push({ panel: 'dol', tekst: slowo('wykres.brakTabeli') });
  else if (!jestBlad)
    napisy.push({ panel: 'dol', tekst: slowo(punkty.length === 0 ? 'wykres.brakWierszy' : 'wykres.zadenBlad') });

  return {
    szerokosc: u.w, wysokosc: u.h,
    panele: { gora: panel(u.gora), dol: panel(u.dol) },
    osie: osieListy(u, jestBlad && !usterka),
    krzywe,
    znaczniki,
    napisy,
  };
}
