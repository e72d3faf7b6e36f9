// The page's module under node, through the page's own boundary script: what
// it imports, running out of memory on each input, a long session in bounded
// memory, the exact polynomial, the cause of a row that is not a number, and
// another reference function f given by its formula.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { policz } from '../js/robotnik/krokiStanu.js';
import { utworzModul, WASI_ZASLEPKI } from '../js/robotnik/modul.js';
import { planGeneratora, tekstGeneratora } from '../js/stan/wezly.js';
import { PROMPT, accuracyOf, evaluate, formatG, table, tableOf } from './native.mjs';

const wasm = readFileSync(process.env.INTERP_WASM);
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');

test('imports only what the boundary provides', () => {
  const imports = WebAssembly.Module.imports(new WebAssembly.Module(wasm))
    .map((i) => `${i.module}.${i.name}`)
    .sort();
  assert.deepEqual(imports, [
    'env.brak_pamieci',
    ...WASI_ZASLEPKI.map((name) => `wasi_snapshot_preview1.${name}`),
  ]);
});

// Texts too large for the module's 256 MiB, each read by the core: the
// program's own message, then a fresh instance that computes as before.
const tooLarge = [
  // 45 million numbers: 90 MB of text, 180 MB once read as floats.
  { name: 'node text', call: (m) => m.tabela('1 '.repeat(45_000_000), ''),
    message: 'interp_table: wezly.txt: brak pamieci' },
  // One point of 150 million digits, gathered in a growing string.
  { name: 'point text', call: (m) => m.tabela('0 1', '1'.repeat(150_000_000)),
    message: 'interp_table: ppodzialu.txt: brak pamieci' },
  // The same nodes read into a table the module keeps.
  { name: 'node text kept as a table', call: (m) => m.krzywa('1 '.repeat(45_000_000), Float64Array.of(0)),
    message: 'interp_table: wezly.txt: brak pamieci' },
  // One number of 150 million digits, gathered in a growing string.
  { name: 'typed argument', call: (m) => m.wartosc('', '1'.repeat(150_000_000)),
    message: 'interp_eval: standardowe wejscie: brak pamieci' },
];
for (const { name, call, message } of tooLarge) {
  test(`running out of memory on a huge ${name}`, async () => {
    let renewed;
    const ready = new Promise((resolve) => (renewed = resolve));
    const m = await utworzModul(wasm, renewed);
    const wezly = example('wezly.txt');
    const ppodzialu = example('ppodzialu.txt');
    const points = Float64Array.from(ppodzialu.trim().split(/\s+/).map(Number));
    // A table kept before: it went with the instance, and the fresh one
    // makes its own.
    const curve = m.krzywa(wezly, points).liczby;
    const result = call(m);
    assert.deepEqual(result, { komunikat: message, plik: 0, linia: 0, kolumna: 0 });
    await ready;
    assert.equal(m.tabela(wezly, ppodzialu).tekst, table(wezly, ppodzialu).stdout);
    assert.deepEqual(m.krzywa(wezly, points).liczby, curve);
  });
}

// n equally spaced nodes of f on [-50, 50], ordinates to 9 digits as the
// examples give them.
function equallySpaced(n) {
  let text = '';
  for (let k = 0; k < n; ++k) {
    const x = -50 + (100 * k) / (n - 1);
    text += `${x} ${(2 * Math.exp((-x * x) / 489) - 1).toPrecision(9)}\n`;
  }
  return text;
}

// The node pairs of a text as floats, read independently of the module.
const floatPairs = (text) => {
  const v = text.trim().split(/\s+/).map((t) => Math.fround(Number(t)));
  return Array.from({ length: v.length >> 1 }, (_, i) => [v[2 * i], v[2 * i + 1]]);
};

