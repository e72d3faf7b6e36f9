// The module's node polynomial omega(x) = prod (x - x_i) (interp_omega and
// interp_potega10_g) against hand values and against multiple precision:
// interp_omega_reference (INTERP_OMEGA_REFERENCE, MPFR) on the shipped
// examples, the generator's sets up to 1000 nodes, where |omega| is far
// beyond double's range, and scattered nodes with a repeat.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { utworzModul } from '../js/robotnik/modul.js';
import { nodeText, spread } from './bits.mjs';
import { generator } from './random.mjs';

const modul = await utworzModul(readFileSync(process.env.INTERP_WASM));
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');
const reference = process.env.INTERP_OMEGA_REFERENCE;

const lines = (tekst) => tekst.split('\n').slice(0, -1);

test('hand values: nodes -1, 0, 1', () => {
  const wezly = '-1 5\n0 7\n1 -2\n';
  // |0.5 * (0.5 - 0) * (0.5 + 1)| = 0.375; 0 at a node; on [-2, 1] the
  // largest is |(-2)^3 - (-2)| = 6, at -2.
  const { liczby } = modul.omega(wezly, Float64Array.of(0.5, 0, -2), true);
  assert.equal(liczby.length, 4);
  assert.ok(Math.abs(liczby[0] - Math.log10(0.375)) < 1e-15, String(liczby[0]));
  assert.equal(liczby[1], -Infinity);
  assert.ok(Math.abs(liczby[3] - Math.log10(6)) < 1e-14, String(liczby[3]));
  assert.deepEqual(lines(modul.potega10(Float64Array.of(liczby[0], liczby[1], liczby[3])).tekst), ['0.375', '0', '6']);
  // Without the flag the largest is not computed; on [-1, 1] it is
  // 2 / (3 sqrt 3) = 0.3849, at 1 / sqrt 3.
  assert.ok(Number.isNaN(modul.omega(wezly, Float64Array.of(0.5), false).liczby[1]));
  const naWezlach = modul.omega(wezly, Float64Array.of(-1, 1), true).liczby[2];
  assert.equal(lines(modul.potega10(Float64Array.of(naWezlach)).tekst)[0], '0.3849');
  // A fault in the node text is the program's message.
  assert.match(modul.omega('0 1\n1 x\n', Float64Array.of(0.5), true).komunikat, /^interp_table: wezly\.txt:2:3: /);
});

test('against multiple precision, beyond double\'s range too', { skip: !reference && 'no MPFR reference' }, () => {
  const points = example('ppodzialu.txt').trim().split(/\s+/).map(Number);
  const rng = generator(39);
  const generated = (n, chebyshev, a, b) => Array.from({ length: n }, (_, k) =>
    Math.fround(chebyshev ? (a + b) / 2 - ((b - a) / 2) * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))
                          : a + ((b - a) * k) / (n - 1)));
  const cases = ['wezly.txt', 'rownoodlegle/wezly.txt', 'czebyszew/wezly.txt'].map((name) => {
    const xs = example(name).trim().split(/\s+/).map(Number).filter((_, i) => i % 2 === 0);
    return { name, xs, points };
  });
  for (const [a, b] of [[-50, 50], [-1, 1]])
    for (const chebyshev of [false, true])
      for (const n of [2, 21, 60, 200, 1000])
        cases.push({ name: `${n} ${chebyshev ? 'Chebyshev' : 'equally spaced'} on [${a}, ${b}]`,
                     xs: generated(n, chebyshev, a, b), points: [...spread(a, b, 97), a - 0.1 * (b - a)] });
  const scattered = Array.from({ length: 30 }, () => Math.fround(-3 + (10.5 * rng()) / 2 ** 32));
  cases.push({ name: 'scattered with a repeat', xs: [...scattered, scattered[4]], points: spread(-4, 8, 50) });
  // The reference's search for the largest costs about 240 n^2 products.
  const searched = (xs) => xs.length <= 200;
  const input = cases.map(({ xs, points: p }) => [xs.length, ...xs, p.length, ...p, searched(xs) ? 1 : 0].join(' '))
    .join('\n') + '\n';
  const truth = execFileSync(reference, { input, encoding: 'utf8', maxBuffer: 1 << 26 }).trim().split('\n');
  assert.equal(truth.length, cases.length);
  cases.forEach(({ name, xs, points: p }, i) => {
    const wezly = nodeText(xs.map((x) => [x, 1]));
    const { liczby, komunikat } = modul.omega(wezly, Float64Array.from(p), true);
    assert.ok(liczby, `${name}: ${komunikat}`);
    const expected = truth[i].split(' ').map((t) => (t === '-inf' ? -Infinity : Number(t)));
    assert.equal(liczby.length, expected.length, name);
    expected.forEach((v, k) => {
      if (k === p.length && !searched(xs))
        return;
      // 1e-13 relatively in |omega|, 4.3e-14 in its log10, plus double's
      // roundoff of log10 itself.
      const tolerance = 5e-14 + 4e-16 * Math.abs(v);
      assert.ok(v === liczby[k] || Math.abs(v - liczby[k]) <= tolerance,
                `${name}, ${k < p.length ? `x = ${p[k]}` : 'largest'}: module ${liczby[k]}, MPFR ${v}`);
    });
    if (!searched(xs))
      return;
    // Printed: 10^v to six digits, as %g would print it, beyond 1e308 too.
    const largest = expected[expected.length - 1];
    const printed = lines(modul.potega10(Float64Array.of(liczby[liczby.length - 1])).tekst)[0];
    const e = Math.floor(largest);
    let [mantissa, shift] = (10 ** (largest - e)).toExponential(5).split('e');
    mantissa = mantissa.replace(/0+$/, '').replace(/\.$/, '');
    const exponent = e + Number(shift);
    const g = exponent < -4 || exponent >= 6
      ? `${mantissa}e${exponent < 0 ? '-' : '+'}${String(Math.abs(exponent)).padStart(2, '0')}` : null;
    if (g !== null)
      assert.equal(printed, g, name);
    // 200 equally spaced nodes on [-50, 50], with a point at -60, reach
    // 1.1e342, beyond double.
    if (name === '200 equally spaced on [-50, 50]')
      assert.match(printed, /^\d(\.\d+)?e\+3[1-9]\d$/);
  });
});
