// The panel of the error against n painted on its canvas: the log axis of
// the largest errors over n, from the first n whose rows are not all
// numbers a dashed line, each family's parts in the lower panel's colours
// and dashes (equally spaced sets as dots, Chebyshev sets as squares), a
// bound known only from above as a bar with an arrow down, and the rings of
// the state's set and the set chosen; with another form chosen, that form's
// total and rounding errors too. Touches the panel's canvas and its
// projection (`panel.rzut`).

import { KOLOR, KRESKI } from './wyglad.js';
import { podzialkaLog, skala } from './skale.js';
import { slowo } from '../slowa/slowa.js';
import { el } from '../stan/stan.js';
import {
  CZESCI, CZESCI_FORMY, DO, ILE, K, liczba, liczbaFormy, nWezlow, OD, ograniczenie, panel, pierwszyNan, punkt,
  rysowana,
} from './zbieznoscDane.js';

function znacznik(ctx, r, x, y, w) {
  ctx.beginPath();
  if (r === 0)
    ctx.arc(x, y, w / 2, 0, 2 * Math.PI);
  else
    ctx.rect(x - w / 2, y - w / 2, w, w);
}

// "At most this": a bar at the bound with an arrow down from it.
function ograniczenieZGory(ctx, x, y) {
  ctx.beginPath();
  ctx.moveTo(x - 4, y);
  ctx.lineTo(x + 4, y);
  ctx.moveTo(x, y);
  ctx.lineTo(x, y + 9);
  ctx.moveTo(x - 3, y + 6);
  ctx.lineTo(x, y + 9);
  ctx.lineTo(x + 3, y + 6);
  ctx.stroke();
}

// The axes over the canvas's W x H: n linear, the errors on decades that
// hold every positive finite value drawn.
function rzut(W, H) {
  let [min, max] = [Infinity, 0];
  for (let i = 0; i < 2 * ILE; ++i) {
    for (const [, k] of CZESCI) {
      const v = rysowana(i, k);
      if (v > 0 && Number.isFinite(v))
        [min, max] = [Math.min(min, v), Math.max(max, v)];
    }
    for (const [, k] of panel.formy ? CZESCI_FORMY : []) {
      const v = liczbaFormy(i, k);
      if (v > 0 && Number.isFinite(v))
        [min, max] = [Math.min(min, v), Math.max(max, v)];
    }
  }
  if (!(max > 0))
    [min, max] = [1e-8, 1];
  const x = skala(OD - 1, DO + 1, 58, W - 10);
  const y = skala(10 ** Math.floor(Math.log10(min)), 10 ** Math.ceil(Math.log10(max)), H - 36, 8, true);
  return { x, y };
}

function osie(ctx, { x, y }, W, H) {
  ctx.font = '12px system-ui, sans-serif';
  ctx.fillStyle = KOLOR.tekst;
  ctx.lineWidth = 1;
  ctx.textAlign = 'right';
  ctx.textBaseline = 'middle';
  for (const e of podzialkaLog(y.d0, y.d1, Math.max(2, Math.floor(H / 28)))) {
    ctx.strokeStyle = KOLOR.siatka;
    ctx.beginPath();
    ctx.moveTo(x.p0, y.naPiksel(10 ** e));
    ctx.lineTo(x.p1, y.naPiksel(10 ** e));
    ctx.stroke();
    ctx.fillText(`1e${e}`, x.p0 - 4, y.naPiksel(10 ** e));
  }
  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  for (let n = 10; n <= DO; n += W < 500 ? 20 : 10)
    ctx.fillText(String(n), x.naPiksel(n), y.p0 + 4);
  ctx.fillText(slowo('zbieznosc.osN'), (x.p0 + x.p1) / 2, y.p0 + 19);
  ctx.strokeStyle = KOLOR.osie;
  ctx.strokeRect(x.p0, y.p1, x.p1 - x.p0, y.p0 - y.p1);
}

// From the first n whose rows are not all numbers: a dashed line, the
// family's marker and the cause.
function odNan(ctx, { x, y }) {
  ctx.textAlign = 'left';
  for (let r = 0; r < 2; ++r) {
    const i = pierwszyNan(r);
    if (i < 0)
      continue;
    const px = x.naPiksel(nWezlow(i));
    ctx.strokeStyle = KOLOR.osie;
    ctx.setLineDash([4, 4]);
    ctx.beginPath();
    ctx.moveTo(px, y.p0);
    ctx.lineTo(px, y.p1);
    ctx.stroke();
    ctx.setLineDash([]);
    znacznik(ctx, r, px + 8, y.p1 + 10 + 16 * r, 7);
    ctx.fillStyle = KOLOR.tekst;
    r === 0 ? ctx.fill() : ctx.stroke();
    ctx.textBaseline = 'middle';
    ctx.fillText(slowo('zbieznosc.odNan', { n: nWezlow(i) }), px + 14, y.p1 + 10 + 16 * r);
  }
}

