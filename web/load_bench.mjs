// How long the page takes from opening the file to `data-gotowe` on <html>,
// by the page's own clock (from the start of the navigation), over several
// fresh loads, in the engine INTERP_BROWSER names (chromium when unset),
// beside the engine's floor: a page of the same size that only starts a
// worker from its own text and, once the worker answers, draws one text on
// a canvas (the two load in turns, so that both see the same load). Then, in
// the loaded page, how long each step of the start takes when done again:
// reading the module out of its base64 text, inflating it, compiling it,
// starting an instance. A measurement, not a test.
//   node web/load_bench.mjs build/page/interp.html [RUNS]
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engine, launch } from './tests/browser.mjs';

const file = resolve(process.argv[2] ?? 'build/page/interp.html');
const url = pathToFileURL(file).href;
const runs = Number(process.argv[3] ?? 9);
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
  // The start's steps timed where they happen: atob, then the module's
  // compilation and instance (wrapped to note when each begins and ends),
  // the first commit's mark, and the attribute.
  await context.addInitScript(() => {
    const t = (window.chwile = {});
    const zanotuj = (nazwa, f) => function (...a) {
      t[nazwa + 'Od'] ??= performance.now();
      const wynik = f.apply(this, a);
      if (wynik instanceof Promise)
        wynik.then(() => (t[nazwa + 'Do'] ??= performance.now()));
      else
        t[nazwa + 'Do'] ??= performance.now();
      return wynik;
    };
    window.atob = zanotuj('atob', window.atob);
    WebAssembly.compile = zanotuj('kompilacja', WebAssembly.compile);
    WebAssembly.instantiate = zanotuj('instancja', WebAssembly.instantiate);
    new MutationObserver((zmiany, obserwator) => {
      if (document.documentElement?.dataset.gotowe) {
        t.gotowe = performance.now();
        t.zmiana = performance.getEntriesByName('interp-zmiana')[0]?.startTime;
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
  for (let k = 0; k < runs; ++k) {
    loads.push(await load(browser, url));
    floors.push(await load(browser, floorUrl));
  }
  const column = (key) => median(loads.map((l) => l[key])).toFixed(1);
  const span = (from, to) => median(loads.map((l) => l[to] - l[from])).toFixed(1);
  const floor = median(floors.map((l) => l.gotowe));
  console.log(`${engine}, ${runs} loads: data-gotowe at ${column('gotowe')} ms (median; all: ` +
              `${loads.map((l) => l.gotowe.toFixed(0)).join(' ')}), the floor at ${floor.toFixed(1)} ms ` +
              `(all: ${floors.map((l) => l.gotowe.toFixed(0)).join(' ')}), ` +
              `${(median(loads.map((l) => l.gotowe)) / floor).toFixed(2)} x the floor. Medians of each step: ` +
              `the file read ${column('plik')} ms; to the module's compilation (decoded and ` +
              `inflated) ${span('plik', 'kompilacjaOd')} ms; WebAssembly.compile ` +
              `${span('kompilacjaOd', 'kompilacjaDo')} ms; then to the first state handed to the worker ` +
              `${span('kompilacjaDo', 'zmiana')} ms; the worker's first result drawn ` +
              `${span('zmiana', 'gotowe')} ms (HTML parsed at ${column('dom')} ms; the floor's at ` +
              `${median(floors.map((l) => l.dom)).toFixed(1)} ms)`);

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
