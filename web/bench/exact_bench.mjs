// The time from a state handed to the worker to its exact picture drawn (the
// page's measure interp-przerysowanie), for 1000 and 6000 equally spaced nodes
// of f on [-50, 50] given in the address, in the engine INTERP_BROWSER names
// (chromium when unset): the median over fresh loads, one line per page and
// table. Several pages (this build's and an earlier one's) take turns, so
// that each sees the same load. Each page is loaded as on a machine of 1
// core and of as many as this one has (at most 4; INTERP_RDZENIE=1,2,3
// gives the counts), the engine made to report that count
// (navigator.hardwareConcurrency), so the page computes with that many
// workers. web/kernel_bench.mjs runs it for each engine. A measurement, not
// a test.
//   node web/exact_bench.mjs RUNS build/page/interp.html [OTHER.html ...]
import { availableParallelism } from 'node:os';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engine, launch } from '../tests/browser.mjs';

const [runs, ...files] = process.argv.slice(2);
const counts = (process.env.INTERP_RDZENIE ?? `1,${Math.min(4, availableParallelism())}`)
  .split(',').map(Number).filter((c, i, all) => all.indexOf(c) === i);
const pages = files.flatMap((file) => counts.map((cores) => ({ file, cores })));
const median = (t) => t.slice().sort((a, b) => a - b)[Math.floor(t.length / 2)];

const browser = await launch();
try {
  for (const n of [1000, 6000]) {
    const nodes = Array.from({ length: n }, (_, k) => {
      const x = -50 + (100 * k) / (n - 1);
      return `${x} ${Math.fround(2 * Math.exp((-x * x) / 489) - 1)}\n`;
    }).join('');
    const times = pages.map(() => []);
    for (let k = 0; k < Number(runs); ++k) {
      for (const [i, page] of pages.entries()) {
        const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
        await context.addInitScript((cores) =>
          Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', { get: () => cores }), page.cores);
        const tab = await context.newPage();
        await tab.goto(`${pathToFileURL(resolve(page.file)).href}#wezly=${encodeURIComponent(nodes)}`);
        await tab.locator('html[data-gotowe]').waitFor({ state: 'attached', timeout: 0 });
        times[i].push(await tab.evaluate(
          () => performance.getEntriesByName('interp-przerysowanie')[0].duration / 1000));
        await context.close();
      }
    }
    pages.forEach((page, i) => console.log(
      `${engine}, ${n} nodes, ${page.file}, ${page.cores} core(s) reported: exact picture ${median(times[i]).toFixed(2)} s after the ` +
      `state went to the worker (median of ${runs}: ${times[i].map((t) => t.toFixed(2)).join(' ')})`));
  }
} finally {
  await browser.close();
}
