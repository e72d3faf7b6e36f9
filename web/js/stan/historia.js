// Undo and redo: the texts before each change, as they were, bytes and all,
// with the formula of f and the generator's interval where the change
// recorded them (a change of f does; a move of a node, which keeps them,
// need not). Plain data; touches nothing else.

export const historia = { wstecz: [], naprzod: [] };

// What an undo step keeps of a state: its texts, and f and the interval
// when given ({ funkcja, przedzial: [a, b] }).
const krok = ({ wezly, ppodzialu, funkcja, przedzial }) => ({ wezly, ppodzialu, funkcja, przedzial });

export function zapamietaj(stan) {
  historia.wstecz.push(krok(stan));
  historia.naprzod.length = 0;
}

// The texts (and f and the interval, where kept) to go back (or forward) to
// from `stan`, or null.
export function cofnij(stan, naprzod = false) {
  const [skad, dokad] = naprzod ? [historia.naprzod, historia.wstecz] : [historia.wstecz, historia.naprzod];
  const teksty = skad.pop();
  if (teksty === undefined)
    return null;
  dokad.push(krok(stan));
  return teksty;
}
