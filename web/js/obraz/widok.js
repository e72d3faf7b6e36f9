// The view: the visible p and value ranges { x0, x1, y0, y1 } of the upper
// panel (the lower one shares p). Zooming and panning work on values, through
// the layout's scales, so that the point under the pointer stays there.
// Pure functions of a view and a layout; touches nothing.

// How far a wheel turn zooms (a trackpad's pinch comes as a wheel with Ctrl).
export function krokKolka(zdarzenie) {
  const tryb = zdarzenie.deltaMode === 1 ? 0.05 : zdarzenie.deltaMode ? 1 : 0.002;
  return -zdarzenie.deltaY * tryb * (zdarzenie.ctrlKey ? 10 : 1);
}

// The view zoomed by `k` (above 1 nearer) about the pixel (px, py) of layout
// u; only along p when `obie` is false (the lower panel).
export function przybliz(widok, u, px, py, k, obie = true) {
  const wx = u.x.naWartosc(px);
  const wy = u.y.naWartosc(py);
  const nowy = { ...widok, x0: wx + (widok.x0 - wx) / k, x1: wx + (widok.x1 - wx) / k };
  if (obie) {
    nowy.y0 = wy + (widok.y0 - wy) / k;
    nowy.y1 = wy + (widok.y1 - wy) / k;
  }
  return sensowny(nowy) ? nowy : widok;
}

// The view moved by (dx, dy) pixels of layout u: what was under the pointer
// follows it.
export function przesun(widok, u, dx, dy) {
  const sx = (widok.x1 - widok.x0) / (u.x.p1 - u.x.p0);
  const sy = (widok.y1 - widok.y0) / (u.y.p1 - u.y.p0);
  return { x0: widok.x0 - dx * sx, x1: widok.x1 - dx * sx, y0: widok.y0 - dy * sy, y1: widok.y1 - dy * sy };
}

// Ranges that double precision can still split into pixels.
function sensowny({ x0, x1, y0, y1 }) {
  const ok = (a, b) => Number.isFinite(a) && Number.isFinite(b) && b - a > 1e-9 * Math.max(Math.abs(a), Math.abs(b), 1e-300) && b - a < 1e300;
  return ok(x0, x1) && ok(y0, y1);
}
