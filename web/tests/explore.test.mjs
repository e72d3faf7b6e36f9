// The page as an instrument, in the browser: zoom and pan, the read-out,
// editing by keyboard and by double click, undo and redo, touch, and the
// generator's interval and messages; every value shown against the native
// programs.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { launch, openPage, settled } from './browser.mjs';
import { PROMPT, evaluate, rows, table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');
const points = example('ppodzialu.txt');

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const state = (page) => page.evaluate(() => ({ ...strona.stan }));
const axes = (page) => page.evaluate(() => {
  const { x, y } = strona.lista.osie;
  return { x: [x.od, x.do], y: [y.od, y.do] };
});
// The canvas' position on the page and the display list's markers.
const picture = (page) => page.evaluate(() => {
  const r = document.getElementById('wykres').getBoundingClientRect();
  return { left: r.left, top: r.top, lista: strona.lista };
});
const tableShows = (page, text) =>
  page.waitForFunction((t) => document.getElementById('tabela').textContent === t, text);
// The value at pixel p of an axis of the display list.
const valueAt = (axis, p) =>
  axis.od + ((p - axis.piksele[0]) / (axis.piksele[1] - axis.piksele[0])) * (axis.do - axis.od);
const near = (a, b, span, what) => assert.ok(Math.abs(a - b) <= span * 1e-9, `${what}: ${a} against ${b}`);

test('the wheel zooms about the pointer, the background pans, a node drag keeps the axes, reset frames again', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const fitted = await axes(page);
  const node = (await picture(page)).lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === 3);
  const { left, top } = await picture(page);

  // A node dragged and let go: the axes stay, and the address holds no view.
  await page.mouse.move(left + node.px, top + node.py);
  await page.mouse.down();
  await page.mouse.move(left + node.px + 20, top + node.py + 150, { steps: 4 });
  await page.mouse.up();
  await page.waitForFunction((w) => strona.stan.wezly !== w, example('wezly.txt'));
  await settled(page);
  assert.deepEqual(await axes(page), fitted);
  assert.doesNotMatch(page.url(), /widok=/);

  // The wheel, nearer, about a point of the upper panel: that point stays.
  // Whole pixels: a wheel event reports its position in whole pixels.
  const [cx, cy] = [Math.round(left + 300), Math.round(top + 120)];
  const at = async () => {
    const l = (await picture(page)).lista;
    return [valueAt(l.osie.x, cx - left), valueAt(l.osie.y, cy - top)];
  };
  const before = await at();
  await page.mouse.move(cx, cy);
  await page.mouse.wheel(0, -600);
  await page.waitForFunction(() => /widok=/.test(location.hash));
  const zoomed = await axes(page);
  assert.ok(zoomed.x[1] - zoomed.x[0] < (fitted.x[1] - fitted.x[0]) / 2);
  const afterZoom = await at();
  near(afterZoom[0], before[0], fitted.x[1] - fitted.x[0], 'p under the pointer');
  near(afterZoom[1], before[1], fitted.y[1] - fitted.y[0], 'value under the pointer');

  // The background dragged 100 px right and 50 px down: the view follows.
  const { lista } = await picture(page);
  const perPixel = (a) => (a.do - a.od) / (a.piksele[1] - a.piksele[0]);
  await page.mouse.move(left + 200, top + 60);
  await page.mouse.down();
  await page.mouse.move(left + 300, top + 110, { steps: 4 });
  await page.mouse.up();
  // The address is written once the panned view's picture is computed.
  await settled(page);
  const panned = await axes(page);
  near(panned.x[0], zoomed.x[0] - 100 * perPixel(lista.osie.x), fitted.x[1] - fitted.x[0], 'x after the pan');
  near(panned.y[0], zoomed.y[0] - 50 * perPixel(lista.osie.y), fitted.y[1] - fitted.y[0], 'y after the pan');
  const view = new URL(page.url()).hash.match(/widok=([^&]*)/)[1].split(',').map(Number);
  assert.deepEqual(view, [...panned.x, ...panned.y]);

  // A link with the view shows that region.
  const again = await openPage(browser, page.url());
  assert.deepEqual(await axes(again.page), panned);
  await again.context.close();

  await page.click('#pokaz-wszystko');
  await page.waitForFunction(() => !/widok=/.test(location.hash));
  const state1 = await state(page);
  const refitted = await axes(page);
  const fresh = await openPage(browser, pageUrl + `#wezly=${encodeURIComponent(state1.wezly)}`);
  assert.deepEqual(refitted, await axes(fresh.page));
  await fresh.context.close();
  assert.deepEqual(errors, []);
  await context.close();
});

