// What a large node text costs the page's thread, in the engine
// INTERP_BROWSER names (chromium when unset): a file of 6000 nodes (its
// lines padded to 1.4 MB) loaded as a user loads one; then the points edited
// and the argument changed with those nodes standing; the points edited once
// more and the computation stopped by its button; and a long node text in the
// field selected and deleted by keys. For each step: the longest time the
// page's thread answered nothing (a probe posts itself a message in a loop
// and notes the longest gap; this includes what the browser itself does,
// such as reading the file), the time spent in the page's calls of
// postMessage to its workers, and the time to the value at the argument and
// to the progress shown. Medians over fresh loads. A measurement, not a test.
//   node web/teksty_bench.mjs build/page/interp.html [RUNS]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engine, launch } from '../tests/browser.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build/page/interp.html')).href;
const runs = Number(process.argv[3] ?? 5);
const median = (t) => t.slice().sort((a, b) => a - b)[Math.floor(t.length / 2)];

const n = 6000;
const pad = ' '.repeat(200);
const nodes = Array.from({ length: n }, (_, k) => `${-50 + (100 * k) / (n - 1)} ${k % 7 / 7}${pad}\n`).join('');
const dir = mkdtempSync(join(tmpdir(), 'interp-teksty-bench-'));
const file = join(dir, 'wezly.txt');
writeFileSync(file, nodes);

// Probes installed before the page's own script: the longest gap between
// two turns of the thread since `zeruj`, and the time in Worker postMessage;
// and `wpisz`, a field's text set as typing or a paste leaves it.
function probe() {
  window.wpisz = (id, tekst) => {
    const pole = document.getElementById(id);
    pole.value = tekst;
    pole.dispatchEvent(new Event('input'));
  };
  const p = (window.sonda = { przerwa: 0, wyslanie: 0, od: performance.now() });
  const kanal = new MessageChannel();
  let ostatnio = performance.now();
  kanal.port1.onmessage = () => {
    const teraz = performance.now();
    p.przerwa = Math.max(p.przerwa, teraz - ostatnio);
    ostatnio = teraz;
    setTimeout(() => kanal.port2.postMessage(0), 0);
  };
  kanal.port2.postMessage(0);
  const wyslij = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (...a) {
    const t = performance.now();
    try {
      return wyslij.apply(this, a);
    } finally {
      p.wyslanie += performance.now() - t;
    }
  };
  window.zeruj = () => Object.assign(p, { przerwa: 0, wyslanie: 0, od: performance.now(), wpisano: false });
  // A file's times count from its input's change event, the argument's from
  // its first input event: the moment a user's choice or typing reaches the
  // page (the driver takes a while to hand it over).
  document.addEventListener('change', (e) => {
    if (e.target.type === 'file')
      p.od = performance.now();
  }, true);
  document.addEventListener('input', (e) => {
    if (e.target.id === 'argument' && !p.wpisano) {
      p.od = performance.now();
      p.wpisano = true;
    }
  }, true);
}

// Runs `step` in the page, then waits for the value (`wynik` changed) and
// the progress; returns the probe's figures and those times.
async function measure(page, step) {
  const before = await page.evaluate(() => {
    zeruj();
    return document.getElementById('wynik').textContent;
  });
  await step();
  const times = await page.evaluate(async (before) => {
    const od = sonda.od;
    const czekaj = (warunek) => new Promise((gotowe) => {
      const sprawdz = () => (warunek() ? gotowe(performance.now() - od)
                                       : performance.now() - od > 60000 ? gotowe(NaN) : setTimeout(sprawdz, 5));
      sprawdz();
    });
    const [wartosc, postep] = await Promise.all([
      czekaj(() => document.getElementById('wynik').textContent !== before),
      czekaj(() => document.getElementById('postep').textContent !== ''),
    ]);
    await new Promise((gotowe) => setTimeout(gotowe, 300));
    return { wartosc, postep, przerwa: sonda.przerwa, wyslanie: sonda.wyslanie };
  }, before);
  return times;
}

