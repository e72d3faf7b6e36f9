// The choice of another form of the polynomial on the page (#forma), in the
// browser, against the native programs: each form's rows and curve against
// interp_accuracy --tabela --forma F, #bledy-formy against interp_accuracy
// --forma F, #tabela and #wynik still interp_table's and interp_eval's, the
// read-out's value of the form, the address round trip and a bad forma=
// value, the causes behind each sentence of #forma-opis, the lesson, and
// axe-core with a form chosen.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { launch, openPage, settled, toPrint } from './browser.mjs';
import { LEGENDA_PNG } from '../js/obraz/druk.js';
import { nativeLines } from './bits.mjs';
import { accuracyOf, evaluate, formatG, g3, PROMPT, rows, runNative, table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const FORMY = ['barycentryczna', 'newton', 'double'];

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// interp_accuracy --tabela --forma F on the texts.
const tableOfForm = (wezly, ppodzialu, forma) =>
  runNative(process.env.INTERP_ACCURACY, { 'wezly.txt': wezly, 'ppodzialu.txt': ppodzialu }, '',
            ['--tabela', '--forma', forma]);

// The line of interp_accuracy --dane --forma F for n nodes of the family on
// [a, b] at the points: its columns by name.
function studyLine(n, rodzaj, forma, ppodzialu, [a, b] = [-50, 50]) {
  const r = accuracyOf(['--dane', '--forma', forma, '--n', String(n), String(n), '--przedzial', String(a), String(b),
                        'ppodzialu.txt'], ppodzialu);
  assert.equal(r.status, 0, r.stderr);
  const [rownoodlegle, czebyszew] = r.stdout.split('\n\n\n');
  const [naglowek, linia] = (rodzaj === 'czebyszew' ? czebyszew : rownoodlegle).trim().split('\n');
  const nazwy = naglowek.split(': ')[1].split(' ');
  return Object.fromEntries(linia.split(' ').map((v, i) => [nazwy[i], v]));
}

// Everything shown belongs to the state and its chosen form.
async function shown(page) {
  await page.waitForFunction(() => strona.pokazane?.wezly === strona.stan.wezly &&
                                     strona.pokazane.ppodzialu === strona.stan.ppodzialu &&
                                     (strona.forma === 'brak' || strona.dane?.forma?.nazwa === strona.forma));
  await settled(page);
}

// The generator's n nodes of the family on [a, b], with their 52 points
// unless `punkty` is false.
async function generate(page, n, rodzaj, [a, b] = [-50, 50], punkty = true) {
  for (const [pole, v] of [['#gen-a', a], ['#gen-b', b]]) {
    await page.fill(pole, '');
    await page.fill(pole, String(v));
  }
  await page.setChecked('#gen-punkty', punkty);
  await page.selectOption('#gen-rodzaj', rodzaj);
  await page.fill('#gen-n', '');
  await page.fill('#gen-n', String(n));
  await page.click('#generator button[type=submit]');
  await page.waitForFunction((n) => strona.stan.wezly.trimEnd().split('\n').length === n, n);
  await shown(page);
}

async function choose(page, forma) {
  await page.selectOption('#forma', forma);
  await shown(page);
}

const state = (page) => page.evaluate(() => ({
  ...strona.stan,
  hash: location.hash,
  forma: strona.forma,
  wybrana: document.getElementById('forma').value,
  tabela: document.getElementById('tabela').textContent,
  wynik: document.getElementById('wynik').textContent,
  bledy: document.getElementById('bledy').textContent,
  bledyFormy: document.getElementById('bledy-formy').textContent,
  bledyFormyWidac: !document.getElementById('bledy-formy').parentElement.hidden,
  opis: document.getElementById('forma-opis').textContent,
  uwaga: document.getElementById('forma-uwaga').textContent,
  wiersze: Array.from(strona.dane.forma?.wiersze ?? []),
  // The bits of the form's values at the rows, then at the curve's samples,
  // read from the page's own arrays (a NaN's bits survive no copy to a
  // number), and the points of each.
  bity: strona.dane.forma ? [strona.dane.forma.wiersze, strona.dane.forma.L].flatMap((v) =>
    Array.from(new BigUint64Array(v.buffer, v.byteOffset, v.length), (b) => b.toString(16).padStart(16, '0'))) : [],
  punktyBitow: strona.dane.forma ? [...strona.dane.punkty, ...strona.dane.forma.xs] : [],
  krzywa: strona.lista.krzywe.find((k) => k.nazwa === 'forma') ?? null,
  bladFormy: strona.lista.krzywe.find((k) => k.nazwa === 'bladFormy') ?? null,
  legenda: [...document.querySelectorAll('.legenda [data-forma]')].map((li) => !li.hidden),
}));

const pary = (tekst) => Object.fromEntries(tekst.split(' ').map((t) => t.split('=')));
const sameG = (page, native) => assert.deepEqual(page.map(formatG), native.map((t) => t.replace(/^-nan$/, 'nan')));

test('each form\'s rows, curve and largest errors are interp_accuracy\'s; the table and value stay', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  for (const [n, rodzaj] of [[28, 'rownoodlegle'], [40, 'czebyszew'], [11, 'rownoodlegle']]) {
    await generate(page, n, rodzaj);
    for (const forma of FORMY) {
      await choose(page, forma);
      const s = await state(page);
      const name = `${n} ${rodzaj}, ${forma}`;
      // Every value drawn, rows and curve, bit for bit with the native forms.
      const bits = nativeLines(process.env.INTERP_FORM_BITS, [{ wezly: s.wezly, xs: s.punktyBitow }])
        [FORMY.indexOf(forma)];
      assert.equal(bits[0], forma);
      assert.deepEqual(s.bity, bits.slice(1, 1 + s.punktyBitow.length), name);
      // The rows: the form's L in the table's second column.
      const native = tableOfForm(s.wezly, s.ppodzialu, forma);
      assert.equal(native.status, 0, native.stderr);
      sameG(s.wiersze, rows(native.stdout).map((r) => r[1]));
      // The curve drawn: at 52 of its samples, as the points of a table.
      const k = Array.from({ length: 52 }, (_, i) => Math.round((i * (s.krzywa.x.length - 1)) / 51));
      const punkty = k.map((i) => s.krzywa.x[i].toPrecision(17)).join('\n') + '\n';
      const curve = tableOfForm(s.wezly, punkty, forma);
      sameG(k.map((i) => s.krzywa.y[i]), rows(curve.stdout).map((r) => r[1]));
      // Its largest rounding error (to the study's 3 digits) and rows that
      // are not numbers.
      const study = studyLine(n, rodzaj, forma, s.ppodzialu);
      const bledy = pary(s.bledyFormy);
      assert.deepEqual(Object.keys(bledy), ['zaokraglenie', 'razem', 'nie_liczby'], s.bledyFormy);
      assert.equal(bledy.nie_liczby, study[`nie_liczby_${forma}`], name);
      assert.equal(Number(Number(bledy.zaokraglenie).toPrecision(3)), Number(study[`zaokraglenia_${forma}`]), name);
      assert.equal(bledy.zaokraglenie, formatG(Number(bledy.zaokraglenie)));
      assert.ok(s.bledyFormyWidac && s.legenda.every(Boolean), name);
      assert.ok(s.bladFormy.y.some(Number.isFinite), name);
      // The programs' own output stays the direct form in float.
      assert.equal(s.tabela, table(s.wezly, s.ppodzialu).stdout, name);
      assert.equal(s.wynik, evaluate(s.wezly, s.x).stdout.slice(PROMPT.length).trimEnd(), name);
    }
  }
  await choose(page, 'brak');
  const brak = await state(page);
  assert.equal(brak.krzywa, null);
  assert.equal(brak.bladFormy, null);
  assert.ok(!brak.bledyFormyWidac && brak.opis === '' && brak.legenda.every((v) => !v));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the read-out gives the form\'s value at its p', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await generate(page, 28, 'rownoodlegle');
  await choose(page, 'newton');
  await page.locator('#wykres').scrollIntoViewIfNeeded();
  const box = await page.locator('#wykres').boundingBox();
  const gora = await page.evaluate(() => strona.lista.panele.gora);
  await page.mouse.move(box.x + gora.x0 + 0.07 * (gora.x1 - gora.x0), box.y + gora.y0 + 10);
  await page.waitForFunction(() => / L_newton=\S+$/.test(document.getElementById('odczyt').textContent));
  const read = pary(await page.textContent('#odczyt'));
  const s = await state(page);
  const native = tableOfForm(s.wezly, `${read.p}\n`.repeat(52), 'newton');
  assert.equal(read.L_newton, rows(native.stdout)[0][1]);
  // Another form chosen with the pointer still: the line follows it at the
  // same p, and with none chosen it names no form.
  await choose(page, 'barycentryczna');
  await page.waitForFunction(() => / L_barycentryczna=\S+$/.test(document.getElementById('odczyt').textContent));
  const again = pary(await page.textContent('#odczyt'));
  assert.equal(again.p, read.p);
  assert.equal(again.L_barycentryczna,
               rows(tableOfForm(s.wezly, `${read.p}\n`.repeat(52), 'barycentryczna').stdout)[0][1]);
  await choose(page, 'brak');
  await page.waitForFunction(() => !/ L_\w+=/.test(document.getElementById('odczyt').textContent) &&
                                   / p=/.test(' ' + document.getElementById('odczyt').textContent));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the address keeps the form; an unknown one opens none with a note; undo keeps it', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await generate(page, 25, 'rownoodlegle');
  await choose(page, 'double');
  const sent = await state(page);
  assert.match(sent.hash, /&forma=double(&|$)/);
  const opened = await openPage(browser, pageUrl + sent.hash);
  await shown(opened.page);
  const got = await state(opened.page);
  assert.equal(got.wybrana, 'double');
  assert.equal(got.bledyFormy, sent.bledyFormy);
  assert.deepEqual(got.wiersze, sent.wiersze);
  assert.deepEqual(opened.errors, []);
  await opened.context.close();
  // Undo and redo take the texts back and forth; the form stays chosen.
  await generate(page, 11, 'rownoodlegle');
  await page.click('#cofnij');
  await shown(page);
  const undone = await state(page);
  assert.equal(undone.wezly, sent.wezly);
  assert.equal(undone.forma, 'double');
  assert.equal(undone.bledyFormy, sent.bledyFormy);
  await choose(page, 'brak');
  assert.doesNotMatch((await state(page)).hash, /forma=/);
  assert.deepEqual(errors, []);
  await context.close();

  for (const zla of ['Barycentryczna', 'lagrange', '', '%E2%88%92']) {
    const bad = await openPage(browser, `${pageUrl}#forma=${zla}`);
    await shown(bad.page);
    const s = await state(bad.page);
    assert.equal(s.forma, 'brak', zla);
    assert.equal(s.wybrana, 'brak');
    assert.match(s.uwaga, /^W linku: nieznana forma ".*"; pokazana jest tylko forma programow/);
    assert.ok(!s.bledyFormyWidac);
    assert.equal(s.tabela, table(s.wezly, s.ppodzialu).stdout);
    assert.deepEqual(bad.errors, []);
    await bad.context.close();
  }
});