test('the read-out at a row shows the printed row and marks it; between rows it is interp_eval there', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const native = rows(table(example('wezly.txt'), points).stdout);
  const { left, top, lista } = await picture(page);
  const row = lista.znaczniki.find((z) => z.rodzaj === 'wiersz' && z.k === 20);
  await page.mouse.move(left + row.px + 2, top + row.py + 1);
  await page.waitForFunction(() => document.getElementById('odczyt').textContent !== '');
  const shown = await page.textContent('#odczyt');
  const [p, L, f] = native[20];
  assert.match(shown, new RegExp(`^p=${p} L=${L} f=${f} blad=\\S+ P=\\S+ interpolacja=\\S+ dane=\\S+ zaokraglenie=\\S+$`));
  assert.equal(await page.textContent('#tabela mark'), table(example('wezly.txt'), points).stdout.split('\n')[20] + '\n');
  assert.equal(await page.textContent('#tabela'), table(example('wezly.txt'), points).stdout);

  // Half way between two rows, well above the curve: no marker there.
  const [a, b] = [lista.znaczniki.find((z) => z.rodzaj === 'wiersz' && z.k === 30),
                  lista.znaczniki.find((z) => z.rodzaj === 'wiersz' && z.k === 31)];
  await page.mouse.move(left + (a.px + b.px) / 2, top + lista.panele.gora.y0 + 5);
  // The row's read-out stays until the worker answers for the new position.
  await page.waitForFunction(([lo, hi]) => {
    const m = /^p=(\S+) L=\S+ f=\S+ blad=\S+ P=\S+ interpolacja=\S+ dane=\S+ zaokraglenie=\S+$/.exec(document.getElementById('odczyt').textContent);
    return m && Number(m[1]) > lo && Number(m[1]) < hi && !document.querySelector('#tabela mark');
  }, [a.p, b.p]);
  const free = Object.fromEntries((await page.textContent('#odczyt')).split(' ').map((t) => t.split('=')));
  const e = evaluate(example('wezly.txt'), free.p);
  assert.equal(e.stdout, `${PROMPT}W podanym punkcie wartosc funkcji wynosi: ${free.L}\n`);
  await page.mouse.move(1, 1);
  await page.waitForFunction(() => document.getElementById('odczyt').textContent === '');
  assert.deepEqual(errors, []);
  await context.close();
});

test('from the keyboard alone: reach the picture, move a node, add one, remove one', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  let tabs = 0;
  while (!(await page.evaluate(() => document.activeElement?.id === 'wykres'))) {
    await page.keyboard.press('Tab');
    assert.ok(++tabs < 40, 'Tab reaches the picture');
  }
  const start = (await state(page)).wezly;
  const pairs = (t) => t.trim().split('\n').map((l) => l.trim().split(/\s+/).map(Number));
  await page.keyboard.press(']');
  await page.keyboard.press(']');  // node 1: (-40, -0.924...)
  for (const key of ['ArrowRight', 'ArrowRight', 'Shift+ArrowUp'])
    await page.keyboard.press(key);
  await page.waitForFunction((t) => strona.stan.wezly !== t, start);
  await page.waitForFunction(() => document.getElementById('wybrany-opis').textContent.startsWith('wezel 2 z 11'));
  await page.keyboard.press('Insert');
  await page.waitForFunction(() => strona.stan.wezly.trim().split('\n').length === 12);
  await page.keyboard.press('Home');
  await page.keyboard.press('Delete');
  await page.waitForFunction(() => strona.stan.wezly.trim().split('\n').length === 11);
  const now = await state(page);
  const [old, moved] = [pairs(start), pairs(now.wezly)];
  // Node 0 gone; node 1 moved right and up, now first; the added one last.
  assert.ok(moved[0][0] > old[1][0] && moved[0][1] > old[1][1], `${moved[0]} from ${old[1]}`);
  assert.deepEqual(moved.slice(1, 10).map((p) => p.map(Math.fround)), old.slice(2).map((p) => p.map(Math.fround)));
  await tableShows(page, table(now.wezly, now.ppodzialu).stdout);
  assert.equal(await page.inputValue('#wezly'), now.wezly);
  assert.deepEqual(errors, []);
  await context.close();
});

