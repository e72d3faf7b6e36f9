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

export function podlaczWejscie(canvas, zwrotne) {
  const pozycja = (z) => {
    const r = canvas.getBoundingClientRect();
    return [z.clientX - r.left, z.clientY - r.top];
  };
  const wskazniki = new Map();  // pointerId -> [x, y], pressed on the picture
  let chwycony = -1;
  let start = null;  // where the background was pressed, while it is dragged
  let dwa = null;    // two fingers: their last midpoint and distance
  let dotkniecie = null;  // a single finger pressed away from the nodes: { id, x, y }

  const uklad2 = () => {
    const [[ax, ay], [bx, by]] = [...wskazniki.values()];
    return { x: (ax + bx) / 2, y: (ay + by) / 2, d: Math.hypot(ax - bx, ay - by) };
  };

  // A finger on a node, or a second finger, keeps the page from scrolling.
  canvas.addEventListener('touchstart', (z) => {
    const r = canvas.getBoundingClientRect();
    const t = z.touches[0];
    if (z.touches.length > 1 || zwrotne.chwyc(t.clientX - r.left, t.clientY - r.top, true) >= 0)
      z.preventDefault();
  }, { passive: false });

  // A double click or tap, told from two presses: the browsers' own dblclick
  // does not follow a pressed pointer whose default is prevented alike.
  let ostatnie = { czas: -Infinity, x: 0, y: 0 };
  const podwojne = (z, x, y) => {
    const bylo = ostatnie;
    ostatnie = { czas: z.timeStamp, x, y };
    if (z.timeStamp - bylo.czas > 500 || Math.hypot(x - bylo.x, y - bylo.y) > 10)
      return false;
    ostatnie.czas = -Infinity;
    return true;
  };

  canvas.addEventListener('pointerdown', (z) => {
    if (z.pointerType === 'mouse' && z.button !== 0)
      return;
    const [x, y] = pozycja(z);
    const dotyk = z.pointerType === 'touch';
    if (wskazniki.size === 0 && podwojne(z, x, y)) {
      zwrotne.dwuklik(x, y, dotyk);
      z.preventDefault();
      return;
    }
    wskazniki.set(z.pointerId, [x, y]);
    dotkniecie = dotyk && wskazniki.size === 1 && zwrotne.chwyc(x, y, true) < 0
      ? { id: z.pointerId, x, y } : null;
    if (wskazniki.size === 2 && chwycony < 0) {
      if (start !== null)
        zwrotne.koniecPrzesuwania();
      start = null;
      dwa = uklad2();
      canvas.setPointerCapture(z.pointerId);
      return;
    }
    if (wskazniki.size > 1)
      return;
    chwycony = zwrotne.chwyc(x, y, dotyk);
    if (chwycony >= 0 || !dotyk) {
      if (chwycony < 0)
        start = [x, y];
      canvas.setPointerCapture(z.pointerId);
      z.preventDefault();
    }
  });

  canvas.addEventListener('pointermove', (z) => {
    const [x, y] = pozycja(z);
    if (!wskazniki.has(z.pointerId)) {
      if (z.pointerType !== 'touch' || z.buttons === 0)
        zwrotne.najedz(x, y);
      return;
    }
    wskazniki.set(z.pointerId, [x, y]);
    if (dwa !== null && wskazniki.size === 2) {
      const teraz = uklad2();
      zwrotne.przesuwaj(teraz.x - dwa.x, teraz.y - dwa.y);
      zwrotne.koniecPrzesuwania();
      if (dwa.d > 0 && teraz.d > 0)
        zwrotne.przybliz(teraz.x, teraz.y, teraz.d / dwa.d);
      dwa = teraz;
    } else if (chwycony >= 0) {
      zwrotne.ciagnij(chwycony, x, y);
    } else if (start !== null) {
      zwrotne.przesuwaj(x - start[0], y - start[1]);
    }
    if (z.pointerType !== 'touch')
      zwrotne.najedz(x, y);
  });

  const koniec = (z) => {
    if (!wskazniki.delete(z.pointerId))
      return;
    if (chwycony >= 0 && wskazniki.size === 0) {
      const i = chwycony;
      chwycony = -1;
      zwrotne.pusc(i);
    }
    if (start !== null) {
      start = null;
      zwrotne.koniecPrzesuwania();
    }
    if (wskazniki.size < 2)
      dwa = null;
  };
  // A finger that touches the picture and lifts where it pressed, with no
  // node in it, asks for the read-out there: a finger cannot hover.
  canvas.addEventListener('pointerup', (z) => {
    const [x, y] = pozycja(z);
    const stukniecie = z.pointerType === 'touch' && dotkniecie?.id === z.pointerId &&
                       Math.hypot(x - dotkniecie.x, y - dotkniecie.y) <= 10;
    koniec(z);
    if (stukniecie)
      zwrotne.najedz(x, y);
  });
  canvas.addEventListener('pointercancel', koniec);
  canvas.addEventListener('pointerleave', (z) => {
    if (z.pointerType !== 'touch')
      zwrotne.opusc();
  });
  canvas.addEventListener('wheel', (z) => {
    z.preventDefault();
    zwrotne.przybliz(...pozycja(z), 2 ** krokKolka(z));
  }, { passive: false });
}
