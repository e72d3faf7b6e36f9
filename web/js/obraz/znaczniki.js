// The markers: a table row, a node, the node chosen by keyboard, the
// argument's line, the read-out's line, a row's error, a zero error and a
// value that is not finite, each at its pixel, in the picture and in the
// legends.

import { GRUBOSC, KOLOR, KRESKI } from './wyglad.js';
import { kolko } from './ksztalty.js';

// The argument's mark: a dotted line from y0 to y1 at its abscissa (round
// caps make the dots), and a square at L there.
function argument(ctx, z, y0, y1) {
  ctx.strokeStyle = KOLOR.argument;
  ctx.lineWidth = GRUBOSC.argument;
  ctx.lineCap = 'round';
  ctx.setLineDash(KRESKI.argument);
  ctx.beginPath();
  ctx.moveTo(z.px, y0);
  ctx.lineTo(z.px, y1);
  ctx.stroke();
  ctx.setLineDash([]);
  ctx.lineCap = 'butt';
  if (!Number.isNaN(z.py)) {
    ctx.fillStyle = KOLOR.argument;
    ctx.fillRect(z.px - 4, z.py - 4, 8, 8);
  }
}

// The read-out's mark: a thin grey line at p across both panels (the point
// the read-out line describes, away from any row too) and a ring at L there.
function odczytu(ctx, z, y0, y1) {
  ctx.strokeStyle = KOLOR.odczyt;
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.moveTo(Math.round(z.px) + 0.5, y0);
  ctx.lineTo(Math.round(z.px) + 0.5, y1);
  ctx.stroke();
  if (!Number.isNaN(z.py)) {
    ctx.lineWidth = 1.5;
    kolko(ctx, z.px, z.py, 6, false);
  }
}

// A marker; the argument's line spans the upper panel of the list l, or,
// without a list (in a legend), 7 px each way.
export function znacznik(ctx, z, l) {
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
    case 'wybrany':
      ctx.strokeStyle = KOLOR.wybrany;
      ctx.lineWidth = 2.5;
      kolko(ctx, z.px, z.py, 10, false);
      break;
    case 'argument':
      argument(ctx, z, l?.panele.gora.y0 ?? z.py - 7, l?.panele.gora.y1 ?? z.py + 7);
      break;
    case 'odczyt':
      odczytu(ctx, z, l?.panele.gora.y0 ?? z.py - 7, l?.panele.dol.y1 ?? z.py + 7);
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
