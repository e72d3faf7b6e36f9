// A part of the curve shared among workers: the points split into
// contiguous slices, one a worker, and the module's krzywa answers for the
// slices put back together as one call for all the points would give them.
// Each point's L and f depend on that point and the nodes alone (the kernel
// runs across the nodes, never across the points), so the values are the
// same bits however the points are split. Pure functions; touches nothing.

// The bounds of `ile` slices of `dlugosc` points, as even as they can be:
// slice j is [granice[j], granice[j + 1]).
export function granice(dlugosc, ile) {
  return Array.from({ length: ile + 1 }, (_, j) => Math.floor((j * dlugosc) / ile));
}

// The krzywa answers for consecutive slices (each { liczby: L..., f... } of
// its own length) as one answer: all the L, then all the f. The first answer
// that is not numbers (a message, or a module not ready) stands for the
// whole.
export function scal(odpowiedzi) {
  const zla = odpowiedzi.find((o) => !o.liczby);
  if (zla)
    return zla;
  const dlugosc = odpowiedzi.reduce((suma, o) => suma + o.liczby.length / 2, 0);
  const liczby = new Float64Array(2 * dlugosc);
  let k = 0;
  for (const { liczby: czesc } of odpowiedzi) {
    const ile = czesc.length / 2;
    liczby.set(czesc.subarray(0, ile), k);
    liczby.set(czesc.subarray(ile), dlugosc + k);
    k += ile;
  }
  return { liczby };
}
