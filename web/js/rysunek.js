// Painting the display list (lista.js) on a canvas context already scaled to
// CSS pixels. Nothing here decides what is drawn or where.
'use strict';

const KOLOR = {
  f: '#1f77b4', L: '#d62728', blad: '#9467bd', zero: '#2ca02c', wezel: '#000',
  nieskonczony: '#000', siatka: '#e6e6e6', osie: '#555', tekst: '#222',
};
const GRUBOSC = { f: 2.5, L: 1.5, blad: 1.5 };

// A polyline through the pixels; a NaN leaves a gap.
function linia(ctx, px, py) {
  ctx.beginPath();
  let wDrodze = false;
  for (let k = 0; k < px.length; ++k) {
    if (Number.isNaN(py[k])) {
      wDrodze = false;
      continue;
    }
    if (wDrodze)
      ctx.lineTo(px[k], py[k]);
    else
      ctx.moveTo(px[k], py[k]);
    wDrodze = true;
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
  ctx.fillText('punkt podzialu p', srodek, dol.y1 + 19);
  ctx.textBaseline = 'bottom';
  ctx.fillText('blad |L(p) - f(p)| w skali logarytmicznej', srodek, dol.y0 - 3);
}

function znacznik(ctx, z) {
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

// The panel each marker sits in; the nodes come last, on top of the rest.
const PANEL_ZNACZNIKA = { wiersz: 'gora', wezel: 'gora' };

function panel(ctx, l, nazwa, osY) {
  const p = l.panele[nazwa];
  siatka(ctx, p, l.osie.x, osY);
  ctx.save();
  prostokat(ctx, p);
  ctx.clip();
  for (const k of l.krzywe.filter((k) => k.panel === nazwa)) {
    ctx.strokeStyle = KOLOR[k.nazwa];
    ctx.lineWidth = GRUBOSC[k.nazwa];
    linia(ctx, k.px, k.py);
  }
  for (const z of l.znaczniki)
    if ((PANEL_ZNACZNIKA[z.rodzaj] ?? 'dol') === nazwa)
      znacznik(ctx, z);
  ctx.restore();
}

function maluj(ctx, l) {
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, l.szerokosc, l.wysokosc);
  ctx.font = '12px system-ui, sans-serif';
  panel(ctx, l, 'gora', l.osie.y);
  panel(ctx, l, 'dol', l.osie.blad);
  podpisy(ctx, l);
}
