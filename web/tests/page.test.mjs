// The page in one of Debian's browsers, opened from disk: the same bytes as the
// native programs on the same texts, the marks of faults, dragging a node,
// the generator, the address, sizes, and no request beyond the file.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { engine, launch, openPage } from './browser.mjs';
import { PROMPT, evaluate, table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');
const points = example('ppodzialu.txt');

const fragment = (state) =>
  '#' + Object.entries(state).map(([k, v]) => `${k}=${encodeURIComponent(v)}`).join('&');

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// What the page shows in its three outputs.
async function outputs(page) {
  return page.evaluate(() => ({
    tabela: document.getElementById('tabela').textContent,
    komunikat: document.getElementById('komunikat').textContent,
    wynik: document.getElementById('wynik').textContent,
    wezly: strona.stan.wezly,
  }));
}

// What the native programs print on the same texts, as the page shows it: the
// table's standard output or its message, and interp_eval's result line or
// its message, each without the line feed.
function expected({ wezly, ppodzialu, x }) {
  const t = table(wezly, ppodzialu);
  const e = evaluate(wezly, x);
  assert.equal(t.status === 0, t.stderr === '');
  return {
    tabela: t.stdout,
    komunikat: t.stderr.replace(/\n$/, ''),
    wynik: e.status === 0 ? e.stdout.slice(PROMPT.length).replace(/\n$/, '')
                          : e.stderr.replace(/\n$/, ''),
  };
}

async function assertSameAsNative(page, state) {
  const shown = await outputs(page);
  assert.deepEqual({ ...shown, wezly: undefined }, { ...expected(state), wezly: undefined });
}

const examples = [
  { name: 'the main example', wezly: example('wezly.txt'), ppodzialu: points, x: '12.5' },
  { name: '9 equally spaced', wezly: example('rownoodlegle/wezly.txt'), ppodzialu: points, x: '-46.08' },
  { name: '9 Chebyshev', wezly: example('czebyszew/wezly.txt'), ppodzialu: points, x: '38.24' },
];
for (const { name, ...state } of examples) {
  test(`${name}: the same bytes as interp_table and interp_eval`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + fragment(state));
    await assertSameAsNative(page, state);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

const lines = (n) => Array.from({ length: n }, (_, i) => `${i - 25}\n`).join('');
const nodes = '0 1\n1 3\n2 2\n';
// Texts with faults and edges; `mark` is the field whose line is marked and
// what the mark says.
const texts = [
  { name: 'a letter in the nodes', wezly: '0 1\n1 3 x\n', ppodzialu: points, x: '1.5',
    mark: ['wezly', 'linia 2, kolumna 5:\n1 3 x\n    ^'] },
  { name: 'a letter in the points', wezly: nodes, ppodzialu: '1\n2\n  3a\n', x: '1',
    mark: ['ppodzialu', 'linia 3, kolumna 4:\n  3a\n   ^'] },
  { name: 'a number out of range', wezly: '0 1\n\t1e39 3\n', ppodzialu: points, x: '3',
    mark: ['wezly', 'linia 2, kolumna 2:\n 1e39 3\n ^'] },
  { name: '51 points', wezly: nodes, ppodzialu: lines(51), x: '0.5' },
  { name: '53 points', wezly: nodes, ppodzialu: lines(53), x: '0.5' },
  { name: 'an empty node file', wezly: '', ppodzialu: points, x: '7' },
  { name: 'byte order marks', wezly: '\uFEFF0 1\n1 3\n2 2', ppodzialu: '\uFEFF' + lines(52), x: '2' },
  { name: 'CRLF line ends', wezly: '0 1\r\n1 3\r\n2 2\r\n', ppodzialu: lines(52).replaceAll('\n', '\r\n'),
    x: '-1\r\n' },
  { name: 'no number typed', wezly: nodes, ppodzialu: points, x: ' -x',
    mark: ['argument', 'linia 1, kolumna 2:\n -x\n ^'] },
  { name: 'nothing typed', wezly: nodes, ppodzialu: points, x: '' },
  { name: 'a byte order mark, then a fault', wezly: '\uFEFF0 1 x', ppodzialu: points, x: '1',
    mark: ['wezly', 'linia 1, kolumna 5:\n0 1 x\n    ^'] },
  { name: 'a byte order mark later on', wezly: '0 1 \uFEFF2 2', ppodzialu: points, x: '1',
    mark: ['wezly', 'linia 1, kolumna 5:\n0 1 \uFEFF2 2\n    ^'] },
];
for (const { name, mark, ...state } of texts) {
  test(`${name}: the same as the programs, the line marked`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + fragment(state));
    await assertSameAsNative(page, state);
    const marks = await page.evaluate(() =>
      Object.fromEntries(['wezly', 'ppodzialu', 'argument'].map((pole) =>
        [pole, document.getElementById(pole + '-miejsce').textContent])));
    const wanted = { wezly: '', ppodzialu: '', argument: '' };
    if (mark)
      wanted[mark[0]] = mark[1];
    assert.deepEqual(marks, wanted);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// The page position of node i of the drawing.
function nodePosition(page, i) {
  return page.evaluate((i) => {
    const r = document.getElementById('wykres').getBoundingClientRect();
    const u = strona.uklad;
    return [r.left + u.x.naPiksel(strona.dane.wezlyX[i]), r.top + u.y.naPiksel(strona.dane.wezlyY[i])];
  }, i);
}

test('dragging a node with the mouse changes the text, the table and the curve', async () => {
  const state = examples[0];
  const { page, errors, context } = await openPage(browser, pageUrl + fragment(state));
  const before = await outputs(page);
  const curve = () => page.evaluate(() => Array.from(strona.dane.krzywa.L));
  const curveBefore = await curve();
  const [x, y] = await nodePosition(page, 5);  // the node (0, 1)
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 30, y + 60, { steps: 5 });
  await page.mouse.up();
  await page.waitForFunction((t) => document.getElementById('tabela').textContent !== t,
                             before.tabela);
  const now = await outputs(page);
  assert.notEqual(now.wezly, before.wezly);
  assert.equal(await page.inputValue('#wezly'), now.wezly);
  const moved = now.wezly.split('\n')[5].split(' ').map(Number);
  assert.ok(moved[0] > 0 && moved[1] < 1, `the node moved right and down: ${moved}`);
  assert.notDeepEqual(await curve(), curveBefore);
  await assertSameAsNative(page, { ...state, wezly: now.wezly });
  assert.deepEqual(errors, []);
  await context.close();
});

// Puts `text` in place of what a field holds. Firefox's fill() on a number
// field adds to the value there instead of replacing it; emptying the field
// first gives the same result in both engines.
async function replaceValue(page, selector, text) {
  await page.locator(selector).clear();
  await page.fill(selector, text);
}

test('25 generated equally spaced nodes overflow as the program does', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await replaceValue(page, '#gen-n', '25');
  await page.selectOption('#gen-rodzaj', 'rownoodlegle');
  const before = (await outputs(page)).tabela;
  await page.click('#generator button[type=submit]');
  await page.waitForFunction((t) => document.getElementById('tabela').textContent !== t, before);
  const now = await outputs(page);
  assert.equal(now.wezly.trim().split('\n').length, 25);
  assert.match(now.tabela, /^-?50 -?nan /m);
  await assertSameAsNative(page, { wezly: now.wezly, ppodzialu: points, x: '12.5' });
  assert.deepEqual(errors, []);
  await context.close();
});

test('the address holds the texts: an edit is in it, and it reopens as it was', async () => {
  const { page, context } = await openPage(browser, pageUrl);
  await page.fill('#wezly', '0 1\n2 5\n');
  await page.fill('#argument', '1');
  await page.waitForFunction(() => location.hash.includes('x=1&') || location.hash.endsWith('x=1'));
  const url = page.url();
  assert.ok(url.includes('wezly=0%201%0A2%205%0A'), url);
  const again = await openPage(browser, url);
  assert.deepEqual(await outputs(again.page), await outputs(page));
  assert.equal(await again.page.inputValue('#wezly'), '0 1\n2 5\n');
  assert.equal((await outputs(again.page)).wynik, 'W podanym punkcie wartosc funkcji wynosi: 3');
  await again.context.close();
  await context.close();
});

// A phone shows the picture across its width, a wide screen beside the
// controls.
const sizes = [
  { width: 360, height: 740, scale: 2, share: 0.8 },
  { width: 1920, height: 1080, scale: 1, share: 0.55 },
];
for (const { share, ...size } of sizes) {
  test(`usable at ${size.width} px, pixel ratio ${size.scale}`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl, size);
    const layout = await page.evaluate(() => {
      const c = document.getElementById('wykres');
      return { scroll: document.documentElement.scrollWidth, cw: c.clientWidth,
               ch: c.clientHeight, w: c.width, h: c.height };
    });
    assert.ok(layout.scroll <= size.width, `no sideways scrolling: ${layout.scroll}`);
    assert.ok(layout.cw > size.width * share, `the picture's width: ${layout.cw}`);
    assert.equal(layout.w, Math.round(layout.cw * size.scale));
    assert.equal(layout.h, Math.round(layout.ch * size.scale));
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Observed three ways, since no one way sees every load in both engines: the
// browser's own request events (Chromium's include those the policy blocks
// and loads of other files; Firefox reports network requests only, of the page
// and its workers, so another file read is seen in Chromium's run), the
// document's reports of what its Content Security Policy
// refused (a refused load never reaches the network, so Firefox reports no
// request for it), and the document's resource timing. A worker made from
// the page's own text (blob:) stays within the file.
test('no request leaves the file', async () => {
  const context = await browser.newContext();
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  await context.addInitScript(() => {
    window.odmowy = [];
    document.addEventListener('securitypolicyviolation',
                              (e) => window.odmowy.push(`${e.effectiveDirective} ${e.blockedURI}`));
  });
  const page = await context.newPage();
  await page.goto(pageUrl);
  await page.locator('html[data-gotowe]').waitFor({ state: 'attached' });
  for (const preset of ['czebyszew', 'rownoodlegle', 'wezly'])
    await page.click(`[data-przyklad=${preset}]`);
  await page.click('#generator button[type=submit]');
  await page.fill('#argument', '3');
  await page.evaluate(() => new Promise(requestAnimationFrame));
  const refused = await page.evaluate(() => window.odmowy);
  const loaded = await page.evaluate(() =>
    performance.getEntriesByType('resource').map((e) => e.name));
  const leaving = [...requests, ...loaded].filter((url) => url !== pageUrl && !url.startsWith('blob:'));
  assert.deepEqual({ refused, leaving }, { refused: [], leaving: [] });
  await context.close();
});

// The run is in the engine it names: a launcher that fell back to another
// would leave that engine untested.
test(`the browser is ${engine}`, async () => {
  const { page, context } = await openPage(browser, pageUrl);
  const agent = await page.evaluate(() => navigator.userAgent);
  const names = { chromium: /Chrome\/\d/, firefox: /Firefox\/\d/ };
  for (const [name, pattern] of Object.entries(names))
    assert.equal(pattern.test(agent), name === engine, agent);
  await context.close();
});
