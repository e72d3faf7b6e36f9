// Dragging on the canvas with a mouse, a pen or a finger. The handler only
// reports CSS-pixel positions: `chwyc(x, y)` picks what to drag (or -1), `ciagnij(i, x, y)`
// moves it, `pusc()` ends the drag.
'use strict';

function podlaczPrzeciaganie(canvas, { chwyc, ciagnij, pusc }) {
  let chwycony = -1;
  const pozycja = (zdarzenie) => {
    const r = canvas.getBoundingClientRect();
    return [zdarzenie.clientX - r.left, zdarzenie.clientY - r.top];
  };
  canvas.addEventListener('pointerdown', (zdarzenie) => {
    if (zdarzenie.button !== 0)
      return;
    chwycony = chwyc(...pozycja(zdarzenie));
    if (chwycony < 0)
      return;
    canvas.setPointerCapture(zdarzenie.pointerId);
    zdarzenie.preventDefault();
  });
  canvas.addEventListener('pointermove', (zdarzenie) => {
    if (chwycony >= 0)
      ciagnij(chwycony, ...pozycja(zdarzenie));
  });
  const koniec = () => {
    if (chwycony >= 0) {
      chwycony = -1;
      pusc();
    }
  };
  canvas.addEventListener('pointerup', koniec);
  canvas.addEventListener('pointercancel', koniec);
}