// A node added from the picture lands on f, rounded to float, at an
// abscissa no node has: Insert with no node chosen at the view's centre, or
// beside the node already there; with a node chosen, between it and its
// neighbour; after a zoom, still on f; a double click above the curve, on f
// below the click. Every row stays a number, as interp_table prints it.
test('a node added by Insert or a double click lands on f, at an abscissa of its own', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const f = (p) => 2 * Math.exp((-p * p) / 489) - 1;
  const nodes = (text) => text.trim().split('\n').map((l) => l.trim().split(/\s+/).map(Number));
  const added = async (count, what) => {
    await page.waitForFunction((n) => strona.stan.wezly.trim().split('\n').length === n, count);
    await settled(page);
    const now = await state(page);
    const all = nodes(now.wezly);
    const [x, y] = all.at(-1);
    assert.equal(new Set(all.map(([a]) => Math.fround(a))).size, all.length, `${what}: abscissae differ`);
    assert.ok(Math.abs(y - f(x)) <= 6e-8, `${what}: (${x}, ${y}) on f`);
    await tableShows(page, table(now.wezly, now.ppodzialu).stdout);
    assert.ok(!(await page.textContent('#tabela')).includes('nan'), `${what}: every row a number`);
    return x;
  };
  await page.locator('#wykres').focus();
  // The default view's centre is 0, where a node stands: beside it, towards 10.
  await page.keyboard.press('Insert');
  const first = await added(12, 'Insert at the centre');
  assert.ok(first > 0 && first < 10, `${first} between 0 and 10`);
  for (let k = 0; k < 4; ++k)
    await page.keyboard.press(']');  // node 3, at -20
  await page.keyboard.press('+');
  const second = await added(13, 'Insert beside the chosen node');
  assert.ok(second > -20 && second < -10, `${second} between -20 and -10`);
  const { left, top, lista } = await picture(page);
  const { od, do: doo, piksele: [p0, p1] } = lista.osie.x;
  const px = p0 + ((25 - od) / (doo - od)) * (p1 - p0);  // halfway between the nodes at 20 and 30
  const curve = lista.krzywe.find((k) => k.nazwa === 'f');
  const k = curve.px.findIndex((p) => p >= px);
  await page.mouse.dblclick(left + curve.px[k], top + curve.py[k] - 4);
  await added(14, 'a double click 4 px above f');
  await page.locator('#wykres').focus();
  await page.keyboard.press('Escape');
  for (let k = 0; k < 3; ++k)
    await page.keyboard.press('=');
  await page.keyboard.press('ArrowLeft');  // no node chosen: the view stays
  await page.keyboard.press('Insert');
  await added(15, 'Insert after a zoom');
  assert.deepEqual(errors, []);
  await context.close();
});

// A dragged node rewrites its own line only: the student's other lines keep
// their bytes, spacing, CR LF and all.
test('a drag rewrites the dragged node\'s line and leaves every other line as it was', async () => {
  const text = '-50 -0.98\r\n  -20\t0.2  \r\n0   1.000\r\n20 0.2 \r\n+50e0 -9.8e-1\r\n';
  const { page, errors, context } = await openPage(browser, pageUrl + `#wezly=${encodeURIComponent(text)}`);
  const { left, top, lista } = await picture(page);
  const node = lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === 2);
  await page.mouse.move(left + node.px, top + node.py);
  await page.mouse.down();
  await page.mouse.move(left + node.px + 30, top + node.py + 60, { steps: 4 });
  await page.mouse.up();
  await settled(page);
  const after = (await state(page)).wezly.split('\r\n');
  const before = text.split('\r\n');
  assert.equal(after.length, before.length);
  assert.notEqual(after[2], before[2]);
  assert.deepEqual(after.filter((_, l) => l !== 2), before.filter((_, l) => l !== 2));
  assert.deepEqual(errors, []);
  await context.close();
});

