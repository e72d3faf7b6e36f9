// The painter's shapes: polylines cut to a panel, a lone value's dot, the
// band under an interpolation error's bound, a ring or a disc, a frame. Each
// draws on the context it is given, in the style already set on it, except
// where its own look says otherwise.

import { TLO_PASA } from './wyglad.js';

// A known interpolation error between rows whose value is not (cut from
// the curve, drawn as bands) or zero has no segment: a dot of its colour.
export function samotne(ctx, px, py, kolor) {
  ctx.fillStyle = kolor;
  for (let k = 0; k < py.length; ++k)
    if (Number.isFinite(py[k]) && !Number.isFinite(py[k - 1]) && !Number.isFinite(py[k + 1]))
      kolko(ctx, px[k], py[k], 2, true);
}

// Where a row's interpolation error is below what it is computed to, it
// lies somewhere under its bound: a pale green band from the bound down to
// the axis's foot, topped by a solid green bar, as wide as the row's share
// of the axis (half the way to its nearest neighbour, 2 to 6 px each side).
export function pas(ctx, px, py, ramka) {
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
export function linia(ctx, px, py, ramka) {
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

export function kolko(ctx, x, y, r, wypelnij) {
  ctx.beginPath();
  ctx.arc(x, y, r, 0, 2 * Math.PI);
  if (wypelnij)
    ctx.fill();
  else
    ctx.stroke();
}

export function prostokat(ctx, p) {
  ctx.beginPath();
  ctx.rect(p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
}
