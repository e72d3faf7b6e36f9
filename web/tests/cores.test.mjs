// The computation shared among several workers gives what one worker gives:
// the table, the value and the whole display list (L, P and f at the dense
// samples, the rows, the errors), bit for bit, also when a state is replaced
// or stopped while its parts are out with the helpers. The count of workers
// is forced as a machine of that many cores reports it
// (navigator.hardwareConcurrency); three splits each part unevenly.
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { launch } from './browser.mjs';
import { table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
// 52 points over [-2, 2], as the table's points.
const points = Array.from({ length: 52 }, (_, k) => `${(-2 + (4 * k) / 51).toFixed(6)}\n`).join('');

let browser;
after(() => browser?.close());

// n Chebyshev nodes on [-2, 2] with ordinates from a seeded stream: every
// value finite, so that a value computed from a wrong slice shows. On an
// interval of capacity 1 the whole products stay near 1, and the nodes taken
// in the order of k times the golden ratio, modulo 1, keep each partial
// product near 1 as well (in their natural order the products of the near
// half overflow float from about 200 nodes). Texts of the same n have the
// same length: a helper given a stale text of the same length would go
// unseen by length alone.
function chebyshev(n, seed) {
  let s = seed;
  const y = () => {
    s = (Math.imul(s, 1103515245) + 12345) >>> 0;
    return (s >>> 8) % 9;
  };
  const phi = (k) => (k * 0.6180339887498949) % 1;
  const order = Array.from({ length: n }, (_, k) => k).sort((a, b) => phi(a) - phi(b));
  return order.map((k) =>
    `${Math.fround(2 * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))).toExponential(8)} ${y()}\n`).join('');
}

// A page whose engine reports `cores` cores, opened on `wezly`.
async function openWith(cores, wezly) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, locale: 'pl-PL' });
  await context.addInitScript((cores) =>
    Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', { get: () => cores }), cores);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.goto(`${pageUrl}#wezly=${encodeURIComponent(wezly)}&ppodzialu=${encodeURIComponent(points)}`);
  await page.locator('html[data-gotowe]').waitFor({ state: 'attached', timeout: 90000 });
  assert.equal(await page.evaluate(() => strona.rdzenie()), cores);
  return { context, page, errors };
}

const putNodes = (page, text) => page.evaluate((text) => {
  const pole = document.getElementById('wezly');
  pole.value = text;
  pole.dispatchEvent(new Event('input'));
}, text);

// What the page shows once nothing waits: the table, the value and the
// display list (NaN kept apart from null).
async function shown(page, wezly) {
  await page.waitForFunction((t) => strona.stan.wezly === t && !strona.zaplanowane &&
                                    strona.liczySie() === null, wezly, { timeout: 90000 });
  return page.evaluate(() => ({
    tabela: document.getElementById('tabela').textContent,
    wynik: document.getElementById('wynik').textContent,
    lista: JSON.stringify(strona.lista, (k, v) => (typeof v === 'number' && !Number.isFinite(v) ? String(v) : v)),
  }));
}

// Long enough on 3 workers (about 13 s on a quiet machine) that a test which
// replaces or stops it midway cannot find it already ended, however loaded
// the machine.
const slow = chebyshev(15_000, 7);
const other = chebyshev(5000, 8);
// Node counts and seeds, one after another; the two of 900 differ only in
// their ordinates, with the same length. At 3500 nodes the rows' last part
// is 4 points, as few as the slices two helpers may have out.
const sizes = [40, 300, 900, 3500];
const tables = [[40, 40], [300, 300], [900, 900], [900, 901], [3500, 3500]];

// One worker's pictures, the reference of the cases below.
const single = new Map();
before(async () => {
  browser = await launch();
  const { context, page } = await openWith(1, chebyshev(sizes[0], 1));
  for (const [n, seed] of tables) {
    await putNodes(page, chebyshev(n, seed));
    single.set(`${n}:${seed}`, await shown(page, chebyshev(n, seed)));
  }
  await putNodes(page, other);
  single.set('other', await shown(page, other));
  await context.close();
});

test('one worker gives the native table on finite values', () => {
  for (const n of sizes)
    assert.equal(single.get(`${n}:${n}`).tabela, table(chebyshev(n, n), points).stdout, `${n} nodes`);
  assert.match(single.get('900:900').tabela, /\d/);
  assert.doesNotMatch(single.get('900:900').tabela, /nan/);
});

for (const cores of [2, 3]) {
  test(`${cores} workers give one worker's table, value and picture`, async () => {
    const { context, page, errors } = await openWith(cores, chebyshev(sizes[0], 1));
    for (const [n, seed] of tables) {
      await putNodes(page, chebyshev(n, seed));
      assert.deepEqual(await shown(page, chebyshev(n, seed)), single.get(`${n}:${seed}`), `${n} nodes, ${seed}`);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Replaced while its parts are out: the next state (of the same length,
// other values) is computed whole, by every worker, from its own text.
test('3 workers: a state replaced midway gives way to the next, whole', async () => {
  const { context, page, errors } = await openWith(3, chebyshev(sizes[0], 1));
  for (let k = 0; k < 2; ++k) {
    await putNodes(page, slow);
    await page.locator('#postep').filter({ hasText: /Liczenie/ }).waitFor();
    await putNodes(page, other);
    assert.deepEqual(await shown(page, other), single.get('other'));
    await putNodes(page, chebyshev(300, 300));
    assert.deepEqual(await shown(page, chebyshev(300, 300)), single.get('300:300'));
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('3 workers: stopped midway, the next state is computed whole', async () => {
  const { context, page, errors } = await openWith(3, chebyshev(sizes[0], 1));
  const before = await shown(page, chebyshev(sizes[0], 1));
  await putNodes(page, slow);
  await page.locator('#postep').filter({ hasText: /Liczenie/ }).waitFor();
  await page.click('#zatrzymaj');
  await page.locator('#przerwano').waitFor();
  assert.equal((await page.evaluate(() => document.getElementById('tabela').textContent)), before.tabela);
  await putNodes(page, other);
  assert.deepEqual(await shown(page, other), single.get('other'));
  assert.deepEqual(errors, []);
  await context.close();
});