test('the exact polynomial: the ordinate at each node, even where the float form overflows', async () => {
  const m = await utworzModul(wasm);
  for (const text of [example('wezly.txt'), equallySpaced(40), equallySpaced(60)]) {
    const pairs = floatPairs(text);
    const { liczby } = m.dokladny(text, Float64Array.from(pairs, ([x]) => x));
    assert.deepEqual(Array.from(liczby), pairs.map(([, y]) => y));
  }
});

test('the exact polynomial reproduces a cubic, inside and outside the nodes, at points rounded to float', async () => {
  const m = await utworzModul(wasm);
  const cubic = (x) => x * x * x - 2 * x;  // exact in double at these points
  const nodes = [-3, -2, -1, 0, 1, 2, 3].map((x) => `${x} ${cubic(x)}`).join('\n');
  // 2.5000001 is 2.5 as a float.
  const xs = [0.25, -2.75, 2.5000001, 10.5, -7.25, 100];
  const { liczby } = m.dokladny(nodes, Float64Array.from(xs));
  assert.deepEqual(Array.from(liczby), xs.map((x) => cubic(Math.fround(x))));
});

test('the exact polynomial beside the rows of interp_table', async () => {
  const m = await utworzModul(wasm);
  const wezly = example('wezly.txt');
  const ppodzialu = example('ppodzialu.txt');
  const points = ppodzialu.trim().split(/\s+/).map(Number);
  const { liczby } = m.dokladny(wezly, Float64Array.from(points));
  // The table's value differs from P by the float form's rounding, 1.61e-6 at
  // most on these points (interp_accuracy), under its last printed digit.
  const rows = table(wezly, ppodzialu).stdout.trim().split('\n');
  rows.forEach((row, i) => {
    const printed = Number(row.split(' ')[1]);
    assert.ok(Math.abs(liczby[i] - printed) <= 5e-6 * Math.max(1, Math.abs(printed)),
              `row ${i + 1}: P = ${liczby[i]}, printed ${printed}`);
  });
});

test('the cause of a row that is not a number, as the program prints its rows', async () => {
  const m = await utworzModul(wasm);
  const ppodzialu = example('ppodzialu.txt');
  const points = Float64Array.from(ppodzialu.trim().split(/\s+/).map(Number));
  for (const [text, cause] of [[example('wezly.txt'), 0], [equallySpaced(25), 3],
                               [equallySpaced(40), 3], ['0 1\n1 2\n1 3\n', 2]]) {
    const { liczby } = m.przyczyny(text, points);
    const rows = table(text, ppodzialu).stdout.trim().split('\n');
    rows.forEach((row, i) => {
      const finite = Number.isFinite(Number(row.split(' ')[1]));
      assert.equal(liczby[i], finite ? 0 : cause, `row ${row}`);
    });
  }
});

test('the causes of worked cases', async () => {
  const m = await utworzModul(wasm);
  const cases = [
    // 25 nodes 100/24 apart: the end nodes' denominators, 24! (100/24)^24, are
    // about 4.6e38; at 0 every numerator but the middle node's is zero.
    { wezly: equallySpaced(25), xs: [-50, 0, 50], expected: [3, 0, 3] },
    // A point beyond float rounds to an infinity.
    { wezly: '0 1\n1 3\n', xs: [1e39, -1e39, 0.5], expected: [1, 1, 0] },
    { wezly: '0 1\n1 2\n2 3\n1 5\n', xs: [0.5, 1], expected: [2, 2] },
    // 40 nodes 0.001 apart: a denominator near 2e-71 is zero in float.
    { wezly: Array.from({ length: 40 }, (_, k) => `${k / 1000} 1`).join('\n'), xs: [1],
      expected: [4] },
    // -6e38 - 9e38 from finite products.
    { wezly: '0 3e38\n1 -3e38\n', xs: [3], expected: [5] },
  ];
  for (const { wezly, xs, expected } of cases)
    assert.deepEqual(Array.from(m.przyczyny(wezly, Float64Array.from(xs)).liczby), expected, wezly);
});

