// Undo and redo: the texts before each change, as they were, bytes and all.
// Plain data; touches nothing else.

export const historia = { wstecz: [], naprzod: [] };

export function zapamietaj(stan) {
  historia.wstecz.push({ wezly: stan.wezly, ppodzialu: stan.ppodzialu });
  historia.naprzod.length = 0;
}

// The texts to go back (or forward) to from `stan`, or null.
export function cofnij(stan, naprzod = false) {
  const [skad, dokad] = naprzod ? [historia.naprzod, historia.wstecz] : [historia.wstecz, historia.naprzod];
  const teksty = skad.pop();
  if (teksty === undefined)
    return null;
  dokad.push({ wezly: stan.wezly, ppodzialu: stan.ppodzialu });
  return teksty;
}
