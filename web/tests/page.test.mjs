// The page in one of Debian's browsers, opened from disk: the same bytes as the
// native programs on the same texts, the marks of faults, dragging a node,
// the generator, the address, sizes, and no request beyond the file.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { engine, launch, openPage, saved, settled } from './browser.mjs';
import { PROMPT, evaluate, formatG, table } from './native.mjs';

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

// Node i of the display list last painted, and its position on the page.
function nodeMarker(page, i) {
  return page.evaluate((i) => {
    const r = document.getElementById('wykres').getBoundingClientRect();
    const z = strona.lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === i);
    return { ...z, pageX: r.left + z.px, pageY: r.top + z.py };
  }, i);
}

// Sets a field's value as typing would, whatever it held before. Firefox's
// fill() on a number field adds to the value there instead of replacing it;
// emptying the field first gives the same result in both engines.
async function setField(page, selector, value) {
  await page.fill(selector, '');
  await page.fill(selector, value);
}

const floats = (text) => text.trim().split(/\s+/).filter(Boolean).map(Number).map(Math.fround);

test('dragging a node moves it under the pointer and keeps every other node', async () => {
  const state = examples[0];
  const { page, errors, context } = await openPage(browser, pageUrl + fragment(state));
  const before = await outputs(page);
  const curve = () => page.evaluate(() => strona.lista.krzywe.find((k) => k.nazwa === 'L').y);
  const curveBefore = await curve();
  const node = await nodeMarker(page, 5);  // the node (0, 1)
  // Whole pixels: Firefox reports pointer positions in whole pixels.
  const [x, y] = [Math.round(node.pageX + 37), Math.round(node.pageY + 62)];
  // The axes as drawn when the drag starts, which hold while it lasts.
  const axes = await page.evaluate(() => {
    const r = document.getElementById('wykres').getBoundingClientRect();
    return { left: r.left, top: r.top, x: strona.lista.osie.x, y: strona.lista.osie.y };
  });
  const at = (axis, p) =>
    axis.od + ((p - axis.piksele[0]) / (axis.piksele[1] - axis.piksele[0])) * (axis.do - axis.od);
  await page.mouse.move(node.pageX, node.pageY);
  await page.mouse.down();
  await page.mouse.move(x, y, { steps: 5 });
  await page.mouse.up();
  // The table of the node where it was let go: tables of earlier positions of
  // the drag may show on the way.
  await settled(page);
  const now = await outputs(page);
  assert.notEqual(now.tabela, before.tabela);
  assert.equal(await page.inputValue('#wezly'), now.wezly);
  const [old, moved] = [floats(before.wezly), floats(now.wezly)];
  assert.equal(moved.length, old.length);
  for (let k = 0; k < old.length; ++k)
    if (k !== 10 && k !== 11)
      assert.equal(moved[k], old[k], `value ${k} of the other nodes`);
  // The node lands where the pointer was let go, to within a ten-thousandth
  // of each axis' span.
  const wanted = [at(axes.x, x - axes.left), at(axes.y, y - axes.top)];
  ['x', 'y'].forEach((name, c) => {
    const span = axes[name].do - axes[name].od;
    assert.ok(Math.abs(moved[10 + c] - wanted[c]) <= span * 1e-4,
              `${name}: ${moved[10 + c]} for ${wanted[c]}`);
  });
  assert.notDeepEqual(await curve(), curveBefore);
  await assertSameAsNative(page, { ...state, wezly: now.wezly });
  assert.deepEqual(errors, []);
  await context.close();
});