test('a fault in the nodes: the message interp_table prints', async () => {
  const m = await utworzModul(wasm);
  const wezly = '1 2\n3 x\n';
  const { stderr } = table(wezly, example('ppodzialu.txt'));
  for (const call of [m.dokladny, m.przyczyny]) {
    const r = call(wezly, Float64Array.of(1));
    assert.equal(r.komunikat + '\n', stderr);
    assert.deepEqual([r.plik, r.linia, r.kolumna], [1, 2, 3]);
  }
});

// The module keeps a node text's table, with its denominators, formed in
// parts or whole: on it every export gives what a fresh instance gives on the
// text read afresh, bit for bit, among other texts used in between (more than
// it keeps), with every part size, and where the denominators overflow,
// underflow or meet equal abscissae late in the table.
test('a kept table, formed in parts or whole, gives what the text read afresh gives', async () => {
  const bits = (r) => (r.liczby ? Array.from(new BigUint64Array(Float64Array.from(r.liczby).buffer)) : r);
  const texts = [
    example('wezly.txt'), equallySpaced(25), equallySpaced(40),
    Array.from({ length: 40 }, (_, k) => `${k / 1000} 1`).join('\n'),
    `${equallySpaced(30)}50 1\n`, '0 1\n1 2\n1 3\n', '', '1 2\n3 x\n',
  ];
  const xs = Float64Array.from([-50, -12.25, 0, 0.0105, 3, 12.5, 49.5, 50, 60]);
  const calls = (m, text, L) => ({
    krzywa: bits(m.krzywa(text, xs)),
    dokladny: bits(m.dokladny(text, xs)),
    czesci: bits(m.czesci(text, xs)),
    lebesgue: bits(m.lebesgue(text, xs, true)),
    przyczyny: bits(m.przyczyny(text, xs, L)),
    odczyt: m.odczyt(text, 12.5, false),
  });
  const kept = await utworzModul(wasm);
  for (const [k, text] of texts.entries()) {
    const fresh = await utworzModul(wasm);
    const expected = calls(fresh, text);
    const L = fresh.krzywa(text, xs).liczby?.subarray(0, xs.length);
    for (const part of [1, 7, 1000]) {
      // The other texts first, so that this one's table is made again or
      // found among those kept.
      kept.krzywa(texts[(k + part) % texts.length], xs);
      for (const rodzaj of [0, 1, 2])
        while (kept.przygotuj(text, rodzaj, part).liczby?.[0] > 0);
      assert.deepEqual(calls(kept, text, L), expected, `text ${k}, parts of ${part}`);
    }
  }
});

// A long drag session commits thousands of times, each commit running every
// export the page calls: every block the module hands out must come back.
test('thousands of commits in bounded memory', async () => {
  const m = await utworzModul(wasm);
  const stan = { wezly: example('wezly.txt'), ppodzialu: example('ppodzialu.txt'), x: '12.5' };
  const commit = (k) => policz(m, { ...stan, wezly: stan.wezly.replace(/^-50/, String(-50 - k / 1000)) });
  for (let k = 0; k < 50; ++k)
    commit(k);
  const settled = m.bajtyPamieci();
  for (let k = 0; k < 3000; ++k)
    assert.notEqual(commit(k), null);
  assert.ok(m.bajtyPamieci() - settled <= 1 << 20,
            `memory grew from ${settled} to ${m.bajtyPamieci()} bytes`);
});

