// The page across states, in the browser: the slider for n against the
// native programs, its undo steps and keys, the generator's fields after a
// preset, the fixed error scale through a state change and a link, and the
// lessons' words against the numbers the page and interp_accuracy give.
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { engine, launch, openPage, settled } from './browser.mjs';
import { PROMPT, evaluate, rows, table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const state = (page) => page.evaluate(() => ({ ...strona.stan }));
const count = (text) => text.trim().split('\n').length;
const nodesShown = (page, n) => page.waitForFunction((n) => strona.stan.wezly.trim().split('\n').length === n, n);

async function setField(page, selector, value) {
  await page.fill(selector, '');
  await page.fill(selector, value);
}

// The slider set as a user's step does: the value, then input and change.
async function slide(page, n) {
  await page.locator('#suwak-n').fill(String(n));
  await nodesShown(page, n);
  await settled(page);
}

const nodeFormula = {
  rownoodlegle: (n, a, b, k) => a + ((b - a) * k) / (n - 1),
  czebyszew: (n, a, b, k) => (a + b) / 2 - ((b - a) / 2) * Math.cos(((2 * k + 1) * Math.PI) / (2 * n)),
};

const sliderCases = [
  { kind: 'rownoodlegle', a: '-50', b: '50', ns: [3, 20, 28] },
  { kind: 'czebyszew', a: '-50', b: '50', ns: [4, 21, 60] },
  { kind: 'rownoodlegle', a: '-3', b: '7', ns: [5, 47] },
  { kind: 'czebyszew', a: '-3', b: '7', ns: [2, 33] },
];
test('each step of the slider gives the family\'s nodes, and the native programs\' table and value on them', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  for (const { kind, a, b, ns } of sliderCases) {
    await page.selectOption('#gen-rodzaj', kind);
    await setField(page, '#gen-a', a);
    await setField(page, '#gen-b', b);
    for (const n of ns) {
      await slide(page, n);
      const what = `${kind} on [${a}, ${b}], n = ${n}`;
      assert.equal(await page.inputValue('#gen-n'), String(n), what);
      assert.equal(await page.textContent('#suwak-n-liczba'), String(n), what);
      const s = await state(page);
      const values = s.wezly.trim().split(/\s+/).map(Number);
      assert.equal(values.length, 2 * n, what);
      for (let k = 0; k < n; ++k) {
        const [x, y] = [values[2 * k], values[2 * k + 1]];
        assert.ok(Math.abs(x - nodeFormula[kind](n, Number(a), Number(b), k)) <= 1e-8 * 100, `${what}: x${k} = ${x}`);
        assert.ok(Math.abs(y - (2 * Math.exp((-x * x) / 489) - 1)) <= 1e-8, `${what}: y${k} = ${y}`);
      }
      const p = s.ppodzialu.trim().split('\n').map(Number);
      assert.ok(p.length === 52 && Math.abs(p[0] - a) < 1e-6 && Math.abs(p[51] - b) < 1e-6, what);
      const shown = await page.evaluate(() => ['tabela', 'wynik'].map((id) => document.getElementById(id).textContent));
      const e = evaluate(s.wezly, s.x);
      assert.deepEqual(shown, [table(s.wezly, s.ppodzialu).stdout, e.stdout.slice(PROMPT.length).replace(/\n$/, '')],
                       what);
    }
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// Once as fast as the machine goes, and once with every result held back
// and the undo's shown before the redo, so that the keys are pressed before
// the redo's result comes: the slider follows the state's own text, not its
// result.
for (const slowWorker of [undefined, 300]) {
  test(`a drag of the slider is one undo step; each arrow key one step of one${slowWorker ? ', results held back' : ''}`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl, { slowWorker });
    const first = await state(page);
    const box = await page.locator('#suwak-n').boundingBox();
    const y = box.y + box.height / 2;
    await page.mouse.move(box.x + box.width * 0.1, y);
    await page.mouse.down();
    for (let k = 2; k <= 12; ++k)
      await page.mouse.move(box.x + box.width * (0.1 + k * 0.05), y, { steps: 2 });
    await page.mouse.up();
    const n = Number(await page.inputValue('#suwak-n'));
    await nodesShown(page, n);
    await settled(page);
    assert.ok(n > 20, `the drag went to n = ${n}`);
    const dragged = await state(page);
    await page.click('#cofnij');
    assert.deepEqual(await state(page), first, 'one undo goes back to before the drag');
    assert.ok(await page.isDisabled('#cofnij'), 'and nothing is left to undo');
    if (slowWorker)
      await settled(page);
    await page.click('#ponow');
    assert.deepEqual(await state(page), dragged);

    await page.focus('#suwak-n');
    const steps = [['ArrowRight', n + 1], ['ArrowRight', n + 2], ['ArrowLeft', n + 1]];
    const before = [dragged];
    for (const [key, m] of steps) {
      await page.keyboard.press(key);
      await nodesShown(page, m);
      await settled(page);
      assert.equal(await page.inputValue('#gen-n'), String(m));
      before.push(await state(page));
    }
    for (let k = steps.length - 1; k >= 0; --k) {
      await page.click('#cofnij');
      assert.deepEqual(await state(page), before[k], `undo ${steps.length - k}`);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// The buttons over the picture stay put while the messages under them come
// and go with the results (the cause of rows that are not numbers at 31
// nodes, none at 11): a press aimed at redo lands on redo.
test('undo and redo stay where they are as the messages change', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const where = () => page.evaluate(() => ['cofnij', 'ponow', 'pokaz-wszystko'].map(
      (id) => document.getElementById(id).getBoundingClientRect().top));
  const before = await where();
  await slide(page, 31);
  assert.notEqual(await page.textContent('#przyczyna'), '', 'a cause is shown at 31 nodes');
  assert.deepEqual(await where(), before);
  assert.deepEqual(errors, []);
  await context.close();
});

// At the slider's smallest n: the left key stays there, the right key goes
// to 3, and an undo shows 2 in the fields the moment it is made, before its
// result comes (the results held back).
test('the slider at 2 nodes: keys and an undo', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl, { slowWorker: 300 });
  await page.selectOption('#gen-rodzaj', 'czebyszew');
  await slide(page, 2);
  const two = await state(page);
  await page.focus('#suwak-n');
  await page.keyboard.press('ArrowLeft');
  await settled(page);
  assert.deepEqual(await state(page), two, 'no step below 2');
  await page.keyboard.press('ArrowRight');
  await nodesShown(page, 3);
  await settled(page);
  await page.click('#cofnij');
  const fields = () => page.evaluate(() => ['suwak-n', 'suwak-n-liczba', 'gen-n', 'gen-rodzaj'].map(
      (id) => document.getElementById(id).value));
  assert.deepEqual(await fields(), ['2', '2', '2', 'czebyszew'], 'the fields at once after the undo');
  assert.deepEqual(await state(page), two);
  await settled(page);
  assert.deepEqual(await fields(), ['2', '2', '2', 'czebyszew'], 'and after its result');
  assert.deepEqual(errors, []);
  await context.close();
});

test('after a preset the generator\'s fields show its family, n and interval', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await setField(page, '#gen-a', '-3');
  await setField(page, '#gen-b', '7');
  const presets = [['9 Czebyszewa', '9', 'czebyszew'], ['9 rownoodleglych', '9', 'rownoodlegle'],
                   ['11 rownoodleglych (przyklad)', '11', 'rownoodlegle']];
  for (const [label, n, kind] of presets) {
    await page.click(`text="${label}"`);
    // The fields follow the preset's result: its n tells that it has come
    // (two presets share a family and an interval).
    await page.waitForFunction(([k, n]) => document.getElementById('gen-rodzaj').value === k &&
                               document.getElementById('gen-a').value === '-50' &&
                               document.getElementById('gen-n').value === n, [kind, n]);
    const fields = await page.evaluate(() => ['gen-n', 'suwak-n', 'gen-a', 'gen-b'].map(
        (id) => document.getElementById(id).value));
    assert.deepEqual(fields, [n, n, '-50', '50'], label);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

const errorAxis = (page) => page.evaluate(() => [strona.lista.osie.blad.od, strona.lista.osie.blad.do]);

// The generator's switch for the points: off, the slider and the generator
// make nodes alone and the state's points stay; on, they make points too.
test('with the points switch off, the slider and the generator keep the state\'s points', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await settled(page);
  const points = (await state(page)).ppodzialu;
  await page.uncheck('#gen-punkty');
  await setField(page, '#gen-a', '-3');
  await setField(page, '#gen-b', '7');
  await slide(page, 5);
  assert.equal((await state(page)).ppodzialu, points, 'the slider');
  await setField(page, '#gen-n', '7');
  await page.click('#generator button[type=submit]');
  await nodesShown(page, 7);
  assert.equal((await state(page)).ppodzialu, points, 'the generator');
  await page.check('#gen-punkty');
  await slide(page, 6);
  assert.notEqual((await state(page)).ppodzialu, points, 'switched on');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the fixed error scale stays through a state change and a link', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const fitted = await errorAxis(page);
  assert.notDeepEqual(fitted, [1e-10, 1e2]);
  await page.check('#staly-zakres');
  await page.waitForFunction(() => /&S=1/.test(location.hash) && strona.lista.osie.blad.od === 1e-10);
  assert.deepEqual(await errorAxis(page), [1e-10, 1e2]);
  await page.selectOption('#gen-rodzaj', 'czebyszew');
  await slide(page, 21);
  assert.deepEqual(await errorAxis(page), [1e-10, 1e2]);
  const link = await page.evaluate(() => location.href);
  assert.match(link, /&S=1/);
  const other = await openPage(browser, link);
  assert.ok(await other.page.isChecked('#staly-zakres'));
  assert.deepEqual(await errorAxis(other.page), [1e-10, 1e2]);
  await other.page.uncheck('#staly-zakres');
  await other.page.waitForFunction(() => !/&S=1/.test(location.hash) && strona.lista.osie.blad.od !== 1e-10);
  assert.notDeepEqual(await errorAxis(other.page), [1e-10, 1e2]);
  assert.deepEqual([...errors, ...other.errors], []);
  await other.context.close();
  await context.close();
});

// Each lesson: its largest interpolation error and Lebesgue constant as
// interp_accuracy prints them (three digits; none for 28, an even n it does
// not list), the part that dominates over the rows where L is a number.
const lessons = [
  { id: 'rownoodlegle11', n: 11, interpolacja: '0.0485', lebesgue: '29.9', przewaga: 'interpolacji' },
  { id: 'czebyszew9', n: 9, interpolacja: '0.0192', lebesgue: '2.36', przewaga: 'interpolacji' },
  { id: 'dno21', n: 21, interpolacja: '2.39e-07', lebesgue: '2.9', przewaga: 'zaokraglen' },
  { id: 'dane31', n: 31, interpolacja: '1.06e-08', lebesgue: '6.6e+06', przewaga: 'danych' },
  { id: 'przepelnienie28', n: 28, przewaga: 'zaokraglen' },
];
const g3 = (t) => Number(Number(t).toPrecision(3));

test('each lesson sets its state, and its words say what its numbers show', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  // A switch no lesson uses, on before a lesson: the lesson's link leaves it
  // out, so the lesson turns it off.
  await page.check('#pokaz-omega');
  for (const lesson of lessons) {
    await page.click(`[data-lekcja=${lesson.id}]`);
    await nodesShown(page, lesson.n);
    await settled(page);
    const shown = await page.evaluate(() => Object.fromEntries(
        ['bledy', 'lebesgue', 'przewaga', 'co-widac', 'lekcja-opis', 'porownanie-bledy'].map(
            (id) => [id, document.getElementById(id).textContent])));
    const what = `${lesson.id}: ${shown['co-widac']}`;
    const b = Object.fromEntries(shown.bledy.split(' ').map((p) => p.split('=')));
    const lebesgue = shown.lebesgue.split('=')[1];
    if (lesson.interpolacja) {
      assert.equal(g3(b.interpolacja), Number(lesson.interpolacja), what);
      assert.equal(g3(lebesgue), Number(lesson.lebesgue), what);
    }
    // #przewaga names the dominant part, #co-widac goes on from it.
    const words = `${shown.przewaga} ${shown['co-widac']}`;
    assert.ok(shown.przewaga.startsWith(`Przewaza blad ${lesson.przewaga}`), what);
    assert.ok(!shown['co-widac'].startsWith('Przewaza'), what);
    assert.notEqual(shown['lekcja-opis'], '', what);
    // Every number the words quote, but counts and float's limits, stands in
    // #bledy, #lebesgue, #przewaga (delta and Lambda * delta) or, compared,
    // #porownanie-bledy.
    for (const q of words.match(/\d+(\.\d+)?(e[+-]?\d+)?/g).filter((q) => /[.e]/.test(q) && q !== '3.4e38'))
      assert.ok(Object.values(b).includes(q) || q === lebesgue || shown.przewaga.includes(q) ||
                shown['porownanie-bledy'].includes(`=${q}`), `${what}: ${q}`);
    // The lesson's own switches: the other family compared at 9 Chebyshev
    // nodes, which the words then judge by the largest total errors; the
    // Lebesgue function at 31 equally spaced.
    assert.equal(await page.isChecked('#porownaj'), lesson.id === 'czebyszew9', what);
    assert.equal(await page.isChecked('#pokaz-lebesgue'), lesson.id === 'dane31', what);
    assert.equal(await page.isChecked('#pokaz-omega'), false, what);
    if (lesson.id === 'czebyszew9') {
      const razem = (line) => Number(/razem=(\S+)/.exec(line)[1]);
      assert.match(shown['porownanie-bledy'], /^rownoodlegle: /, what);
      const better = razem(shown['porownanie-bledy']) < razem(shown.bledy) ? 'wezly rownoodlegle' : 'te wezly';
      assert.match(words, new RegExp(`dokladniejsze sa tu ${better}\\.$`), what);
    }
    for (const part of ['interpolacja', 'dane'])
      assert.ok(words.includes(b[part]), `${what}: quotes ${part}=${b[part]}`);
    // "ponad 100 razy" exactly when the dominant part is 100 times each other
    // finite one in #bledy.
    const parts = { interpolacji: b.interpolacja, danych: b.dane, zaokraglen: b.zaokraglenie };
    const top = Number(parts[lesson.przewaga]);
    const others = Object.entries(parts).filter(([k, v]) => k !== lesson.przewaga && v !== 'nan').map(([, v]) => Number(v));
    if (Number.isFinite(top))
      assert.equal(/ponad 100 razy/.test(words), others.every((v) => top > 100 * v), what);
    // The rows that are not numbers against the native table.
    const s = await state(page);
    const nan = rows(table(s.wezly, s.ppodzialu).stdout).filter(([, L]) => !Number.isFinite(Number(L))).length;
    if (nan === 0)
      assert.doesNotMatch(words, /nie jest liczba/, what);
    else
      assert.match(words, new RegExp(`W ${nan} z 52 wierszy L nie jest liczba: iloczyn`), what);
    if (lesson.przewaga === 'danych') {
      assert.match(words, new RegExp(`stala Lebesgue'a ${lebesgue.replace('+', '\\+')} `), what);
      assert.match(words, /tyle co ich zapis jako float/, what);
    }
    assert.equal(await page.getAttribute(`[data-lekcja=${lesson.id}]`, 'aria-current'), 'true');
    // The lesson as a link: the same texts, the scale fixed.
    const other = await openPage(browser, await page.evaluate((id) =>
      document.querySelector(`[data-lekcja=${id}]`).href, lesson.id));
    await settled(other.page);
    assert.deepEqual(await state(other.page), s, `${lesson.id} as a link`);
    assert.ok(await other.page.isChecked('#staly-zakres'));
    // The link keeps the lesson's switches, as the button set them.
    const switches = (p) => p.evaluate(() => ['pokaz-p', 'staly-zakres', 'pokaz-lebesgue', 'porownaj'].map(
        (id) => document.getElementById(id).checked));
    assert.deepEqual(await switches(other.page), await switches(page), `${lesson.id} as a link`);
    assert.equal(await other.page.textContent('#co-widac'), shown['co-widac']);
    await other.context.close();
  }
  assert.deepEqual(errors, []);
  await context.close();
});

const axes = (page) => page.evaluate(() => ['x', 'y'].map((k) => [strona.lista.osie[k].od, strona.lista.osie[k].do]));

test('a lesson over a zoomed view frames its own data, as its link does', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + '#widok=-10,10,-2,2');
  await settled(page);
  assert.deepEqual(await axes(page), [[-10, 10], [-2, 2]]);
  await page.click('[data-lekcja=dno21]');
  await nodesShown(page, 21);
  await settled(page);
  assert.doesNotMatch(page.url(), /widok=/);
  const link = await openPage(browser, await page.evaluate(() => document.querySelector('[data-lekcja=dno21]').href));
  await settled(link.page);
  assert.deepEqual(await axes(page), await axes(link.page));
  assert.deepEqual([...errors, ...link.errors], []);
  await link.context.close();
  await context.close();
});

