// Painting the display list (lista.js) on a canvas context already scaled to
// CSS pixels, each curve as its entry in the table of curves (krzywe.js)
// says. Nothing here decides what is drawn or where; it touches only the
// context it is given.

import { KRZYWA, RYSOWANE } from './krzywe.js';
import { slowo } from '../slowa/slowa.js';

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

// A known interpolation error between rows whose value is not (cut from
// the curve, drawn as bands) or zero has no segment: a dot of its colour.
function samotne(ctx, px, py, kolor) {
  ctx.fillStyle = kolor;
  for (let k = 0; k < py.length; ++k)
    if (Number.isFinite(py[k]) && !Number.isFinite(py[k - 1]) && !Number.isFinite(py[k + 1]))
      kolko(ctx, px[k], py[k], 2, true);
}

// Where a row's interpolation error is below what it is computed to, it
// lies somewhere under its bound: a pale green band from the bound down to
// the axis's foot, topped by a solid green bar, as wide as the row's share
// of the axis (half the way to its nearest neighbour, 2 to 6 px each side).
function pas(ctx, px, py, ramka) {
  for (let k = 0; k < px.length; ++k) {
    if (!Number.isFinite(py[k]) || !Number.isFinite(px[k]))
      continue;
    let odstep = 12;
    for (let j = 0; j < px.length; ++j)
      if (j !== k && Number.isFinite(px[j]) && px[j] !== px[k])
        odstep = Math.min(odstep, Math.abs(px[j] - px[k]));
    const pol = Math.max(2, odstep / 2);
    const y = Math.max(py[k], ramka.y0);
    if (y >= ramka.y1)
      continue;
    ctx.fillStyle = TLO_PASA;
    ctx.fillRect(px[k] - pol, y, 2 * pol, ramka.y1 - y);
    ctx.beginPath();
    ctx.moveTo(px[k] - pol, py[k]);
    ctx.lineTo(px[k] + pol, py[k]);
    ctx.stroke();
  }
}

// The part of the segment (x0, y0)-(x1, y1) inside the rectangle r, as
// [x0, y0, x1, y1], or null (Liang-Barsky).
function odcinekW(x0, y0, x1, y1, r) {
  const dx = x1 - x0;
  const dy = y1 - y0;
  let t0 = 0;
  let t1 = 1;
  for (const [p, q] of [[-dx, x0 - r.x0], [dx, r.x1 - x0], [-dy, y0 - r.y0], [dy, r.y1 - y0]]) {
    if (p === 0) {
      if (q < 0)
        return null;
    } else if (p < 0) {
      t0 = Math.max(t0, q / p);
    } else {
      t1 = Math.min(t1, q / p);
    }
  }
  if (t0 > t1)
    return null;
  // An end inside stays exactly where it was, so that the next segment
  // starts where this one ends.
  const [a, b] = t0 === 0 ? [x0, y0] : [x0 + t0 * dx, y0 + t0 * dy];
  const [c, d] = t1 === 1 ? [x1, y1] : [x0 + t1 * dx, y0 + t1 * dy];
  return [a, b, c, d];
}

// A polyline through the pixels, cut to the rectangle `ramka`; a value that
// is not finite leaves a gap. Only what can show is handed to the canvas:
// a dashed curve that runs far off the panel (a polynomial away from its
// nodes, held at 1e15 px by the list) took the canvas hundreds of
// milliseconds to dash. Two samples off the panel on one side draw nothing,
// never a line along its edge.
function linia(ctx, px, py, ramka) {
  ctx.beginPath();
  let koniec = null;  // where the path last ended
  for (let k = 1; k < px.length; ++k) {
    if (!Number.isFinite(py[k - 1]) || !Number.isFinite(py[k]))
      continue;
    const odcinek = odcinekW(px[k - 1], py[k - 1], px[k], py[k], ramka);
    if (odcinek === null)
      continue;
    const [x0, y0, x1, y1] = odcinek;
    // A segment that goes on from the last one keeps the dashes' phase.
    if (koniec === null || koniec[0] !== x0 || koniec[1] !== y0)
      ctx.moveTo(x0, y0);
    ctx.lineTo(x1, y1);
    koniec = [x1, y1];
  }
  ctx.stroke();
}

function kolko(ctx, x, y, r, wypelnij) {
  ctx.beginPath();
  ctx.arc(x, y, r, 0, 2 * Math.PI);
  if (wypelnij)
    ctx.fill();
  else
    ctx.stroke();
}

