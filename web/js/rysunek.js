// Drawing: the layout and scales of both panels from the data, then the
// pixels. The upper panel holds f, the polynomial, the table's rows and the
// nodes; the lower one |L(p) - f(p)| of each row on a log axis, with rows of
// zero error and rows whose value is not finite marked at its foot.
'use strict';

const KOLOR = {
  f: '#1f77b4', wielomian: '#d62728', blad: '#9467bd', zero: '#2ca02c',
  siatka: '#e6e6e6', osie: '#555', tekst: '#222',
};

// The span of the p axis: the nodes and the division points, with a margin.
function zakresOsiX(wezlyX, punkty) {
  return poszerz(zakres(wezlyX, punkty) ?? [-50, 50], 0.03);
}

// Scales of both panels for a canvas of w x h CSS pixels.
function uklad(w, h, dane) {
  const lewy = 62;
  const prawy = Math.max(w - 12, lewy + 10);
  const gora = { y0: 10, y1: Math.round(h * 0.6) };
  const dol = { y0: gora.y1 + 30, y1: Math.max(h - 34, gora.y1 + 60) };

  const [x0, x1] = zakresOsiX(dane.wezlyX, dane.punkty);

  // The values of f and of the nodes set the upper axis; the polynomial's
  // rows widen it, but no further than a few times that span, so that one
  // row far out does not flatten everything else.
  const podstawa = zakres(dane.krzywa.f, dane.wezlyY) ?? [-1, 1];
  const rozpietosc = podstawa[1] - podstawa[0] || 1;
  const wszystko = zakres(podstawa, dane.wiersze.L) ?? podstawa;
  const [y0, y1] = poszerz([Math.max(wszystko[0], podstawa[0] - 3 * rozpietosc),
                            Math.min(wszystko[1], podstawa[1] + 3 * rozpietosc)], 0.05);

  const bledy = zakres(dane.bledy.filter((e) => e > 0)) ?? [1e-7, 1e-6];
  const podloga = 10 ** (Math.floor(Math.log10(bledy[0])) - 1);
  const szczyt = 10 ** Math.ceil(Math.log10(bledy[1]) + 1e-9);

  return {
    w, h, lewy, prawy, gora, dol, podloga,
    x: skala(x0, x1, lewy, prawy),
    y: skala(y0, y1, gora.y1, gora.y0),
    e: skala(podloga / 2, szczyt, dol.y1, dol.y0, true),
  };
}

// Pixels far outside the canvas are pulled in: the canvas draws nothing
// sensible at 1e30 px.
function przytnij(p) {
  return Math.max(-1e5, Math.min(1e5, p));
}

