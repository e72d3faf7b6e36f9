// Smaller faults a user meets on the page, each a cheap check in the
// browser: the keys after an undo, the last node deleted, the framing after
// typing, the wheel's and a pinch's step, a link cut inside an escape, the
// hints beside the programs' messages, equal abscissae, a double press and a
// third press, the read-out's mark, and the saved picture's title, legend
// and pixels. Expected values come from the native programs, the example's
// files and hand calculation.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { after, before, test } from 'node:test';
import { engine, launch, openPage, savedPicture, settled } from './browser.mjs';
import { table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');
const points = example('ppodzialu.txt');
const fragment = (state) =>
  '#' + Object.entries(state).map(([k, v]) => `${k}=${encodeURIComponent(v)}`).join('&');

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const nodeCount = (page) => page.evaluate(() => strona.stan.wezly.trim().split('\n').length);
const countIs = (page, n) => page.waitForFunction((n) => strona.stan.wezly.trim().split('\n').length === n, n);
const nodeMarks = (page) => page.evaluate(() => strona.lista.znaczniki.filter((z) => z.rodzaj === 'wezel'));
const canvasBox = (page) => page.locator('#wykres').boundingBox();

test('Insert after Insert and undo adds the same node again, with no node chosen that is gone', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.locator('#wykres').focus();
  await page.keyboard.press('Insert');
  await countIs(page, 12);
  await settled(page);
  const added = await page.evaluate(() => strona.stan.wezly);
  // The new node is chosen, and described.
  await page.waitForFunction(() => document.getElementById('wybrany-opis').textContent.startsWith('wezel 12 z 12'));
  await page.keyboard.press('Control+z');
  await countIs(page, 11);
  await settled(page);
  // The node chosen is gone: no ring, no words about it.
  await page.waitForFunction(() => document.getElementById('wybrany-opis').textContent === '');
  assert.equal(await page.evaluate(() => strona.lista.znaczniki.some((z) => z.rodzaj === 'wybrany')), false);
  await page.keyboard.press('Insert');
  await countIs(page, 12);
  assert.equal(await page.evaluate(() => strona.stan.wezly), added);
  assert.doesNotMatch(await page.textContent('#wybrany-opis'), /Brak miejsca/);
  assert.deepEqual(errors, []);
  await context.close();
});

// End chooses the last node; Delete removes it and chooses the new last
// one, which the next Delete removes; a lone node's removal chooses none.
test('Delete of the last node chooses the new last one', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: '-1 0\n0 1\n1 0\n' }));
  const lines = ['-1 0', '0 1', '1 0'];
  await page.locator('#wykres').focus();
  await page.keyboard.press('End');
  for (let left = 2; left >= 0; --left) {
    await page.keyboard.press('Delete');
    await page.waitForFunction((n) => strona.stan.wezly.trim().split('\n').filter(Boolean).length === n, left);
    await settled(page);
    assert.equal((await page.evaluate(() => strona.stan.wezly)).trim(), lines.slice(0, left).join('\n'));
    const [x, y] = (lines[left - 1] ?? '').split(' ');
    if (left > 0)
      await page.waitForFunction((t) => document.getElementById('wybrany-opis').textContent === t,
                                 `wezel ${left} z ${left}: x=${x}, y=${y}`);
    const ring = await page.evaluate(() => strona.lista.znaczniki.filter((z) => z.rodzaj === 'wybrany')
                                                                   .map((z) => [z.x, z.y]));
    assert.deepEqual(ring, left > 0 ? [[Number(x), Number(y)]] : []);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// The framing follows the texts when they are typed: a node typed far
// beyond the view comes into it.
test('a node typed far outside the view is framed', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.fill('#wezly', example('wezly.txt') + '200 0.5\n');
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(example('wezly.txt') + '200 0.5\n', points).stdout);
  await settled(page);
  const x = await page.evaluate(() => [strona.lista.osie.x.od, strona.lista.osie.x.do]);
  assert.ok(x[0] <= -50 && x[1] >= 200, `the view ${x}`);
  const panel = await page.evaluate(() => strona.lista.panele.gora);
  assert.ok((await nodeMarks(page)).every((z) => z.px >= panel.x0 && z.px <= panel.x1), 'every node in view');
  // A view the user has moved stays, through typing too.
  await page.locator('#wykres').focus();
  await page.keyboard.press('=');
  await page.waitForFunction(() => /widok=/.test(location.hash));
  await settled(page);
  const zoomed = await page.evaluate(() => [strona.lista.osie.x.od, strona.lista.osie.x.do]);
  await page.fill('#wezly', example('wezly.txt') + '400 0.5\n');
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(example('wezly.txt') + '400 0.5\n', points).stdout);
  await settled(page);
  assert.deepEqual(await page.evaluate(() => [strona.lista.osie.x.od, strona.lista.osie.x.do]), zoomed);
  assert.deepEqual(errors, []);
  await context.close();
});

