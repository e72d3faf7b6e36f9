// How the page follows a dragged node and a zoom: at 11, 40 and 1000 equally
// spaced nodes, a node dragged one pixel further at every frame for three
// seconds, then 60 wheel steps one frame apart. For each:
// the pictures drawn per second while the node moves (coarse ones included),
// the time from a change handed to the worker to its exact picture, the
// time from letting go to the exact picture, and the time one drawing takes.
// A measurement, not a test.
//   node web/redraw_bench.mjs build/page/interp.html
// (INTERP_BROWSER=firefox for Firefox).
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage } from '../tests/browser.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build/page/interp.html')).href;
const browser = await launch();
const frame = (page) => page.evaluate(() => new Promise(requestAnimationFrame));
const summary = (t) => {
  if (t.length === 0)
    return 'none';
  const q = (f) => t[Math.min(t.length - 1, Math.floor(f * t.length))].toFixed(1);
  t.sort((a, b) => a - b);
  return `median ${q(0.5)} ms, 90th percentile ${q(0.9)} ms, max ${q(1)} ms`;
};
try {
  for (const n of [11, 40, 1000]) {
    const nodes = Array.from({ length: n }, (_, k) => {
      const x = -50 + (100 * k) / (n - 1);
      return `${x} ${Math.fround(2 * Math.exp((-x * x) / 489) - 1)}\n`;
    }).join('');
    const { page, context } = await openPage(browser, `${url}#wezly=${encodeURIComponent(nodes)}`,
                                             { width: 1400, height: 900 });
    await page.waitForFunction(() => strona.liczySie() === null);
    await page.evaluate(() => {
      window.pomiar = { rysowanie: [], przerysowanie: [], obrazy: [] };
      new PerformanceObserver((lista) => {
        for (const e of lista.getEntries()) {
          if (e.name === 'interp-rysowanie') {
            pomiar.rysowanie.push(e.duration);
            pomiar.obrazy.push(e.startTime);
          } else if (e.name === 'interp-przerysowanie') {
            pomiar.przerysowanie.push(e.duration);
          }
        }
      }).observe({ type: 'measure' });
    });
    const [x, y] = await page.evaluate((i) => {
      const r = document.getElementById('wykres').getBoundingClientRect();
      const z = strona.lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === i);
      return [r.left + z.px, r.top + z.py];
    }, Math.floor(n / 2));
    await page.evaluate(() => document.getElementById('wykres').addEventListener(
      'pointerdown', (z) => (pomiar.wskaznik = z.pointerId), { once: true }));
    await page.mouse.move(x, y);
    await page.mouse.down();
    // The moves come from the page itself, one a frame, as a mouse gives
    // them: the driver's own round trips are slower than frames, and the
    // pictures per second would be what it gives, not what the page can show.
    const [start, end] = await page.evaluate(async ([x, y]) => {
      const canvas = document.getElementById('wykres');
      const start = performance.now();
      for (let k = 1; k <= 180; ++k) {
        await new Promise(requestAnimationFrame);
        canvas.dispatchEvent(new PointerEvent('pointermove', {
          pointerId: pomiar.wskaznik, pointerType: 'mouse', isPrimary: true, buttons: 1,
          clientX: x + k, clientY: y + k / 2, bubbles: true,
        }));
      }
      return [start, performance.now()];
    }, [x, y]);
    await page.mouse.move(x + 180, y + 90);
    await page.mouse.up();
    await page.waitForFunction(() => strona.liczySie() === null);
    const drag = await page.evaluate(([start, end]) => ({
      fps: (pomiar.obrazy.filter((t) => t >= start && t <= end).length * 1000) / (end - start),
      doKonca: Math.max(0, performance.getEntriesByName('interp-przerysowanie').at(-1).startTime +
                           performance.getEntriesByName('interp-przerysowanie').at(-1).duration - end),
      rysowanie: pomiar.rysowanie.splice(0),
      przerysowanie: pomiar.przerysowanie.splice(0),
    }), [start, end]);
    const [cx, cy] = await page.evaluate(() => {
      const r = document.getElementById('wykres').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 4];
    });
    await page.mouse.move(cx, cy);
    for (let k = 0; k < 60; ++k) {
      await page.mouse.wheel(0, k < 30 ? -40 : 40);
      await frame(page);
    }
    await page.waitForFunction(() => strona.liczySie() === null);
    const zoom = await page.evaluate(() => ({ rysowanie: pomiar.rysowanie, przerysowanie: pomiar.przerysowanie }));
    console.log(`${n} nodes, dragging: ${drag.fps.toFixed(1)} pictures/s; change to exact picture ` +
                `${summary(drag.przerysowanie)}; let go to exact picture ${drag.doKonca.toFixed(0)} ms; ` +
                `one drawing ${summary(drag.rysowanie)}`);
    console.log(`${n} nodes, zooming: one drawing ${summary(zoom.rysowanie)}; ` +
                `change to exact picture ${summary(zoom.przerysowanie)}`);
    await context.close();
  }
} finally {
  await browser.close();
}