// Family r's line in the look of curve `nazwa` through its sets' positive
// finite values, `wartosc(i)`, broken where one is not; the style stays set
// for the markers.
function liniaRodziny(ctx, { x, y }, r, nazwa, wartosc) {
  ctx.strokeStyle = ctx.fillStyle = KOLOR[nazwa];
  ctx.lineWidth = 1.5;
  ctx.setLineDash(KRESKI[nazwa]);
  ctx.beginPath();
  let dalej = false;
  for (let i = r * ILE; i < (r + 1) * ILE; ++i) {
    const v = wartosc(i);
    const ok = v > 0 && Number.isFinite(v);
    if (ok)
      dalej ? ctx.lineTo(x.naPiksel(nWezlow(i)), y.naPiksel(v)) : ctx.moveTo(x.naPiksel(nWezlow(i)), y.naPiksel(v));
    dalej = ok;
  }
  ctx.stroke();
  ctx.setLineDash([]);
}

// Family r's part in column k: its line through the sets where it is a
// known value (a bound is no value: the line stops at it), then each set's
// marker, or the bound's bar.
function czesc(ctx, { x, y }, r, nazwa, k) {
  liniaRodziny(ctx, { x, y }, r, nazwa, (i) => (k === K.interpolacja && ograniczenie(i) ? NaN : liczba(i, k)));
  for (let i = r * ILE; i < (r + 1) * ILE; ++i) {
    const v = rysowana(i, k);
    if (k === K.interpolacja && ograniczenie(i)) {
      ograniczenieZGory(ctx, x.naPiksel(nWezlow(i)), y.naPiksel(v));
    } else if (v > 0 && Number.isFinite(v)) {
      znacznik(ctx, r, x.naPiksel(nWezlow(i)), y.naPiksel(v), 5);
      r === 0 ? ctx.fill() : ctx.stroke();
    }
  }
}

// Family r's part in column k of the other form's study: its line and its
// markers, in that form's curve's look.
function czescFormy(ctx, { x, y }, r, nazwa, k) {
  liniaRodziny(ctx, { x, y }, r, nazwa, (i) => liczbaFormy(i, k));
  for (let i = r * ILE; i < (r + 1) * ILE; ++i) {
    const v = liczbaFormy(i, k);
    if (v > 0 && Number.isFinite(v)) {
      znacznik(ctx, r, x.naPiksel(nWezlow(i)), y.naPiksel(v), 5);
      r === 0 ? ctx.fill() : ctx.stroke();
    }
  }
}

// The state's set and the set chosen, ringed.
function pierscienie(ctx) {
  for (const [i, kolor, w] of [[panel.biezacy, KOLOR.f, 14], [panel.wybrany, KOLOR.wybrany, 20]]) {
    if (i >= 0) {
      ctx.strokeStyle = kolor;
      ctx.lineWidth = 2.5;
      znacznik(ctx, 0, ...punkt(i), w);
      ctx.stroke();
    }
  }
}

export function rysujZbieznosc() {
  if (panel.liczby === null)
    return;
  const c = el('zbieznosc');
  const skala2 = window.devicePixelRatio || 1;
  const [W, H] = [c.clientWidth, c.clientHeight];
  c.width = Math.round(W * skala2);
  c.height = Math.round(H * skala2);
  const ctx = c.getContext('2d');
  ctx.setTransform(skala2, 0, 0, skala2, 0, 0);
  panel.rzut = rzut(W, H);
  osie(ctx, panel.rzut, W, H);
  odNan(ctx, panel.rzut);
  for (let r = 0; r < 2; ++r) {
    for (const [nazwa, k] of CZESCI)
      czesc(ctx, panel.rzut, r, nazwa, k);
  }
  for (let r = 0; r < 2 && panel.formy; ++r) {
    for (const [nazwa, k] of CZESCI_FORMY)
      czescFormy(ctx, panel.rzut, r, nazwa, k);
  }
  pierscienie(ctx);
}