// The canvas shows the display list: at each node's position, after several
// edits, the node's colour as the legend gives it.
for (const scale of [1, 2]) {
  test(`the nodes painted where the list puts them, pixel ratio ${scale}`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl, { scale });
    const edits = ['-40 0.2\n-10 0.9\n5 0.5\n30 -0.3\n',
                   '-30 0.1\n0 0.8\n20 -0.2\n', example('czebyszew/wezly.txt')];
    for (const wezly of edits) {
      await page.fill('#wezly', wezly);
      await page.waitForFunction((n) => strona.lista?.znaczniki.filter((z) => z.rodzaj === 'wezel')
        .length === n, floats(wezly).length / 2);
    }
    const seen = await page.evaluate((scale) => {
      const canvas = document.getElementById('wykres');
      const ctx = canvas.getContext('2d');
      const swatch = getComputedStyle(document.querySelector('.znak.wezel')).backgroundColor;
      const nodes = strona.lista.znaczniki.filter((z) => z.rodzaj === 'wezel');
      return { swatch, nodes: nodes.map((z) => ({ x: z.x, y: z.y, rgba: Array.from(
        ctx.getImageData(Math.round(z.px * scale), Math.round(z.py * scale), 1, 1).data) })) };
    }, scale);
    const values = floats(edits.at(-1));
    const colour = seen.swatch.match(/\d+/g).slice(0, 3).map(Number);
    seen.nodes.forEach((node, i) => {
      assert.deepEqual([node.x, node.y], [values[2 * i], values[2 * i + 1]]);
      assert.deepEqual(node.rgba, [...colour, 255], `node ${i}`);
    });
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('25 generated equally spaced nodes overflow as the program does', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await setField(page, '#gen-n', '25');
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

// The generator's nodes against the node formulas computed here: abscissae
// to 9 digits, each with f there as its ordinate.
const nodeFormula = {
  rownoodlegle: (n, a, b, k) => a + ((b - a) * k) / (n - 1),
  czebyszew: (n, a, b, k) => (a + b) / 2 - ((b - a) / 2) * Math.cos(((2 * k + 1) * Math.PI) / (2 * n)),
};
test('the generator at 2 and 60 nodes of each kind gives the nodes of the formula', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const [a, b] = [-3, 7];
  await setField(page, '#gen-a', String(a));
  await setField(page, '#gen-b', String(b));
  for (const kind of Object.keys(nodeFormula)) {
    for (const n of [2, 60]) {
      await setField(page, '#gen-n', String(n));
      await page.selectOption('#gen-rodzaj', kind);
      await page.click('#generator button[type=submit]');
      await page.waitForFunction((n) => strona.stan.wezly.trim().split('\n').length === n, n);
      // The new text's result, not the previous one.
      await settled(page);
      const { wezly: text, ppodzialu } = await page.evaluate(() => strona.stan);
      const values = text.trim().split(/\s+/).map(Number);
      assert.equal(values.length, 2 * n, `${kind} ${n}`);
      for (let k = 0; k < n; ++k) {
        const [x, y] = [values[2 * k], values[2 * k + 1]];
        assert.ok(Math.abs(x - nodeFormula[kind](n, a, b, k)) <= 1e-8 * 7, `${kind} ${n}: x${k} = ${x}`);
        assert.ok(Math.abs(y - (2 * Math.exp((-x * x) / 489) - 1)) <= 1e-8, `${kind} ${n}: y${k} = ${y}`);
      }
      await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                                 table(text, ppodzialu).stdout);
      await assertSameAsNative(page, { wezly: text, ppodzialu, x: '12.5' });
    }
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('each preset sets its nodes and the points of the example, whatever was edited', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const presets = { czebyszew: 'czebyszew/wezly.txt', rownoodlegle: 'rownoodlegle/wezly.txt',
                    wezly: 'wezly.txt' };
  for (const [preset, file] of Object.entries(presets)) {
    await page.fill('#ppodzialu', lines(52));
    await page.fill('#wezly', nodes);
    await page.click(`[data-przyklad=${preset}]`);
    const state = await page.evaluate(() => ({ ...strona.stan }));
    assert.deepEqual(state, { wezly: example(file), ppodzialu: points, x: '12.5' }, preset);
    await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                               table(state.wezly, points).stdout);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// Texts with a byte order mark and CR LF line ends, kept to the byte by a
// saved file, by a loaded one and by the address.
const withMarks = { wezly: '\uFEFF0 1\r\n1 3\r\n2 2\r\n', ppodzialu: '\uFEFF' + lines(52).replaceAll('\n', '\r\n') };
test('saving and loading keep a byte order mark and CR LF exactly', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + fragment(withMarks));
  for (const [field, text] of Object.entries(withMarks)) {
    const { name, bytes } = await saved(page, () => page.click(`.plik [data-zapisz=${field}]`));
    assert.equal(name, `${field}.txt`);
    assert.deepEqual(bytes, Buffer.from(text, 'utf8'), `saved ${field}.txt`);
  }
  await page.click('[data-przyklad=wezly]');
  for (const [field, text] of Object.entries(withMarks)) {
    await page.setInputFiles(`input[data-plik=${field}]`,
                             { name: `${field}.txt`, mimeType: 'text/plain', buffer: Buffer.from(text, 'utf8') });
    await page.waitForFunction(([f, t]) => strona.stan[f] === t, [field, text]);
  }
  await page.waitForFunction((h) => location.hash.includes(h), fragment(withMarks).slice(1));
  assert.match(page.url(), /wezly=%EF%BB%BF0%201%0D%0A1%203%0D%0A/);
  await assertSameAsNative(page, { ...withMarks, x: '12.5' });
  assert.deepEqual(errors, []);
  await context.close();
});

// Addresses written by hand: the first of a repeated key counts, a value is
// decoded whole, and what cannot be decoded, or is not known, is left out.
const addresses = [
  { name: 'a repeated key', hash: `#wezly=${encodeURIComponent(nodes)}&x=1&x=2&wezly=0%205`,
    state: { wezly: nodes, x: '1' } },
  { name: 'an encoded plus sign', hash: `#wezly=${encodeURIComponent(nodes)}&x=%2B1.5`,
    state: { wezly: nodes, x: '+1.5' } },
  { name: 'a malformed sequence', hash: '#x=%E0&wezly=0%201%0A%ZZ', state: {} },
  { name: 'unknown and bare keys', hash: '#y=3&&x&X=1&ppodzialu=' + encodeURIComponent(lines(52)) + '&x=-2',
    state: { ppodzialu: lines(52), x: '-2' } },
];
for (const { name, hash, state } of addresses) {
  test(`the address with ${name}`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + hash);
    const wanted = { wezly: example('wezly.txt'), ppodzialu: points, x: '12.5', ...state };
    assert.deepEqual(await page.evaluate(() => ({ ...strona.stan })), wanted);
    await assertSameAsNative(page, wanted);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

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

// A long text put in a field as an edit would (typing it would take long).
const putText = (page, field, text) => page.evaluate(([field, text]) => {
  const pole = document.getElementById(field);
  pole.value = text;
  pole.dispatchEvent(new Event('input'));
}, [field, text]);

// Node texts far larger than the page is for: n nodes, one per line.
const manyNodes = (n) => Array.from({ length: n }, (_, k) => `${k / n} ${k % 7}\n`).join('');
// A text whose table takes the page a few seconds on every core of this
// machine, so that its progress shows.
const slowNodes = () => manyNodes(8000);
// A text whose table takes the page half a minute: a test that stops it
// midway cannot find it already ended, however loaded the machine.
const stoppedNodes = () => manyNodes(20_000);

// Every table the page shows is the table of the texts it holds at that
// moment: records each change of #tabela with the state beside it.
function recordTables(page) {
  return page.evaluate(() => {
    window.pokazane = [];
    new MutationObserver(() => window.pokazane.push(
      { tabela: document.getElementById('tabela').textContent, ...strona.stan }))
      .observe(document.getElementById('tabela'), { childList: true, characterData: true, subtree: true });
  });
}
const idle = (page) => page.waitForFunction(() => strona.liczySie() === null);

test('a newer text supersedes a slow one, and no outdated table is ever shown', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await recordTables(page);
  const slow = slowNodes();
  await page.evaluate(async ([slow, small]) => {
    const wpisz = (tekst) => {
      const pole = document.getElementById('wezly');
      pole.value = tekst;
      pole.dispatchEvent(new Event('input'));
    };
    wpisz(slow);
    for (let k = 0; k < 20; ++k) {
      wpisz(small + `${k} ${k % 3}\n`);
      await new Promise((gotowe) => setTimeout(gotowe, k % 4));
    }
    wpisz(small);
  }, [slow, nodes]);
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(nodes, points).stdout);
  await idle(page);
  const shown = await page.evaluate(() => window.pokazane);
  assert.ok(shown.length > 0);
  for (const { tabela, wezly, ppodzialu } of shown) {
    assert.notEqual(wezly, slow);
    assert.equal(tabela, table(wezly, ppodzialu).stdout);
  }
  assert.equal((await outputs(page)).tabela, table(nodes, points).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

// The value at the argument, one evaluation, comes first and is the new
// text's; the table and the picture stay the last complete ones, marked.
test('a slow text shows its progress and its value first, and stopping keeps the last picture', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const before = await outputs(page);
  const picture = () => page.evaluate(() => JSON.stringify(strona.lista));
  const pictureBefore = await picture();
  const slow = stoppedNodes();
  await putText(page, 'wezly', slow);
  await page.locator('#postep').filter({ hasText: /Liczenie/ }).waitFor();
  const value = expected({ wezly: slow, ppodzialu: points, x: '12.5' }).wynik;
  await page.waitForFunction((t) => document.getElementById('wynik').textContent === t, value);
  assert.equal(await page.getAttribute('#wykres', 'aria-busy'), 'true');
  assert.equal(await page.isVisible('#liczenie-wykres'), true);
  assert.equal(await page.isHidden('#liczenie-wartosc'), true);
  // The stop button stays put while the progress beside it changes its
  // length, from one stage to the next (set here, within one task, so that
  // the page's own progress cannot come between).
  const [still, moved] = await page.evaluate(() => {
    const where = () => {
      const r = document.getElementById('zatrzymaj').getBoundingClientRect();
      return [r.x, r.y];
    };
    const postep = document.getElementById('postep');
    const przed = where();
    postep.textContent = 'Liczenie: mianowniki P 7999 z 8000';
    const duzy = where();
    postep.textContent = 'Liczenie: krzywa 1 z 600';
    return [przed, [duzy, where()]];
  });
  assert.deepEqual(moved, [still, still], 'the stop button moved as the progress beside it changed');
  await page.click('#zatrzymaj');
  await page.locator('#przerwano').waitFor();
  assert.equal(await page.textContent('#postep'), '');
  assert.equal(await page.isHidden('#zatrzymaj'), true);
  // Nothing computes the texts now: no "liczenie" note and nothing busy,
  // though what shows is still marked as the previous texts'.
  const stopped = () => page.evaluate(() => ({
    note: document.getElementById('liczenie-wykres').hidden,
    busy: document.getElementById('wykres').getAttribute('aria-busy'),
    dimmed: document.getElementById('wykres').classList.contains('nieaktualne'),
  }));
  assert.deepEqual(await stopped(), { note: true, busy: 'false', dimmed: true });
  assert.deepEqual({ ...(await outputs(page)), wezly: undefined }, { ...before, wynik: value, wezly: undefined });
  assert.equal(await picture(), pictureBefore);
  // Another argument: its value alone, for the stopped texts; the stopped
  // rest stays stopped, and the note stays.
  const other = expected({ wezly: slow, ppodzialu: points, x: '-3.5' }).wynik;
  await page.fill('#argument', '-3.5');
  await page.waitForFunction((t) => document.getElementById('wynik').textContent === t, other);
  assert.deepEqual(await page.evaluate(() => [strona.liczySie(), document.getElementById('postep').textContent]),
                   [null, '']);
  assert.equal(await page.isVisible('#przerwano'), true);
  assert.deepEqual(await stopped(), { note: true, busy: 'false', dimmed: true });
  assert.deepEqual({ ...(await outputs(page)), wezly: undefined }, { ...before, wynik: other, wezly: undefined });
  // The next change computes as before, and the note goes.
  await page.fill('#wezly', nodes);
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(nodes, points).stdout);
  assert.equal(await page.isHidden('#przerwano'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

// A costly text's picture comes in two: first a coarse one, its few samples
// over the same span as the exact one's, each sample L as interp_eval gives
// it and f the reference function; then the exact picture.
test('a slow text draws a coarse picture first, then the exact one over the same span', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.evaluate(() => {
    window.rysowane = [];
    let lista = strona.lista;
    Object.defineProperty(strona, 'lista', {
      get: () => lista,
      set: (l) => {
        lista = l;
        const krzywa = (nazwa) => l.krzywe.find((k) => k.nazwa === nazwa);
        window.rysowane.push({ wezly: l.znaczniki.filter((z) => z.rodzaj === 'wezel').length,
                               x: krzywa('f').x, f: krzywa('f').y, L: krzywa('L')?.y ?? [] });
      },
    });
  });
  const slow = manyNodes(1000);
  await putText(page, 'wezly', slow);
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(slow, points).stdout, { timeout: 60_000 });
  const drawn = (await page.evaluate(() => window.rysowane)).filter((r) => r.wezly === 1000);
  const [coarse, exact] = [drawn[0], drawn[drawn.length - 1]];
  assert.ok(coarse.x.length >= 16 && coarse.x.length <= 64, `${coarse.x.length} samples first`);
  assert.equal(exact.x.length, 600);
  assert.deepEqual([coarse.x[0], coarse.x.at(-1)], [exact.x[0], exact.x.at(-1)]);
  for (const k of [0, 5, coarse.x.length - 1]) {
    const x = String(Math.fround(coarse.x[k]));
    assert.equal(formatG(coarse.L[k]), evaluate(slow, x).stdout.slice(PROMPT.length).split(': ')[1].trim()
      .replace(/^-nan$/, 'nan'), `L at ${x}`);
    assert.ok(Math.abs(coarse.f[k] - (2 * Math.exp((-coarse.x[k] * coarse.x[k]) / 489) - 1)) < 1e-12);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// A node of a thousand moved at the pace of frames, dragged or by a held
// arrow key (the moves come from the page itself, one a frame, as a mouse or
// a key repeat gives them): coarse pictures follow it while it moves, and
// once it is let go the exact picture of the last position, with the native
// table, replaces them.
const heldMoves = {
  'dragged': {
    async start(page, { x, y }) {
      await page.evaluate(() => document.getElementById('wykres').addEventListener(
        'pointerdown', (e) => (window.wskaznik = e.pointerId), { once: true }));
      await page.mouse.move(x, y);
      await page.mouse.down();
    },
    async end(page, { x, y }) {
      await page.mouse.move(x, y + 120);
      await page.mouse.up();
    },
  },
  'moved by a held arrow key': {
    key: true,
    async start(page, { i }) {
      await page.focus('#wykres');
      // Node i chosen as the keys choose it: Home, then ] i times.
      await page.evaluate((i) => {
        const canvas = document.getElementById('wykres');
        for (const key of ['Home', ...Array(i).fill(']')])
          canvas.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      }, i);
    },
    end: (page) => page.evaluate(() => document.getElementById('wykres').dispatchEvent(
      new KeyboardEvent('keyup', { key: 'ArrowRight', bubbles: true }))),
  },
};
for (const [how, { key = false, start, end }] of Object.entries(heldMoves)) {
  test(`a node ${how} among a thousand: pictures follow it, then the exact one`, async () => {
    const n = 1000;
    const spread = Array.from({ length: n }, (_, k) => `${-50 + (100 * k) / (n - 1)} ${k % 7 / 7}\n`).join('');
    const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: spread }));
    await idle(page);
    const i = 500;
    const node = await nodeMarker(page, i);
    const at = { i, x: node.pageX, y: node.pageY };
    await start(page, at);
    const seen = await page.evaluate(async ([key, at]) => {
      // The k-th move: the key repeating, or the pointer 2 px further on,
      // back and forth over 120 px (the key's direction turned with it).
      const there = (k) => Math.floor(k / 60) % 2 === 0;
      const move = (k) => key
        ? new KeyboardEvent('keydown', { key: there(k) ? 'ArrowRight' : 'ArrowLeft', repeat: k > 1, bubbles: true })
        : new PointerEvent('pointermove', {
          pointerId: window.wskaznik, pointerType: 'mouse', isPrimary: true, buttons: 1,
          clientX: at.x, clientY: at.y + 2 * (there(k) ? k % 60 : 60 - (k % 60)), bubbles: true });
      const canvas = document.getElementById('wykres');
      // The states handed to the worker while it moves.
      let sent = 0;
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function (message, ...rest) {
        sent += message?.typ === 'policz';
        return post.call(this, message, ...rest);
      };
      // Moves until eight pictures have shown the node somewhere new, however
      // long each takes to come.
      let shown = null, changes = 0;
      for (let k = 1; k <= 1800 && changes < 8; ++k) {
        await new Promise(requestAnimationFrame);
        const z = strona.lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === at.i);
        changes += shown !== null && shown !== `${z.px} ${z.py}`;
        shown = `${z.px} ${z.py}`;
        canvas.dispatchEvent(move(k));
      }
      Worker.prototype.postMessage = post;
      return { changes, sent };
    }, [key, at]);
    await end(page, at);
    await settled(page);
    // Each state handed over while it moves is drawn before the next one
    // goes: when each move stops the computation before, moves go out at
    // every frame and hardly any comes back as a picture.
    assert.ok(seen.changes >= 8, `${seen.changes} pictures drew the node somewhere new while it moved`);
    assert.ok(seen.sent <= 2 * seen.changes + 4, `${seen.sent} states sent for ${seen.changes} pictures`);
    const final = await page.evaluate(() => strona.stan);
    assert.notEqual(final.wezly, spread);
    await assertSameAsNative(page, final);
    assert.equal(await page.inputValue('#wezly'), final.wezly);
    const drawn = await page.evaluate((i) => ({
      node: strona.lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === i),
      samples: strona.lista.krzywe.find((k) => k.nazwa === 'L').x.length,
    }), i);
    assert.deepEqual([drawn.node.x, drawn.node.y], floats(final.wezly).slice(2 * i, 2 * i + 2));
    assert.equal(drawn.samples, 600, 'the exact picture, not a coarse one');
    // The move is over: the read-out answers the pointer again.
    await page.mouse.move(at.x + 7, at.y - 30);
    await page.waitForFunction(() => document.getElementById('odczyt').textContent !== '');
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// A new argument is one evaluation: it is answered while a slow table is
// computed, and the table's computation goes on, never started again.
test('an argument changed during a slow table is answered at once and never restarts the table', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const slow = slowNodes();
  await page.evaluate(() => {
    window.postepy = [];
    new MutationObserver(() => window.postepy.push(document.getElementById('postep').textContent))
      .observe(document.getElementById('postep'), { childList: true, characterData: true, subtree: true });
  });
  await putText(page, 'wezly', slow);
  await page.locator('#postep').filter({ hasText: /wiersze tabeli|krzywa/ }).waitFor();
  const seen = await page.evaluate(() => window.postepy.length);
  await setField(page, '#argument', '0.25');
  await page.waitForFunction((t) => document.getElementById('wynik').textContent === t,
                             expected({ wezly: slow, ppodzialu: points, x: '0.25' }).wynik);
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(slow, points).stdout, { timeout: 60_000 });
  const after = (await page.evaluate(() => window.postepy)).slice(seen).filter(Boolean);
  assert.ok(after.every((p) => !/szkic/.test(p)), `no new start: ${after.join(' | ')}`);
  const rowsDone = after.map((p) => /wiersze tabeli (\d+)/.exec(p)?.[1]).filter(Boolean).map(Number);
  assert.deepEqual(rowsDone, [...rowsDone].sort((a, b) => a - b), 'the rows only go forward');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a megabyte of nodes never blocks the page: a preset at once replaces it', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const huge = manyNodes(125_000);
  await page.setInputFiles('.plik input[data-plik=wezly]',
                           { name: 'wezly.txt', mimeType: 'text/plain', buffer: Buffer.from(huge) });
  await page.locator('#postep').filter({ hasText: /Liczenie/ }).waitFor();
  // A single row of 125,000 nodes takes the module most of a minute.
  await page.click('[data-przyklad=czebyszew]');
  const wezly = example('czebyszew/wezly.txt');
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(wezly, points).stdout, { timeout: 15_000 });
  assert.deepEqual(errors, []);
  await context.close();
});

// A binary file, loaded by mistake: the program's message, at once, and the
// page goes on answering.
const binary = Buffer.concat([Buffer.from('\x7fELF\x02\x01\x01\x00'),
                              Buffer.from(Array.from({ length: 1 << 20 }, (_, k) => (k * 7919) % 251))]);
test('a binary file gives the program\'s message, and the argument still answers', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: nodes }));
  // As the page reads it: UTF-8, each byte that is not replaced by U+FFFD.
  const asText = binary.toString('utf8');
  const load = (field) => page.setInputFiles(`.plik input[data-plik=${field}]`,
    { name: `${field}.txt`, mimeType: 'application/octet-stream', buffer: binary });
  const message = (wezly, ppodzialu, field) => {
    const native = table(wezly, ppodzialu);
    assert.match(native.stderr, new RegExp(`^interp_table: ${field}.txt:1:1: `));
    return page.waitForFunction((t) => document.getElementById('komunikat').textContent === t,
                                native.stderr.trimEnd());
  };
  await load('ppodzialu');
  await message(nodes, asText, 'ppodzialu');
  for (const x of ['3', '0.5', '-1']) {
    await setField(page, '#argument', x);
    await page.waitForFunction((t) => document.getElementById('wynik').textContent === t,
                               expected({ wezly: nodes, ppodzialu: points, x }).wynik);
  }
  await load('wezly');
  await message(asText, asText, 'wezly');
  assert.deepEqual(errors, []);
  await context.close();
});

