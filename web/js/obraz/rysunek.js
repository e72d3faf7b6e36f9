// Painting the display list (lista.js) on a canvas context already scaled to
// CSS pixels, each curve as its entry in the table of curves (krzywe.js)
// says. Nothing here decides what is drawn or where; it touches only the
// context it is given.

import { KRZYWA } from './krzywe.js';
import { linia, pas, prostokat, samotne } from './ksztalty.js';
import { slowo } from '../slowa/slowa.js';
import { GRUBOSC, KOLOR, KRESKI } from './wyglad.js';
import { znacznik } from './znaczniki.js';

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
