// The module's other forms of the polynomial against the native ones, bit
// for bit: the module's forma export beside interp_form_bits
// (INTERP_FORM_BITS), each form's values and their causes, on the shipped
// examples, the generator's tables on a wide and a short interval, and
// tables of random and ill-scaled nodes, some with equal abscissae. The
// forms have one code path on every instruction set, so one native line a
// form is the reference.
//
// No point is a NaN (see kernel.test.mjs: a NaN's sign may follow the
// order of the operands).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { utworzModul } from '../js/robotnik/modul.js';
import { bitsOf, nativeLines, nodeText, spread } from './bits.mjs';
import { g3, runNative } from './native.mjs';
import { generator, randomValues } from './random.mjs';

const modul = await utworzModul(readFileSync(process.env.INTERP_WASM));
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');

// The module's codes of the forms, in interp_form_bits's order.
const FORMY = [['barycentryczna', 1], ['newton', 2], ['double', 3]];

async function expectNativeBits(cases) {
  const lines = nativeLines(process.env.INTERP_FORM_BITS, cases);
  assert.equal(lines.length, cases.length * FORMY.length);
  cases.forEach(({ name, wezly, xs }, i) => {
    FORMY.forEach(([forma, kod], f) => {
      const [nazwa, ...native] = lines[i * FORMY.length + f];
      assert.equal(nazwa, forma);
      const { liczby, komunikat } = modul.forma(wezly, kod, Float64Array.from(xs));
      assert.ok(liczby, `${name}, ${forma}: ${komunikat}`);
      const got = [...bitsOf(liczby.subarray(0, xs.length)),
                   ...Array.from(liczby.subarray(xs.length), String)];
      assert.equal(got.length, native.length, `${name}, ${forma}`);
      const q = native.findIndex((v, k) => v !== got[k]);
      assert.equal(q, -1, `${name}, ${forma}: at ${q % xs.length} (${q < xs.length ? 'value' : 'cause'}), ` +
                          `x = ${xs[q % xs.length]}, module ${got[q]}, native ${native[q]}`);
    });
  });
}

test('the shipped examples and the generator tables', async () => {
  const points = example('ppodzialu.txt').trim().split(/\s+/).map(Number);
  const f = (x) => Math.fround(2 * Math.exp((-x * x) / 489) - 1);
  const generated = (n, chebyshev, a, b) => nodeText(Array.from({ length: n }, (_, k) => {
    const x = Math.fround(chebyshev ? (a + b) / 2 - ((b - a) / 2) * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))
                                    : a + ((b - a) * k) / (n - 1));
    return [x, f(x)];
  }));
  const cases = ['wezly.txt', 'rownoodlegle/wezly.txt', 'czebyszew/wezly.txt']
    .map((name) => ({ name, wezly: example(name), xs: [...points, ...spread(-60, 60, 300)] }));
  for (const [a, b] of [[-50, 50], [-1, 1]])
    for (const chebyshev of [false, true])
      for (const n of [2, 11, 25, 40, 60, 200])
        cases.push({ name: `${n} ${chebyshev ? 'Chebyshev' : 'equally spaced'} on [${a}, ${b}]`,
                     wezly: generated(n, chebyshev, a, b),
                     xs: [...points.map((p) => (p * (b - a)) / 100), ...spread(a, b, 97)] });
  await expectNativeBits(cases);
});

test('random and ill-scaled tables, some with equal abscissae', async () => {
  const next = generator(20270102);
  const { uniform, pick, awkward } = randomValues(next);
  const cases = [];
  for (const n of [...Array.from({ length: 33 }, (_, n) => n), 64, 65, 129, 300]) {
    for (const kind of ['ordinary', 'awkward', 'special', 'equal']) {
      const odds = kind === 'special' ? 8 : kind === 'awkward' ? 40 : 1000;
      const scale = 2 ** ((next() % 61) - 30);
      // Ordinary tables: values of one scale, 2^-30 to 2^30, the abscissae
      // random (their weights spread widely) and unsorted.
      const nodes = Array.from({ length: n }, () => (kind === 'ordinary'
        ? [Math.fround(uniform(-60, 60) * scale), Math.fround(uniform(-2, 2))]
        : [awkward(odds), awkward(odds)]));
      if (kind === 'equal' && n > 1)
        nodes[next() % n][0] = nodes[next() % n][0];
      const xs = Array.from({ length: 1 + (next() % 70) }, () => {
        if (n > 0 && next() % 4 === 0)
          return pick(nodes)[0];
        if (next() % 16 === 0)
          return pick([Infinity, -Infinity, 1e300, -1e39, 3.4028235677973366e38]);
        return kind === 'ordinary' ? Math.fround(uniform(-60, 60) * scale) : awkward(odds);
      });
      cases.push({ name: `${n} nodes, ${kind}`, wezly: nodeText(nodes), xs });
    }
  }
  await expectNativeBits(cases);
});

test('an unknown form is refused with a message', () => {
  const { komunikat } = modul.forma('1 2\n3 4\n', 4, Float64Array.of(1));
  assert.equal(komunikat, 'interp_forma: nieznana forma 4');
});

// The study's form columns, as the panel of the error against n asks them:
// each form's rounding error and rows that are not numbers against
// interp_accuracy --dane --forma F (3 digits), and its total error against
// |L_F - f| of interp_accuracy --tabela --forma F's columns, on the
// generator's sets at the shipped points.
test('the study with a form against interp_accuracy --forma', async () => {
  const points = example('ppodzialu.txt');
  const accuracy = (args, files) => {
    const r = runNative(process.env.INTERP_ACCURACY, files, '', args);
    assert.equal(r.status, 0, r.stderr);
    return r.stdout;
  };
  for (const [forma, kod] of FORMY) {
    for (const [a, b] of [[-50, 50], [-1, 1]]) {
      const { liczby, komunikat } = modul.zbieznoscFormy(points, a, b, 2, 60, 1, kod);
      assert.ok(liczby, komunikat);
      const text = accuracy(['--dane', '--forma', forma, '--przedzial', String(a), String(b), '--n', '2', '60',
                             '--krok', '1', 'ppodzialu.txt'], { 'ppodzialu.txt': points });
      const lines = text.split('\n').filter((l) => /^\d/.test(l)).map((l) => l.split(' '));
      assert.equal(lines.length * 4, liczby.length);
      lines.forEach((line, i) => {
        const [n, zaokraglenie, , nieLiczby] = liczby.subarray(4 * i, 4 * i + 4);
        const name = `${forma} on [${a}, ${b}], line ${i}`;
        assert.equal(String(n), line[0], name);
        assert.equal(g3(zaokraglenie), line[7], name);
        assert.equal(String(nieLiczby), line[8], name);
      });
    }
  }
  // Where every row of the form is a number, its total against the table's.
  const wezly = example('wezly.txt');
  const { liczby } = modul.zbieznoscFormy(points, -50, 50, 11, 11, 1, 1);
  const table = accuracy(['--tabela', '--forma', 'barycentryczna'], { 'wezly.txt': wezly, 'ppodzialu.txt': points });
  const largest = Math.max(...table.trim().split('\n').map((l) => l.trim().split(' ').map(Number))
    .map(([, L, f]) => Math.abs(L - f)));
  // The table prints 6 digits: its |L - f| is within a few units of them.
  assert.ok(Math.abs(liczby[2] - largest) <= 2e-6, `${liczby[2]} against ${largest}`);
});
