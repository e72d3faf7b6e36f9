// The time from a state handed to the worker to its exact picture drawn (the
// page's measure interp-przerysowanie), for 1000 and 6000 equally spaced nodes
// of f on [-50, 50] given in the address, in the engine INTERP_BROWSER names
// (chromium when unset): the median over fresh loads, one line per page and
// table. Several pages (this build's and an earlier one's) take turns, so
// that each sees the same load. web/kernel_bench.mjs runs it for each engine.
// A measurement, not a test.
//   node web/exact_bench.mjs RUNS build/page/interp.html [OTHER.html ...]
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engine, launch } from './tests/browser.mjs';

const [runs, ...pages] = process.argv.slice(2);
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
        const tab = await context.newPage();
        await tab.goto(`${pathToFileURL(resolve(page)).href}#wezly=${encodeURIComponent(nodes)}`);
        await tab.locator('html[data-gotowe]').waitFor({ state: 'attached', timeout: 0 });
        times[i].push(await tab.evaluate(
          () => performance.getEntriesByName('interp-przerysowanie')[0].duration / 1000));
        await context.close();
      }
    }
    pages.forEach((page, i) => console.log(
      `${engine}, ${n} nodes, ${page}: exact picture ${median(times[i]).toFixed(2)} s after the ` +
      `state went to the worker (median of ${runs}: ${times[i].map((t) => t.toFixed(2)).join(' ')})`));
  }
} finally {
  await browser.close();
}
