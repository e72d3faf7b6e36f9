// How long the page's commit (the module on the texts, the table, the
// picture) takes while a node is dragged, at 11 and 40 equally spaced nodes.
// A measurement, not a test.
//   node web/redraw_bench.mjs build/page/interp.html
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage } from './tests/browser.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build/page/interp.html')).href;
const browser = await launch();
try {
  for (const n of [11, 40]) {
    const { page, context } = await openPage(browser, url, { width: 1400, height: 900 });
    await page.locator('#gen-n').clear();  // Firefox's fill() adds to a number field
    await page.fill('#gen-n', String(n));
    await page.click('#generator button[type=submit]');
    await page.waitForFunction((n) => strona.dane.wezlyX.length === n, n);
    await page.evaluate(() => {
      window.czasy = [];
      new PerformanceObserver((lista) => {
        for (const e of lista.getEntriesByName('interp-przerysowanie'))
          window.czasy.push(e.duration);
      }).observe({ type: 'measure' });
    });
    const [x, y] = await page.evaluate((i) => {
      const r = document.getElementById('wykres').getBoundingClientRect();
      const u = strona.uklad;
      return [r.left + u.x.naPiksel(strona.dane.wezlyX[i]),
              r.top + u.y.naPiksel(strona.dane.wezlyY[i])];
    }, Math.floor(n / 2));
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let k = 1; k <= 120; ++k) {
      await page.mouse.move(x + k, y + k / 2);
      await page.evaluate(() => new Promise(requestAnimationFrame));
    }
    await page.mouse.up();
    // The first commits run while the engine is still compiling the scripts.
    const czasy = await page.evaluate(() => window.czasy);
    const opis = (t) => {
      const q = (f) => t[Math.min(t.length - 1, Math.floor(f * t.length))].toFixed(1);
      t.sort((a, b) => a - b);
      return `median ${q(0.5)} ms, 90th percentile ${q(0.9)} ms, max ${q(1)} ms`;
    };
    console.log(`${n} nodes, ${czasy.length} commits: ${opis(czasy.slice())}; ` +
                `after the first 20: ${opis(czasy.slice(20))}`);
    await context.close();
  }
} finally {
  await browser.close();
}
