// What the page says about what it shows, in Debian's chromium, against
// truths found without the page: the largest errors against interp_accuracy,
// the causes and marks of rows that are not numbers against the native
// table, the error column against the rows' values, the decimal comma
// against interp_eval, the print layout, the saved picture's PNG header and
// pixels, and axe-core.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { LEGENDA_PNG } from '../js/obraz/druk.js';
import { KRZYWA, KRZYWE } from '../js/obraz/krzywe.js';
import { KOLOR } from '../js/obraz/wyglad.js';
import { liczba9, planGeneratora } from '../js/stan/wezly.js';
import { engine, launch, openPage, saved, settled, toPrint } from './browser.mjs';
import { PROMPT, evaluate, formatG, rows, table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');
const points = example('ppodzialu.txt');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const fragment = (state) =>
  '#' + Object.entries(state).map(([k, v]) => `${k}=${encodeURIComponent(v)}`).join('&');

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const f = (p) => 2 * Math.exp((-p * p) / 489) - 1;
// n nodes of f on [-50, 50] of a family, as the generator and
// interp_accuracy make them: the abscissa and f there to 9 significant
// digits. At 21 nodes a change of one ulp in an ordinate moves the errors in
// their second digit.
const generatorNodes = (n, rodzaj) =>
  Array.from(planGeneratora(String(n), rodzaj, '-50', '50', false).xs, (x) => `${liczba9(x)} ${liczba9(f(x))}\n`).join('');
const floatNodes = (n) => generatorNodes(n, 'rownoodlegle');
const chebyshevNodes = (n) => generatorNodes(n, 'czebyszew');

// interp_accuracy's largest errors (3 digits) for n nodes of a kind, from
// the program the build made (INTERP_ACCURACY).
function accuracy(kind, n) {
  const program = process.env.INTERP_ACCURACY;
  const r = spawnSync(program, ['--dane', '--n', '2', '60', '--krok', '1', join(process.env.INTERP_EXAMPLES, 'ppodzialu.txt')],
                      { encoding: 'utf8' });
  if (r.status !== 0)
    return null;
  const block = r.stdout.split(/^# /m).find((b) => b.startsWith(`wezly ${kind}`));
  const row = block.split('\n').find((l) => l.startsWith(`${n} `));
  const [, interpolacja, dane, zaokraglenie, razem, lebesgue] = row.split(' ');
  return { interpolacja, dane, zaokraglenie, razem, lebesgue };
}

// The shown state of the explanations.
const shown = (page) => page.evaluate(() => {
  const text = (id) => document.getElementById(id).textContent;
  const blad = strona.lista.osie.blad;
  return {
    przyczyna: text('przyczyna'), bledy: text('bledy'), przewaga: text('przewaga'), lebesgue: text('lebesgue'),
    kolumna: text('kolumna-bledu'), tabela: text('tabela'), komunikat: text('komunikat'),
    opis: document.getElementById('wykres').getAttribute('aria-label'),
    krzywe: strona.lista.krzywe.map((k) => k.nazwa),
    znaczniki: strona.lista.znaczniki.filter((z) => z.k !== undefined && z.rodzaj !== 'wiersz')
      .map(({ rodzaj, k, L, f, py }) => ({ rodzaj, k, L, f, py })),
    ticks: blad.ticks.map((t) => t.piksel), pasek: blad.pasek, napisy: strona.lista.napisy,
  };
});

// 11 equally spaced nodes with the middle one's value moved 0.5 off f.
const moved = floatNodes(11).split('\n').map((l, k) =>
  k === 5 ? `${l.split(' ')[0]} ${Math.fround(f(0) + 0.5)}` : l).join('\n');

// At the division points (as floats), the largest of |r l_5(p)|: the data
// error of `moved`, whose only node off f is the middle one, r its distance
// from f; l_5 the Lagrange basis polynomial of that node, in double.
function movedDataError() {
  const xs = floatNodes(11).trim().split('\n').map((l) => Number(l.split(' ')[0]));
  const r = Math.fround(f(0) + 0.5) - f(0);
  const ps = points.trim().split(/\s+/).map((p) => Math.fround(Number(p)));
  return Math.max(...ps.map((p) => Math.abs(r * xs.reduce((l, x, i) => (i === 5 ? l : (l * (p - x)) / (xs[5] - x)), 1))));
}

const overflow = 'iloczyn przekroczyl zakres float (3.4e38)';
// `dominates`: the start of the sentence on which part of the error
// dominates, as interp_accuracy's figures (or the rows' being no numbers) say.
const cases = [
  { name: 'the main example: every row a number', wezly: example('wezly.txt'),
    accuracy: ['rownoodlegle', 11], cause: null, dominates: 'Przewaza blad interpolacji:' },
  { name: '9 Chebyshev nodes', wezly: example('czebyszew/wezly.txt'),
    accuracy: ['Czebyszewa', 9], cause: null, dominates: 'Przewaza blad interpolacji:' },
  { name: '23 equally spaced nodes: rounding overtakes', wezly: floatNodes(23),
    accuracy: ['rownoodlegle', 23], cause: null, dominates: 'Przewaza blad zaokraglen:' },
  { name: '25 equally spaced nodes: the products overflow', wezly: floatNodes(25),
    accuracy: ['rownoodlegle', 25], cause: overflow,
    dominates: 'Przewaza blad zaokraglen (w wierszach, gdzie L jest liczba):' },
  { name: '31 equally spaced nodes: the node values\' rounding, amplified, dominates', wezly: floatNodes(31),
    accuracy: ['rownoodlegle', 31], cause: overflow,
    dominates: 'Przewaza blad danych (L nie jest liczba w zadnym wierszu, bez bledu zaokraglen):' },
  { name: '41 equally spaced nodes: the data error blows up at the edges', wezly: floatNodes(41),
    accuracy: ['rownoodlegle', 41], cause: overflow,
    dominates: 'Przewaza blad danych (L nie jest liczba w zadnym wierszu, bez bledu zaokraglen):' },
  { name: '25 Chebyshev nodes: rounding, partly cancelled by the data error', wezly: chebyshevNodes(25),
    accuracy: ['Czebyszewa', 25], cause: null, dominates: 'Przewaza blad zaokraglen:' },
  { name: 'a node moved off f', wezly: moved, accuracy: null, moved: true, cause: null,
    dominates: 'Przewaza blad danych:' },
  { name: 'two nodes with one abscissa', wezly: '0 1\n1 2\n1 3\n',
    accuracy: null, cause: 'dwa wezly maja te sama odcieta (mianownik rowny 0)',
    dominates: 'L nie jest liczba w zadnym wierszu' },
];
for (const c of cases) {
  test(`${c.name}: the cause, the marks, the largest errors and the error column`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: c.wezly, ppodzialu: points }));
    const s = await shown(page);
    const native = rows(table(c.wezly, points).stdout);
    const notNumbers = native.filter((r) => !Number.isFinite(Number(r[1]))).length;

    assert.equal(s.przyczyna, c.cause ? `${notNumbers} z 52 wierszy: ${c.cause}` : '');
    assert.equal(notNumbers > 0, c.cause !== null, 'the case holds rows that are not numbers');

    // Each row's mark: L and f as the native row prints them; zero and
    // non-finite errors in the strip, under every labelled value.
    assert.equal(s.znaczniki.length, 52);
    const column = s.kolumna.split('\n');
    for (const z of s.znaczniki) {
      assert.deepEqual([formatG(z.L ?? NaN), formatG(z.f)], native[z.k].slice(1), `row ${z.k}`);
      const error = Math.abs(z.L - z.f);
      assert.equal(column[z.k], formatG(error), `error column, row ${z.k}`);
      const inStrip = z.py > s.pasek.y0 && z.py < s.pasek.y1;
      assert.equal(inStrip, !(error > 0 && Number.isFinite(error)), `row ${z.k} at ${z.py}`);
      if (inStrip)
        assert.ok(s.ticks.every((t) => t <= s.pasek.y0 && Math.abs(t - z.py) > 6), `row ${z.k}`);
    }

    const [interpolacja, dane, zaokraglenie, razem, nieLiczby] =
      s.bledy.match(/^interpolacja=(\S+) dane=(\S+) zaokraglenie=(\S+) razem=(\S+) nie_liczby=(\d+)$/).slice(1);
    // The total over the rows that are numbers; nan only where none is.
    const finite = s.znaczniki.filter((z) => Number.isFinite(z.L));
    const exactTotal = finite.length === 0 ? 'nan' : formatG(Math.max(...finite.map((z) => Math.abs(z.L - z.f))));
    assert.deepEqual([razem, Number(nieLiczby)], [exactTotal, notNumbers]);
    const three = (v) => (v === 'nan' ? v : formatG(Number(Number(v).toPrecision(3))));
    const lebesgue = s.lebesgue.match(/^lebesgue=(\S+)$/)?.[1];
    if (c.accuracy) {
      const a = accuracy(...c.accuracy);
      assert.deepEqual([interpolacja, dane, zaokraglenie, razem, lebesgue].map(three),
                       [a.interpolacja, a.dane, a.zaokraglenie, a.razem, a.lebesgue].map(three));
      // The parts cancel where the total stays below one of them.
      const parts = [a.interpolacja, a.dane, a.zaokraglenie].map(Number);
      assert.equal(s.przewaga.includes('znosza'), notNumbers === 0 && Number(a.razem) < 0.99 * Math.max(...parts),
                   s.przewaga);
    } else if (c.moved) {
      // Interpolation is that of the same abscissae with f's values; the data
      // error the moved value times its basis polynomial.
      const a = accuracy('rownoodlegle', 11);
      assert.deepEqual([three(interpolacja), three(dane)], [three(a.interpolacja), three(movedDataError())]);
    } else {
      assert.deepEqual([interpolacja, dane, zaokraglenie, lebesgue], ['nan', 'nan', 'nan', 'nan'],
                       'no polynomial passes the nodes');
    }
    if (c.dominates.startsWith('Przewaza blad danych')) {
      // delta, the nodes' largest distance from f, in double from the text
      // read as floats; Lambda as shown; their product to its three digits.
      const [delta, shownLambda, product] =
        s.przewaga.match(/najwyzej o (\S+), a stala Lebesgue'a (\S+) wzmacnia to az do (\S+);/).slice(1);
      const nodeDelta = Math.max(...c.wezly.trim().split('\n').map((l) => {
        const [x, y] = l.split(' ').map((t) => Math.fround(Number(t)));
        return Math.abs(y - f(x));
      }));
      assert.deepEqual([three(delta), shownLambda, three(product)],
                       [three(nodeDelta), lebesgue, three(Number(lebesgue) * nodeDelta)], s.przewaga);
      // The bound the words state holds at every row.
      assert.ok(Number(dane) <= Number(product) * 1.001, `${dane} above ${product}`);
    }
    assert.ok(s.przewaga.startsWith(c.dominates), s.przewaga);
    const nodes = c.wezly.trim().split('\n').length;
    assert.match(s.opis, new RegExp(`${nodes} wezlow.*${s.bledy}.*nie sa liczba: ${notNumbers}\\.`));
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Each sentence of #przewaga and #co-widac against its cause, found without
// the page: the parts from #bledy (checked against interp_accuracy above),
// the node values against f in the test, the rounding part's growth with n
// from interp_accuracy, the rows from the native table.
const example11 = example('wezly.txt');
const edited = example11.replace(/^0 1$/m, '0 0.999');
const words = [
  // No nodes: L is 0 in every row; nothing is said of nodes deciding.
  { name: 'an empty node file', wezly: '', empty: true },
  // A node off f is no float rounding, and the data part counts here.
  { name: 'a single node (5, 1)', wezly: '5 1\n' },
  { name: 'the example with a node edited from 1 to 0.999', wezly: edited },
  // The rounding part is 89 times under the interpolation part, and the
  // data part is 870 times under it: float's arithmetic counts.
  { name: '17 equally spaced nodes', wezly: floatNodes(17), family: ['rownoodlegle', 17] },
  { name: '15 equally spaced nodes', wezly: floatNodes(15), family: ['rownoodlegle', 15] },
  // The rounding part dominates: a floor at 21 Chebyshev nodes, and not at
  // 23 equally spaced, where it grows with n.
  { name: '21 Chebyshev nodes', wezly: chebyshevNodes(21), family: ['Czebyszewa', 21] },
  { name: '23 equally spaced nodes', wezly: floatNodes(23), family: ['rownoodlegle', 23] },
  // Compared with the other family where one of the two has rows that are
  // not numbers.
  { name: '25 equally spaced nodes against Chebyshev', wezly: floatNodes(25), compare: true },
  { name: '25 Chebyshev nodes against equally spaced', wezly: chebyshevNodes(25), compare: true },
  { name: '9 Chebyshev nodes against equally spaced', wezly: example('czebyszew/wezly.txt'), compare: true },
];
const u = 2 ** -24;
test('each sentence on the parts of the error holds by its cause', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  for (const c of words) {
    await page.evaluate((h) => (location.hash = h),
                        fragment({ wezly: c.wezly, ppodzialu: points, ...(c.compare ? { porownaj: '1' } : {}) }));
    await page.waitForFunction((w) => strona.stan.wezly === w, c.wezly);
    await settled(page);
    if (c.compare)
      await page.waitForFunction(() => document.getElementById('porownanie-bledy').textContent !== '');
    const t = await page.evaluate(() => Object.fromEntries(['bledy', 'przewaga', 'co-widac', 'porownanie-bledy'].map(
        (id) => [id, document.getElementById(id).textContent])));
    // Each part's largest over the rows where it is a number, as the words
    // compare them (a row whose L is not a number has no rounding part).
    const largest = await page.evaluate(() => Object.fromEntries(
        [['interpolacji', 'bledyInterpolacji'], ['danych', 'bledyDanych'], ['zaokraglen', 'bledyZaokraglen']].map(
            ([k, pole]) => [k, Math.max(-1, ...Array.from(strona.dane[pole]).filter(Number.isFinite))])));
    const what = `${c.name}: ${t.przewaga} | ${t['co-widac']}`;
    const words = t['co-widac'];
    // One thing once: #co-widac does not repeat #przewaga's sentence.
    assert.ok(!words.startsWith('Przewaza') && !words.includes(t.przewaga.split(':')[0] + ':'), what);
    const numbers = (text) => (text.match(/\d+(\.\d+)?(e[+-]?\d+)?/g) ?? []).filter((q) => /[.e]/.test(q));
    // (delta, the nodes' distance from f, is another quantity, whatever its value)
    const own = words.split(/ (?=W \d+ z 52 wierszy|Porownanie:)/)[0].replace(/najwyzej o \S+/, '');
    for (const q of numbers(own))
      assert.ok(!numbers(t.przewaga).includes(q), `${what}: ${q} again`);
    const b = Object.fromEntries(t.bledy.split(' ').map((p) => p.split('=')));
    const native = rows(table(c.wezly, points).stdout);
    if (c.empty) {
      assert.ok(native.every(([, L]) => L === '0'), 'no nodes: L is 0 in every row');
      const largest = formatG(Math.max(...native.map(([, , fp]) => Math.abs(Number(fp)))));
      assert.match(t.przewaga, new RegExp(`^Nie ma wezlow: .*${largest.replace('.', '\\.')}\\.$`), what);
      assert.doesNotMatch(words, /decyduja tu wezly/, what);
      continue;
    }
    const parts = largest;
    const top = Object.keys(parts).reduce((a, k) => (parts[k] > parts[a] ? k : a));
    assert.ok(t.przewaga.startsWith(`Przewaza blad ${top}`), what);
    // "ponad 100 razy" exactly when the dominant part is a hundred times
    // each part the sentence names, every one a number in some row: both
    // others beside interpolation, interpolation beside the data part (the
    // rounding part's words say instead whether it is float's floor).
    const counting = Object.keys(parts).filter((k) => k !== top && parts[k] >= 0 && parts[top] <= 100 * parts[k]);
    const named = { interpolacji: ['danych', 'zaokraglen'], danych: ['interpolacji'], zaokraglen: [] }[top];
    assert.equal(/ponad 100 razy/.test(words),
                 named.length > 0 && named.every((k) => parts[k] >= 0 && parts[top] > 100 * parts[k]), what);
    // The node values are float's storage of f when each lies within two
    // units of roundoff of the largest |y| from f at its abscissa.
    const nodes = c.wezly.trim().split('\n').map((l) => l.trim().split(/\s+/).map((v) => Math.fround(Number(v))));
    const largestY = Math.max(...nodes.map(([, y]) => Math.abs(y)));
    const storage = Math.max(...nodes.map(([x, y]) => Math.abs(y - f(x)))) <= 2 * u * largestY;
    if (top === 'interpolacji' && counting.length > 0) {
      // Float is named for each part that counts only by its own cause.
      assert.equal(/rachunek w float/.test(words), counting.includes('zaokraglen'), what);
      assert.equal(/zapis wartosci f jako float/.test(words), counting.includes('danych') && storage, what);
      assert.equal(/wiecej niz ich zapis jako float/.test(words), counting.includes('danych') && !storage, what);
    }
    if (!storage)
      assert.doesNotMatch(words, /zapis wartosci f jako float|tyle co ich zapis/, what);
    if (c.family) {
      // A floor does not grow with n: interp_accuracy's rounding part at
      // this n within 4 times that at 5 nodes of the family.
      const [kind, n] = c.family;
      const floor = Number(accuracy(kind, n).zaokraglenie) <= 4 * Number(accuracy(kind, 5).zaokraglenie);
      if (top === 'zaokraglen')
        assert.equal(/To dno rachunku w float/.test(words), floor, what);
    }
    if (top !== 'zaokraglen')
      assert.doesNotMatch(words, /\bdno\b/, what);
    if (c.compare) {
      const razem = (line) => Number(/razem=(\S+)/.exec(line)[1]);
      const missing = (line) => Number(/nie_liczby=(\d+)/.exec(line)[1]);
      const [other, these] = [razem(t['porownanie-bledy']), razem(t.bledy)];
      assert.match(words, /Porownanie: tyle samo wezlow (rownoodleglych|Czebyszewa) na/, what);
      // The largest errors leave out the rows that are not numbers: with any
      // such row the two are not compared.
      if (!Number.isFinite(other) || !Number.isFinite(these) || missing(t['porownanie-bledy']) > 0 ||
          missing(t.bledy) > 0) {
        assert.match(words, /w czesci wierszy L nie jest liczba, wiec tych bledow nie da sie porownac\.$/, what);
        assert.doesNotMatch(words, /dokladniejsze|rownie dokladne/, what);
      } else {
        assert.match(words, other < these ? /dokladniejsze sa tu wezly (rownoodlegle|Czebyszewa)\.$/
                                          : /dokladniejsze sa tu te wezly\.$/, what);
      }
    }
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// While a text of 6000 nodes computes, whatever is shown unmarked (not
// aria-busy) describes the state's texts: checked at the moment the text is
// set, at every change of what is shown until its result has come, and then
// against the native table and interp_eval. Nothing drawn from the new text
// sits under the note that the picture shows the previous texts. Whether the
// page is fast or slow, the same holds.
const manyNodes = Array.from({ length: 6000 }, (_, k) => `${liczba9(-50 + k / 60)} ${liczba9(f(-50 + k / 60))}\n`).join('');
const derived = ['bledy', 'lebesgue', 'przewaga', 'co-widac', 'przyczyna', 'tabela', 'odczyt', 'wykres'];
test('the words, the table, the read-out and the picture while 6000 nodes compute', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: example('wezly.txt'), ppodzialu: points }));
  await settled(page);
  const box = await page.locator('#wykres').boundingBox();
  await page.mouse.move(box.x + box.width * 0.3, box.y + 60);
  await page.waitForFunction(() => /^p=\S+ L=/.test(document.getElementById('odczyt').textContent));
  const snapshots = await page.evaluate(([ids, text]) => {
    const snapshot = () => ({
      nowy: strona.stan.wezly === text,
      notatka: document.getElementById('liczenie-wykres').hidden ? '' : document.getElementById('liczenie-wykres').textContent,
      rysunekNowy: strona.dane !== strona.daneWyniku && strona.szkicDla?.wezly === text,
      czesci: ids.map((id) => {
        const e = document.getElementById(id);
        // #bledy and #lebesgue are marked by their paragraph.
        const oznaczony = (e.closest('[aria-busy]') ?? e).getAttribute('aria-busy') === 'true';
        return [id, id === 'wykres' ? e.getAttribute('aria-label') : e.textContent, oznaczony];
      }),
    });
    window.migawki = [];
    const obserwator = new MutationObserver(() => window.migawki.push(snapshot()));
    for (const id of [...ids, 'liczenie-wykres'])
      obserwator.observe(document.getElementById(id), { childList: true, characterData: true, subtree: true, attributes: true });
    const pole = document.getElementById('wezly');
    pole.value = text;
    pole.dispatchEvent(new Event('input'));
    // The moment the text is set.
    return [snapshot()];
  }, [derived, manyNodes]);
  await page.waitForFunction((t) => document.getElementById('tabela').textContent === t,
                             table(manyNodes, points).stdout, { timeout: 120_000 });
  await settled(page);
  await page.waitForFunction(() => document.getElementById('odczyt').getAttribute('aria-busy') === 'false');
  snapshots.push(...await page.evaluate(() => window.migawki));
  const final = await page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const e = document.getElementById(id);
    return [id, [id === 'wykres' ? e.getAttribute('aria-label') : e.textContent,
                 (e.closest('[aria-busy]') ?? e).getAttribute('aria-busy')]];
  })), derived);
  // The result: nothing marked; the picture's description, the read-out's
  // value against the native programs.
  for (const [id, [, busy]] of Object.entries(final))
    assert.equal(busy, 'false', id);
  assert.match(final.wykres[0], /^Wykres: 6000 wezlow, 52 wierszy/);
  const [, p, L] = /^p=(\S+) L=(\S+) /.exec(final.odczyt[0]);
  assert.equal(evaluate(manyNodes, p).stdout.slice(PROMPT.length), `W podanym punkcie wartosc funkcji wynosi: ${L}\n`);
  assert.ok(snapshots.length > 1);
  for (const [k, m] of snapshots.entries()) {
    assert.ok(m.nowy, `snapshot ${k}: the state is the new text`);
    for (const [id, shown, marked] of m.czesci)
      assert.ok(marked || shown === final[id][0], `snapshot ${k}: ${id} unmarked shows ${shown.slice(0, 200)}`);
    assert.ok(!(m.rysunekNowy && /wykres, tabela/.test(m.notatka)), `snapshot ${k}: ${m.notatka}`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// A new argument changes the value at it and what stands beside it, never
// the texts: the picture, the table and the words are never marked, and the
// value is marked from the moment the argument is typed until it is the
// new argument's, as interp_eval gives it.
test('only the value is marked outdated when only the argument changes', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await settled(page);
  const ids = ['wykres', 'przewaga', 'co-widac', 'przyczyna', 'tabela', 'wynik'];
  for (const x of ['-7.25', '31', '0.5']) {
    const atOnce = await page.evaluate(([ids, x]) => {
      const stan = () => ids.map((id) => {
        const e = document.getElementById(id);
        const m = e.closest('[aria-busy]') ?? e;
        return [id, m.getAttribute('aria-busy') === 'true' || m.classList.contains('nieaktualne')];
      });
      window.oznaczone = [];
      window.obserwator?.disconnect();
      window.obserwator = new MutationObserver(() => window.oznaczone.push(...stan().filter(([id, m]) => m && id !== 'wynik')));
      for (const id of ids)
        window.obserwator.observe(document.getElementById(id).closest('section') ?? document.getElementById(id),
                                  { attributes: true, subtree: true });
      const pole = document.getElementById('argument');
      pole.value = x;
      pole.dispatchEvent(new Event('input'));
      return { ...Object.fromEntries(stan()), tekst: document.getElementById('wynik').textContent };
    }, [ids, x]);
    const value = evaluate(example('wezly.txt'), x).stdout.slice(PROMPT.length).replace(/\n$/, '');
    assert.ok(atOnce.wynik || atOnce.tekst === value, `${x}: the value is marked at once`);
    delete atOnce.tekst;
    assert.deepEqual(Object.entries(atOnce).filter(([id, m]) => m && id !== 'wynik'), [], x);
    await page.waitForFunction((v) => document.getElementById('wynik').textContent === v &&
                               document.getElementById('wynik').getAttribute('aria-busy') === 'false', value);
    await settled(page);
    assert.deepEqual(await page.evaluate(() => window.oznaczone), [], `${x}: nothing but the value marked`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a fault in a text: the message above the picture, in view, and f alone', async () => {
  const wezly = '0 1\n1 3 x\n';
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly, ppodzialu: points }),
                                                   { width: 1400, height: 900 });
  const s = await shown(page);
  assert.equal(s.komunikat + '\n', table(wezly, points).stderr);
  const box = await page.locator('#komunikat').boundingBox();
  const canvas = await page.locator('#wykres').boundingBox();
  assert.ok(box.y >= 0 && box.y + box.height <= 900 && box.y + box.height <= canvas.y, JSON.stringify(box));
  assert.deepEqual([s.krzywe, s.znaczniki, s.ticks.length], [['f'], [], 0]);
  assert.equal(s.napisy.length, 1);
  assert.deepEqual([s.przyczyna, s.bledy, s.kolumna, s.tabela], ['', '', '', '']);
  assert.deepEqual(errors, []);
  await context.close();
});

