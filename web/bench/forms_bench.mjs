// How long the chosen form keeps a state's result waiting: at 6000 equally
// spaced and 6000 Chebyshev nodes on [-50, 50] with the shipped points, for
// each form, the time from the state's own picture to the form's (the worker
// computes the form after posting the state's result), the worker's own time
// for it (dane.forma.czas), and the time from the change to the state's
// picture with a form chosen and without. A measurement, not a test: the
// target is 0.2 s after the state's own for the barycentric form.
//   node web/bench/forms_bench.mjs build/page/interp.html [RUNS]
// (INTERP_BROWSER=firefox for Firefox).
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage } from '../tests/browser.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build/page/interp.html')).href;
const runs = Number(process.argv[3] ?? 3);
const N = 6000;
const f = (x) => 2 * Math.exp((-x * x) / 489) - 1;
const nodes = (chebyshev) => Array.from({ length: N }, (_, k) => {
  const x = chebyshev ? -50 * Math.cos(((2 * k + 1) * Math.PI) / (2 * N)) : -50 + (100 * k) / (N - 1);
  return `${x.toPrecision(9)} ${f(x).toPrecision(9)}\n`;
}).join('');
const median = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];

const browser = await launch();
try {
  for (const chebyshev of [false, true]) {
    const { page, context } = await openPage(browser, `${url}#wezly=${encodeURIComponent(nodes(chebyshev))}`,
                                             { width: 1400, height: 900 });
    // One state computed afresh with the form chosen (or none), until its
    // form is shown: { whole: ms from the change to the state's picture,
    // after: ms from that picture to the form's, worker: the worker's ms for
    // the form }.
    const once = (forma) => page.evaluate(async (forma) => {
      const until = (ok) => new Promise((gotowe) => {
        const czekaj = () => (ok() ? gotowe() : setTimeout(czekaj, 20));
        czekaj();
      });
      await until(() => strona.liczySie() === null && !strona.zaplanowane);
      performance.clearMeasures('interp-przerysowanie');
      performance.clearMeasures('interp-forma');
      strona.wyslane = null;  // computed afresh, not served by the last state
      const s = document.getElementById('forma');
      s.value = forma;
      s.dispatchEvent(new Event('change'));
      strona.przeliczyc = true;
      await until(() => performance.getEntriesByName('interp-przerysowanie').length > 0 &&
                        (forma === 'brak' || performance.getEntriesByName('interp-forma').length > 0));
      const whole = performance.getEntriesByName('interp-przerysowanie')[0].duration;
      return { whole, after: forma === 'brak' ? NaN : performance.getEntriesByName('interp-forma')[0].duration - whole,
               worker: strona.daneWyniku.forma?.czas ?? NaN };
    }, forma);
    const name = chebyshev ? 'Chebyshev' : 'equally spaced';
    for (const forma of ['barycentryczna', 'newton', 'double']) {
      const [bez, z] = [[], []];
      for (let r = 0; r < runs; ++r) {
        bez.push((await once('brak')).whole);
        z.push(await once(forma));
      }
      console.log(`${N} ${name} nodes, ${forma}: the form shown ${median(z.map((t) => t.after)).toFixed(0)} ms ` +
                  `after the state's own picture (the worker's ${median(z.map((t) => t.worker)).toFixed(0)} ms); ` +
                  `change to the state's picture ${median(z.map((t) => t.whole)).toFixed(0)} ms with the form ` +
                  `chosen, ${median(bez).toFixed(0)} ms without (medians of ${runs})`);
    }
    await context.close();
  }
} finally {
  await browser.close();
}
