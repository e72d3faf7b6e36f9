// The node polynomial omega(x) = (x - x_1)...(x - x_n) of a state, computed
// by the module as log10 |omega| (it leaves double's range from a few
// hundred nodes on [-50, 50]): at the picture's dense samples, and its
// largest on the smallest interval holding the nodes and the rows' points,
// as the programs print numbers. Runs in the worker; touches only the
// module's boundary it is given.

// log10 |omega(x)| at xs (each rounded to float), n double-double products a
// sample: 0.3 ms at 60 nodes and 652 samples, 6 ms at 1000; an empty array
// where the nodes are at fault.
export function wielomianWezlowy(m, wezly, xs) {
  return m.omega(wezly, xs, false).omega ?? new Float64Array(0);
}

// The largest |omega| on the smallest interval holding the nodes and the
// points: { log10, tekst } (tekst as the programs print numbers, from the
// module, beyond double's range too), or null where the nodes are at fault.
// About 20 n^2 operations: 1.4 ms at 60 nodes, 40 ms at 1000.
export function najwiekszeOmega(m, wezly, punkty) {
  const log10 = m.omega(wezly, punkty, true).najwieksze;
  if (log10 === undefined || Number.isNaN(log10))
    return null;
  const tekst = (m.potega10(Float64Array.of(log10)).tekst ?? '').split('\n')[0];
  return tekst ? { log10, tekst } : null;
}
