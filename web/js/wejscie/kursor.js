// The pointer's cursor over the picture: a hand within a mouse's grab reach
// of a node, where a press would take it, the default elsewhere. Touches
// only the canvas's cursor.

import { wezelPod } from './edycja.js';
import { el } from '../stan/stan.js';

// wykres.js's reach for a mouse, in CSS pixels.
const ZASIEG_MYSZY = 14;

export function podlaczKursor() {
  const canvas = el('wykres');
  canvas.addEventListener('pointermove', (z) => {
    if (z.pointerType === 'touch')
      return;
    const r = canvas.getBoundingClientRect();
    const nadWezlem = wezelPod(z.clientX - r.left, z.clientY - r.top, ZASIEG_MYSZY) >= 0;
    canvas.style.cursor = nadWezlem ? 'pointer' : '';
  });
  canvas.addEventListener('pointerleave', () => (canvas.style.cursor = ''));
}