test('undo and redo restore the exact bytes after a drag, an addition, a preset and a loaded file', async () => {
  const crlf = '\uFEFF-50 -0.98\r\n-20 0.2\r\n0 1\r\n20 0.2\r\n50 -0.98\r\n';
  const { page, errors, context } = await openPage(browser, pageUrl + `#wezly=${encodeURIComponent(crlf)}`);
  const texts = [await state(page)];
  const changed = () => page.waitForFunction((s) => strona.stan.wezly !== s.wezly || strona.stan.ppodzialu !== s.ppodzialu,
                                             texts.at(-1));
  const { left, top, lista } = await picture(page);
  const node = lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === 2);
  await page.mouse.move(left + node.px, top + node.py);
  await page.mouse.down();
  await page.mouse.move(left + node.px + 40, top + node.py + 80, { steps: 3 });
  await page.mouse.up();
  await changed();
  texts.push(await state(page));
  await settled(page);
  await page.mouse.dblclick(left + lista.panele.gora.x0 + 40, top + lista.panele.gora.y0 + 30);
  await changed();
  texts.push(await state(page));
  await page.click('[data-przyklad=czebyszew]');
  await changed();
  texts.push(await state(page));
  await page.setInputFiles('.plik input[data-plik=ppodzialu]',
                           { name: 'ppodzialu.txt', mimeType: 'text/plain', buffer: Buffer.from(points.replaceAll('\n', '\r\n')) });
  await changed();
  texts.push(await state(page));
  assert.equal(texts[2].wezly.trim().split('\n').length, 6);

  await page.locator('#wykres').focus();
  for (let k = texts.length - 2; k >= 0; --k) {
    await (k % 2 ? page.keyboard.press('Control+z') : page.click('#cofnij'));
    assert.deepEqual(await state(page), texts[k], `undo to step ${k}`);
  }
  assert.equal(await page.isDisabled('#cofnij'), true);
  for (let k = 1; k < texts.length; ++k) {
    await (k % 2 ? page.keyboard.press('Control+Shift+z') : page.click('#ponow'));
    assert.deepEqual(await state(page), texts[k], `redo to step ${k}`);
  }
  await tableShows(page, table(texts.at(-1).wezly, texts.at(-1).ppodzialu).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the generator sets the points on its interval, and says what is wrong', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const set = async (id, value) => {
    await page.fill(id, '');
    await page.fill(id, value);
  };
  await set('#gen-n', '9');
  await page.selectOption('#gen-rodzaj', 'rownoodlegle');
  await set('#gen-a', '-2');
  await set('#gen-b', '2');
  await page.click('#generator button[type=submit]');
  await page.waitForFunction(() => strona.stan.wezly.trim().split('\n').length === 9);
  const now = await state(page);
  const p = now.ppodzialu.trim().split('\n').map(Number);
  assert.equal(p.length, 52);
  p.forEach((v, k) => assert.ok(Math.abs(v - (-2 + (4 * k) / 51)) <= 5e-7, `point ${k}: ${v}`));
  await tableShows(page, table(now.wezly, now.ppodzialu).stdout);
  const fitted = await axes(page);
  assert.ok(fitted.x[0] > -2.5 && fitted.x[1] < 2.5, `the view frames [-2, 2]: ${fitted.x}`);

  const faults = [['#gen-b', '-2', /od.*mniejszy/], ['#gen-b', '-3', /od.*mniejszy/], ['#gen-n', '1', /od 2 do 60/],
                  ['#gen-n', '61', /od 2 do 60/], ['#gen-n', '2.5', /calkowita/], ['#gen-a', '-1e300', /float/],
                  ['#gen-b', '-1.9999999', /pojedynczej precyzji/]];
  for (const [field, value, message] of faults) {
    await set('#gen-n', '9');
    await set('#gen-a', '-2');
    await set('#gen-b', '2');
    await set(field, value);
    await page.click('#generator button[type=submit]');
    await page.waitForFunction(() => document.getElementById('gen-komunikat').textContent !== '');
    assert.match(await page.textContent('#gen-komunikat'), message);
    assert.deepEqual(await state(page), now, `${field} = ${value}`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// Touch through the DevTools protocol, which only chromium speaks: playwright
// has no touch gestures for Firefox.
test('a finger within 24 px grabs a node; a tap away from the nodes reads out; a swipe away scrolls', async (t) => {
  if (browser.browserType().name() !== 'chromium')
    return t.skip('touch gestures are driven through chromium\'s DevTools protocol');
  const { page, errors, context } = await openPage(browser, pageUrl, { width: 390, height: 700, scale: 2, touch: true });
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y]) => ({ x, y })) });
  const { left, top, lista } = await picture(page);
  const node = lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === 5);
  const [x, y] = [left + node.px + 17, top + node.py + 12];  // 20.8 px away
  const start = await state(page);
  await touch('touchStart', [[x, y]]);
  for (let k = 1; k <= 5; ++k)
    await touch('touchMove', [[x + 4 * k, y + 10 * k]]);
  await touch('touchEnd', []);
  await page.waitForFunction((t) => strona.stan.wezly !== t, start.wezly);
  const moved = (await state(page)).wezly.split('\n')[5].split(' ').map(Number);
  assert.ok(moved[0] > 0 && moved[1] < 1, `node 5 moved right and down: ${moved}`);

  // A tap between the nodes, on a phone with no pointer to hover: the
  // read-out at the tapped abscissa, and no node moved.
  await settled(page);
  const tapped = await state(page);
  const gora = lista.panele.gora;
  await touch('touchStart', [[left + (gora.x0 + gora.x1) / 2 + 9, top + gora.y1 - 12]]);
  await touch('touchEnd', []);
  await page.waitForFunction(() => /^p=\S+ L=/.test(document.getElementById('odczyt').textContent));
  assert.deepEqual(await state(page), tapped);

  const scrolled = await page.evaluate(() => scrollY);
  const [sx, sy] = [left + lista.panele.dol.x0 + 30, top + lista.panele.dol.y1 - 10];
  await touch('touchStart', [[sx, sy]]);
  for (let k = 1; k <= 8; ++k)
    await touch('touchMove', [[sx, sy - 25 * k]]);
  await touch('touchEnd', []);
  await page.waitForFunction((s) => scrollY > s + 50, scrolled);
  assert.deepEqual(errors, []);
  await context.close();
});

