// Another reference function f, in the browser: the table for Runge's
// function and for the default against the native programs, the panel
// against n against interp_accuracy --funkcja, the address with f (and a bad
// f in it), a bad formula typed, and a formula not finite at a node.
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { launch, openPage, settled } from './browser.mjs';
import { accuracyOf, formatG, table, tableOf } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const RUNGE = '1/(1+25*x^2)';
const BUILT_IN = '2*exp(-x^2/489)-1';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// The state once f is `f` and everything computed for it is shown.
async function shown(page, f) {
  await page.waitForFunction((f) => strona.funkcja === f && strona.pokazane?.funkcja === f &&
                                     strona.pokazane.wezly === strona.stan.wezly &&
                                     strona.pokazane.ppodzialu === strona.stan.ppodzialu, f);
  await settled(page);
  return page.evaluate(() => ({
    ...strona.stan,
    funkcja: strona.funkcja,
    tabela: document.getElementById('tabela').textContent,
    obowiazuje: document.getElementById('funkcja-obowiazuje').textContent,
    hash: location.hash,
  }));
}

test('a preset sets f and its interval; the table is the native programs\'', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.getByRole('button', { name: /^Rungego/ }).click();
  await page.waitForFunction(() => document.getElementById('gen-a').value === '-1');
  const runge = await page.waitForFunction(() => strona.stan.ppodzialu.startsWith('-1.000000')).then(() => shown(page, RUNGE));
  const native = tableOf(runge.wezly, runge.ppodzialu, RUNGE);
  assert.equal(native.status, 0, native.stderr);
  assert.equal(runge.tabela, native.stdout);
  // The nodes are f's: 25 equally spaced on [-1, 1], the ends 1/26.
  assert.match(runge.wezly, /^-1 0\.0384615385\n/);
  assert.equal(runge.obowiazuje, `Obowiazuje f(x) = ${RUNGE}.`);
  // The read-out under the pointer is this f's too, at the point it names.
  await page.locator('#wykres').scrollIntoViewIfNeeded();
  const box = await page.locator('#wykres').boundingBox();
  const gora = await page.evaluate(() => strona.lista.panele.gora);
  await page.mouse.move(box.x + gora.x0 + 0.3 * (gora.x1 - gora.x0), box.y + gora.y0 + 10);
  await page.waitForFunction(() => /^p=\S+ L=/.test(document.getElementById('odczyt').textContent));
  const read = Object.fromEntries((await page.textContent('#odczyt')).split(' ').map((t) => t.split('=')));
  assert.equal(read.f, formatG(1 / (1 + 25 * Number(read.p) ** 2)), JSON.stringify(read));
  // The study for the panel is interp_accuracy's for this f on [-1, 1].
  await page.waitForFunction(() => {
    const p = strona.zbieznosc.panel;
    return p.f === strona.funkcja && p.a === '-1' && p.liczby !== null && p.p === strona.stan.ppodzialu;
  }, null, { timeout: 60000 });
  const panel = await page.evaluate(() => document.getElementById('zbieznosc-dane').textContent);
  const study = accuracyOf(['--funkcja', RUNGE, '--przedzial', '-1', '1', '--dane', '--n', '2', '60', '--krok', '1',
                            'ppodzialu.txt'], runge.ppodzialu);
  assert.equal(study.status, 0, study.stderr);
  assert.equal(panel, study.stdout);
  // Runge's phenomenon named, with interp_accuracy's numbers: the
  // interpolation error of 11 and 21 nodes, equally spaced and Chebyshev's.
  const [rownoodlegle, czebyszew] = study.stdout.split('# wezly').slice(1).map((blok) =>
    Object.fromEntries(blok.split('\n').filter((l) => /^\d/.test(l)).map((l) => l.split(' ')).map((c) => [c[0], c[1]])));
  assert.ok(Number(rownoodlegle[21]) > Number(rownoodlegle[11]) && Number(czebyszew[21]) < Number(czebyszew[11]));
  assert.match(await page.textContent('#zbieznosc-opis'),
               new RegExp(`Zjawisko Rungego: dla wezlow rownoodleglych najwiekszy blad interpolacji rosnie z n ` +
                          `\\(n = 11: ${rownoodlegle[11]}, n = 21: ${rownoodlegle[21]}\\), a dla wezlow Czebyszewa ` +
                          `maleje \\(n = 11: ${czebyszew[11]}, n = 21: ${czebyszew[21]}\\)\\.`.replace(/\+/g, '\\+')));
  // Nodes on [-0.5, 0.5], points still on [-1, 1]: extrapolated, the error
  // grows at both families, and the words do not name Runge.
  for (const [pole, v] of [['#gen-a', '-0.5'], ['#gen-b', '0.5']]) {
    await page.fill(pole, '');
    await page.fill(pole, v);
  }
  await page.waitForFunction(() => {
    const p = strona.zbieznosc.panel;
    return p.a === '-0.5' && p.b === '0.5' && p.liczby !== null;
  }, null, { timeout: 60000 });
  assert.doesNotMatch(await page.textContent('#zbieznosc-opis'), /Rungego/);
  // Back to the built-in f, from the keyboard: interp_table's table.
  await page.getByRole('button', { name: /^wbudowana/ }).focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => strona.stan.ppodzialu.startsWith('-50.000000'));
  const domyslna = await shown(page, BUILT_IN);
  assert.equal(domyslna.tabela, table(domyslna.wezly, domyslna.ppodzialu).stdout);
  assert.doesNotMatch(domyslna.hash, /&f=/);
  // The built-in f's error falls with n at both families: no word of Runge.
  await page.waitForFunction(() => {
    const p = strona.zbieznosc.panel;
    return p.f === strona.funkcja && p.a === '-50' && p.liczby !== null && p.p === strona.stan.ppodzialu;
  }, null, { timeout: 60000 });
  assert.doesNotMatch(await page.textContent('#zbieznosc-opis'), /Rungego/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the address keeps f; a bad f in it opens the built-in f with a message', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  await page.fill('#funkcja', '1-abs(x)');
  const stan = await shown(page, '1-abs(x)');
  assert.match(stan.hash, /&f=1-abs\(x\)(&|$)/);
  // The link, opened afresh, gives the same f, and the table for it.
  const again = await openPage(browser, pageUrl + stan.hash);
  const przeczytany = await shown(again.page, '1-abs(x)');
  assert.equal(await again.page.inputValue('#funkcja'), '1-abs(x)');
  assert.equal(przeczytany.tabela, tableOf(przeczytany.wezly, przeczytany.ppodzialu, '1-abs(x)').stdout);
  assert.deepEqual(again.errors, []);
  await again.context.close();
  // f is inside the part whose length the link gives: cut there, the link is
  // told as cut.
  const cut = await openPage(browser, pageUrl + stan.hash.slice(0, -1));
  await cut.page.waitForFunction(() => !document.getElementById('link-uciety').hidden);
  assert.equal(await cut.page.evaluate(() => strona.funkcja), BUILT_IN);
  await cut.context.close();
  // A bad formula in a link: the built-in f, the column marked as the
  // native program names it.
  const bad = '1/(1+25*x^^2)';
  const column = /kolumna (\d+)/.exec(tableOf(stan.wezly, stan.ppodzialu, bad).stderr)[1];
  const enc = encodeURIComponent;
  const zly = await openPage(browser, pageUrl + `#wezly=${enc(stan.wezly)}&ppodzialu=${enc(stan.ppodzialu)}&x=1` +
                                      `&f=${enc(bad)}`);
  const domyslny = await shown(zly.page, BUILT_IN);
  assert.equal(domyslny.tabela, table(domyslny.wezly, domyslny.ppodzialu).stdout);
  assert.equal(await zly.page.getAttribute('#funkcja', 'aria-invalid'), 'true');
  assert.match(await zly.page.textContent('#funkcja-komunikat'), new RegExp(`^W linku: Bledny wzor f\\(x\\), kolumna ${column} \\(znak "\\^"\\): brak argumentu\\.`));
  assert.match(domyslny.obowiazuje, /^Obowiazuje f\(x\) = 2\*exp\(-x\^2\/489\)-1 \(poprzednia/);
  assert.deepEqual(zly.errors, []);
  await zly.context.close();
  assert.deepEqual(errors, []);
  await context.close();
});