test('a lesson\'s instruction to switch the family does what it says', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  for (const id of ['dane31', 'przepelnienie28']) {
    await page.click(`[data-lekcja=${id}]`);
    const n = Number(id.match(/\d+$/)[0]);
    await nodesShown(page, n);
    await settled(page);
    const words = await page.textContent('#lekcja-opis');
    assert.match(words, /wybierz rodzaj Czebyszewa i nacisnij Generuj/, id);
    // Done as the words say: the family chosen, then the button.
    await page.selectOption('#gen-rodzaj', { label: 'Czebyszewa' });
    await page.click('#generator button[type=submit]');
    await page.waitForFunction((n) => {
      const xs = strona.stan.wezly.trim().split('\n').map((l) => Number(l.split(' ')[0]));
      return xs.length === n && Math.abs(xs[0] + 50 * Math.cos(Math.PI / (2 * n))) < 1e-6;
    }, n);
    await settled(page);
    const xs = (await state(page)).wezly.trim().split('\n').map((l) => Number(l.split(' ')[0]));
    xs.forEach((x, k) => assert.ok(Math.abs(x - nodeFormula.czebyszew(n, -50, 50, k)) <= 1e-6, `${id}: x${k} = ${x}`));
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// The read-out after a lesson describes the lesson's nodes, or is gone: the
// value at its point as interp_eval gives it on the lesson's node text. With
// the mouse resting on the picture and the lesson chosen by keys, and on a
// phone after a tap (touch through the DevTools protocol, which only
// chromium speaks).
const readOutCases = [{ name: 'the mouse' }, ...(engine === 'chromium' ? [{ name: 'a tap on a phone', touch: true }] : [])];
for (const c of readOutCases) {
  test(`the read-out after a lesson or the slider describes the new nodes (${c.name})`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl, c.touch
      ? { width: 390, height: 700, scale: 2, touch: true } : {});
    await settled(page);
    const { left, top, gora } = await page.evaluate(() => {
      const r = document.getElementById('wykres').getBoundingClientRect();
      return { left: r.left, top: r.top, gora: strona.lista.panele.gora };
    });
    const [x, y] = [left + gora.x0 + (gora.x1 - gora.x0) * 0.3, top + gora.y1 - 12];
    if (c.touch) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await page.mouse.move(x, y);
    }
    await page.waitForFunction(() => /^p=\S+ L=/.test(document.getElementById('odczyt').textContent));
    const before = await page.textContent('#odczyt');
    // Two lessons, then a step of the slider.
    for (const id of ['dane31', 'dno21', 'suwak']) {
      const n = id === 'suwak' ? 22 : Number(id.match(/\d+$/)[0]);
      if (id === 'suwak' && c.touch) {
        await page.locator('#suwak-n').fill(String(n));
      } else if (id === 'suwak') {
        await page.focus('#suwak-n');
        await page.keyboard.press('ArrowRight');
      } else if (c.touch) {
        await page.locator(`[data-lekcja=${id}]`).click();
      } else {
        await page.focus(`[data-lekcja=${id}]`);
        await page.keyboard.press('Enter');
      }
      await nodesShown(page, n);
      // Until it describes them, it is marked as outdated.
      const marked = await page.evaluate(() => {
        const e = document.getElementById('odczyt');
        return e.textContent === '' || e.getAttribute('aria-busy') === 'true' ||
               strona.pokazane?.wezly === strona.stan.wezly;
      });
      assert.ok(marked, `${id}: the read-out is marked while outdated`);
      await settled(page);
      await page.waitForFunction(() => {
        const e = document.getElementById('odczyt');
        return e.textContent === '' || e.getAttribute('aria-busy') === 'false';
      });
      const line = await page.textContent('#odczyt');
      const s = await state(page);
      if (line !== '') {
        const [, p, L] = /^p=(\S+) L=(\S+) /.exec(line);
        assert.equal(p, /^p=(\S+)/.exec(before)[1], `${id}: the same point`);
        const e = evaluate(s.wezly, p).stdout.slice(PROMPT.length).replace(/\n$/, '');
        assert.equal(`W podanym punkcie wartosc funkcji wynosi: ${L}`, e, `${id}: ${line}`);
      }
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}
