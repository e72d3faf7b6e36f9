// Editing the nodes on the picture: moving, adding and removing one, each
// rewriting wezly.txt as one "x y" line per node, every value the shortest
// text of its float (so the other nodes keep their exact values), and the
// undo and redo of whole texts.
'use strict';

// A value put on the picture, rounded to a ten-thousandth of the axis' span
// and then to float, as the file will hold it.
function zaokraglij(v, skala) {
  const krok = 10 ** (Math.floor(Math.log10(Math.abs(skala.d1 - skala.d0))) - 4);
  return Math.fround(Math.round(v / krok) * krok);
}

// The node pairs with node i at (x, y), or with (x, y) added at the end
// (i = -1), or without node i (x undefined).
function zmienPary(pary, i, x, y) {
  if (i < 0)
    return Float64Array.of(...pary, x, y);
  if (x === undefined)
    return Float64Array.of(...pary.subarray(0, 2 * i), ...pary.subarray(2 * i + 2));
  const nowe = Float64Array.from(pary);
  nowe[2 * i] = x;
  nowe[2 * i + 1] = y;
  return nowe;
}

// Undo and redo: the texts before each change, as they were, bytes and all.
const historia = { wstecz: [], naprzod: [] };

function zapamietaj(stan) {
  historia.wstecz.push({ wezly: stan.wezly, ppodzialu: stan.ppodzialu });
  historia.naprzod.length = 0;
}

// The texts to go back (or forward) to from `stan`, or null.
function cofnij(stan, naprzod = false) {
  const [skad, dokad] = naprzod ? [historia.naprzod, historia.wstecz] : [historia.wstecz, historia.naprzod];
  const teksty = skad.pop();
  if (teksty === undefined)
    return null;
  dokad.push({ wezly: stan.wezly, ppodzialu: stan.ppodzialu });
  return teksty;
}