// What the page shows beside the programs' words: numbers printed as the
// programs print them, the argument as interp_eval reads it, and errors
// whose largest is NaN once any is not finite.
test('the page\'s numbers: %g, the argument, the errors and their largest', async () => {
  const m = await utworzModul(wasm);
  const values = [0, 0.5, 1e-5, 123456789, -2.5e-300, 1 / 3, Infinity, 0.0001, 999999.5];
  assert.deepEqual(m.g(Float64Array.from(values)).tekst, values.map((v) => formatG(v) + '\n').join(''));
  const nodes = example('wezly.txt');
  for (const x of ['12.5', '12,5', ' -3e1x', 'abc', '']) {
    const e = evaluate(nodes, x);
    const r = m.argument(x);
    if (e.status === 0) {
      // The value interp_eval prints at the argument, at the point read.
      const L = m.krzywa(nodes, r.liczby).liczby[0];
      assert.equal(e.stdout, `${PROMPT}W podanym punkcie wartosc funkcji wynosi: ${formatG(L)}\n`, x);
    } else {
      assert.equal(r.komunikat + '\n', e.stderr, x);
    }
  }
  assert.deepEqual(Array.from(m.argument('12,5').liczby), [12]);
  // The largest is that of the finite differences: a row that is not a
  // number has none; NaN only where no difference is finite.
  const cases = [
    [[1, -2, 0.25], [0.5, 1, 0.25], [0.5, 3, 0, 3]],
    [[1, NaN, 3], [0, 0, 0], [1, NaN, 3, 3]],
    [[Infinity, 1], [1, 1], [Infinity, 0, 0]],
    [[NaN, Infinity], [1, 1], [NaN, Infinity, NaN]],
    [[], [], [NaN]],
  ];
  for (const [a, b, expected] of cases)
    assert.deepEqual(Array.from(m.odchylenia(Float64Array.from(a), Float64Array.from(b)).liczby), expected);
});

// Another reference function f, given by its formula: the generator's node
// text of f (9 digits) and its 52 equally spaced points on [a, b], as the
// page's generator makes them.
const RUNGE = '1/(1+25*x^2)';
async function generated(m, f, n, rodzaj, a, b) {
  const plan = planGeneratora(String(n), rodzaj, String(a), String(b), true);
  const values = m.f(plan.xs, f).liczby;
  return { wezly: tekstGeneratora(plan.xs, values.subarray(0, n)), ppodzialu: plan.punkty };
}

test('the table for another f is interp_accuracy --tabela --funkcja\'s, byte for byte', async () => {
  const m = await utworzModul(wasm);
  for (const [f, a, b] of [[RUNGE, -1, 1], ['1-abs(x)', -1, 1], ['tanh(20*x)', -1, 1],
                           ['cos(pi*x)', -1, 1], ['2*exp(-x^2/489)-1', -50, 50]]) {
    const { wezly, ppodzialu } = await generated(m, f, 15, 'rownoodlegle', a, b);
    const native = tableOf(wezly, ppodzialu, f);
    assert.equal(native.status, 0, f);
    assert.equal(m.tabela(wezly, ppodzialu, f).tekst, native.stdout, f);
    // The page's own path: the rows computed in parts, then printed.
    assert.equal(policz(m, { wezly, ppodzialu, x: '', funkcja: f }).tabela.tekst, native.stdout, f);
  }
  // The built-in f's formula is interp_table's table.
  const { wezly, ppodzialu } = await generated(m, undefined, 15, 'czebyszew', -50, 50);
  assert.equal(m.tabela(wezly, ppodzialu, '2*exp(-x^2/489)-1').tekst, table(wezly, ppodzialu).stdout);
});

