// The panel of the error against n, in the browser: its text against
// interp_accuracy's on the default interval and on another, and a set
// chosen by a click or by keys becoming the state, as the generator writes
// it, with the page's largest errors those of the panel.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { liczba9, planGeneratora } from '../js/stan/wezly.js';
import { engine, launch, openPage, settled } from './browser.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const points = readFileSync(join(process.env.INTERP_EXAMPLES, 'ppodzialu.txt'), 'utf8');

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// interp_accuracy's columns for n = 2 ... 60 on [a, b], run in a fresh
// folder on the points.
function accuracy(a, b, at = points) {
  const dir = mkdtempSync(join(tmpdir(), 'interp-accuracy-'));
  try {
    writeFileSync(join(dir, 'ppodzialu.txt'), at);
    const r = spawnSync(process.env.INTERP_ACCURACY,
                        ['--dane', '--przedzial', a, b, '--n', '2', '60', '--krok', '1', 'ppodzialu.txt'],
                        { cwd: dir, encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    return r.stdout;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The generator's node text, f evaluated here: 9 significant digits hide
// the last bit of exp.
const f = (p) => 2 * Math.exp((-p * p) / 489) - 1;
const generated = (n, rodzaj, a, b) =>
  Array.from(planGeneratora(String(n), rodzaj, a, b, false).xs, (x) => `${liczba9(x)} ${liczba9(f(x))}\n`).join('');

// The panel's text once it stands for the interval, and the time it took.
async function panelText(page, a, b) {
  await page.waitForFunction(([a, b]) => {
    const p = strona.zbieznosc.panel;
    return p.a === a && p.b === b && p.liczby !== null && p.p === strona.stan.ppodzialu;
  }, [a, b], { timeout: 60000 });
  return page.evaluate(() => ({
    tekst: document.getElementById('zbieznosc-dane').textContent,
    czas: Number(document.querySelector('section.zbieznosc').dataset.czas),
  }));
}

test('the panel\'s text is interp_accuracy\'s, on the default interval and on [-3, 7.5]', async (t) => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const domyslny = await panelText(page, '-50', '50');
  assert.equal(domyslny.tekst, accuracy('-50', '50'));
  t.diagnostic(`${engine}: the panel filled in ${domyslny.czas} ms`);
  // The text shows behind its button, from the keyboard, and hides again.
  const shown = () => page.evaluate(() => [document.getElementById('zbieznosc-pokaz').getAttribute('aria-expanded'),
                                            document.getElementById('zbieznosc-dane').checkVisibility()]);
  assert.deepEqual(await shown(), ['false', false]);
  await page.focus('#zbieznosc-pokaz');
  await page.keyboard.press('Enter');
  assert.deepEqual(await shown(), ['true', true]);
  await page.keyboard.press('Space');
  assert.deepEqual(await shown(), ['false', false]);
  // Emptied first: Firefox's number field otherwise keeps part of its value.
  for (const [pole, v] of [['#gen-a', '-3'], ['#gen-b', '7.5']]) {
    await page.fill(pole, '');
    await page.fill(pole, v);
  }
  const inny = await panelText(page, '-3', '7.5');
  assert.equal(inny.tekst, accuracy('-3', '7.5'));
  t.diagnostic(`${engine}: on [-3, 7.5] in ${inny.czas} ms`);
  assert.deepEqual(errors, []);
  await context.close();
});

// The page's largest errors to 3 digits, as the panel's line gives them.
async function sameErrors(page, rodzaj, n) {
  const [bledy, linia] = await page.evaluate(([r, n]) => {
    const p = strona.zbieznosc.panel;
    return [document.getElementById('bledy').textContent, p.linie[(r === 'czebyszew' ? 59 : 0) + n - 2]];
  }, [rodzaj, n]);
  const strony = Object.fromEntries(bledy.trim().split(/\s+/).map((p) => p.split('=')));
  const [, ...panel] = linia.split(' ');
  const trzy = (v) => (v === 'nan' || v === '-nan' ? 'nan' : String(Number(Number(v).toPrecision(3))));
  assert.deepEqual([strony.interpolacja, strony.dane, strony.zaokraglenie, strony.razem].map(trzy),
                   panel.slice(0, 4).map(trzy), `${rodzaj} ${n}: ${bledy} against ${linia}`);
}

test('a click on a set, or keys and Enter, make it the state, one undo step each', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await panelText(page, '-50', '50');
  // The shipped example is the generator's 11 equally spaced nodes: marked.
  assert.equal(await page.evaluate(() => strona.zbieznosc.panel.biezacy), 9);
  const przed = await page.evaluate(() => strona.stan.wezly);

  const cases = [
    { rodzaj: 'czebyszew', n: 9, click: true },
    { rodzaj: 'rownoodlegle', n: 28, click: true },
    // From the state's set, equally spaced 28, after the buttons took the
    // focus away.
    { rodzaj: 'czebyszew', n: 29, keys: ['ArrowRight', 'ArrowDown', 'Enter'] },
    { rodzaj: 'rownoodlegle', n: 2, keys: ['ArrowUp', 'Home', ' '] },
  ];
  let poprzedni = przed;
  for (const c of cases) {
    const i = (c.rodzaj === 'czebyszew' ? 59 : 0) + c.n - 2;
    if (c.click) {
      await page.locator('#zbieznosc').scrollIntoViewIfNeeded();
      const [x, y] = await page.evaluate((i) => {
        const r = document.getElementById('zbieznosc').getBoundingClientRect();
        const [px, py] = strona.zbieznosc.punkt(i);
        return [r.left + px, r.top + py];
      }, i);
      await page.mouse.click(x, y);
    } else {
      await page.focus('#zbieznosc');
      for (const k of c.keys)
        await page.keyboard.press(k);
    }
    const expected = generated(c.n, c.rodzaj, '-50', '50');
    await page.waitForFunction((t) => strona.stan.wezly === t, expected);
    await settled(page);
    await page.waitForFunction((i) => strona.zbieznosc.panel.biezacy === i, i);
    await sameErrors(page, c.rodzaj, c.n);
    assert.equal(await page.evaluate(() => strona.stan.ppodzialu), points);
    await page.click('#cofnij');
    await page.waitForFunction((t) => strona.stan.wezly === t, poprzedni);
    await page.click('#ponow');
    await page.waitForFunction((t) => strona.stan.wezly === t, expected);
    poprzedni = expected;
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// interp_accuracy's lines of a family, each split into its columns.
const family = (text, k) => text.split(/^# /m)[k + 1].split('\n').filter((l) => /^\d/.test(l)).map((l) => l.split(' '));

// The caption's words on a family's smallest total, among the sets whose
// every row is a number.
function smallest(text, k) {
  const whole = family(text, k).filter((r) => r[6] === '0');
  const best = whole.reduce((a, r) => (Number(r[4]) < Number(a[4]) ? r : a));
  return `Wezly ${['rownoodlegle', 'Czebyszewa'][k]}: najmniejszy blad calkowity, gdy kazdy wiersz jest liczba, ` +
    `${best[4]} przy n = ${best[0]}`;
}
const overflow = 'iloczyn przekroczyl zakres float (3.4e38)';

test('the caption and the chosen sets: the smallest total, rows not numbers, the last sets, new points', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const native = accuracy('-50', '50');
  await panelText(page, '-50', '50');
  // Each family's smallest total among the sets whose every row is a number,
  // and the first n with rows that are not numbers: the products overflow
  // float there (24 factors of up to 100 at p = +-50).
  const caption = [0, 1].map((k) => `${smallest(native, k)}; od n = ${family(native, k).find((r) => r[6] !== '0')[0]} ` +
    `wiersze nie sa liczbami (${overflow}).`);
  assert.deepEqual(caption.map((c) => /od n = (\d+)/.exec(c)[1]), ['25', '27']);
  const opis = await page.evaluate(() => document.getElementById('zbieznosc-opis').textContent);
  assert.ok(opis.startsWith(caption.join(' ')), `${opis}\nagainst\n${caption.join(' ')}`);
  // The sets whose every point, as float, lies within a millionth of the
  // interval from one of their abscissae: there the curves dip, and the
  // caption says why.
  const asFloat = (t) => Math.fround(Number(t));
  const onNodes = [];
  for (const [k, rodzaj] of ['rownoodlegle', 'czebyszew'].entries()) {
    for (let n = 2; n <= 60; ++n) {
      const xs = Array.from(planGeneratora(String(n), rodzaj, '-50', '50', false).xs, (x) => asFloat(liczba9(x)));
      const far = Math.max(...points.trim().split(/\s+/).map((p) => Math.min(...xs.map((x) => Math.abs(x - asFloat(p))))));
      if (far < 1e-4)
        onNodes.push(`Przy n = ${n} (${['rownoodlegle', 'Czebyszewa'][k]}) kazdy punkt tabeli lezy w wezle albo tuz obok`);
    }
  }
  assert.deepEqual(onNodes, ['Przy n = 52 (rownoodlegle) kazdy punkt tabeli lezy w wezle albo tuz obok']);
  assert.deepEqual(opis.match(/Przy n = \d+ \(\S+\) kazdy punkt tabeli lezy w wezle albo tuz obok/g), onNodes);
  // Where the interpolation error is known only from above (59 equally
  // spaced nodes: its computation errs by up to 1e-15 there, its value is
  // 3.8e-23), the panel draws the bound its text gives.
  const [, shown59] = family(native, 0)[57];
  assert.match(shown59, /^<\de-\d+$/);
  const drawn = await page.evaluate(() => {
    const { panel } = strona.zbieznosc;
    return [panel.liczby[57 * 11 + 1], panel.liczby[57 * 11 + 9]];
  });
  assert.ok(drawn[0] < drawn[1] && drawn[1] === Number(shown59.slice(1)), `${drawn} against ${shown59}`);

  // A set's words: its numbers, and how many rows are not numbers and why.
  const words = (k, n) => {
    const [, i, d, z, c, l, nie] = family(native, k)[n - 2];
    return `${['rownoodlegle', 'Czebyszewa'][k]}, n = ${n}: interpolacja ${i}, dane ${d}, zaokraglenia ${z}, ` +
      `calkowity ${c}, stala Lebesgue'a ${l}` +
      (nie === '0' ? '' : `; ${nie} wierszy nie jest liczba (zaokraglenia i calkowity z pozostalych): ${overflow}`) +
      '. Enter ustawia ten zbior wezlow.';
  };
  const chosen = () => page.evaluate(() => document.getElementById('zbieznosc-wybor').textContent);
  await page.focus('#zbieznosc');
  // From the state's set, 11 equally spaced: to the family's last set, past
  // it, to the other family's last and back.
  for (const [key, k, n] of [['End', 0, 60], ['ArrowRight', 0, 60], ['ArrowDown', 1, 60], ['ArrowLeft', 1, 59],
                             ['ArrowUp', 0, 59], ['Home', 0, 2], ['ArrowLeft', 0, 2]]) {
    await page.keyboard.press(key);
    assert.equal(await chosen(), words(k, n), key);
  }
  for (let n = 3; n <= 25; ++n)
    await page.keyboard.press('ArrowRight');
  assert.equal(await chosen(), words(0, 25));
  assert.match(await chosen(), /; 2 wierszy nie jest liczba/);

  // The points alone changed, the interval kept: the panel follows them.
  const others = points.trim().split(/\s+/).map((p) => String(Number(p) / 2)).join('\n') + '\n';
  await page.fill('#ppodzialu', others);
  await page.waitForFunction((t) => strona.stan.ppodzialu === t, others);
  const inne = await panelText(page, '-50', '50');
  assert.equal(inne.tekst, accuracy('-50', '50', others));

  // On [-200, 200], at points on [-50, 50] and the two ends: from 16 nodes
  // the ends' rows overflow, while the rest at 19 equally spaced nodes are
  // closer to f than every row of any set whose rows are all numbers.
  const wide = ['-200', '200', ...Array.from({ length: 50 }, (_, k) => String(-50 + (100 * k) / 49))].join('\n');
  await page.fill('#ppodzialu', wide);
  await page.waitForFunction((t) => strona.stan.ppodzialu === t, wide);
  for (const [pole, v] of [['#gen-a', '-200'], ['#gen-b', '200']]) {
    await page.fill(pole, '');
    await page.fill(pole, v);
  }
  const szeroki = await panelText(page, '-200', '200');
  const nativeWide = accuracy('-200', '200', wide);
  assert.equal(szeroki.tekst, nativeWide);
  const opisWide = await page.evaluate(() => document.getElementById('zbieznosc-opis').textContent);
  for (const k of [0, 1])
    assert.ok(opisWide.includes(smallest(nativeWide, k)), `${opisWide}\nagainst ${smallest(nativeWide, k)}`);

  // On [-0.001, 0.001] at the shipped points, 24 equally spaced nodes have two
  // causes: products beyond float at some rows, denominators below it at
  // others. The set's words give the count of all such rows and the first
  // cause by its code, as the state's own #przyczyna lists them once chosen.
  await page.fill('#ppodzialu', points);
  await page.waitForFunction((t) => strona.stan.ppodzialu === t, points);
  for (const [pole, v] of [['#gen-a', '-0.001'], ['#gen-b', '0.001']]) {
    await page.fill(pole, '');
    await page.fill(pole, v);
  }
  await panelText(page, '-0.001', '0.001');
  await page.focus('#zbieznosc');
  await page.keyboard.press('Home');
  for (let n = 3; n <= 24; ++n)
    await page.keyboard.press('ArrowRight');
  const words24 = await chosen();
  await page.keyboard.press('Enter');
  await page.waitForFunction((t) => strona.stan.wezly === t, generated(24, 'rownoodlegle', '-0.001', '0.001'));
  await settled(page);
  const causes = await page.evaluate(() => document.getElementById('przyczyna').textContent);
  const listed = [...causes.matchAll(/(\d+) z 52 wierszy: ([^;]+)/g)];
  assert.equal(listed.length, 2, causes);
  const count = listed.reduce((a, m) => a + Number(m[1]), 0);
  assert.ok(words24.includes(`; ${count} wierszy nie jest liczba (zaokraglenia i calkowity z pozostalych): ${listed[0][2]}.`),
            `${words24}\nagainst ${causes}`);
  assert.deepEqual(errors, []);
  await context.close();
});