// A comma where a decimal point could stand: the note, and interp_eval's
// result all the same.
const commas = [
  { x: '12,5', note: ['czyta 12 ', '12.5'] },
  { x: ' -3,25', note: ['czyta -3 ', '-3.25'] },
  { x: '12.5', note: null },
  { x: '1,x', note: null },
];
test('the decimal comma: a note under the field, the value as interp_eval gives it', async () => {
  const wezly = example('wezly.txt');
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly, ppodzialu: points }));
  for (const { x, note } of commas) {
    const expected = evaluate(wezly, x);
    const line = expected.status === 0 ? expected.stdout.slice(PROMPT.length).trimEnd() : expected.stderr.trimEnd();
    await page.fill('#argument', x);
    await page.waitForFunction((l) => document.getElementById('wynik').textContent === l, line);
    const shownNote = await page.locator('#argument-przecinek').textContent();
    if (note === null)
      assert.equal(shownNote, '', x);
    else
      for (const part of note)
        assert.ok(shownNote.includes(part), `${x}: ${shownNote}`);
  }
  const describedBy = await page.locator('#argument').getAttribute('aria-describedby');
  assert.ok(describedBy.split(' ').includes('argument-przecinek'));
  assert.deepEqual(errors, []);
  await context.close();
});

// A character the programs stop at that a student surely meant otherwise:
// a decimal comma, a Unicode minus or dash, in any text. The program's
// message stands as it is; a hint under the field says what to type. A
// fault in the node text that interp_eval names as plik.txt says which field
// that is.
const hints = [
  { field: 'wezly', text: '0 1\n0,5 2\n', hint: /Przecinek nie jest tu znakiem dziesietnym/ },
  { field: 'wezly', text: '0 1\n\u22120.5 2\n', hint: /minus z Unicode/ },
  { field: 'ppodzialu', text: '\u20132 ' + points, hint: /pauza/ },
  { field: 'argument', text: '\u221212.5', hint: /minus z Unicode/ },
  { field: 'wezly', text: '0 1\nx 2\n', hint: null },
];
test('a hint under the field for a decimal comma or a Unicode minus; plik.txt named as the node field', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  assert.match(await page.textContent('.wartosc-opis'), /^L\(x\)/);
  for (const { field, text, hint } of hints) {
    await page.fill(`#${field}`, text);
    await page.waitForFunction(() => document.getElementById('komunikat').textContent !== '' ||
                               /standardowe wejscie/.test(document.getElementById('wynik').textContent));
    await settled(page);
    const shown = await page.textContent(`#${field}-uwaga`);
    if (hint === null)
      assert.equal(shown, '', `${field}: ${JSON.stringify(text)}`);
    else
      assert.match(shown, hint, `${field}: ${JSON.stringify(text)}`);
    assert.ok((await page.getAttribute(`#${field}`, 'aria-describedby')).split(' ').includes(`${field}-uwaga`));
    assert.equal(await page.isVisible('#wynik-plik'), field === 'wezly',
                 `the note on plik.txt for ${field}: ${await page.textContent('#wynik')}`);
    await page.fill(`#${field}`, field === 'argument' ? '12.5' : field === 'wezly' ? example('wezly.txt') : points);
    await settled(page);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('f, P and the errors beside the result at the argument', async () => {
  const wezly = example('wezly.txt');
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly, ppodzialu: points, x: '12.5' }));
  const beside = await page.locator('#wynik-obok').textContent();
  const [fx, Px, interpolation, data, rounding] = beside.match(
      /^f\(x\)=(\S+) P\(x\)=(\S+) interpolacja .*=(\S+) dane .*=(\S+) zaokraglenie .*=(\S+)$/).slice(1);
  assert.equal(fx, formatG(f(Math.fround(12.5))));
  // P differs from interp_eval's L by the float form's rounding only.
  const L = Number(evaluate(wezly, '12.5').stdout.slice(PROMPT.length).split(': ')[1]);
  assert.ok(Math.abs(Number(Px) - L) < 1e-5 && Number(rounding) < 1e-5, beside);
  // The node values are f's rounded to float: the data error is of their
  // size, and the interpolation error all of |P - f| but that.
  assert.ok(Number(data) < 1e-6 && Math.abs(Number(interpolation) - Math.abs(Number(Px) - Number(fx))) < 1e-5, beside);
  assert.doesNotMatch(await page.locator('#wynik').textContent(), /P\(x\)/);
  // interp_eval reads no points: a fault in them leaves the value and its parts.
  await page.fill('#ppodzialu', '1\n2\n');
  await page.waitForFunction(() => document.getElementById('komunikat').textContent !== '');
  assert.equal(await page.locator('#wynik-obok').textContent(), beside);
  // Another argument alone: its value first, then its own f and P beside it,
  // nothing of the old argument's left looking current.
  await page.fill('#ppodzialu', points);
  await settled(page);
  await page.fill('#argument', '-20');
  const line = evaluate(wezly, '-20').stdout.slice(PROMPT.length);
  await page.waitForFunction((t) => document.getElementById('wynik').textContent + '\n' === t, line);
  await page.waitForFunction((t) => document.getElementById('wynik-obok').textContent.startsWith(t),
                             `f(x)=${formatG(f(Math.fround(-20)))} `);
  assert.equal(await page.isHidden('#liczenie-wartosc'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

// interp_accuracy's interpolation error for n equally spaced nodes on
// [-50, 50] at the one point x: its value, or the bound it prints where the
// computation leaves no digit of it.
function accuracyAt(n, x) {
  const folder = mkdtempSync(join(tmpdir(), 'interp-punkt-'));
  try {
    writeFileSync(join(folder, 'punkt.txt'), `${x}\n`);
    const r = spawnSync(process.env.INTERP_ACCURACY, ['--dane', '--n', String(n), String(n), join(folder, 'punkt.txt')],
                        { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    const block = r.stdout.split(/^# /m).find((b) => b.startsWith('wezly rownoodlegle'));
    return block.split('\n').find((l) => l.startsWith(`${n} `)).split(' ')[1];
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// At 59 equally spaced nodes the true interpolation error at 12.5 is far
// below what double-double resolves: the value beside the result is the
// bound interp_accuracy gives at that point, by its own Lebesgue function;
// at a node it is exactly 0. So is the read-out's.
test('the interpolation error at the argument is never shown below what it is computed to', async () => {
  const wezly = floatNodes(59);
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly, ppodzialu: points, x: '12.5' }));
  const part = async (x) => {
    await page.waitForFunction((x) => strona.obokDla?.x === x && document.getElementById('wynik-obok').textContent !== '', x);
    return (await page.locator('#wynik-obok').textContent()).match(/interpolacja \|P_f\(x\) - f\(x\)\|=(\S+) /)[1];
  };
  const bound = accuracyAt(59, '12.5');
  assert.match(bound, /^<\de-\d+$/);
  assert.equal(await part('12.5'), bound);
  // A node's abscissa (the 30th of 59 is 0): P_f is f there.
  await page.fill('#argument', '0');
  assert.equal(await part('0'), '0');
  // The read-out under the pointer, at the point it names, by the same rule
  // (the picture brought into view: the field typed in may have scrolled it
  // away).
  await page.locator('#wykres').scrollIntoViewIfNeeded();
  const box = await page.locator('#wykres').boundingBox();
  const gora = await page.evaluate(() => strona.lista.panele.gora);
  await page.mouse.move(box.x + gora.x0 + 0.62 * (gora.x1 - gora.x0), box.y + gora.y0 + 10);
  await page.waitForFunction(() => /^p=\S+ /.test(document.getElementById('odczyt').textContent));
  const read = Object.fromEntries((await page.textContent('#odczyt')).split(' ').map((t) => t.split('=')));
  assert.ok(Math.abs(Number(read.p)) > 1, read.p);
  assert.equal(read.interpolacja, accuracyAt(59, read.p), JSON.stringify(read));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the copy button copies exactly the table', async () => {
  const wezly = example('wezly.txt');
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.evaluate(() => {
    navigator.clipboard.writeText = async (t) => (window.skopiowane = t);
  });
  await page.click('#kopiuj-tabele');
  await page.waitForFunction(() => window.skopiowane !== undefined);
  assert.equal(await page.evaluate(() => window.skopiowane), table(wezly, points).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

test('printed: the picture, the 52 rows with their headings, both texts, no controls', async () => {
  const wezly = example('wezly.txt');
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.emulateMedia({ media: 'print' });
  // playwright-core cannot emulate print media in Firefox (over WebDriver
  // BiDi): there the page's print rules are made to apply to the screen.
  await page.evaluate(() => {
    if (matchMedia('print').matches)
      return;
    for (const arkusz of document.styleSheets)
      for (const regula of arkusz.cssRules)
        if (regula instanceof CSSMediaRule && regula.media.mediaText === 'print')
          regula.media.mediaText = 'all';
  });
  const layout = await page.evaluate(() => {
    const region = document.querySelector('.tabela-przewijana');
    const tabela = document.getElementById('tabela').getBoundingClientRect();
    const r = region.getBoundingClientRect();
    const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    return {
      clipped: region.scrollHeight > region.clientHeight + 1 || tabela.bottom > r.bottom + 1,
      lines: document.getElementById('tabela').textContent.split('\n').length - 1,
      tableHeight: tabela.height,
      lineHeight: parseFloat(getComputedStyle(document.getElementById('tabela')).lineHeight) || 0,
      headings: visible(document.querySelector('.naglowki')),
      // The picture: the canvas, or the image drawn for print in its place.
      canvas: visible(document.getElementById('wykres')) ||
              (visible(document.getElementById('wykres-druk')) && document.getElementById('wykres-druk').complete &&
               document.getElementById('wykres-druk').naturalWidth > 0),
      texts: ['druk-wezly', 'druk-ppodzialu'].map((id) => visible(document.getElementById(id)) &&
                                                   document.getElementById(id).textContent),
      controls: [...document.querySelectorAll('button, input, textarea, select')].filter(visible).length,
    };
  });
  assert.equal(layout.lines, 52);
  assert.equal(layout.clipped, false);
  assert.ok(layout.tableHeight >= 52 * 10, `${layout.tableHeight} px for 52 rows`);
  assert.deepEqual([layout.headings, layout.canvas, layout.controls], [true, true, 0]);
  assert.deepEqual(layout.texts, [wezly, points]);
  assert.deepEqual(errors, []);
  await context.close();
});

// The chunks of a PNG file, and its pixels inflated.
function readPng(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    chunks.push({ type: bytes.toString('latin1', at + 4, at + 8), data: bytes.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  const ihdr = chunks[0].data;
  const pixels = inflateSync(Buffer.concat(chunks.filter((c) => c.type === 'IDAT').map((c) => c.data)));
  return { type: chunks[0].type, last: chunks.at(-1).type, width: ihdr.readUInt32BE(0),
           height: ihdr.readUInt32BE(4), depth: ihdr[8], colour: ihdr[9], pixels };
}

for (const scale of [1, 2]) {
  test(`the saved picture at pixel ratio ${scale}: a PNG of twice the canvas's size`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl, { scale });
    const size = await page.evaluate(() => [document.getElementById('wykres').clientWidth,
                                            document.getElementById('wykres').clientHeight]);
    const { name, bytes } = await saved(page, () => page.click('#zapisz-png'));
    assert.equal(name, 'wykres.png');
    const png = readPng(bytes);
    assert.deepEqual([png.type, png.last, png.width, png.height], ['IHDR', 'IEND', 2 * size[0], 2 * size[1]]);
    assert.equal(png.depth, 8);
    const channels = { 2: 3, 6: 4 }[png.colour];
    assert.equal(png.pixels.length, png.height * (1 + png.width * channels));
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('one polite announcement when a drag or an edit ends, none while it goes on', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  assert.equal(await page.locator('#wynik').getAttribute('aria-live'), null);
  assert.equal(await page.locator('#ogloszenie').getAttribute('aria-live'), 'polite');
  const box = await page.locator('#wykres').boundingBox();
  const node = await page.evaluate(() => strona.lista.znaczniki.find((z) => z.rodzaj === 'wezel' && z.i === 3));
  await page.mouse.move(box.x + node.px, box.y + node.py);
  await page.mouse.down();
  const said = new Set();
  for (let step = 1; step <= 6; ++step) {
    await page.mouse.move(box.x + node.px, box.y + node.py - 8 * step);
    const before = await page.locator('#wynik').textContent();
    await page.waitForFunction((t) => document.getElementById('wynik').textContent !== t || strona.liczySie() === null, before);
    said.add(await page.locator('#ogloszenie').textContent());
  }
  assert.deepEqual([...said], ['']);
  await page.mouse.up();
  await settled(page);
  const wynik = await page.locator('#wynik').textContent();
  await page.waitForFunction((w) => document.getElementById('ogloszenie').textContent.startsWith(w), wynik);

  // An edit: announced once the typing pauses, not at each key.
  const dragged = await page.locator('#ogloszenie').textContent();
  await page.fill('#argument', '');
  await page.type('#argument', '-7.25', { delay: 20 });
  const expected = evaluate(await page.evaluate(() => strona.stan.wezly), '-7.25').stdout.slice(PROMPT.length).trimEnd();
  await page.waitForFunction((l) => document.getElementById('wynik').textContent === l, expected);
  assert.equal(await page.locator('#ogloszenie').textContent(), dragged);
  await page.waitForFunction((w) => document.getElementById('ogloszenie').textContent.startsWith(w), expected);
  assert.deepEqual(errors, []);
  await context.close();
});

// After an undo, from the button or from the keys, and after a node moved by
// the keys: one announcement of the new value and the largest errors.
const announced = [
  ['a node moved by the keys', async (page) => {
    await page.locator('#wykres').focus();
    await page.keyboard.press(']');
    await page.keyboard.press('ArrowUp');
  }],
  ['the undo button', async (page) => {
    await page.click('[data-przyklad=czebyszew]');
    await settled(page);
    await page.evaluate(() => (document.getElementById('ogloszenie').textContent = ''));
    await page.click('#cofnij');
  }],
  ['Ctrl+Z on the picture', async (page) => {
    await page.click('[data-przyklad=czebyszew]');
    await settled(page);
    await page.evaluate(() => (document.getElementById('ogloszenie').textContent = ''));
    await page.locator('#wykres').focus();
    await page.keyboard.press('Control+z');
  }],
];
for (const [name, act] of announced) {
  test(`an announcement of the value and the largest errors after ${name}`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl);
    await act(page);
    await page.waitForFunction(() => document.getElementById('ogloszenie').textContent !== '');
    await settled(page);
    const [said, wynik, bledy] = await Promise.all(['#ogloszenie', '#wynik', '#bledy'].map((s) => page.textContent(s)));
    assert.ok(said.startsWith(wynik) && said.includes('Najwieksze bledy: ' + bledy), said);
    const { wezly, x } = await page.evaluate(() => strona.stan);
    assert.equal(wynik, evaluate(wezly, x).stdout.slice(PROMPT.length).trimEnd());
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Contrast of two #rrggbb colours, as WCAG defines it.
function contrast(a, b) {
  const lum = (h) => {
    const [r, g, bl] = [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16) / 255)
      .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}
const hex = (rgb) => '#' + rgb.match(/\d+/g).slice(0, 3).map((v) => Number(v).toString(16).padStart(2, '0')).join('');

const axeStates = [
  { name: 'the default state', hash: '', width: 1280 },
  { name: 'a fault showing', hash: fragment({ wezly: '0 1\n1 3 x\n' }), width: 1280 },
  { name: 'the phone layout', hash: '', width: 360 },
  { name: 'a wide screen', hash: '', width: 1920 },
  { name: 'the other node family compared', hash: '#porownaj=1', width: 1280 },
];
for (const { name, hash, width } of axeStates) {
  test(`axe-core finds nothing in ${name}; borders and the picture's colours at 3:1`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + hash, { width, height: 800 });
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () =>
      (await axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
    assert.deepEqual(violations, []);
    const { borders, background } = await page.evaluate(() => ({
      background: getComputedStyle(document.documentElement).backgroundColor,
      borders: [...document.querySelectorAll('button, textarea, input[type=text], input[type=number], .wczytaj')]
        .map((e) => getComputedStyle(e).borderTopColor),
    }));
    const colours = Object.entries(KOLOR).filter(([k]) => !['siatka', 'pasek'].includes(k));
    for (const b of new Set(borders))
      assert.ok(contrast(hex(b), hex(background)) >= 3, `border ${b}`);
    for (const [k, c] of colours) {
      const full = c.length === 4 ? '#' + [...c.slice(1)].map((d) => d + d).join('') : c;
      assert.ok(contrast(full, '#ffffff') >= 3, `${k} ${c}`);
    }
    const fileButtons = await page.locator('label.wczytaj').allTextContents();
    assert.deepEqual(fileButtons.map((t) => t.trim()), ['wczytaj wezly.txt', 'wczytaj ppodzialu.txt']);
    for (const field of ['wezly', 'ppodzialu'])
      assert.equal(await page.locator('#' + field).getAttribute('aria-describedby'), `${field}-miejsce ${field}-uwaga`);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// The share of an image's pixels that are dark (a channel under 128): a
// blank picture has none, a drawn one its curves, marks, axes and words.
const darkShare = (rgb, channels) => {
  let dark = 0;
  for (let i = 0; i < rgb.length; i += channels)
    dark += Math.min(rgb[i], rgb[i + 1], rgb[i + 2]) < 128 ? 1 : 0;
  return dark / (rgb.length / channels);
};

// A PDF's first page: its text, and its largest image as RGB (poppler-utils'
// pdftotext and pdfimages).
function readPdf(pdf) {
  const folder = mkdtempSync(join(tmpdir(), 'interp-druk-'));
  try {
    writeFileSync(join(folder, 'strona.pdf'), pdf);
    const run = (program, args) => {
      const r = spawnSync(program, args, { cwd: folder, encoding: 'utf8' });
      assert.equal(r.status, 0, `${program}: ${r.error ?? r.stderr}`);
      return r.stdout;
    };
    const text = run('pdftotext', ['-f', '1', '-l', '1', 'strona.pdf', '-']);
    run('pdfimages', ['-f', '1', '-l', '1', 'strona.pdf', 'obraz']);
    const images = readdirSync(folder).filter((n) => n.endsWith('.ppm')).map((n) => {
      const bytes = readFileSync(join(folder, n));
      const header = bytes.toString('latin1', 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
      return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
    });
    images.sort((a, b) => b.width * b.height - a.width * a.height);
    return { text, image: images[0] ?? null };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

const oneLine = (t) => t.replace(/\s+/g, ' ').trim();

// The node set's description in print, by what the page can tell.
const printStates = [
  { name: 'the main example', wezly: example('wezly.txt'), zbior: '11, rownoodlegle' },
  { name: '31 equally spaced nodes', wezly: floatNodes(31), zbior: '31, rownoodlegle' },
  { name: '9 Chebyshev nodes', wezly: example('czebyszew/wezly.txt'), zbior: '9, Czebyszewa' },
  { name: 'three nodes of no pattern', wezly: '0 1\n1 3\n3 2\n', zbior: '3' },
];
for (const { name, wezly, zbior } of printStates) {
  test(`printed at once, ${name}: the picture drawn, f, the nodes, the value at the argument, no hints`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly, ppodzialu: points }));
    // Chromium prints to PDF as soon as the page is there, with no wait for
    // print media; playwright-core prints in Chromium only.
    const pdf = engine === 'firefox' ? null : readPdf(await page.pdf());
    await toPrint(page);
    const shown = await page.evaluate(async () => {
      const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
      const img = document.getElementById('wykres-druk');
      await img.decode();
      const c = document.createElement('canvas');
      [c.width, c.height] = [img.naturalWidth, img.naturalHeight];
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      return {
        // The share of dark pixels, as darkShare counts them.
        image: visible(img) && (() => {
          const rgba = ctx.getImageData(0, 0, c.width, c.height).data;
          let dark = 0;
          for (let i = 0; i < rgba.length; i += 4)
            dark += Math.min(rgba[i], rgba[i + 1], rgba[i + 2]) < 128 ? 1 : 0;
          return dark / (rgba.length / 4);
        })(),
        canvas: visible(document.getElementById('wykres')),
        text: document.body.innerText,
        wynik: document.getElementById('wynik').textContent,
        hints: [...document.querySelectorAll('.wskazowka, .tylko-ekran')].filter(visible).length,
        controls: [...document.querySelectorAll('button, input, textarea, select')].filter(visible).length,
      };
    });
    assert.ok(shown.image !== false, 'the printed picture is shown');
    assert.ok(shown.image > 0.01, `a blank picture: ${shown.image}`);
    assert.deepEqual([shown.canvas, shown.hints, shown.controls], [false, 0, 0]);
    const bledy = await page.locator('#bledy').textContent();
    const expected = [`Wezly: ${zbior}`, shown.wynik, 'f(p) = 2 exp(−p²/489) − 1', bledy];
    const printed = oneLine(shown.text);
    for (const line of expected)
      assert.ok(printed.includes(oneLine(line)), `"${line}" in print`);
    assert.equal(await page.locator('#druk-zbior').textContent(), zbior);
    if (pdf !== null) {
      assert.ok(pdf.image, 'the PDF holds the picture');
      const share = darkShare(pdf.image.rgb, 3);
      assert.ok(share > 0.01, `the printed picture is blank: ${share}`);
      // pdftotext leaves out the minus signs of the monospaced font.
      const unsigned = (t) => oneLine(t).replace(/[-−]/g, '');
      const text = unsigned(pdf.text);
      for (const line of expected)
        assert.ok(text.includes(unsigned(line)), `"${line}" in the PDF`);
      for (const hint of ['Kolko myszy', 'Przeciagnij'])
        assert.ok(!text.includes(hint), `${hint} in the PDF`);
    }
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.equal(await page.evaluate(() => document.getElementById('wykres-druk').hasAttribute('src')), false);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// The page's legend and the table of curves the picture is drawn from: one
// entry for each curve and marker, in the table's order, and each curve's
// mark in the colour the canvas draws it in.
test('the page\'s legend has the table of curves\' entries in its order, each curve\'s mark in its colour', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const legend = await page.evaluate(() => [...document.querySelectorAll('.legenda li[data-rysunek]')].map(
      (li) => [li.dataset.rysunek, getComputedStyle(li.querySelector('.znak')).borderTopColor]));
  assert.deepEqual(legend.map(([name]) => name), KRZYWE.map((k) => k.nazwa ?? k.znak));
  const full = (c) => (c.length === 4 ? '#' + [...c.slice(1)].map((d) => d + d).join('') : c);
  for (const [name, colour] of legend.filter(([name]) => KRZYWA[name]))
    assert.equal(hex(colour), full(KRZYWA[name].kolor), name);
  assert.deepEqual(errors, []);
  await context.close();
});

// Every curve and mark of the picture, over states that hold each kind: a
// legend entry on screen and in print whose mark shows, and one in the
// saved picture's legend.
test('every curve and mark has its legend entry, on screen, in print and in the PNG', async () => {
  const names = new Set();
  const listed = (page) => page.evaluate(() => [...strona.lista.krzywe.map((k) => k.nazwa),
                                                ...strona.lista.znaczniki.map((z) => z.rodzaj)]);
  const overflow = await openPage(browser, pageUrl + fragment({ wezly: floatNodes(25), ppodzialu: points }));
  (await listed(overflow.page)).forEach((n) => names.add(n));
  await overflow.context.close();

  const { page, errors, context } = await openPage(browser, pageUrl);
  // A node chosen from the keyboard.
  await page.focus('#wykres');
  await page.keyboard.press(']');
  await page.waitForFunction(() => strona.lista.znaczniki.some((z) => z.rodzaj === 'wybrany'));
  (await listed(page)).forEach((n) => names.add(n));
  // A row at p = 0, where f is 1 exactly, as is L through the node (0, 1):
  // its error is 0.
  await page.fill('#ppodzialu', points.replace(/^[^\n]*/, '0'));
  await page.waitForFunction(() => strona.lista.znaczniki.some((z) => z.rodzaj === 'zero'));
  await settled(page);
  (await listed(page)).forEach((n) => names.add(n));
  // The Lebesgue function drawn, and the other node family compared.
  await page.check('#pokaz-lebesgue');
  await page.check('#porownaj');
  await page.waitForFunction(() => ['porownanie', 'lebesgue'].every((n) => strona.lista.krzywe.some((k) => k.nazwa === n)));
  await settled(page);
  (await listed(page)).forEach((n) => names.add(n));
  assert.deepEqual([...names].sort(), ['L', 'P', 'argument', 'blad', 'bladPorownania', 'dane', 'f', 'interpolacja',
                                       'lebesgue', 'nieskonczony', 'porownanie', 'wezel', 'wiersz', 'wybrany',
                                       'zaokraglenie', 'zero']);

  const entries = () => page.evaluate((all) => all.map((name) => {
    const li = document.querySelector(`.legenda li[data-rysunek="${name}"]`);
    const mark = li?.querySelector('.znak');
    const box = mark?.getBoundingClientRect();
    const shows = li !== null && li.getClientRects().length > 0 && getComputedStyle(mark).display !== 'none' &&
                  box.width > 0 && box.height > 0 && box.right <= document.documentElement.clientWidth;
    return shows ? '' : name;
  }).filter(Boolean), [...names]);
  assert.deepEqual(await entries(), [], 'on screen');
  // In print, the entries of what the printed picture draws: never the
  // chosen node, which follows the keys, nor the non-finite rows' mark, which
  // only the 25-node state had.
  await toPrint(page);
  assert.deepEqual((await entries()).sort(), ['nieskonczony', 'wybrany'], 'in print');
  const png = new Set(LEGENDA_PNG.map((p) => p.linia ?? p.znak));
  assert.deepEqual([...names].filter((n) => !png.has(n)), [], 'in the PNG');
  assert.deepEqual(errors, []);
  await context.close();
});

// The switch draws the other node family at the state's n on the
// generator's interval: its text is what the page's own generator gives for
// that family, its largest errors interp_accuracy's for that set, the total
// the largest over the native table's rows on its text.
test('the other node family beside the state\'s: the generator\'s nodes, the errors of interp_accuracy and the native rows', async () => {
  const { page, errors, context } = await openPage(
      browser, pageUrl + fragment({ wezly: example('rownoodlegle/wezly.txt'), ppodzialu: points }));
  await settled(page);
  const compared = async (family) => {
    await page.waitForFunction((family) => document.getElementById('porownanie-bledy').textContent.startsWith(family + ':'),
                               family);
    await settled(page);
    return page.evaluate(() => ({
      line: document.getElementById('porownanie-bledy').textContent,
      wezly: strona.dane.porownanie.wezly,
      L: Array.from(strona.dane.porownanie.wiersze.L),
      f: Array.from(strona.dane.porownanie.wiersze.f),
      krzywe: strona.lista.krzywe.map((k) => k.nazwa),
      legend: [...document.querySelectorAll('.legenda [data-porownanie]')].map((li) => [li.hidden, li.textContent]),
      opis: document.getElementById('wykres').getAttribute('aria-label'),
    }));
  };
  const check = (c, accuracyKind) => {
    const [interpolacja, dane, zaokraglenie, razem, nieLiczby] =
      c.line.match(/^\S+: interpolacja=(\S+) dane=(\S+) zaokraglenie=(\S+) razem=(\S+) nie_liczby=(\d+)$/).slice(1);
    assert.equal(Number(nieLiczby), c.L.filter((L) => !Number.isFinite(L)).length);
    const native = rows(table(c.wezly, points).stdout);
    native.forEach((row, k) => assert.deepEqual([formatG(c.L[k]), formatG(c.f[k])], row.slice(1), `row ${k}`));
    assert.equal(razem, formatG(Math.max(...c.L.map((L, k) => Math.abs(L - c.f[k])))));
    const three = (v) => formatG(Number(Number(v).toPrecision(3)));
    const a = accuracy(accuracyKind, 9);
    assert.deepEqual([interpolacja, dane, zaokraglenie, razem].map(three),
                     [a.interpolacja, a.dane, a.zaokraglenie, a.razem].map(three));
    assert.ok(c.krzywe.includes('porownanie') && c.krzywe.includes('bladPorownania'), c.krzywe.join());
    assert.match(c.opis, new RegExp(`porownania wezly ${accuracyKind} \\(9\\).*${c.line.replace(/[.+]/g, '\\$&')}`));
  };
  assert.equal(await page.isHidden('#porownanie-bledy'), true);
  await page.check('#porownaj');
  const chebyshev = await compared('Czebyszewa');
  check(chebyshev, 'Czebyszewa');
  assert.deepEqual(chebyshev.legend.map(([hidden]) => hidden), [false, false]);
  assert.ok(chebyshev.legend.every(([, text]) => text.includes('Czebyszewa')), JSON.stringify(chebyshev.legend));

  // The page's generator gives that family's set as the state; the other
  // family is then the equally spaced one.
  await page.fill('#gen-n', '');
  await page.fill('#gen-n', '9');
  await page.selectOption('#gen-rodzaj', 'czebyszew');
  await page.uncheck('#gen-punkty');
  await page.click('#generator button[type=submit]');
  await page.waitForFunction((t) => strona.stan.wezly === t, chebyshev.wezly);
  const equallySpaced = await compared('rownoodlegle');
  check(equallySpaced, 'rownoodlegle');
  // Turned off: nothing of it is drawn or said.
  await page.uncheck('#porownaj');
  const off = await page.evaluate(() => ({
    krzywe: strona.lista.krzywe.map((k) => k.nazwa),
    hidden: ['porownanie-bledy', 'porownanie-uwaga'].map((id) => document.getElementById(id).hidden),
    legend: [...document.querySelectorAll('.legenda [data-porownanie]')].map((li) => li.hidden),
  }));
  assert.deepEqual(off, { krzywe: ['f', 'P', 'L', 'blad', 'interpolacja', 'dane', 'zaokraglenie'],
                          hidden: [true, true], legend: [true, true] });
  assert.deepEqual(errors, []);
  await context.close();
});

// With more than 60 nodes there is no other set to draw: a note says so.
// (The generator makes at most 60: these are written here.)
const equallySpaced61 = Array.from({ length: 61 }, (_, k) => -50 + (100 * k) / 60)
  .map((x) => `${liczba9(x)} ${liczba9(f(x))}\n`).join('');
test('the switch with 61 nodes: a note, and nothing more drawn', async () => {
  const { page, errors, context } = await openPage(
      browser, pageUrl + fragment({ wezly: equallySpaced61, ppodzialu: points, porownaj: '1' }));
  await settled(page);
  const shown = await page.evaluate(() => ({
    note: document.getElementById('porownanie-uwaga').textContent,
    visible: !document.getElementById('porownanie-uwaga').hidden,
    krzywe: strona.lista.krzywe.map((k) => k.nazwa),
  }));
  assert.match(shown.note, /61 wezlow/);
  assert.equal(shown.visible, true);
  assert.ok(!shown.krzywe.includes('porownanie') && !shown.krzywe.includes('bladPorownania'));
  assert.deepEqual(errors, []);
  await context.close();
});

// 25 equally spaced nodes, 2 of whose rows are not numbers, beside 25
// Chebyshev nodes, whose rows all are: each family's total is over its rows
// that are numbers, so neither is called the more accurate.
test('the comparison with rows that are not numbers names no family the more accurate', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: floatNodes(25), ppodzialu: points }));
  await settled(page);
  await page.check('#porownaj');
  await page.waitForFunction(() => document.getElementById('porownanie-bledy').textContent.startsWith('Czebyszewa:'));
  await settled(page);
  const [bledy, words] = await page.evaluate(() => ['bledy', 'co-widac'].map((id) => document.getElementById(id).textContent));
  assert.match(bledy, / razem=0\.13\d* nie_liczby=2$/);
  assert.ok(words.includes('w czesci wierszy L nie jest liczba, wiec tych bledow nie da sie porownac.'), words);
  assert.ok(!words.includes('dokladniejsze'), words);
  assert.deepEqual(errors, []);
  await context.close();
});

// The largest interpolation error where its computation leaves no digit of
// it: 59 equally spaced nodes (true value 3.8e-23, computed to about 1e-15)
// give interp_accuracy's bound; 50 Chebyshev nodes (1.06e-23, computed to
// 1e-27) their value.
test('the interpolation error below what it is computed to is shown as interp_accuracy\'s bound', async () => {
  for (const [kind, nodes] of [['rownoodlegle', floatNodes(59)], ['Czebyszewa', chebyshevNodes(50)]]) {
    const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: nodes, ppodzialu: points }));
    await settled(page);
    const bledy = await page.evaluate(() => document.getElementById('bledy').textContent);
    const shown = bledy.match(/^interpolacja=(\S+) /)[1];
    const a = accuracy(kind, nodes.trim().split('\n').length);
    const three = (v) => formatG(Number(Number(v).toPrecision(3)));
    assert.equal(shown.startsWith('<') ? shown : three(shown), a.interpolacja, bledy);
    assert.equal(shown.startsWith('<'), kind === 'rownoodlegle', bledy);
    assert.deepEqual(errors, []);
    await context.close();
  }
});
