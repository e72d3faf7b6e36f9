// How fast a step of the slider for n shows its picture: from the slider's
// input event to the exact picture of the new node set drawn, at 20 and 60
// Chebyshev and equally spaced nodes on [-50, 50], each step one node away
// from the last, over fifteen steps. A measurement, not a test.
//   node web/slider_bench.mjs build/page/interp.html
// (INTERP_BROWSER=firefox for Firefox).
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage } from '../tests/browser.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build/page/interp.html')).href;
const browser = await launch();
const summary = (t) => {
  const q = (f) => t[Math.min(t.length - 1, Math.floor(f * t.length))].toFixed(1);
  t.sort((a, b) => a - b);
  return `median ${q(0.5)} ms, 90th percentile ${q(0.9)} ms, max ${q(1)} ms`;
};
try {
  const { page, context } = await openPage(browser, url, { width: 1400, height: 900 });
  for (const rodzaj of ['rownoodlegle', 'czebyszew']) {
    await page.selectOption('#gen-rodzaj', rodzaj);
    for (const n of [20, 60]) {
      const czasy = [];
      for (let k = 0; k < 15; ++k) {
        const m = n - (k % 2);
        czasy.push(await page.evaluate((m) => new Promise((gotowe) => {
          // The exact picture: drawn once no state waits and the shown texts
          // hold m nodes.
          const obserwator = new PerformanceObserver((lista) => {
            for (const e of lista.getEntries()) {
              if (e.name === 'interp-rysowanie' && strona.pokazane?.wezly.trim().split('\n').length === m &&
                  strona.liczySie() === null) {
                obserwator.disconnect();
                gotowe(e.startTime + e.duration - start);
              }
            }
          });
          obserwator.observe({ type: 'measure' });
          const suwak = document.getElementById('suwak-n');
          suwak.value = m;
          const start = performance.now();
          suwak.dispatchEvent(new Event('input'));
          suwak.dispatchEvent(new Event('change'));
        }), m));
        await page.waitForFunction(() => strona.liczySie() === null);
      }
      console.log(`${rodzaj} ${n} nodes: a slider step to its picture ${summary(czasy)}`);
    }
  }
  await context.close();
} finally {
  await browser.close();
}