// Edits the points once more, waits for the progress, then clicks the stop
// button: the time from the click to the next frame drawn after it, with
// #przerwano shown, by the page's clock (the click is the page's own, so
// that the driver's waits for a still button are not counted).
async function measureStop(page) {
  await page.evaluate(() =>
    wpisz('ppodzialu', document.getElementById('ppodzialu').value.replace(/\n$/, '') + '\n0.75\n'));
  await page.locator('#zatrzymaj').waitFor({ state: 'visible' });
  return page.evaluate(() => new Promise((gotowe) => {
    zeruj();
    const t0 = performance.now();
    document.getElementById('zatrzymaj').click();
    requestAnimationFrame(() => setTimeout(() => {
      const t = performance.now() - t0;
      const widac = !document.getElementById('przerwano').hidden;
      setTimeout(() => gotowe({ zatrzymanie: widac ? t : NaN, przerwa: sonda.przerwa, wyslanie: sonda.wyslanie }),
                 300);
    }, 0));
  }));
}

// A long node text typed into the field (20,000 short lines, as a paste
// leaves them), then all of it selected and deleted by keys: the longest gap
// of the page's thread from the first key, most of it the browser's own
// editing of the field.
const pastedLines = 20_000;
const pasted = Array.from({ length: pastedLines }, (_, k) => `${k / pastedLines} ${k % 7}\n`).join('');
async function measureDelete(page) {
  // A preset first: the loaded file's field shows its first lines only,
  // read-only.
  await page.click('[data-przyklad=czebyszew]');
  await page.waitForFunction(() => !document.getElementById('wezly').readOnly);
  await page.evaluate((tekst) => wpisz('wezly', tekst), pasted);
  await page.locator('#zatrzymaj').waitFor({ state: 'visible' });
  await page.focus('#wezly');
  await page.evaluate(() => zeruj());
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Delete');
  await page.waitForFunction(() => document.getElementById('wezly').value === '');
  return page.evaluate(() => new Promise((gotowe) =>
    setTimeout(() => gotowe({ przerwa: sonda.przerwa, wyslanie: sonda.wyslanie }), 300)));
}

const browser = await launch();
try {
  const results = { plik: [], punkty: [], argument: [], zatrzymanie: [], usuniecie: [] };
  for (let k = 0; k < runs; ++k) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(probe);
    const page = await context.newPage();
    await page.goto(url);
    await page.locator('html[data-gotowe]').waitFor({ state: 'attached' });
    results.plik.push(await measure(page, () => page.setInputFiles('input[data-plik="wezly"]', file)));
    results.punkty.push(await measure(page, () => page.evaluate(() => {
      wpisz('ppodzialu', document.getElementById('ppodzialu').value.replace(/\n$/, '') + '\n0.25\n');
      // Every value at these nodes is nan: a word, read as no number, makes
      // the value's line another.
      wpisz('argument', 'x');
    })));
    // The argument alone: the value, and no progress (the table goes on).
    results.argument.push(await measure(page, async () => {
      await page.fill('#argument', '0.5');
    }).catch(() => null));
    results.zatrzymanie.push(await measureStop(page));
    results.usuniecie.push(await measureDelete(page));
    await context.close();
  }
  const fmt = (list, key) => median(list.filter(Boolean).map((r) => r[key])).toFixed(1);
  for (const [name, list] of Object.entries(results)) {
    const times = name === 'zatrzymanie' ? `stopped at ${fmt(list, 'zatrzymanie')} ms after the click`
                : name === 'usuniecie' ? `${pasted.length} characters in the field selected and deleted by keys`
                : `value at ${fmt(list, 'wartosc')} ms, progress at ${fmt(list, 'postep')} ms`;
    console.log(`${engine}, ${n} nodes in ${(nodes.length / 1e6).toFixed(2)} MB, ${name}: the thread's ` +
                `longest gap ${fmt(list, 'przerwa')} ms, in postMessage ${fmt(list, 'wyslanie')} ms, ` +
                `${times} (medians of ${runs})`);
  }
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