// The largest |y_i| of a node text.
const largestY = (wezly) =>
  Math.max(...wezly.trim().split('\n').map((l) => Math.abs(Number(l.trim().split(/\s+/)[1]))));

test('each sentence on the form stands where its cause holds', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const seen = { przepelnienie: 0, obie: 0, stabilna: 0, lebesgue: 0 };
  // The last: nodes on [-1, 1], the points still on [-50, 50], where Newton's
  // form loses rows too.
  for (const [n, rodzaj, przedzial, punkty] of [[11, 'rownoodlegle'], [28, 'rownoodlegle'], [25, 'czebyszew'],
                                                [40, 'czebyszew'], [60, 'rownoodlegle'],
                                                [25, 'rownoodlegle', [-1, 1], false]]) {
    await generate(page, n, rodzaj, przedzial, punkty);
    for (const forma of FORMY) {
      await choose(page, forma);
      const s = await state(page);
      const name = `${n} ${rodzaj}, ${forma}`;
      const study = studyLine(n, rodzaj, forma, s.ppodzialu, przedzial);
      // Overflow avoided: the direct form's rows lost to a product beyond
      // float, and none of the chosen form's.
      const przepelnienie = /unika przepelnienia: w formie programow (\d+) z 52 wierszy/.exec(s.opis);
      // The rows lost to overflow, as #przyczyna counts them by cause: some
      // of those interp_accuracy counts.
      const zPrzyczyny = /(\d+) z 52 wierszy: iloczyn przekroczyl/.exec(await page.textContent('#przyczyna'))?.[1];
      const przepelnione = zPrzyczyny !== undefined;
      assert.ok(!przepelnione || (Number(zPrzyczyny) > 0 && Number(zPrzyczyny) <= Number(study.nie_liczby)), name);
      assert.equal(Boolean(przepelnienie), przepelnione && study[`nie_liczby_${forma}`] === '0', name);
      if (przepelnienie) {
        assert.equal(przepelnienie[1], zPrzyczyny, name);
        ++seen.przepelnienie;
      }
      seen.obie += przepelnione && study[`nie_liczby_${forma}`] !== '0';
      // Chebyshev stability: only the barycentric form at Chebyshev nodes,
      // its error within n 2^-24 max|y_i|.
      const blad = Number(pary(s.bledyFormy).zaokraglenie);
      const granica = n * 2 ** -24 * largestY(s.wezly);
      const stabilna = /W wezlach Czebyszewa forma barycentryczna jest stabilna/.test(s.opis);
      assert.equal(stabilna, forma === 'barycentryczna' && rodzaj === 'czebyszew' && blad <= granica, name);
      seen.stabilna += stabilna;
      const lebesgue = new RegExp('przekracza n\\*2\\^-24\\*max\\|y_i\\| = (\\S+), ' +
                                  'ale nie Lambda\\*n\\*2\\^-24\\*max\\|y_i\\| = (\\S+): .*Lambda = (\\S+),')
        .exec(s.opis);
      if (lebesgue) {
        const lambda = Number(lebesgue[3]);
        assert.equal(`lebesgue=${lebesgue[3]}`, (await page.textContent('#lebesgue')).match(/^\S+/)[0], name);
        assert.ok(blad > granica && blad <= lambda * granica * (1 + 1e-5), name);
        ++seen.lebesgue;
      }
      // The comparison names the smaller of the two numbers it gives.
      const porownanie =
        /obie formy daja liczbe \((\d+) z 52 wierszy\).* to (\S+), a formy programow (\S+): (.*?)\./.exec(s.opis);
      if (porownanie) {
        const [a, b] = [Number(porownanie[2]), Number(porownanie[3].replace(/,$/, ''))];
        // The rows both give: at most those of either, at least those lost to neither.
        const [wprost, ta] = [Number(study.nie_liczby), Number(study[`nie_liczby_${forma}`])];
        const ile = Number(porownanie[1]);
        assert.ok(ile <= 52 - Math.max(wprost, ta) && ile >= 52 - wprost - ta, name);
        assert.equal(porownanie[4], a < b ? `mniejszy jest blad formy ${forma === 'barycentryczna' ? 'barycentrycznej'
          : forma === 'newton' ? 'Newtona' : 'wprost w double'}` : a > b ? 'mniejszy jest blad formy programow'
          : 'oba sa rowne', name);
      } else {
        assert.match(s.opis, /Nie ma wiersza, w ktorym obie formy daja liczbe/, name);
        assert.equal(study.nie_liczby, '52', name);
      }
    }
  }
  // Every rule was met at least once, so that each was seen both ways.
  assert.ok(Object.values(seen).every((k) => k > 0), JSON.stringify(seen));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the lesson opens 40 Chebyshev nodes with the barycentric form; axe-core finds nothing', async () => {
  for (const width of [1280, 360]) {
    const { page, errors, context } = await openPage(browser, pageUrl, { width, height: 800 });
    await page.click('[data-lekcja=barycentryczna40]');
    await page.waitForFunction(() => strona.forma === 'barycentryczna' &&
                                     strona.stan.wezly.trimEnd().split('\n').length === 40);
    await shown(page);
    const s = await state(page);
    assert.equal(s.wybrana, 'barycentryczna');
    assert.match(s.hash, /&forma=barycentryczna/);
    assert.equal(pary(s.bledy).nie_liczby, '52');
    assert.equal(pary(s.bledyFormy).nie_liczby, '0');
    assert.match(s.opis, /W wezlach Czebyszewa forma barycentryczna jest stabilna/);
    assert.equal(await page.getAttribute('[data-lekcja=barycentryczna40]', 'aria-current'), 'true');
    // The lesson's link is the state.
    assert.equal(await page.evaluate(() => document.querySelector('[data-lekcja=barycentryczna40]').hash),
                 s.hash.replace(/&widok=.*/, ''));
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () =>
      (await axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
    assert.deepEqual(violations, []);
    // Another lesson, about no form, shows none.
    await page.click('[data-lekcja=przepelnienie28]');
    await page.waitForFunction(() => strona.stan.wezly.trimEnd().split('\n').length === 28);
    await shown(page);
    assert.equal((await state(page)).forma, 'brak');
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('the panel against n draws the form past the direct form\'s overflow, as interp_accuracy --forma', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await shown(page);
  for (const forma of ['barycentryczna', 'double']) {
    await choose(page, forma);
    await page.waitForFunction((forma) => strona.zbieznosc.panel.forma === forma &&
                                          strona.zbieznosc.panel.formy !== null, forma, { timeout: 120000 });
    const { formy, liczby, opis, p, legenda } = await page.evaluate(() => ({
      formy: Array.from(strona.zbieznosc.panel.formy),
      liczby: Array.from(strona.zbieznosc.panel.liczby),
      p: strona.zbieznosc.panel.p,
      opis: document.getElementById('zbieznosc-opis').textContent,
      legenda: [...document.querySelectorAll('[data-forma-zbieznosc]')].map((li) => !li.hidden),
    }));
    const study = accuracyOf(['--dane', '--forma', forma, '--n', '2', '60', '--krok', '1', 'ppodzialu.txt'], p);
    assert.equal(study.status, 0, study.stderr);
    const lines = study.stdout.split('\n').filter((l) => /^\d/.test(l)).map((l) => l.split(' '));
    assert.equal(lines.length * 4, formy.length);
    lines.forEach((line, i) => {
      assert.equal(String(formy[4 * i]), line[0]);
      assert.equal(g3(formy[4 * i + 1]), line[7], `${forma}, line ${i}`);
      assert.equal(String(formy[4 * i + 3]), line[8], `${forma}, line ${i}`);
    });
    // Equally spaced from n = 25 the direct form loses rows; the form's
    // total and rounding error go on, numbers at every n.
    const direct = (n) => liczby[(n - 2) * 11 + 6];
    assert.ok(direct(25) > 0 && direct(60) === 52);
    for (let n = 25; n <= 60; ++n) {
      const [, zaokraglenie, razem, nie] = formy.slice(4 * (n - 2), 4 * (n - 1));
      assert.ok(nie === 0 && Number.isFinite(zaokraglenie) && Number.isFinite(razem) && razem > 0,
                `${forma}, n = ${n}`);
    }
    assert.match(opis, new RegExp('wezly rownoodlegle: kazdy wiersz jest liczba przy kazdym n od 2 do 60, wiec jej ' +
                                  'krzywe ida dalej niz formy programow, ktorej wiersze od n = 25 nie sa liczbami'));
    assert.ok(legenda.every(Boolean));
  }
  await choose(page, 'brak');
  await page.waitForFunction(() => strona.zbieznosc.panel.formy === null);
  assert.doesNotMatch(await page.textContent('#zbieznosc-opis'), /Forma /);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the form\'s curves and numbers on screen, in print and in the PNG', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await generate(page, 28, 'rownoodlegle');
  await choose(page, 'barycentryczna');
  const shows = () => page.evaluate(() => ['forma', 'bladFormy'].map((name) => {
    const li = document.querySelector(`.legenda li[data-rysunek="${name}"]`);
    return li.getClientRects().length > 0 && li.textContent.trim().endsWith('barycentryczna (float)');
  }).concat([document.getElementById('bledy-formy').getClientRects().length > 0]));
  assert.deepEqual(await shows(), [true, true, true], 'on screen');
  const png = LEGENDA_PNG.filter((p) => ['forma', 'bladFormy'].includes(p.linia));
  assert.deepEqual(png.map((p) => p.forma), [true, true], 'in the PNG, named by the form');
  await toPrint(page);
  await page.waitForFunction(() => document.getElementById('wykres-druk').src.startsWith('data:image/png'));
  assert.deepEqual(await shows(), [true, true, true], 'in print');
  assert.deepEqual(errors, []);
  await context.close();
});