test('the study for another f is interp_accuracy --funkcja\'s; Runge\'s phenomenon', async () => {
  const m = await utworzModul(wasm);
  const { ppodzialu } = await generated(m, RUNGE, 11, 'rownoodlegle', -1, 1);
  const study = m.zbieznosc(ppodzialu, -1, 1, 2, 60, 1, RUNGE);
  const native = accuracyOf(['--funkcja', RUNGE, '--przedzial', '-1', '1', '--dane', '--n', '2', '60',
                             '--krok', '1', 'ppodzialu.txt'], ppodzialu);
  assert.equal(native.status, 0);
  assert.equal(m.zbieznoscTekst(study.liczby).tekst, native.stdout);
  // The interpolation part at the 52 points, measured in multiple precision:
  // 1.82 with 11 equally spaced nodes, 51.7 with 21, 0.015 with 21 Chebyshev.
  const points = m.punkty(ppodzialu).liczby;
  for (const [n, rodzaj, expected] of [[11, 'rownoodlegle', 1.82], [21, 'rownoodlegle', 51.7],
                                       [21, 'czebyszew', 0.015]]) {
    const { wezly } = await generated(m, RUNGE, n, rodzaj, -1, 1);
    const largest = m.czesci(wezly, points, RUNGE).liczby[points.length];
    assert.equal(Number(largest.toPrecision(String(expected).replace(/^0\.0*|\./g, '').length)), expected,
                 `${n} ${rodzaj}`);
    // The nodes' values are f's (at most 1) rounded to float: delta is at
    // most half a float's unit at 1.
    const [, delta] = m.lebesgue(wezly, points, false, RUNGE).liczby.subarray(points.length);
    assert.ok(delta <= 2 ** -24, `delta ${delta}`);
  }
  // The read-out at 0.9 with 15 equally spaced nodes: L there is
  // interp_eval's, f 1/21.25.
  const { wezly } = await generated(m, RUNGE, 15, 'rownoodlegle', -1, 1);
  const L = evaluate(wezly, '0.9').stdout.split(': ').pop().trim();
  assert.match(m.odczyt(wezly, 0.9, true, RUNGE).tekst, new RegExp(`^p=0\\.9 L=${L} f=0\\.0470588 `));
});

test('a bad formula: its column and message, as interp_accuracy --funkcja names them', async () => {
  const m = await utworzModul(wasm);
  const wezly = example('wezly.txt');
  const ppodzialu = example('ppodzialu.txt');
  for (const f of ['1/(1+25*x^^2)', 'sin x', 'x +', '2x', 'sinus(x)', 'x)', '(x', '', '  ',
                   '('.repeat(40) + 'x' + ')'.repeat(40), 'x'.repeat(501), '1e999*x', 'x # 2']) {
    const native = tableOf(wezly, ppodzialu, f);
    assert.equal(native.status, 2, f);
    const [, column, words] = /^interp_accuracy: --funkcja: kolumna (\d+): (.*)\n/.exec(native.stderr);
    for (const result of [m.tabela(wezly, ppodzialu, f), m.funkcja(f), m.czesci(wezly, Float64Array.of(0), f),
                          m.zbieznosc(ppodzialu, -50, 50, 2, 3, 1, f)])
      assert.deepEqual(result, { komunikat: `f(x): kolumna ${column}: ${words}`, plik: 4, linia: 1,
                                 kolumna: Number(column) }, f);
  }
});

test('f alone at points, with the cause where it is not finite', async () => {
  const m = await utworzModul(wasm);
  const xs = Float64Array.of(-1, 0, 1, 4);
  // log(-1) is NaN, log 0 is -inf; sqrt(4) is 2 exactly.
  assert.deepEqual([...m.f(xs, 'log(x)').liczby], [NaN, -Infinity, 0, Math.log(4), 3, 4, 0, 0]);
  assert.deepEqual([...m.f(xs, 'sqrt(x)').liczby], [NaN, 0, 1, 2, 5, 0, 0, 0]);
  assert.deepEqual([...m.f(xs, '1/x').liczby].slice(4), [0, 2, 0, 0]);
  assert.equal(m.przyczynaF(3).tekst, 'logarytm liczby ujemnej');
  assert.equal(m.przyczynaF(0).tekst, '');
  // The built-in f, without a formula, is interp_table's column.
  const ppodzialu = example('ppodzialu.txt');
  const points = m.punkty(ppodzialu).liczby;
  const column = table(example('wezly.txt'), ppodzialu).stdout.trim().split('\n').map((l) => l.split(' ')[2]);
  assert.deepEqual(m.g(m.f(points).liczby.subarray(0, 52)).tekst.trim().split('\n'), column);
});
