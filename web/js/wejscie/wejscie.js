// Pointer input on the canvas: a mouse, a pen or fingers. The handler only
// reports CSS-pixel positions to the page's callbacks:
//   chwyc(x, y, dotyk)   the node to drag there, or -1
//   ciagnij(i, x, y)     node i dragged to (x, y); pusc(i) ends the drag
//   przesuwaj(dx, dy)    the background dragged by (dx, dy) since the press;
//                        koniecPrzesuwania() ends it
//   przybliz(x, y, k)    zoom by k about (x, y) (a wheel, two fingers)
//   najedz(x, y), opusc() the pointer resting over the picture (or a finger's
//                        tap), or gone
//   dwuklik(x, y, dotyk) a double click or double tap (dotyk: a finger's)
// One finger away from a node is left to the browser, which scrolls the
// page; a finger on a node, or two fingers, are the picture's. Touches only
// the canvas's own events and pointer capture.

import { krokKolka } from '../obraz/widok.js';

// What the handlers share for one canvas: the pointers pressed on the
// picture (pointerId -> [x, y]), the node held, where the background was
// pressed while it is dragged, two fingers' last midpoint and distance, a
// single finger pressed away from the nodes ({ id, x, y }) and the last
// press, for a double one.
const nowyStan = () => ({ wskazniki: new Map(), chwycony: -1, start: null, dwa: null, dotkniecie: null,
                          ostatnie: { czas: -Infinity, x: 0, y: 0 } });

function pozycja(canvas, z) {
  const r = canvas.getBoundingClientRect();
  return [z.clientX - r.left, z.clientY - r.top];
}

function uklad2(s) {
  const [[ax, ay], [bx, by]] = [...s.wskazniki.values()];
  return { x: (ax + bx) / 2, y: (ay + by) / 2, d: Math.hypot(ax - bx, ay - by) };
}

// A finger on a node, or a second finger, keeps the page from scrolling.
function dotykStart(canvas, zwrotne, z) {
  const r = canvas.getBoundingClientRect();
  const t = z.touches[0];
  if (z.touches.length > 1 || zwrotne.chwyc(t.clientX - r.left, t.clientY - r.top, true) >= 0)
    z.preventDefault();
}

// A double click or tap, told from two presses: the browsers' own dblclick
// does not follow a pressed pointer whose default is prevented alike.
function podwojne(s, z, x, y) {
  const bylo = s.ostatnie;
  s.ostatnie = { czas: z.timeStamp, x, y };
  if (z.timeStamp - bylo.czas > 500 || Math.hypot(x - bylo.x, y - bylo.y) > 10)
    return false;
  s.ostatnie.czas = -Infinity;
  return true;
}

function wcisniety(canvas, zwrotne, s, z) {
  if (z.pointerType === 'mouse' && z.button !== 0)
    return;
  const [x, y] = pozycja(canvas, z);
  const dotyk = z.pointerType === 'touch';
  if (s.wskazniki.size === 0 && podwojne(s, z, x, y)) {
    zwrotne.dwuklik(x, y, dotyk);
    z.preventDefault();
    return;
  }
  s.wskazniki.set(z.pointerId, [x, y]);
  s.dotkniecie = dotyk && s.wskazniki.size === 1 && zwrotne.chwyc(x, y, true) < 0
    ? { id: z.pointerId, x, y } : null;
  if (s.wskazniki.size === 2 && s.chwycony < 0) {
    if (s.start !== null)
      zwrotne.koniecPrzesuwania();
    s.start = null;
    s.dwa = uklad2(s);
    canvas.setPointerCapture(z.pointerId);
    return;
  }
  if (s.wskazniki.size > 1)
    return;
  s.chwycony = zwrotne.chwyc(x, y, dotyk);
  if (s.chwycony >= 0 || !dotyk) {
    if (s.chwycony < 0)
      s.start = [x, y];
    canvas.setPointerCapture(z.pointerId);
    z.preventDefault();
  }
}

function przesuniety(canvas, zwrotne, s, z) {
  const [x, y] = pozycja(canvas, z);
  if (!s.wskazniki.has(z.pointerId)) {
    if (z.pointerType !== 'touch' || z.buttons === 0)
      zwrotne.najedz(x, y);
    return;
  }
  s.wskazniki.set(z.pointerId, [x, y]);
  if (s.dwa !== null && s.wskazniki.size === 2) {
    const teraz = uklad2(s);
    zwrotne.przesuwaj(teraz.x - s.dwa.x, teraz.y - s.dwa.y);
    zwrotne.koniecPrzesuwania();
    if (s.dwa.d > 0 && teraz.d > 0)
      zwrotne.przybliz(teraz.x, teraz.y, teraz.d / s.dwa.d);
    s.dwa = teraz;
  } else if (s.chwycony >= 0) {
    zwrotne.ciagnij(s.chwycony, x, y);
  } else if (s.start !== null) {
    zwrotne.przesuwaj(x - s.start[0], y - s.start[1]);
  }
  if (z.pointerType !== 'touch')
    zwrotne.najedz(x, y);
}

function koniec(zwrotne, s, z) {
  if (!s.wskazniki.delete(z.pointerId))
    return;
  if (s.chwycony >= 0 && s.wskazniki.size === 0) {
    const i = s.chwycony;
    s.chwycony = -1;
    zwrotne.pusc(i);
  }
  if (s.start !== null) {
    s.start = null;
    zwrotne.koniecPrzesuwania();
  }
  if (s.wskazniki.size < 2)
    s.dwa = null;
}

// A finger that touches the picture and lifts where it pressed, with no
// node in it, asks for the read-out there: a finger cannot hover.
function puszczony(canvas, zwrotne, s, z) {
  const [x, y] = pozycja(canvas, z);
  const stukniecie = z.pointerType === 'touch' && s.dotkniecie?.id === z.pointerId &&
                     Math.hypot(x - s.dotkniecie.x, y - s.dotkniecie.y) <= 10;
  koniec(zwrotne, s, z);
  if (stukniecie)
    zwrotne.najedz(x, y);
}

export function podlaczWejscie(canvas, zwrotne) {
  const s = nowyStan();
  canvas.addEventListener('touchstart', (z) => dotykStart(canvas, zwrotne, z), { passive: false });
  canvas.addEventListener('pointerdown', (z) => wcisniety(canvas, zwrotne, s, z));
  canvas.addEventListener('pointermove', (z) => przesuniety(canvas, zwrotne, s, z));
  canvas.addEventListener('pointerup', (z) => puszczony(canvas, zwrotne, s, z));
  canvas.addEventListener('pointercancel', (z) => koniec(zwrotne, s, z));
  canvas.addEventListener('pointerleave', (z) => {
    if (z.pointerType !== 'touch')
      zwrotne.opusc();
  });
  canvas.addEventListener('wheel', (z) => {
    z.preventDefault();
    zwrotne.przybliz(...pozycja(canvas, z), 2 ** krokKolka(z));
  }, { passive: false });
}
