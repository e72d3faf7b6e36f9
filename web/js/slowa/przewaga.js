// Which part of the error dominates a result: decided once per result, when
// it comes (wynik.js), and read by both sentences that speak of it,
// #przewaga (objasnienia.js) and #co-widac (coWidac.js), so that they never
// name different parts. Touches nothing.

// The largest of the finite values, or -1 when there is none.
export function najwiekszySkonczony(wartosci) {
  let m = -1;
  for (const v of wartosci)
    if (Number.isFinite(v) && v > m)
      m = v;
  return m;
}

// The largest of each part over the rows where it is a number (-1 where it
// is in none), and the part with the largest (the first of equals, in the
// order interpolation, data, rounding).
export function przewagaBledu(dane) {
  const czesci = {
    interpolacja: najwiekszySkonczony(dane.bledyInterpolacji),
    dane: najwiekszySkonczony(dane.bledyDanych),
    zaokraglenie: najwiekszySkonczony(dane.bledyZaokraglen),
  };
  const przewaga = Object.keys(czesci).reduce((a, b) => (czesci[b] > czesci[a] ? b : a));
  return { czesci, przewaga };
}
