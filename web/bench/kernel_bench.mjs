// The lagrange kernel's throughput in the page's module against the native
// kernels, in one run, on the same tables of 1000 nodes and 600 points, in G
// pair-updates of the two loops per second, ilosc * (ilosc - 1) * points /
// seconds / 1e9. The seconds are processor time, so that on a machine shared
// with other work the figures are still those of one core. The module runs
// its curve export (interp_krzywa) through the page's boundary, as the worker
// calls it; the native side is interp_kernel_rate at each level the processor
// has. Each gets the fastest of its runs over alternating rounds, so both see
// the same load; the module both on a new table at every call (its
// denominators formed by the call, as the native kernel forms them) and on
// the table it keeps (as the page computes a state's parts). Then, for each
// page given, the time to the exact picture at
// 1000 and 6000 nodes in each engine, with 1 worker and with one a core
// (web/exact_bench.mjs). A measurement,
// not a test.
//   node web/kernel_bench.mjs build/bench/interp_kernel_rate build/page/web/interp.wasm \
//        [build/page/interp.html] [more modules and pages, such as an earlier build's]
// An earlier build's module is given with its own boundary script, as
// MODULE.wasm:ITS/web/js/modul.js (this one's calls the exports of this
// module).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { utworzModul } from '../js/robotnik/modul.js';

const [rate, ...files] = process.argv.slice(2);
const modules = files.filter((f) => /\.wasm(:.*)?$/.test(f));
const pages = files.filter((f) => f.endsWith('.html'));
if (rate === undefined || modules.length === 0) {
  console.error('usage: node web/kernel_bench.mjs INTERP_KERNEL_RATE MODULE.wasm... [PAGE.html...]');
  process.exit(2);
}
const NODES = 1000;
const POINTS = 600;
const ROUNDS = 5;
const SECONDS = 1;

// The processor time of this process, in seconds.
function processorTime() {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1e6;
}

// A reproducible stream of floats in [-1, 1).
function random(seed) {
  let s = seed;
  return () => {
    s = (Math.imul(s, 1103515245) + 12345) >>> 0;
    return Math.fround(s / 2 ** 31 - 1);
  };
}

// The tables: Chebyshev nodes on [-2, 2] with random ordinates, whose
// products stay finite, so every value is a number; and equally spaced nodes
// of f on [-50, 50], whose products overflow, so every value is nan.
const ordinate = random(32);
const tables = [
  { name: 'Chebyshev on [-2, 2], random ordinates', od: -2, do: 2,
    x: (k) => 2 * Math.cos(((2 * k + 1) * Math.PI) / (2 * NODES)), y: () => ordinate() },
  { name: 'equally spaced on [-50, 50] (all nan)', od: -50, do: 50,
    x: (k) => -50 + (100 * k) / (NODES - 1), y: (x) => 2 * Math.exp((-x * x) / 489) - 1 },
];

const pairUpdates = NODES * (NODES - 1) * POINTS;
const dir = mkdtempSync(join(tmpdir(), 'interp-kernel-bench-'));
try {
  const instances = await Promise.all(modules.map(async (given) => {
    const [path, boundary] = given.split(/(?<=\.wasm):/);
    const create = boundary ? (await import(resolve(boundary))).utworzModul : utworzModul;
    return create(readFileSync(path));
  }));
  for (const table of tables) {
    const wezly = Array.from({ length: NODES }, (_, k) => {
      const x = Math.fround(table.x(k));
      return `${x} ${Math.fround(table.y(x))}\n`;
    }).join('');
    const xs = Float64Array.from({ length: POINTS },
                                 (_, k) => table.od + ((table.do - table.od) * k) / (POINTS - 1));
    writeFileSync(join(dir, 'wezly.txt'), wezly);
    writeFileSync(join(dir, 'punkty.txt'), Array.from(xs).join('\n'));
    const best = new Map();
    const keep = (name, g) => best.set(name, Math.max(best.get(name) ?? 0, g));
    for (let round = 0; round < ROUNDS; ++round) {
      const r = spawnSync(rate, [join(dir, 'wezly.txt'), join(dir, 'punkty.txt'), `${SECONDS}`],
                          { encoding: 'utf8' });
      if (r.status !== 0)
        throw new Error(`${rate}: ${r.stderr}`);
      for (const line of r.stdout.trim().split('\n')) {
        const [level, g] = line.split(' ');
        keep(`native ${level}`, Number(g));
      }
      // Each call on a table of its own (the text ends in other white space
      // than the last few, so the module keeps none of them): the kernel with
      // its denominators, as the native one runs; and on the table kept, as
      // the page's worker computes a state's parts.
      instances.forEach((m, i) => {
        for (const [way, text] of [['each call a new table', (k) => wezly + ' '.repeat(k % 8)],
                                   ['the table kept', () => wezly]]) {
          const start = processorTime();
          let k = 0;
          do {
            const t0 = processorTime();
            if (m.krzywa(text(++k), xs).liczby === undefined)
              throw new Error('the module gave no curve');
            keep(`module ${modules[i]}, ${way}`, pairUpdates / (processorTime() - t0) / 1e9);
          } while (processorTime() - start < SECONDS);
        }
      });
    }
    const sse2 = best.get('native sse2');
    console.log(`${table.name}: ${NODES} nodes, ${POINTS} points, G pair-updates/s`);
    for (const [name, g] of best)
      console.log(`  ${name.padEnd(64)} ${g.toFixed(2).padStart(6)}  ${(g / sse2).toFixed(2)} x native sse2`);
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}

// The pages take turns in each engine, three loads each.
for (const engine of pages.length > 0 ? ['chromium', 'firefox'] : []) {
  spawnSync(process.execPath, [new URL('exact_bench.mjs', import.meta.url).pathname, '3', ...pages],
            { stdio: 'inherit', env: { ...process.env, INTERP_BROWSER: engine } });
}
