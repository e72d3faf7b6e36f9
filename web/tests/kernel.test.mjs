// The module's kernel against the native one, bit for bit: the module's curve
// export beside lagrange_wiele at every instruction-set level the processor
// has (interp_kernel_bits, INTERP_KERNEL_BITS), on the shipped examples, the
// generator's tables and tables of random and ill-scaled nodes at every size
// around the blocks, their denominators formed whole or in parts. The module
// runs under node, or, with INTERP_BROWSER, in that engine: the page's
// boundary script, bundled with what it imports, as a module script of a
// blank page.
//
// No point is a NaN: when two NaNs with different signs meet in a product,
// the one kept depends on the order of the operands, which a compiler may
// choose either way; the NaNs that arise from the arithmetic share one
// pattern, and the comparison holds for them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { utworzModul } from '../js/robotnik/modul.js';
import { nativeLines, nodeText, spread } from './bits.mjs';
import { generator, randomValues } from './random.mjs';

const wasm = readFileSync(process.env.INTERP_WASM);
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');

// Each case's curve from the module, its values as the bits of doubles
// (null where the module gave none), the table's denominators formed first
// in parts of `czesc` nodes, as the worker forms them, or else whole by the
// curve itself. The same function runs under node and in the page.
function curves(modul, cases) {
  const hex = (bits) => bits.toString(16).padStart(16, '0');
  return cases.map(({ wezly, xs, czesc }) => {
    while (czesc && modul.przygotuj(wezly, 0, czesc).liczby?.[0] > 0);
    const { liczby } = modul.krzywa(wezly, Float64Array.from(xs));
    return liczby ? Array.from(new BigUint64Array(liczby.buffer, 0, xs.length), hex) : null;
  });
}

let browser = null;
after(() => browser?.close());
const inModule = await (async () => {
  if (!process.env.INTERP_BROWSER) {
    const modul = await utworzModul(wasm);
    return async (cases) => curves(modul, cases);
  }
  const { launch } = await import('./browser.mjs');
  browser = await launch();
  const page = await browser.newPage();
  await page.goto('about:blank');
  // The boundary and the modules it imports, bundled as the page bundles them.
  const boundary = execFileSync('esbuild', [fileURLToPath(new URL('../js/robotnik/modul.js', import.meta.url)),
                                            '--bundle', '--format=iife', '--global-name=granica'], { encoding: 'utf8' });
  await page.addScriptTag({ type: 'module', content: `${boundary}\nwindow.utworzModul = granica.utworzModul;` });
  await page.waitForFunction(() => window.utworzModul !== undefined);
  await page.evaluate(async (base64) => {
    window.modul = await utworzModul(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
  }, wasm.toString('base64'));
  return (cases) => page.evaluate(([source, cases]) => (0, eval)(`(${source})`)(window.modul, cases),
                                  [curves.toString(), cases]);
})();

// Each case's values from the module, as bits, against each level's from
// interp_kernel_bits, run once for all the cases.
async function expectNativeBits(cases) {
  const lines = nativeLines(process.env.INTERP_KERNEL_BITS, cases);
  const levels = lines.length / cases.length;
  assert.ok(Number.isInteger(levels) && levels >= 1 && lines[0][0] === 'sse2');
  const values = await inModule(cases);
  cases.forEach(({ name, xs }, i) => {
    const got = values[i];
    assert.ok(got, `${name}: no values`);
    for (const [level, ...expected] of lines.slice(i * levels, (i + 1) * levels)) {
      const q = expected.findIndex((bits, k) => bits !== got[k]);
      assert.equal(q, -1, `${name}, ${xs.length} points, ${level}: at point ${q}, x = ${xs[q]}, ` +
                          `module ${got[q]}, native ${expected[q]}`);
    }
  });
}

test('the shipped examples and the generator tables', async () => {
  const points = example('ppodzialu.txt').trim().split(/\s+/).map(Number);
  const f = (x) => Math.fround(2 * Math.exp((-x * x) / 489) - 1);
  const generated = (n, chebyshev) => nodeText(Array.from({ length: n }, (_, k) => {
    const x = Math.fround(chebyshev ? -50 * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))
                                    : -50 + (100 * k) / (n - 1));
    return [x, f(x)];
  }));
  const xs = [...points, ...spread(-60, 60, 652)];
  await expectNativeBits([
    ...['wezly.txt', 'rownoodlegle/wezly.txt', 'czebyszew/wezly.txt']
      .map((name) => ({ name, wezly: example(name), xs })),
    // From 25 equally spaced nodes the products overflow: nan.
    ...[2, 11, 24, 25, 60].map((n) => ({ name: `${n} equally spaced`, wezly: generated(n, false), xs })),
    ...[2, 11, 60].map((n) => ({ name: `${n} Chebyshev`, wezly: generated(n, true), xs })),
  ]);
});

test('random and ill-scaled tables at every size around the blocks', async () => {
  const next = generator(20261216);
  const { uniform, pick, awkward } = randomValues(next);
  // Chebyshev nodes on [-2, 2] in random order, whose products stay near 1,
  // so that every rounding shows in the values; the ordinates of some tables
  // subnormal, and so their values.
  const chebyshev = (n) => {
    const scale = pick([1, 1, 2 ** -130]);
    const nodes = Array.from({ length: n }, (_, k) => [
      Math.fround(-2 * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))),
      Math.fround(uniform(-2, 2) * scale)]);
    for (let k = n - 1; k > 0; --k) {
      const j = next() % (k + 1);
      [nodes[k], nodes[j]] = [nodes[j], nodes[k]];
    }
    return nodes;
  };
  const pointCounts = [1, 2, 3, 4, 52, 63, 64, 65, 129];
  const sizes = [...Array.from({ length: 41 }, (_, n) => n),
                 63, 64, 65, 127, 128, 129, 255, 256, 257, 1000];
  const cases = [];
  for (const n of sizes) {
    for (const kind of n <= 40 ? ['finite', 'awkward', 'special', 'equal'] : ['finite', 'awkward']) {
      const odds = kind === 'special' ? 8 : 1000;
      const nodes = kind === 'finite' ? chebyshev(n)
                                      : Array.from({ length: n }, () => [awkward(odds), awkward(odds)]);
      if (kind === 'equal' && n > 1)
        nodes[next() % n][0] = nodes[next() % n][0];
      // Points inside the nodes' range, some at a node, and away from the
      // finite tables: specials, infinities and doubles beyond float's range.
      const xs = Array.from({ length: n > 300 ? 65 : pick(pointCounts) }, () => {
        if (n > 0 && next() % 4 === 0)
          return pick(nodes)[0];
        if (kind === 'finite')
          return uniform(-2, 2);
        return next() % 8 === 0 ? pick([Infinity, -Infinity, 1e300, -1e39, 3.4028235677973366e38])
                                : awkward(odds);
      });
      cases.push({ name: `${n} nodes, ${kind}`, wezly: nodeText(nodes), xs,
                   czesc: next() % 2 ? 1 + (next() % 40) : 0 });
    }
  }
  await expectNativeBits(cases);
});