test('a bad formula typed keeps the f in force; f not finite at a node makes no node', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const before = await shown(page, BUILT_IN);
  await page.fill('#funkcja', 'sin x');
  await page.waitForFunction(() => document.getElementById('funkcja').getAttribute('aria-invalid') === 'true');
  const column = /kolumna (\d+)/.exec(tableOf(before.wezly, before.ppodzialu, 'sin x').stderr)[1];
  assert.match(await page.textContent('#funkcja-komunikat'),
               new RegExp(`^Bledny wzor f\\(x\\), kolumna ${column} \\(znak "x"\\): brak nawiasu po nazwie funkcji\\. `));
  assert.equal((await shown(page, BUILT_IN)).tabela, before.tabela);
  // log(x) is not finite at -1, the first node on [-1, 1]: nothing changes.
  await page.fill('#funkcja', 'log(x)');
  await shown(page, 'log(x)');
  for (const [pole, v] of [['#gen-a', '-1'], ['#gen-b', '1']]) {
    await page.fill(pole, '');
    await page.fill(pole, v);
  }
  await page.getByRole('button', { name: 'Generuj', exact: true }).click();
  await page.waitForFunction(() => document.getElementById('gen-komunikat').textContent !== '');
  assert.equal(await page.textContent('#gen-komunikat'),
               'f nie jest liczba skonczona w wezle x = -1: logarytm liczby ujemnej. ' +
               'Nie powstal zaden wezel; zmien przedzial, liczbe wezlow albo f.');
  assert.equal((await shown(page, 'log(x)')).wezly, before.wezly);
  assert.deepEqual(errors, []);
  await context.close();
});