// A notch of the wheel (100 px) zooms by 2^0.2, five notches twice; a
// trackpad's pinch, which the engines report as a wheel with Ctrl and a
// tenth of the distance, zooms as much as a notch for its 10 px; 3 lines
// (a wheel counting in lines) 2^0.15.
test('the wheel\'s zoom step, a pinch\'s and a wheel counting lines', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const span = () => page.evaluate(() => strona.lista.osie.x.do - strona.lista.osie.x.od);
  const full = await span();
  const steps = [[{ deltaY: -100 }, 2 ** 0.2], [{ deltaY: -10, ctrlKey: true }, 2 ** 0.2],
                 [{ deltaY: -3, deltaMode: 1 }, 2 ** 0.15], [{ deltaY: 500 }, 2 ** -1]];
  for (const [wheel, zoom] of steps) {
    await page.evaluate(() => document.getElementById('pokaz-wszystko').click());
    await page.waitForFunction((s) => !/widok=/.test(location.hash) &&
                                      strona.lista.osie.x.do - strona.lista.osie.x.od === s, full);
    await page.evaluate((wheel) => {
      const canvas = document.getElementById('wykres');
      const r = canvas.getBoundingClientRect();
      canvas.dispatchEvent(new WheelEvent('wheel', { ...wheel, clientX: r.left + r.width / 2, clientY: r.top + 60,
                                                     cancelable: true, bubbles: true }));
    }, wheel);
    await page.waitForFunction((s) => strona.lista.osie.x.do - strona.lista.osie.x.od !== s, full);
    const ratio = full / (await span());
    assert.ok(Math.abs(ratio / zoom - 1) < 1e-9, `${JSON.stringify(wheel)}: ${ratio} against ${zoom}`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// A link cut inside a %XX escape (or after its "%"): the note counts the
// characters that arrived whole, those before the cut character (found
// here in the text itself, not in the link).
test('a link cut inside an escape counts the characters that arrived', async () => {
  const wezly = example('wezly.txt').replace('-40', '\u221240');
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly }));
  await page.waitForFunction(() => /dlugosci=/.test(location.hash));
  const url = page.url();
  const start = url.indexOf('wezly=') + 'wezly='.length;
  const newline = wezly.indexOf('\n', wezly.indexOf('\n') + 1);  // the second line feed
  const escapes = (text) => encodeURIComponent(text).length;
  const cuts = [
    [start + escapes(wezly.slice(0, newline)) + 1, newline],   // "%"
    [start + escapes(wezly.slice(0, newline)) + 2, newline],   // "%0"
    [start + escapes(wezly.slice(0, wezly.indexOf('\u2212'))) + 6, wezly.indexOf('\u2212')],  // "%E2%88"
    [start + escapes(wezly.slice(0, wezly.indexOf('\u2212'))) + 8, wezly.indexOf('\u2212')],  // "%E2%88%9"
  ];
  for (const [at, arrived] of cuts) {
    const cut = await openPage(browser, url.slice(0, at));
    assert.match(await cut.page.textContent('#link-uciety'),
                 new RegExp(`wezly\\.txt: ${arrived} z ${wezly.length} znakow`), url.slice(at - 9, at));
    await cut.context.close();
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// The program's message stays the native program's, bytes as it escapes
// them; beside it, under the field, which character that is.
const hints = [
  ['a Unicode minus', '0 1\n1 \u221250\n', /U\+2212.*zwykly minus -/],
  ['a no-break space', '0 1\n1\u00A02\n', /twarda spacja \(U\+00A0\)/],
  ['another character beyond ASCII', '0 1\n1 2\u20AC\n', /"\u20AC" \(U\+20AC\).*\\xe2\\x82\\xac/],
  ['a binary file', '\x7fELF\x02\x01\x01\0\0\0', /plik binarny.*U\+007F/],
  ['a stray control character in a text', `${example('wezly.txt')}1 \x1b2\n`, /niewidoczny znak sterujacy U\+001B/],
];
for (const [name, wezly, hint] of hints) {
  test(`${name}: the native message, and a readable hint under the field`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl);
    await page.evaluate((t) => {
      const pole = document.getElementById('wezly');
      pole.value = t;
      pole.dispatchEvent(new Event('input'));
    }, wezly);
    const message = table(wezly, points).stderr.replace(/\n$/, '');
    assert.match(message, /niepoprawna liczba "\\x/);
    await page.waitForFunction((m) => document.getElementById('komunikat').textContent === m, message);
    assert.match(await page.textContent('#wezly-uwaga'), hint);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('a binary file loaded: its message as the native program\'s, and the hint', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const bytes = Buffer.from([0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0, 0, 0, 0xff, 0xfe, 0x10]);
  await page.setInputFiles('.plik input[data-plik=wezly]', { name: 'wezly.txt', mimeType: 'application/octet-stream', buffer: bytes });
  await page.waitForFunction(() => document.getElementById('komunikat').textContent.includes('niepoprawna liczba'));
  assert.equal(await page.textContent('#komunikat'),
               table(await page.evaluate(() => strona.stan.wezly), points).stderr.replace(/\n$/, ''));
  assert.match(await page.textContent('#wezly-uwaga'), /plik binarny/);
  assert.deepEqual(errors, []);
  await context.close();
});

// Two nodes at one abscissa (zeros of both signs are one): which two, on
// which lines. Every row is nan, as interp_table prints it.
for (const [wezly, said] of [['0 1\n2 5\n\n0 3\n', /Wezly 1 i 3 \(linie 1 i 4 pliku wezly\.txt\).*odcieta 0/],
                             ['1 2 3 4\n-0 1\n5 6 +0 7\n', /Wezly 3 i 5 \(linie 2 i 3 pliku wezly\.txt\).*odcieta -0 = \+0 \(jako float\)/],
                             ['0 1\n1 2\n', null]]) {
  test(`equal abscissae named with their lines: ${JSON.stringify(wezly)}`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly }));
    await page.waitForFunction((t) => document.getElementById('tabela').textContent === t, table(wezly, points).stdout);
    await settled(page);
    const hint = await page.textContent('#wezly-uwaga');
    if (said === null)
      assert.equal(hint, '');
    else
      assert.match(hint, said);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Two quick presses on a node remove it; a third press right after is a
// first press again, not a second double press (which would remove another
// node, or add one where the removed one stood).
test('a third quick press after a double press on a node is no second double press', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const box = await canvasBox(page);
  const node = (await nodeMarks(page)).find((z) => z.i === 5);
  await page.mouse.dblclick(box.x + node.px, box.y + node.py);
  await page.mouse.click(box.x + node.px, box.y + node.py);
  await countIs(page, 10);
  await settled(page);
  const lines = example('wezly.txt').trim().split('\n');
  assert.deepEqual((await page.evaluate(() => strona.stan.wezly)).trim().split('\n'), lines.filter((_, i) => i !== 5));
  assert.deepEqual(errors, []);
  await context.close();
});

// A double click 10 px beside a node, off its mark, adds a node there on f;
// one on the node's mark removes it.
test('a double click beside a node adds one, on its mark removes it', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const box = await canvasBox(page);
  const node = (await nodeMarks(page)).find((z) => z.i === 4);
  await page.mouse.dblclick(box.x + node.px + 10, box.y + node.py);
  await countIs(page, 12);
  await settled(page);
  const lines = example('wezly.txt').trim().split('\n');
  const now = (await page.evaluate(() => strona.stan.wezly)).trim().split('\n');
  assert.deepEqual(now.slice(0, 11), lines);
  await page.mouse.dblclick(box.x + node.px + 3, box.y + node.py - 3);
  await countIs(page, 11);
  assert.deepEqual((await page.evaluate(() => strona.stan.wezly)).trim().split('\n'), now.filter((_, i) => i !== 4));
  assert.deepEqual(errors, []);
  await context.close();
});

// At 360 px the example's nodes stand 25 px apart. A double tap between two
// of them adds a node there; one on a node removes that node.
test('at 360 px a double tap beside a node adds one, on the node removes it', async (t) => {
  if (engine !== 'chromium')
    return t.skip('touch gestures are driven through chromium\'s DevTools protocol');
  const { page, errors, context } = await openPage(browser, pageUrl, { width: 360, height: 700, scale: 2, touch: true });
  const cdp = await context.newCDPSession(page);
  const tap = async (x, y) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await page.locator('#wykres').scrollIntoViewIfNeeded();
  const box = await canvasBox(page);
  const marks = await nodeMarks(page);
  const spacing = marks[6].px - marks[5].px;
  assert.ok(spacing > 20 && spacing < 30, `${spacing} px apart`);
  // 10 px right of node 5, within a finger's grab of it.
  const [x, y] = [box.x + marks[5].px + 10, box.y + marks[5].py];
  await tap(x, y);
  await tap(x, y);
  await countIs(page, 12);
  await settled(page);
  const now = (await page.evaluate(() => strona.stan.wezly)).trim().split('\n');
  assert.deepEqual(now.slice(0, 11), example('wezly.txt').trim().split('\n'));
  const on = (await nodeMarks(page)).find((z) => z.i === 2);
  await tap(box.x + on.px + 2, box.y + on.py - 2);
  await tap(box.x + on.px + 2, box.y + on.py - 2);
  await countIs(page, 11);
  assert.deepEqual((await page.evaluate(() => strona.stan.wezly)).trim().split('\n'), now.filter((_, i) => i !== 2));
  assert.deepEqual(errors, []);
  await context.close();
});

// Each change is painted once, by the commit of its frame: a switch that
// only hides a curve, the other that fixes the error axis, and a new text,
// whose result is painted when it comes and not before. The address follows
// each switch at once.
test('each change is painted once, and the address follows a switch', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await settled(page);
  const paints = async (change) => {
    const before = await page.evaluate(() => strona.rysunki);
    await change();
    await settled(page);
    return (await page.evaluate(() => strona.rysunki)) - before;
  };
  const curves = () => page.evaluate(() => strona.lista.krzywe.map((k) => k.nazwa));
  assert.ok((await curves()).includes('P'));
  assert.equal(await paints(() => page.uncheck('#pokaz-p')), 1);
  assert.ok(!(await curves()).includes('P'));
  assert.match(await page.evaluate(() => location.hash), /&P=0(&|$)/);
  assert.equal(await paints(() => page.check('#staly-zakres')), 1);
  assert.match(await page.evaluate(() => location.hash), /&S=1(&|$)/);
  assert.deepEqual(await page.evaluate(() => [strona.lista.osie.blad.od, strona.lista.osie.blad.do]), [1e-10, 1e2]);
  const nodes = example('czebyszew/wezly.txt');
  assert.equal(await paints(() => page.click('[data-przyklad="czebyszew"]')), 1);
  assert.equal(await page.evaluate(() => document.getElementById('tabela').textContent), table(nodes, points).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

// A worker that takes up nothing once its module runs, as one deep in a
// long part (here the first one: all it is sent after its start is dropped
// on the way), is ended once the state has waited past the page's patience,
// and a fresh one computes it.
test('a worker that takes up nothing is replaced, and the state computed', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  await context.addInitScript(() => {
    const Native = globalThis.Worker;
    let pierwszy = true;
    globalThis.Worker = class extends Native {
      constructor(...argumenty) {
        super(...argumenty);
        this.gluchy = pierwszy;
        pierwszy = false;
      }
      postMessage(wiadomosc, ...reszta) {
        if (!this.gluchy || wiadomosc?.typ === 'start')
          super.postMessage(wiadomosc, ...reszta);
      }
    };
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(pageUrl);
  await page.locator('html[data-gotowe]').waitFor({ state: 'attached' });
  await settled(page);
  assert.equal(await page.evaluate(() => document.getElementById('tabela').textContent),
               table(example('wezly.txt'), points).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

// The read-out's point is marked on the picture: at the p its line gives,
// and L there; gone with the read-out.
test('the picture marks the point the read-out describes', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const box = await canvasBox(page);
  const upper = await page.evaluate(() => strona.lista.panele.gora);
  await page.mouse.move(box.x + upper.x0 + 137, box.y + upper.y0 + 40);
  await page.waitForFunction(() => /^p=/.test(document.getElementById('odczyt').textContent) &&
                                   strona.lista.znaczniki.some((z) => z.rodzaj === 'odczyt'));
  const [line, mark, x] = await page.evaluate(() => [document.getElementById('odczyt').textContent,
    strona.lista.znaczniki.find((z) => z.rodzaj === 'odczyt'), strona.lista.osie.x]);
  const [, p, L] = /^p=(\S+) L=(\S+)/.exec(line);
  assert.deepEqual([mark.x, mark.L], [Number(p), Number(L)]);
  const pixel = x.piksele[0] + ((Number(p) - x.od) / (x.do - x.od)) * (x.piksele[1] - x.piksele[0]);
  assert.ok(Math.abs(mark.px - pixel) < 1e-6 && Math.abs(mark.px - (upper.x0 + 137)) <= 1, `${mark.px}`);
  await page.hover('h1');
  await page.waitForFunction(() => !strona.lista.znaczniki.some((z) => z.rodzaj === 'odczyt'));
  assert.equal(await page.textContent('#odczyt'), '');
  assert.deepEqual(errors, []);
  await context.close();
});

// The PNG's pixels, each row unfiltered, as [r, g, b(, a)] rows.
function pngRows(bytes) {
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    chunks.push({ type: bytes.toString('latin1', at + 4, at + 8), data: bytes.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  const ihdr = chunks[0].data;
  const [width, height, channels] = [ihdr.readUInt32BE(0), ihdr.readUInt32BE(4), { 2: 3, 6: 4 }[ihdr[9]]];
  const raw = inflateSync(Buffer.concat(chunks.filter((c) => c.type === 'IDAT').map((c) => c.data)));
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let r = 0; r < height; ++r) {
    const filter = raw[r * (stride + 1)];
    const line = Buffer.from(raw.subarray(r * (stride + 1) + 1, (r + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      line[i] = (line[i] + [0, a, b, (a + b) >> 1, paeth][filter]) & 0xff;
    }
    rows.push(line);
    previous = line;
  }
  return { width, height, channels, rows };
}

// At each pixel ratio, a PNG of twice the canvas's CSS size, the picture
// drawn over all of it: the lower panel's frame reaches the canvas's right
// margin (12 CSS px, 24 pixels), and the legend the last fifth.
for (const scale of [1, 2, 3]) {
  test(`the saved picture at pixel ratio ${scale} fills a PNG of twice the canvas`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl, { scale });
    const [w, h] = await page.evaluate(() => [strona.szerokosc, strona.wysokosc]);
    const { bytes } = await savedPicture(page);
    const png = pngRows(bytes);
    assert.deepEqual([png.width, png.height], [2 * w, 2 * h]);
    const dark = (row, x) => row[x * png.channels] < 128 && row[x * png.channels + 1] < 128;
    const frame = png.rows.filter((row) => dark(row, 2 * (w - 12)) || dark(row, 2 * (w - 12) - 1)).length;
    assert.ok(frame > png.height / 3, `the right edge of the panels: ${frame} dark pixels`);
    const low = png.rows.slice(Math.round(png.height * 0.8)).some((row) => row.some((v, i) => i % png.channels < 3 && v < 100));
    assert.ok(low, 'the legend in the last fifth');
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// The saved picture's title, f's formula, the node set, and a legend of
// what it draws: without the Lebesgue function, the comparison and marks
// that are not drawn; with them once they are.
test('the saved picture\'s title and legend follow what it draws', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const first = (await savedPicture(page)).texts;
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.legenda li[data-porownanie]')]
    .filter((li) => li.getClientRects().length > 0).length), 0);
  assert.ok(first.includes("Wielomian interpolacyjny Lagrange'a"), first.join(' | '));
  assert.ok(first.some((t) => t.startsWith('f(p) = 2 exp(\u2212p\u00B2/489) \u2212 1') &&
                              t.endsWith('wezly: 11, rownoodlegle')), first.join(' | '));
  // At 360 px, the formula and a fault in the nodes, each on its own line.
  const phone = await openPage(browser, pageUrl + fragment({ wezly: '0 1\n1 x\n' }), { width: 360, height: 700 });
  const narrow = (await savedPicture(phone.page)).texts;
  assert.ok(narrow.includes('f(p) = 2 exp(\u2212p\u00B2/489) \u2212 1'), narrow.join(' | '));
  assert.ok(narrow.includes('wezly: tekst wezly.txt z bledem (komunikat wyzej)'), narrow.join(' | '));
  await phone.context.close();
  const absent = ["funkcja Lebesgue'a lambda(x), os po prawej", 'wezel wybrany', 'blad 0', 'nie liczba'];
  assert.deepEqual(absent.filter((t) => first.includes(t)), []);
  // The comparison's entries, whatever family they name.
  const compared = (texts) => texts.filter((t) => t.startsWith('L, wezly') || t.startsWith('blad razem |L - f|, wezly'));
  assert.deepEqual(compared(first), []);
  for (const t of ['funkcja f', 'wielomian L (float)', 'wielomian P (dokladny)', 'wezly', 'wiersze tabeli',
                   'argument x i L(x)', 'blad razem |L - f|'])
    assert.ok(first.includes(t), t);
  await page.check('#pokaz-lebesgue');
  await page.check('#porownaj');
  await page.waitForFunction(() => ['porownanie', 'bladPorownania', 'lebesgue']
    .every((n) => strona.lista.krzywe.some((k) => k.nazwa === n)));
  await settled(page);
  const second = (await savedPicture(page)).texts;
  for (const t of ["funkcja Lebesgue'a lambda(x), os po prawej", 'L, wezly Czebyszewa', 'blad razem |L - f|, wezly Czebyszewa'])
    assert.ok(second.includes(t), t);
  assert.ok(second.some((t) => t.startsWith('Czebyszewa: ')), 'the other family\'s errors');
  // On screen, the comparison's two entries only while it is drawn, each
  // naming the other family.
  const shownEntries = () => page.evaluate(() => [...document.querySelectorAll('.legenda li[data-porownanie]')]
    .filter((li) => li.getClientRects().length > 0).map((li) => li.textContent.replace(/\s+/g, ' ').trim()));
  assert.deepEqual(await shownEntries(), ['wielomian L, wezly Czebyszewa', 'blad razem |L - f|, wezly Czebyszewa']);
  // 61 nodes: nothing to compare, a note, and no entry for it.
  const many = Array.from({ length: 61 }, (_, k) => `${k - 30} 0\n`).join('');
  await page.fill('#wezly', many);
  await page.waitForFunction(() => !document.getElementById('porownanie-uwaga').hidden);
  await settled(page);
  assert.deepEqual(await shownEntries(), []);
  const none = (await savedPicture(page)).texts;
  assert.deepEqual(compared(none), []);
  await page.uncheck('#porownaj');
  // Nodes at 9 Chebyshev abscissae, a row where L is nan.
  await page.fill('#wezly', example('czebyszew/wezly.txt') + '1e30 1\n');
  await page.waitForFunction(() => strona.lista.znaczniki.some((z) => z.rodzaj === 'nieskonczony'));
  await settled(page);
  const third = (await savedPicture(page)).texts;
  assert.ok(third.includes('nie liczba'), third.join(' | '));
  assert.ok(third.some((t) => t.endsWith('wezly: 10')), 'ten nodes of no family');
  // The band of rows below their interpolation error's floor is listed only
  // where it is drawn: never for the example (each row's value is known),
  // and at 59 equally spaced nodes, whose rows are all a band or a node's
  // 0, in place of the interpolation curve, which draws nothing there.
  const band = 'interpolacja ponizej kreski (dokladnosc rachunku)';
  const bandShown = () => page.evaluate(() =>
    document.querySelector('.legenda li[data-rysunek="dnoInterpolacji"]').getClientRects().length > 0);
  assert.equal(first.includes(band) || third.includes(band), false);
  assert.equal(await bandShown(), false);
  const f = (p) => 2 * Math.exp((-p * p) / 489) - 1;
  const equallySpaced59 = Array.from({ length: 59 }, (_, k) => {
    const x = Math.fround(-50 + (100 * k) / 58);
    return `${x} ${Math.fround(f(x))}\n`;
  }).join('');
  await page.fill('#wezly', equallySpaced59);
  await page.waitForFunction(() => strona.lista.krzywe.some((k) => k.nazwa === 'dnoInterpolacji'));
  await settled(page);
  const fourth = (await savedPicture(page)).texts;
  assert.ok(fourth.includes(band), fourth.join(' | '));
  assert.equal(fourth.includes('interpolacja |P_f - f|'), false, fourth.join(' | '));
  assert.equal(await bandShown(), true);
  assert.deepEqual(errors, []);
  await context.close();
});