function prostokat(ctx, p) {
  ctx.beginPath();
  ctx.rect(p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
}

function siatka(ctx, panel, osX, osY) {
  ctx.strokeStyle = KOLOR.siatka;
  ctx.lineWidth = 1;
  ctx.beginPath();
  for (const t of osX.ticks) {
    const px = Math.round(t.piksel) + 0.5;
    ctx.moveTo(px, panel.y0);
    ctx.lineTo(px, panel.y1);
  }
  for (const t of osY.ticks) {
    const py = Math.round(t.piksel) + 0.5;
    ctx.moveTo(panel.x0, py);
    ctx.lineTo(panel.x1, py);
  }
  ctx.stroke();
  ctx.fillStyle = KOLOR.tekst;
  ctx.textAlign = 'right';
  ctx.textBaseline = 'middle';
  for (const t of osY.ticks)
    ctx.fillText(t.etykieta, panel.x0 - 5, t.piksel);
  ctx.strokeStyle = KOLOR.osie;
  prostokat(ctx, panel);
  ctx.stroke();
}

function podpisy(ctx, l) {
  const dol = l.panele.dol;
  const srodek = (dol.x0 + dol.x1) / 2;
  ctx.fillStyle = KOLOR.tekst;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  for (const t of l.osie.x.ticks)
    ctx.fillText(t.etykieta, t.piksel, dol.y1 + 5);
  ctx.fillText(slowo('wykres.osP'), srodek, dol.y1 + 19);
  ctx.textBaseline = 'bottom';
  ctx.fillText(slowo('wykres.osBledow'), srodek, dol.y0 - 3);
  // The Lebesgue function's own axis and |omega|'s, at the right, each in
  // its colour, |omega|'s outermost.
  if (l.osie.lebesgue)
    osPoPrawej(ctx, l, l.osie.lebesgue, KOLOR.lebesgue, 'lambda(x)');
  if (l.osie.omega)
    osPoPrawej(ctx, l, l.osie.omega, KOLOR.omega, '|omega(x)|');
}

// A right axis's labels from its x `etykiety`, its name turned upright at
// its x `nazwa`.
function osPoPrawej(ctx, l, os, kolor, tytul) {
  const dol = l.panele.dol;
  const { etykiety, nazwa } = os.x;
  ctx.fillStyle = kolor;
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  for (const t of os.ticks)
    ctx.fillText(t.etykieta, etykiety, t.piksel);
  ctx.save();
  ctx.translate(nazwa, (dol.y0 + dol.y1) / 2);
  ctx.rotate(-Math.PI / 2);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'bottom';
  ctx.fillText(tytul, 0, 0);
  ctx.restore();
}

// The argument's mark: a dotted line from y0 to y1 at its abscissa (round
// caps make the dots), and a square at L there.
function argument(ctx, z, y0, y1) {
  ctx.strokeStyle = KOLOR.argument;
  ctx.lineWidth = GRUBOSC.argument;
  ctx.lineCap = 'round';
  ctx.setLineDash(KRESKI.argument);
  ctx.beginPath();
  ctx.moveTo(z.px, y0);
  ctx.lineTo(z.px, y1);
  ctx.stroke();
  ctx.setLineDash([]);
  ctx.lineCap = 'butt';
  if (!Number.isNaN(z.py)) {
    ctx.fillStyle = KOLOR.argument;
    ctx.fillRect(z.px - 4, z.py - 4, 8, 8);
  }
}

// The read-out's mark: a thin grey line at p across both panels (the point
// the read-out line describes, away from any row too) and a ring at L there.
function odczytu(ctx, z, y0, y1) {
  ctx.strokeStyle = KOLOR.odczyt;
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.moveTo(Math.round(z.px) + 0.5, y0);
  ctx.lineTo(Math.round(z.px) + 0.5, y1);
  ctx.stroke();
  if (!Number.isNaN(z.py)) {
    ctx.lineWidth = 1.5;
    kolko(ctx, z.px, z.py, 6, false);
  }
}

// A marker; the argument's line spans the upper panel of the list l, or,
// without a list (in a legend), 7 px each way.
export function znacznik(ctx, z, l) {
  switch (z.rodzaj) {
    case 'wiersz':
      ctx.strokeStyle = KOLOR.L;
      ctx.lineWidth = 1.5;
      kolko(ctx, z.px, z.py, 3, false);
      break;
    case 'wezel':
      ctx.fillStyle = KOLOR.wezel;
      kolko(ctx, z.px, z.py, 5, true);
      break;
    case 'wybrany':
      ctx.strokeStyle = KOLOR.wybrany;
      ctx.lineWidth = 2.5;
      kolko(ctx, z.px, z.py, 10, false);
      break;
    case 'argument':
      argument(ctx, z, l?.panele.gora.y0 ?? z.py - 7, l?.panele.gora.y1 ?? z.py + 7);
      break;
    case 'odczyt':
      odczytu(ctx, z, l?.panele.gora.y0 ?? z.py - 7, l?.panele.dol.y1 ?? z.py + 7);
      break;
    case 'blad':
      ctx.fillStyle = KOLOR.blad;
      kolko(ctx, z.px, z.py, 2.2, true);
      break;
    case 'zero':
      ctx.fillStyle = KOLOR.zero;
      ctx.beginPath();
      ctx.moveTo(z.px, z.py - 6);
      ctx.lineTo(z.px + 6, z.py);
      ctx.lineTo(z.px, z.py + 6);
      ctx.lineTo(z.px - 6, z.py);
      ctx.fill();
      break;
    default:
      ctx.strokeStyle = KOLOR.nieskonczony;
      ctx.lineWidth = 1.5;
      ctx.beginPath();
      ctx.moveTo(z.px - 5, z.py - 5);
      ctx.lineTo(z.px + 5, z.py + 5);
      ctx.moveTo(z.px + 5, z.py - 5);
      ctx.lineTo(z.px - 5, z.py + 5);
      ctx.stroke();
  }
}

// The panel each marker sits in (the read-out's in both, cut by each one's
// clip); the nodes come last, on top of the rest.
const PANEL_ZNACZNIKA = { wiersz: 'gora', wezel: 'gora', wybrany: 'gora', argument: 'gora', odczyt: 'oba' };

function panel(ctx, l, nazwa, osY) {
  const p = l.panele[nazwa];
  siatka(ctx, p, l.osie.x, osY);
  // The curves of the lower panel end at the strip of zero and non-finite
  // errors: an error below the fixed axis's foot is cut there, never drawn
  // among the strip's marks as if it were one of them.
  const ramka = { ...p, y1: nazwa === 'dol' ? Math.min(p.y1, l.osie.blad.pasek.y0) : p.y1 };
  ctx.save();
  prostokat(ctx, ramka);
  ctx.clip();
  for (const k of l.krzywe.filter((k) => k.panel === nazwa)) {
    ctx.strokeStyle = KOLOR[k.nazwa];
    ctx.lineWidth = GRUBOSC[k.nazwa];
    ctx.setLineDash(KRESKI[k.nazwa]);
    if (KRZYWA[k.nazwa].rodzaj === 'pas') {
      pas(ctx, k.px, k.py, ramka);
      continue;
    }
    // A line's width beyond the frame, so that its ends are cut by the clip.
    linia(ctx, k.px, k.py, { x0: ramka.x0 - 4, x1: ramka.x1 + 4, y0: ramka.y0 - 4, y1: ramka.y1 + 4 });
    if (KRZYWA[k.nazwa].samotne)
      samotne(ctx, k.px, k.py, KOLOR[k.nazwa]);
  }
  ctx.restore();
  ctx.save();
  prostokat(ctx, p);
  ctx.clip();
  ctx.setLineDash([]);
  for (const z of l.znaczniki)
    if ([nazwa, 'oba'].includes(PANEL_ZNACZNIKA[z.rodzaj] ?? 'dol'))
      znacznik(ctx, z, l);
  ctx.restore();
}

// The strip under the log axis where rows of zero or non-finite error sit.
function pasek(ctx, l) {
  const p = l.panele.dol;
  const { y0, y1 } = l.osie.blad.pasek;
  ctx.fillStyle = KOLOR.pasek;
  ctx.fillRect(p.x0, y0, p.x1 - p.x0, y1 - y0);
  ctx.strokeStyle = KOLOR.osie;
  ctx.beginPath();
  ctx.moveTo(p.x0, Math.round(y0) + 0.5);
  ctx.lineTo(p.x1, Math.round(y0) + 0.5);
  ctx.stroke();
  ctx.fillStyle = KOLOR.tekst;
  ctx.textAlign = 'right';
  ctx.textBaseline = 'middle';
  ctx.fillText('0, nan', p.x0 - 5, (y0 + y1) / 2);
}

function napisy(ctx, l) {
  ctx.fillStyle = KOLOR.tekst;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  for (const n of l.napisy) {
    const p = l.panele[n.panel];
    ctx.fillText(n.tekst, (p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2);
  }
}

export function maluj(ctx, l) {
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, l.szerokosc, l.wysokosc);
  ctx.font = '12px system-ui, sans-serif';
  panel(ctx, l, 'gora', l.osie.y);
  pasek(ctx, l);
  panel(ctx, l, 'dol', l.osie.blad);
  napisy(ctx, l);
  podpisy(ctx, l);
}