// A link keeps the switch for P and the view, and one cut short (at the end,
// as mail programs and chats cut them) says so and shows the example, never
// what is left of it as if it were whole.
test('a link keeps the switches for P and lambda; a link cut short says so and shows none of it', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.fill('#wezly', nodes);
  await page.fill('#argument', '-3.5');
  await page.uncheck('#pokaz-p');
  await page.check('#pokaz-lebesgue');
  await page.waitForFunction(() => /&P=0&lambda=1/.test(location.hash) && /x=-3.5/.test(location.hash));
  const url = page.url();
  const curves = (p) => p.evaluate(() => strona.lista.krzywe.map((k) => k.nazwa));
  const whole = await openPage(browser, url);
  assert.equal(await whole.page.isChecked('#pokaz-p'), false);
  assert.equal(await whole.page.isChecked('#pokaz-lebesgue'), true);
  assert.ok(!(await curves(whole.page)).includes('P'));
  assert.ok((await curves(whole.page)).includes('lebesgue'));
  assert.deepEqual(await outputs(whole.page), await outputs(page));
  assert.equal(await whole.page.isHidden('#link-uciety'), true);
  await whole.context.close();
  const hash = url.indexOf('#');
  const cuts = [url.indexOf('wezly=') + 30, url.indexOf('&x=') + 4, url.length - 2, url.length - 4];
  for (const at of cuts) {
    const cut = await openPage(browser, url.slice(0, at));
    assert.match(await cut.page.textContent('#link-uciety'), /link zostal uciety/, `cut at ${at - hash}`);
    assert.equal(await cut.page.isVisible('#link-uciety'), true);
    assert.deepEqual(await cut.page.evaluate(() => ({ ...strona.stan })),
                     { wezly: example('wezly.txt'), ppodzialu: points, x: '12.5' }, `cut at ${at - hash}`);
    await cut.context.close();
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// The comparison's switch in a link: on again when opened, with the same
// other set; a link cut in its key says so.
test('a link keeps the switch for the other node family', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: example('rownoodlegle/wezly.txt') }));
  await page.check('#porownaj');
  await page.waitForFunction(() => /&porownaj=1/.test(location.hash) && strona.dane.porownanie?.teksty);
  await settled(page);
  const url = page.url();
  const compared = (p) => p.evaluate(() => ({
    line: document.getElementById('porownanie-bledy').textContent,
    wezly: strona.dane.porownanie.wezly,
    krzywe: strona.lista.krzywe.map((k) => k.nazwa),
  }));
  const before = await compared(page);
  assert.ok(before.krzywe.includes('porownanie'));
  const whole = await openPage(browser, url);
  await settled(whole.page);
  assert.equal(await whole.page.isChecked('#porownaj'), true);
  assert.deepEqual(await compared(whole.page), before);
  await whole.context.close();
  const cut = await openPage(browser, url.slice(0, url.indexOf('porownaj=') + 5));
  assert.equal(await cut.page.isVisible('#link-uciety'), true);
  assert.equal(await cut.page.isChecked('#porownaj'), false);
  await cut.context.close();
  await page.uncheck('#porownaj');
  await page.waitForFunction(() => !/porownaj/.test(location.hash));
  const unchecked = await openPage(browser, page.url());
  assert.equal(await unchecked.page.isChecked('#porownaj'), false);
  await unchecked.context.close();
  assert.deepEqual(errors, []);
  await context.close();
});

