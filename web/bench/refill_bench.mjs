// How soon the panel of the error against n is filled again after a change
// of f or of the interval: from the change reaching the page (a formula
// typed in #funkcja, a preset's button, the generator's interval field
// changed) to the panel's numbers for it drawn (its section no longer
// aria-busy, data-czas written), over several changes of each kind. The
// engine reports INTERP_RDZENIE cores (2 unless set); run it under
// `taskset -c 0,1` for two real ones. A measurement, not a test.
//   taskset -c 0,1 node web/bench/refill_bench.mjs build/page/interp.html [RUNS]
// (INTERP_BROWSER=firefox for Firefox).
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engine, launch, openPage, settled } from '../tests/browser.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build/page/interp.html')).href;
const runs = Number(process.argv[3] ?? 8);
const cores = Number(process.env.INTERP_RDZENIE ?? 2);
const summary = (t) => {
  const q = (f) => t[Math.min(t.length - 1, Math.floor(f * t.length))].toFixed(0);
  t.sort((a, b) => a - b);
  return `median ${q(0.5)} ms, 90th percentile ${q(0.9)} ms, max ${q(1)} ms (${t.length} changes)`;
};

// The time from `change` (run in the page) to the panel filled for the
// fields and formula it leads to, and the part of it the study took from
// its first call to its text (the panel's data-czas); the rest is the wait
// for the panel's next check of its fields (every 100 ms) and for the
// worker's state computed meanwhile.
const refill = (page, change) => page.evaluate((change) => new Promise((gotowe) => {
  const sekcja = document.getElementById('zbieznosc').closest('section');
  const panel = strona.zbieznosc.panel;
  let start = 0;
  const obserwator = new MutationObserver(() => {
    const [a, b] = [document.getElementById('gen-a').value, document.getElementById('gen-b').value];
    if (!sekcja.hasAttribute('aria-busy') && panel.liczby !== null && panel.f === strona.funkcja &&
        panel.a === a && panel.b === b && panel.p === strona.stan.ppodzialu && start > 0) {
      obserwator.disconnect();
      gotowe([performance.now() - start, Number(sekcja.dataset.czas)]);
    }
  });
  obserwator.observe(sekcja, { attributes: true, attributeFilter: ['aria-busy', 'data-czas'] });
  start = performance.now();
  new Function(change)();
}), change);

const typed = (formula) => `const p = document.getElementById('funkcja'); p.value = ${JSON.stringify(formula)};
  p.dispatchEvent(new Event('input'));`;
const preset = (label) => `[...document.querySelectorAll('[data-funkcja]')]
  .find((b) => b.textContent.startsWith(${JSON.stringify(label)})).click();`;
const interval = (b) => `const p = document.getElementById('gen-b'); p.value = ${JSON.stringify(b)};
  p.dispatchEvent(new Event('change'));`;

const report = (what, times) =>
  console.log(`${engine}, ${cores} cores: ${what}: panel filled ${summary(times.map((t) => t[0]))}; ` +
              `the study ${summary(times.map((t) => t[1]))}`);

const browser = await launch();
try {
  const { page, context } = await openPage(browser, url, { width: 1400, height: 900, cores });
  const cases = [
    ['f typed on [-50, 50] (built-in f, then others)',
     ['sin(x/10)', '2*exp(-x^2/489)-1', 'cos(x/7)', 'exp(-x^2/400)'].map(typed)],
    ['a preset (f, interval and nodes)', ['Rungego', 'wbudowana', '1-|x|', 'Gaussa', 'tanh'].map(preset)],
    ['the interval, built-in f', ['49', '50'].map(interval)],
  ];
  await settled(page);
  for (const [what, changes] of cases) {
    if (what.startsWith('the interval'))
      await page.evaluate(preset('wbudowana'));
    const times = [];
    for (let k = 0; k < runs; ++k) {
      times.push(await refill(page, changes[k % changes.length]));
      await settled(page);
    }
    report(what, times);
  }
  // The interval with Runge's f, in double-double beside the built-in
  // closed form.
  await page.evaluate(preset('Rungego'));
  await settled(page);
  const times = [];
  for (let k = 0; k < runs; ++k) {
    times.push(await refill(page, interval(k % 2 ? '1' : '0.9')));
    await settled(page);
  }
  report("the interval, Runge's f", times);
  await context.close();
} finally {
  await browser.close();
}
