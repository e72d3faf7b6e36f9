// How long the page takes from opening the file to `data-gotowe` on <html>,
// by the page's own clock (from the start of the navigation), over several
// fresh loads, in the engine INTERP_BROWSER names (chromium when unset),
// beside the engine's floor: a page of the same size that only starts a
// worker from its own text and, once the worker answers, draws one text on
// a canvas (the two load in turns, so that both see the same load), and when
// the page's own marks fall on the way. Then, in the loaded page, how long
// each step of the worker's start takes when done again (here, on the page's
// thread): reading the module out of its base64 text, inflating it,
// compiling it, starting an instance. Pages of other builds, given after the
// run count, load in turns with it. A measurement, not a test.
//   node web/load_bench.mjs build/page/interp.html [RUNS [OTHER.html ...]]
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engine, launch } from '../tests/browser.mjs';

const file = resolve(process.argv[2] ?? 'build/page/interp.html');
const url = pathToFileURL(file).href;
const runs = Number(process.argv[3] ?? 9);
const others = process.argv.slice(4).map((f) => pathToFileURL(resolve(f)).href);
const median = (t) => t.slice().sort((a, b) => a - b)[Math.floor(t.length / 2)];

// The floor: as many bytes as the page, most of them in a text/plain
// script element as the page's module is.
function floorPage(size) {
  const head = `<!doctype html>
<html lang="pl"><head><meta charset="utf-8"><title>floor</title></head><body>
<canvas id="c" width="600" height="400"></canvas>
<script type="text/plain" id="w">self.onmessage = () => self.postMessage('gotowy');</script>
<script>
const w = new Worker(URL.createObjectURL(new Blob([document.getElementById('w').textContent])));
w.onmessage = () => {
  document.getElementById('c').getContext('2d').fillText('gotowy', 20, 20);
  document.documentElement.dataset.gotowe = 'tak';
};
w.postMessage(0);
</script>
<script type="text/plain" id="zapas">`;
  const tail = '</script>\n</body></html>\n';
  return head + 'A'.repeat(Math.max(0, size - head.length - tail.length)) + tail;
}
const dir = mkdtempSync(join(tmpdir(), 'interp-load-bench-'));
const floorUrl = pathToFileURL(join(dir, 'floor.html')).href;
writeFileSync(join(dir, 'floor.html'), floorPage(statSync(file).size));

// Opens the address in a fresh context: the time to data-gotowe and the
// start's steps, as noted by a script installed before the page's own.
async function load(browser, address) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  // The page's marks, noted as they are made: the first state handed to
  // the worker (interp-zmiana) and the module running there
  // (interp-modul); then the attribute.
  await context.addInitScript(() => {
    const t = (window.chwile = {});
    new PerformanceObserver((lista) => {
      for (const m of lista.getEntries())
        t[m.name] ??= m.startTime;
    }).observe({ type: 'mark', buffered: true });
    new MutationObserver((zmiany, obserwator) => {
      if (document.documentElement?.dataset.gotowe) {
        t.gotowe = performance.now();
        obserwator.disconnect();
      }
    // Watched from the document: the root element does not exist yet.
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-gotowe'] });
  });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => window.chwile.gotowe !== undefined);
  const chwile = await page.evaluate(() => {
    const n = performance.getEntriesByType('navigation')[0];
    return { ...window.chwile, plik: n.responseEnd, dom: n.domInteractive };
  });
  await context.close();
  return chwile;
}

const browser = await launch();
try {
  const loads = [];
  const floors = [];
  const otherLoads = others.map(() => []);
  for (let k = 0; k < runs; ++k) {
    loads.push(await load(browser, url));
    floors.push(await load(browser, floorUrl));
    for (const [i, other] of others.entries())
      otherLoads[i].push(await load(browser, other));
  }
  const column = (key, list = loads) => median(list.map((l) => l[key])).toFixed(1);
  const floor = median(floors.map((l) => l.gotowe));
  const all = (list) => list.map((l) => l.gotowe.toFixed(0)).join(' ');
  console.log(`${engine}, ${runs} loads: data-gotowe at ${column('gotowe')} ms (median; all: ` +
              `${all(loads)}), the floor at ${floor.toFixed(1)} ms (all: ${all(floors)}), ` +
              `${(median(loads.map((l) => l.gotowe)) / floor).toFixed(2)} x the floor. Medians: the file read ` +
              `${column('plik')} ms, the first state handed to the worker at ${column('interp-zmiana')} ms, ` +
              `the HTML parsed at ${column('dom')} ms (the floor's at ${column('dom', floors)} ms), the ` +
              `module running in the worker at ${column('interp-modul')} ms, the first result drawn at ` +
              `${column('interp-rysunek')} ms`);
  others.forEach((other, i) => console.log(
    `${engine}, ${other}: data-gotowe at ${column('gotowe', otherLoads[i])} ms (all: ${all(otherLoads[i])}), ` +
    `${(median(otherLoads[i].map((l) => l.gotowe)) / floor).toFixed(2)} x the floor`));

  // The start's steps again in a loaded page, each timed alone.
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('html[data-gotowe]').waitFor({ state: 'attached' });
  const steps = await page.evaluate(async (runs) => {
    const czasy = { tekst: [], atob: [], bajty: [], fromBase64: [], rozpakowanie: [], kompilacja: [],
                    instancja: [] };
    for (let k = 0; k < runs; ++k) {
      let t = performance.now();
      const tekst = document.getElementById('modul-wasm').textContent.trim();
      czasy.tekst.push(performance.now() - t);
      t = performance.now();
      const binarny = atob(tekst);
      czasy.atob.push(performance.now() - t);
      t = performance.now();
      const bajty = Uint8Array.from(binarny, (c) => c.charCodeAt(0));
      czasy.bajty.push(performance.now() - t);
      // The engine's own decoder, where it has one.
      if (Uint8Array.fromBase64) {
        t = performance.now();
        Uint8Array.fromBase64(tekst);
        czasy.fromBase64.push(performance.now() - t);
      }
      t = performance.now();
      const wasm = await new Response(
        new Blob([bajty]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
      czasy.rozpakowanie.push(performance.now() - t);
      t = performance.now();
      const modul = await WebAssembly.compile(wasm);
      czasy.kompilacja.push(performance.now() - t);
      t = performance.now();
      const wasi = {};
      for (const nazwa of ['fd_close', 'fd_fdstat_get', 'fd_seek', 'fd_write'])
        wasi[nazwa] = () => 8;
      const instancja = await WebAssembly.instantiate(
        modul, { wasi_snapshot_preview1: wasi, env: { brak_pamieci() {} } });
      instancja.exports._initialize();
      czasy.instancja.push(performance.now() - t);
    }
    return { czasy, rozmiar: document.getElementById('modul-wasm').textContent.length };
  }, runs);
  const step = (key) => steps.czasy[key].length ? median(steps.czasy[key]).toFixed(1) : '(none)';
  console.log(`${engine}, the start's steps again (${steps.rozmiar} base64 characters), medians: ` +
              `textContent ${step('tekst')} ms, atob ${step('atob')} ms, ` +
              `Uint8Array.from per character ${step('bajty')} ms (Uint8Array.fromBase64 on the text ` +
              `${step('fromBase64')} ms), inflating ${step('rozpakowanie')} ms, WebAssembly.compile ` +
              `${step('kompilacja')} ms, instantiate and _initialize ${step('instancja')} ms`);
  await context.close();
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