// Edges of the instrument, each a fault seen or planted before: the keys at
// the ends of the node list, redo after a new edit, undo while a text field
// has the focus, the zoom's step and the samples of a zoomed view, the
// read-out on a row's mark in the lower panel, and what is not a double
// click.
const chosen = (page) => page.evaluate(() => strona.lista.znaczniki.find((z) => z.rodzaj === 'wybrany')?.i ?? -1);
const press = async (page, key, wanted) => {
  await page.keyboard.press(key);
  await page.waitForFunction((w) => (strona.lista.znaczniki.find((z) => z.rodzaj === 'wybrany')?.i ?? -1) === w,
                             wanted);
};

test('the keys at the ends of the node list wrap around, Home and End reach the ends', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.locator('#wykres').focus();
  assert.equal(await chosen(page), -1);
  for (const [key, wanted] of [['[', 10], [']', 0], ['[', 10], ['End', 10], [']', 0], ['Home', 0], ['[', 10],
                               ['Escape', -1], [']', 0]])
    await press(page, key, wanted);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new edit drops what redo held; Ctrl+Z in a text field is the field\'s own', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const start = await state(page);
  await page.click('[data-przyklad=czebyszew]');
  await page.waitForFunction((t) => strona.stan.wezly !== t, start.wezly);
  const chebyshev = await state(page);
  await page.click('#cofnij');
  assert.deepEqual(await state(page), start);
  assert.equal(await page.isDisabled('#ponow'), false);
  await page.click('[data-przyklad=rownoodlegle]');
  await page.waitForFunction((t) => strona.stan.wezly === t, example('rownoodlegle/wezly.txt'));
  assert.equal(await page.isDisabled('#ponow'), true, 'redo holds nothing after a new edit');
  await page.locator('#wykres').focus();
  await page.keyboard.press('Control+Shift+z');
  assert.equal((await state(page)).wezly, example('rownoodlegle/wezly.txt'));
  assert.notDeepEqual(await state(page), chebyshev);
  // In the argument field, Ctrl+Z undoes the typing, not the preset.
  await page.fill('#argument', '3');
  await page.locator('#argument').focus();
  await page.keyboard.press('Control+z');
  assert.equal((await state(page)).wezly, example('rownoodlegle/wezly.txt'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('= and - zoom by 1.5 about the centre, and a zoomed view samples L over exactly its range', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const before = await axes(page);
  await page.locator('#wykres').focus();
  await page.keyboard.press('=');
  await page.waitForFunction((x0) => strona.lista.osie.x.od !== x0, before.x[0]);
  await settled(page);
  const zoomed = await axes(page);
  const span = (a) => a[1] - a[0];
  const mid = (a) => (a[0] + a[1]) / 2;
  near(span(zoomed.x) * 1.5, span(before.x), span(before.x), 'x span');
  near(span(zoomed.y) * 1.5, span(before.y), span(before.y), 'y span');
  near(mid(zoomed.x), mid(before.x), span(before.x), 'x centre');
  const L = await page.evaluate(() => strona.lista.krzywe.find((k) => k.nazwa === 'L'));
  assert.equal(L.x.length, 600);
  assert.deepEqual([L.x[0], L.x.at(-1)], zoomed.x);
  for (const k of [0, 299, 599]) {
    const line = evaluate(example('wezly.txt'), String(Math.fround(L.x[k]))).stdout.slice(PROMPT.length);
    assert.equal(Number(line.split(': ')[1]), Number(Math.fround(L.y[k]).toPrecision(6)), `L at ${L.x[k]}`);
  }
  await page.keyboard.press('-');
  await page.waitForFunction((x0) => strona.lista.osie.x.od !== x0, zoomed.x[0]);
  const back = await axes(page);
  near(span(back.x), span(before.x), span(before.x), 'x span zoomed out');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the read-out on a row\'s mark in the lower panel is that row, as printed', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const { left, top, lista } = await picture(page);
  const mark = lista.znaczniki.find((z) => z.rodzaj === 'blad' && z.k === 7);
  await page.mouse.move(left + mark.px, top + mark.py);
  await page.waitForFunction(() => document.getElementById('odczyt').textContent !== '');
  const [p, L, f] = rows(table(example('wezly.txt'), points).stdout)[7];
  assert.match(await page.textContent('#odczyt'), new RegExp(`^p=${p} L=${L} f=${f} `));
  assert.equal(await page.textContent('#tabela mark'), table(example('wezly.txt'), points).stdout.split('\n')[7] + '\n');
  assert.deepEqual(errors, []);
  await context.close();
});

test('two clicks far apart in time or place are no double click; the read-out at the centre reads 0', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const { left, top, lista } = await picture(page);
  const { piksele: [p0, p1] } = lista.osie.x;
  const [x, y] = [left + (p0 + p1) / 2 + 120, top + lista.panele.gora.y0 + 20];
  const count = () => page.evaluate(() => strona.stan.wezly.trim().split('\n').length);
  await page.mouse.click(x, y);
  await page.mouse.click(x + 30, y);
  await page.mouse.click(x, y);
  await new Promise((r) => setTimeout(r, 700));
  await page.mouse.click(x, y);
  await settled(page);
  assert.equal(await count(), 11);
  const centre = await picture(page);
  const { od, do: doo, piksele: [q0, q1] } = centre.lista.osie.x;
  // The read-out answers the move when its module call comes back; until
  // then it may still read the last click's point.
  const clicked = await page.textContent('#odczyt');
  await page.mouse.move(left + q0 + ((0 - od) / (doo - od)) * (q1 - q0), top + centre.lista.panele.gora.y0 + 8);
  await page.waitForFunction((clicked) => {
    const t = document.getElementById('odczyt').textContent;
    return /^p=/.test(t) && t !== clicked;
  }, clicked);
  assert.match(await page.textContent('#odczyt'), /^p=0 /);
  assert.deepEqual(errors, []);
  await context.close();
});