// The lessons on another f: each its f's generated set on [-1, 1], the table
// the native program's for that f, its largest interpolation error
// interp_accuracy's for that set (three digits), and the lesson marked.
const lessons = [
  { id: 'runge11', f: RUNGE, n: 11, rodzina: 'rownoodlegle' },
  { id: 'runge21', f: RUNGE, n: 21, rodzina: 'rownoodlegle' },
  { id: 'modul21', f: '1-abs(x)', n: 21, rodzina: 'Czebyszewa' },
];
test('the lessons on Runge\'s function and on 1-|x|', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  for (const lesson of lessons) {
    await page.click(`[data-lekcja=${lesson.id}]`);
    await page.waitForFunction((n) => strona.stan.wezly.trim().split('\n').length === n, lesson.n);
    const stan = await shown(page, lesson.f);
    assert.equal(stan.tabela, tableOf(stan.wezly, stan.ppodzialu, lesson.f).stdout, lesson.id);
    assert.equal(await page.getAttribute(`[data-lekcja=${lesson.id}]`, 'aria-current'), 'true');
    const study = accuracyOf(['--funkcja', lesson.f, '--przedzial', '-1', '1', '--dane', '--n', String(lesson.n),
                              String(lesson.n), 'ppodzialu.txt'], stan.ppodzialu).stdout;
    const line = study.split('# wezly ').find((b) => b.startsWith(lesson.rodzina)).split('\n')[1].split(' ');
    const bledy = await page.textContent('#bledy');
    const shownValue = /interpolacja=(\S+)/.exec(bledy)[1];
    assert.equal(Number(Number(shownValue).toPrecision(3)), Number(line[1]), `${lesson.id}: ${bledy}`);
    assert.notEqual(await page.textContent('#lekcja-opis'), '');
  }
  // The same texts with another f are not the lesson.
  await page.fill('#funkcja', RUNGE);
  await shown(page, RUNGE);
  await page.waitForFunction(() => document.querySelector('[data-lekcja=modul21]').getAttribute('aria-current') === 'false');
  // Another lesson brings the built-in f back.
  await page.click('[data-lekcja=rownoodlegle11]');
  await page.waitForFunction(() => strona.stan.wezly.trim().split('\n').length === 11);
  const stan = await shown(page, BUILT_IN);
  assert.equal(stan.tabela, table(stan.wezly, stan.ppodzialu).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

test('undo and redo take back a change of f: a preset with its interval and nodes, and a formula typed', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const withFields = async (f) => ({
    ...(await shown(page, f)),
    a: await page.inputValue('#gen-a'),
    b: await page.inputValue('#gen-b'),
    pole: await page.inputValue('#funkcja'),
    lekcja: await page.evaluate(() => document.getElementById('lekcja-opis').textContent),
  });
  const start = await withFields(BUILT_IN);
  const native = table(start.wezly, start.ppodzialu);
  assert.equal(start.tabela, native.stdout);
  // A preset is one step: f, its interval and the generator's nodes there.
  await page.getByRole('button', { name: /^Rungego/ }).click();
  const runge = await withFields(RUNGE);
  assert.deepEqual([runge.a, runge.b, runge.pole], ['-1', '1', RUNGE]);
  assert.notEqual(runge.wezly, start.wezly);
  await page.click('#cofnij');
  const back = await withFields(BUILT_IN);
  for (const k of ['wezly', 'ppodzialu', 'a', 'b', 'pole', 'obowiazuje', 'tabela'])
    assert.equal(back[k], start[k], k);
  await page.click('#ponow');
  const again = await withFields(RUNGE);
  for (const k of ['wezly', 'ppodzialu', 'a', 'b', 'pole', 'obowiazuje', 'tabela'])
    assert.equal(again[k], runge[k], k);
  // A formula typed is a step of its own; the nodes stay. Undone by the
  // keys outside the text fields, it gives Runge's f back, whose table is
  // interp_accuracy --tabela's.
  await page.fill('#funkcja', 'sin(x)');
  const sinus = await withFields('sin(x)');
  assert.equal(sinus.wezly, runge.wezly);
  await page.locator('#wykres').focus();
  await page.keyboard.press('Control+z');
  const undone = await withFields(RUNGE);
  assert.equal(undone.wezly, runge.wezly);
  assert.equal(undone.pole, RUNGE);
  const nativeRunge = tableOf(undone.wezly, undone.ppodzialu, RUNGE);
  assert.equal(undone.tabela, nativeRunge.stdout);
  assert.deepEqual(errors, []);
  await context.close();
});