// A polyline through (xs[k], ys[k]); non-finite values leave a gap.
function linia(ctx, sx, sy, xs, ys) {
  ctx.beginPath();
  let wDrodze = false;
  for (let k = 0; k < xs.length; ++k) {
    if (!Number.isFinite(ys[k])) {
      wDrodze = false;
      continue;
    }
    const px = sx.naPiksel(xs[k]);
    const py = przytnij(sy.naPiksel(ys[k]));
    if (wDrodze)
      ctx.lineTo(px, py);
    else
      ctx.moveTo(px, py);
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

function prostokat(ctx, u, panel) {
  ctx.beginPath();
  ctx.rect(u.lewy, panel.y0, u.prawy - u.lewy, panel.y1 - panel.y0);
}

function siatka(ctx, u, panel, ticksX, ticksY, sy, etykietaY) {
  ctx.strokeStyle = KOLOR.siatka;
  ctx.lineWidth = 1;
  ctx.beginPath();
  for (const t of ticksX) {
    const px = Math.round(u.x.naPiksel(t)) + 0.5;
    ctx.moveTo(px, panel.y0);
    ctx.lineTo(px, panel.y1);
  }
  for (const t of ticksY) {
    const py = Math.round(sy.naPiksel(t)) + 0.5;
    ctx.moveTo(u.lewy, py);
    ctx.lineTo(u.prawy, py);
  }
  ctx.stroke();
  ctx.fillStyle = KOLOR.tekst;
  ctx.textAlign = 'right';
  ctx.textBaseline = 'middle';
  for (const t of ticksY)
    ctx.fillText(etykietaY(t), u.lewy - 5, sy.naPiksel(t));
  ctx.strokeStyle = KOLOR.osie;
  prostokat(ctx, u, panel);
  ctx.stroke();
}

function panelGorny(ctx, u, dane, ticksX) {
  const ticksY = podzialka(u.y.d0, u.y.d1, (u.gora.y1 - u.gora.y0) / 45);
  siatka(ctx, u, u.gora, ticksX, ticksY, u.y, etykieta);
  ctx.save();
  prostokat(ctx, u, u.gora);
  ctx.clip();
  ctx.lineWidth = 2.5;
  ctx.strokeStyle = KOLOR.f;
  linia(ctx, u.x, u.y, dane.krzywa.xs, dane.krzywa.f);
  ctx.lineWidth = 1.5;
  ctx.strokeStyle = KOLOR.wielomian;
  linia(ctx, u.x, u.y, dane.krzywa.xs, dane.krzywa.L);
  ctx.lineWidth = 1.5;
  for (let k = 0; k < dane.punkty.length; ++k) {
    if (Number.isFinite(dane.wiersze.L[k]))
      kolko(ctx, u.x.naPiksel(dane.punkty[k]), przytnij(u.y.naPiksel(dane.wiersze.L[k])), 3, false);
  }
  ctx.fillStyle = '#000';
  for (let k = 0; k < dane.wezlyX.length; ++k)
    kolko(ctx, u.x.naPiksel(dane.wezlyX[k]), przytnij(u.y.naPiksel(dane.wezlyY[k])), 5, true);
  ctx.restore();
}

function panelDolny(ctx, u, dane, ticksX) {
  const dekady = podzialkaLog(u.e.d0, u.e.d1, (u.dol.y1 - u.dol.y0) / 22);
  siatka(ctx, u, u.dol, ticksX, dekady.map((e) => 10 ** e), u.e,
         (v) => '1e' + Math.round(Math.log10(v)));
  ctx.fillStyle = KOLOR.tekst;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  for (const t of ticksX)
    ctx.fillText(etykieta(t), u.x.naPiksel(t), u.dol.y1 + 5);
  ctx.fillText('punkt podzialu p', (u.lewy + u.prawy) / 2, u.dol.y1 + 19);
  ctx.textBaseline = 'bottom';
  ctx.fillText('blad |L(p) - f(p)| w skali logarytmicznej', (u.lewy + u.prawy) / 2, u.dol.y0 - 3);

  ctx.save();
  prostokat(ctx, u, u.dol);
  ctx.clip();
  const widoczne = dane.bledy.map((e) => (e > 0 ? e : NaN));
  ctx.strokeStyle = KOLOR.blad;
  ctx.fillStyle = KOLOR.blad;
  ctx.lineWidth = 1.5;
  linia(ctx, u.x, u.e, dane.punkty, widoczne);
  const stopa = u.e.naPiksel(u.podloga);
  for (let k = 0; k < dane.punkty.length; ++k) {
    const px = u.x.naPiksel(dane.punkty[k]);
    const e = dane.bledy[k];
    if (e > 0 && Number.isFinite(e)) {
      kolko(ctx, px, u.e.naPiksel(e), 2.2, true);
    } else if (e === 0) {
      ctx.fillStyle = KOLOR.zero;
      ctx.beginPath();
      ctx.moveTo(px, stopa - 6);
      ctx.lineTo(px + 6, stopa);
      ctx.lineTo(px, stopa + 6);
      ctx.lineTo(px - 6, stopa);
      ctx.fill();
      ctx.fillStyle = KOLOR.blad;
    } else {
      ctx.strokeStyle = '#000';
      ctx.beginPath();
      ctx.moveTo(px - 5, stopa - 5);
      ctx.lineTo(px + 5, stopa + 5);
      ctx.moveTo(px + 5, stopa - 5);
      ctx.lineTo(px - 5, stopa + 5);
      ctx.stroke();
      ctx.strokeStyle = KOLOR.blad;
    }
  }
  ctx.restore();
}

// Draws the picture on a context already scaled to CSS pixels, in the given
// layout or one made for the data; returns the layout, for hit testing.
function rysuj(ctx, w, h, dane, staly = null) {
  const u = staly ?? uklad(w, h, dane);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, w, h);
  ctx.font = '12px system-ui, sans-serif';
  const ticksX = podzialka(u.x.d0, u.x.d1, (u.prawy - u.lewy) / 80);
  panelGorny(ctx, u, dane, ticksX);
  panelDolny(ctx, u, dane, ticksX);
  return u;
}
