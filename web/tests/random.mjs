// Reproducible random values for the tests that compare bits: a stream of
// 32-bit integers from a seed, and from it uniform numbers, a pick from a
// list, and values that are mostly ordinary but, with probability 1/odds
// each, of a kind awkward for float's products: signed zeros, magnitudes
// whose products overflow float, subnormals, the largest float, and
// magnitudes beyond float's products in double's range.

export function generator(seed) {
  let s = seed >>> 0;
  return () => {
    s ^= s << 13;
    s ^= s >>> 17;
    s ^= s << 5;
    return (s >>>= 0);
  };
}

export function randomValues(next) {
  const uniform = (a, b) => a + ((b - a) * next()) / 2 ** 32;
  const pick = (list) => list[next() % list.length];
  const awkward = (odds) => {
    const sign = next() % 2 ? -1 : 1;
    switch (next() % odds) {
      case 0: return sign * 0;
      case 1: return Math.fround(sign * uniform(1, 2) * 1e30);
      case 2: return Math.fround(sign * uniform(1, 2) * 1e-40);
      case 3: return sign * 3.4028234663852886e38;
      case 4: return Math.fround(sign * uniform(1, 2) * 1e15);
      default: return Math.fround(uniform(-60, 60) * 2 ** ((next() % 21) - 10));
    }
  };
  return { uniform, pick, awkward };
}
