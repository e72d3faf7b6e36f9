// A part of the curve shared among workers: the points split into
// contiguous slices, one a worker, and the module's krzywa answers for the
// slices put back together as one call for all the points would give them.
// Each point's L and f depend on that point and the nodes alone (the kernel
// runs across the nodes, never across the points), so the values are the
// same bits however the points are split. Pure functions; touches nothing.

import { polacz, rozloz, UKLADY, zloz } from './uklady.js';

// The bounds of `ile` slices of `dlugosc` points, as even as they can be:
// slice j is [granice[j], granice[j + 1]).
export function granice(dlugosc, ile) {
  return Array.from({ length: ile + 1 }, (_, j) => Math.floor((j * dlugosc) / ile));
}

// The krzywa answers for consecutive slices (each with its own parts, L
// and f, uklady.js) as one answer: each part of every slice in turn. The
// first answer that is not numbers (a message, or a module not ready) stands
// for the whole.
export function scal(odpowiedzi) {
  const zla = odpowiedzi.find((o) => !o.liczby);
  if (zla)
    return zla;
  const skladniki = {};
  for (const [skladnik] of UKLADY.krzywa)
    skladniki[skladnik] = polacz(odpowiedzi.map((o) => o[skladnik]));
  const liczby = zloz('krzywa', skladniki);
  return { liczby, ...rozloz('krzywa', liczby) };
}