// Hand-made nodes, no generator's set: the family compared is the one the
// sender's generator fields did not show, which the receiver's fields
// (their defaults) would not give. The receiver compares the same set on
// the same interval, to the byte.
test('a link compares what the sender compared, with hand-made nodes too', async () => {
  const handMade = example('wezly.txt').replace(/^0 1$/m, '0 0.999');
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: handMade }));
  await settled(page);
  for (const [kind, a, b, family] of [['czebyszew', '-40', '45', 'rownoodlegle'], ['rownoodlegle', '-50', '50', 'Czebyszewa']]) {
    await page.selectOption('#gen-rodzaj', kind);
    await setField(page, '#gen-a', a);
    await setField(page, '#gen-b', b);
    await page.dispatchEvent('#gen-b', 'change');
    if (!(await page.isChecked('#porownaj')))
      await page.check('#porownaj');
    await page.waitForFunction((f) => document.getElementById('porownanie-bledy').textContent.startsWith(f + ':') &&
                               location.hash.includes('&porownaj=1'), family);
    await settled(page);
    const compared = (p) => p.evaluate(() => ({
      line: document.getElementById('porownanie-bledy').textContent,
      wezly: strona.dane.porownanie.wezly,
      words: document.getElementById('co-widac').textContent,
    }));
    const sent = await compared(page);
    // The other family's nodes span the sender's interval.
    const xs = sent.wezly.trim().split('\n').map((l) => Number(l.split(' ')[0]));
    assert.ok(xs.every((x) => x >= Number(a) && x <= Number(b)), `${family} on [${a}, ${b}]`);
    const receiver = await openPage(browser, page.url());
    await settled(receiver.page);
    await receiver.page.waitForFunction(() => document.getElementById('porownanie-bledy').textContent !== '');
    assert.deepEqual(await compared(receiver.page), sent, `${family} on [${a}, ${b}]`);
    // Other nodes there: the comparison is the generator's again, the
    // equally spaced set on the preset's [-50, 50].
    await receiver.page.click('text="9 Czebyszewa"');
    await receiver.page.waitForFunction(() => strona.stan.wezly.trim().split('\n').length === 9);
    await settled(receiver.page);
    await receiver.page.waitForFunction(() => strona.dane.porownanie?.n === 9);
    const other = await compared(receiver.page);
    assert.match(other.line, /^rownoodlegle: /);
    assert.equal(Number(other.wezly.split(' ')[0]), -50);
    assert.deepEqual(receiver.errors, []);
    await receiver.context.close();
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// The address holds texts up to 32768 characters of fragment, '#'
// included; the fragment's length is found here from the documented format.
// A space is three characters there, a letter one.
function fragmentLength(wezly) {
  const texts = [wezly, points, '12.5'];
  const rest = ['wezly', 'ppodzialu', 'x'].map((k, i) => `${k}=${encodeURIComponent(texts[i])}`).join('&');
  return `#dlugosci=${[...texts.map((t) => t.length), rest.length].join(',')}&${rest}`.length;
}
function nodesOfFragment(length) {
  for (let spaces = 0; ; ++spaces) {
    for (let letters = 0; letters < 3; ++letters) {
      const wezly = nodes + ' '.repeat(spaces) + 'a'.repeat(letters);
      if (fragmentLength(wezly) === length)
        return wezly;
    }
  }
}
for (const [length, kept] of [[32768, true], [32769, false]]) {
  test(`a fragment of ${length} characters ${kept ? 'stays in' : 'leaves'} the address`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl);
    const wezly = nodesOfFragment(length);
    await page.fill('#wezly', wezly);
    await page.waitForFunction((kept) => kept ? location.hash.length > 30_000
                                              : !document.getElementById('adres').hidden, kept);
    if (kept) {
      assert.equal(await page.isHidden('#adres'), true);
      assert.equal(await page.evaluate(() => location.hash.length), length);
      const again = await openPage(browser, page.url());
      assert.equal(await again.page.evaluate(() => strona.stan.wezly), wezly);
      await again.context.close();
    } else {
      assert.equal(new URL(page.url()).hash, '');
      assert.match(await page.textContent('#adres'), /link nie odtwarza/);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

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
    if (size.width < 700) {
      // Every control big enough for a finger, the buttons for a thumb.
      const small = await page.evaluate(() => [...document.querySelectorAll('button, input, select, .wczytaj')]
        .filter((e) => e.offsetParent !== null && getComputedStyle(e).opacity !== '0')
        .map((e) => ({ e: e.id || e.textContent.trim() || e.type, r: e.getBoundingClientRect(), b: e.tagName === 'BUTTON' || e.matches('.wczytaj') }))
        .filter(({ r, b }) => r.width < 24 || r.height < (b ? 44 : 24))
        .map(({ e, r }) => `${e}: ${r.width} x ${r.height}`));
      assert.deepEqual(small, []);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Where the eye looks: on a wide screen the legend and the sentences on the
// errors beside or right under the picture, within the window; on a phone
// the legend right under the picture and the table whole, its error column
// included, with rows that are numbers and rows that are not; and the value
// at the argument, -nan where the nodes overflow, whole on one line.
const f = (p) => 2 * Math.exp((-p * p) / 489) - 1;
const overflowing = Array.from({ length: 25 }, (_, k) => `${-50 + (100 * k) / 24} ${Math.fround(f(-50 + (100 * k) / 24))}\n`).join('');
const layouts = [
  { width: 1400, height: 900, wezly: example('wezly.txt') },
  { width: 1400, height: 900, wezly: overflowing },
  { width: 360, height: 740, wezly: example('wezly.txt') },
  { width: 360, height: 740, wezly: overflowing },
];
for (const { wezly, ...size } of layouts) {
  test(`at ${size.width} x ${size.height}, ${wezly.split('\n').length - 1} nodes: the legend under the picture, the sentences and the table in view`, async () => {
    const x = wezly === overflowing ? '50' : '12.5';
    const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly, ppodzialu: points, x }),
                                                     size);
    await settled(page);
    const value = await page.evaluate(() => {
      const liczba = document.querySelector('#wynik .liczba');
      return { text: document.getElementById('wynik').textContent, number: liczba.textContent,
               lines: liczba.getClientRects().length };
    });
    assert.equal(value.text + '\n', evaluate(wezly, x).stdout.slice(PROMPT.length));
    assert.deepEqual([value.number, value.lines], [value.text.split(' ').at(-1), 1], JSON.stringify(value));
    const boxes = await page.evaluate(() => Object.fromEntries(
      ['#wykres', '.legenda', '.bledy', '#przewaga', '#przyczyna', '.tabela-przewijana', '#kolumna-bledu']
        .map((s) => [s, document.querySelector(s).getBoundingClientRect().toJSON()])));
    const region = await page.evaluate(() => {
      const r = document.querySelector('.tabela-przewijana');
      return { scroll: r.scrollWidth, client: r.clientWidth, page: document.documentElement.scrollWidth };
    });
    const canvas = boxes['#wykres'];
    const legend = boxes['.legenda'];
    assert.ok(legend.top >= canvas.bottom && legend.top - canvas.bottom < 80, `legend at ${legend.top}, picture to ${canvas.bottom}`);
    if (size.width >= 1000) {
      const sentences = ['.legenda', '.bledy', '#przewaga'].concat(wezly === overflowing ? ['#przyczyna'] : []);
      for (const s of sentences)
        assert.ok(boxes[s].height > 0 && boxes[s].bottom <= size.height, `${s}: ${JSON.stringify(boxes[s])}`);
    }
    assert.ok(region.scroll <= region.client && region.page <= size.width, JSON.stringify(region));
    const column = boxes['#kolumna-bledu'];
    assert.ok(column.right <= boxes['.tabela-przewijana'].right, `error column to ${column.right}`);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// The hand over a node, where a press takes it; the arrow elsewhere.
test('the cursor over a node and away from the nodes', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl, { width: 1400, height: 900 });
  await settled(page);
  const box = await page.locator('#wykres').boundingBox();
  const { node, dol } = await page.evaluate(() => ({
    node: strona.lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === 3), dol: strona.lista.panele.dol }));
  const cursor = () => page.evaluate(() => getComputedStyle(document.getElementById('wykres')).cursor);
  const places = [
    [node.px + 10, node.py + 8, 'pointer'],
    [(dol.x0 + dol.x1) / 2, (dol.y0 + dol.y1) / 2, 'auto'],
    [node.px - 6, node.py, 'pointer'],
    [node.px + 30, node.py + 30, 'auto'],
  ];
  for (const [x, y, expected] of places) {
    await page.mouse.move(box.x + x, box.y + y);
    assert.equal(await cursor(), expected, `at (${x}, ${y})`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// Observed three ways, since no one way sees every load in both engines: the
// browser's own request events (Chromium's include those the policy blocks
// and loads of other files; Firefox reports network requests only, of the page
// and its workers, so another file read is seen in Chromium's run), the
// document's reports of what its Content Security Policy
// refused (a refused load never reaches the network, so Firefox reports no
// request for it), and the document's resource timing. A worker made from
// the page's own text (blob:) stays within the file.
test('no request leaves the file', async () => {
  const context = await browser.newContext({ locale: 'pl-PL' });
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
