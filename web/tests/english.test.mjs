// The page in English: no Polish word of the page's own on screen, in the
// aria labels, in print or in the saved PNG, in the default state, with rows
// that are not numbers, with a text at fault, in each lesson and with every
// switch on; the programs' output the same bytes as in Polish; axe-core;
// the language kept in the link, and the browser's when no link gives one; a
// change of language that says every word again without computing anew.
// The Polish words are the Polish table's that no English text has.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { JEZYKI } from '../js/slowa/slowa.js';
import { engine, launch, openPage, savedPicture, settled } from './browser.mjs';
import { table } from './native.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const fragment = (state) =>
  '#' + Object.entries(state).map(([k, v]) => `${k}=${encodeURIComponent(v)}`).join('&');

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// The words of a table's texts: its strings, and the literal parts of its
// functions (every branch, whatever it fills in). The glosses are left out:
// they name the programs' Polish words on purpose.
function slowaTabeli(tabela) {
  const teksty = Object.entries(tabela).filter(([k]) => !k.startsWith('glosa.')).flatMap(([, w]) => {
    // The ids a static text keeps ({#id}) and what a function fills in or
    // chooses from (`${...}`, `{ key: ... }`) are not its words.
    if (typeof w === 'string')
      return [w.replace(/\{#[\w-]+\}/g, ' ')];
    let zrodlo = w.toString();
    for (let poprzednie = ''; poprzednie !== zrodlo;)
      [poprzednie, zrodlo] = [zrodlo, zrodlo.replace(/\$?\{[^{}]*\}/g, ' ')];
    return [...zrodlo.matchAll(/'((?:[^'\\]|\\.)*)'|`([^`]*)`/g)].map((m) => m[1] ?? m[2]);
  });
  return new Set(teksty.join(' ').toLowerCase().match(/[a-z]{4,}/g));
}
// Words both tables say: names (of programs, files, functions, forms, keys,
// people), the switch's own label, the study's options, and the values a
// function chooses by (`reszta === 'wszystkie'`). Any other word of the
// English table that the Polish one has is a Polish word left in it.
const WSPOLNE = new Set(('accuracy argument atan code cosh ctrl dane delete double english enter eval float insert ' +
  'interp jezyk krok lagrange lambda language lebesgue liczby link minus omega panel plik polski ppodzialu program ' +
  'przedzial runge shift sinh sqrt table tanh unicode webassembly wezly wszystkie newton higham forma ' +
  'barycentryczna').split(' '));
const polskaTabela = slowaTabeli(JEZYKI.pl);
const POLSKIE = new Set([...polskaTabela].filter((w) => !WSPOLNE.has(w)));

// The module's own words about a bad formula, quoted in the page's message.
const SLOWA_MODULU = ['pusty wzor', 'niepoprawny znak', 'nieznana nazwa', 'brak nawiasu po nazwie funkcji',
                      'brak argumentu', 'brak operatora', 'brak nawiasu zamykajacego',
                      'nawias zamykajacy bez otwierajacego', 'liczba poza zakresem'];

// The Polish words of a text, but for the programs' words it quotes: the
// read-outs' keys (`razem=...`), a program's message (`interp_table: ...`
// to the end of its line), interp_eval's line (as an announcement says it)
// and the module's words on a formula.
const LINIA_WARTOSCI = /w podanym punkcie wartosc funkcji wynosi: /g;
const polskieW = (tekst) => {
  let t = tekst.toLowerCase().replace(/\b\w+=\S*/g, ' ').replace(/\binterp_\w+: [^\n]*/g, ' ')
    .replace(LINIA_WARTOSCI, ' ');
  for (const s of SLOWA_MODULU)
    t = t.replaceAll(s, ' ');
  return [...new Set(t.match(/[a-z]{4,}/g) ?? [])].filter((w) => POLSKIE.has(w));
};

test('the English table says no Polish word but the names both say; there are many to look for', () => {
  assert.deepEqual([...slowaTabeli(JEZYKI.en)].filter((w) => POLSKIE.has(w)), []);
  assert.ok(POLSKIE.size > 300, `${POLSKIE.size}`);
  for (const w of ['wezlow', 'przepelnienie', 'zaokraglen', 'lekcje', 'zapisz', 'rownoodlegle', 'liczenie'])
    assert.ok(POLSKIE.has(w), w);
  assert.ok(!POLSKIE.has('wezly') && !POLSKIE.has('ppodzialu'));
});

// Elements that hold the programs' own output, or the user's texts, as
// they stand: the table, the value's line, the messages, the read-outs'
// keys and numbers, the files, a quoted line, code.
const PROGRAMOW = ['#tabela', '#kolumna-bledu', '#wynik', '#druk-wynik', '#komunikat', '#bledy', '#lebesgue',
                   '#odczyt', '#porownanie-bledy', '#zbieznosc-dane', '#druk-wezly', '#druk-ppodzialu', 'pre.miejsce',
                   'textarea', 'code', '.glosa'].join(', ');

// What the page shows and says itself: the visible text outside the
// programs' output, the options of its selects, its aria labels, alts and
// title. `bez`: elements left out besides.
const widoczne = (page, bez = '') => page.evaluate((programow) => {
  const teksty = [document.title];
  const chodzik = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let w = chodzik.nextNode(); w; w = chodzik.nextNode()) {
    const e = w.parentElement;
    if (!e.closest(programow) && (e.closest('option') || e.checkVisibility({ visibilityProperty: true })))
      teksty.push(w.textContent);
  }
  for (const e of document.querySelectorAll('[aria-label], [alt], [title]'))
    teksty.push(...['aria-label', 'alt', 'title'].map((a) => e.getAttribute(a) ?? ''));
  return teksty.join('\n');
}, PROGRAMOW + bez);

// The same, but for the announcement, made once the page has been quiet a
// while: two pages compared may be at either side of it.
const BEZ_OGLOSZENIA = ', #ogloszenie';

// Every text drawn on a canvas since the page opened or was last asked:
// the picture's axis titles and notes, the panel of the error against n.
function zapisujPlotna() {
  window.naPlotnach = [];
  const pisz = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (tekst, ...reszta) {
    window.naPlotnach.push(String(tekst));
    return pisz.call(this, tekst, ...reszta);
  };
}
const naPlotnach = (page) => page.evaluate(() => window.naPlotnach.splice(0).join('\n'));
const EN = { locale: 'en-US', init: zapisujPlotna };

// The printed page's text (Chromium prints to PDF; poppler-utils reads it).
function tekstPdf(pdf) {
  const folder = mkdtempSync(join(tmpdir(), 'interp-en-'));
  try {
    writeFileSync(join(folder, 'strona.pdf'), pdf);
    const r = spawnSync('pdftotext', ['strona.pdf', '-'], { cwd: folder, encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    return r.stdout;
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// The programs' output and the glosses as the page holds them, whose words
// print has beside the page's.
const wydrukProgramow = (page) => page.evaluate((programow) =>
  [...document.querySelectorAll(programow)].map((e) => e.textContent).join('\n'), PROGRAMOW);

// The programs' words as the page shows them: the other family's errors
// after its name, a quoted line after the words on where it is.
const wynikiProgramow = (page) => page.evaluate(() => {
  const t = (id) => document.getElementById(id).textContent;
  return { ...Object.fromEntries(['tabela', 'wynik', 'komunikat', 'bledy', 'lebesgue', 'odczyt']
    .map((id) => [id, t(id)])), porownanie: t('porownanie-bledy').split(': ').slice(1).join(': '),
           miejsce: t('wezly-miejsce').split('\n').slice(1).join('\n') };
});

const nodes = example('wezly.txt');
const points = example('ppodzialu.txt');
const STANY = [
  { nazwa: 'the default state', hash: '' },
  { nazwa: 'rows that are not numbers', hash: fragment({ wezly: '0 1\n0 2\n', ppodzialu: points }) },
  { nazwa: 'a text at fault', hash: fragment({ wezly: '0 1\n1 3 x\n', ppodzialu: points }) },
  { nazwa: 'a bad formula in the link', hash: fragment({ wezly: nodes, ppodzialu: points, x: '1', f: '2x' }) },
  { nazwa: 'every switch on', hash: fragment({ wezly: nodes, ppodzialu: points, x: '12.5', P: '1', S: '1',
                                                lambda: '1', omega: '1', porownaj: '1', forma: 'barycentryczna' }) },
  { nazwa: 'a link cut short', hash: '#dlugosci=400,300,4,10&wezly=0%201' },
];

for (const { nazwa, hash } of STANY) {
  test(`in English, ${nazwa}: no Polish word of the page's own, the programs' output as in Polish`, async () => {
    const pl = await openPage(browser, pageUrl + hash);
    await settled(pl.page);
    const polskie = await wynikiProgramow(pl.page);
    await pl.context.close();
    const { page, errors, context } = await openPage(browser, pageUrl + hash, EN);
    await settled(page);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.deepEqual(await wynikiProgramow(page), polskie);
    assert.deepEqual(polskieW(await widoczne(page)), [], 'on screen');
    assert.deepEqual(polskieW(await naPlotnach(page)), [], 'on the canvases');
    if (!hash.includes('x%0A'))
      assert.deepEqual(polskieW((await savedPicture(page)).texts.join('\n')), [], 'in the PNG');
    if (engine === 'chromium') {
      const dozwolone = new Set((await wydrukProgramow(page)).toLowerCase().match(/[a-z]{4,}/g));
      const wydruk = polskieW(tekstPdf(await page.pdf())).filter((w) => !dozwolone.has(w));
      assert.deepEqual(wydruk, [], 'in print');
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('in English, each lesson: no Polish word of the page\'s own, on screen and in the PNG', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl, EN);
  const lekcje = await page.$$eval('[data-lekcja]', (l) => l.map((a) => a.dataset.lekcja));
  assert.ok(lekcje.length >= 8, lekcje.join());
  for (const lekcja of lekcje) {
    await page.click(`[data-lekcja="${lekcja}"]`);
    await page.waitForFunction((l) => document.querySelector(`[data-lekcja="${l}"]`)
      .getAttribute('aria-current') !== null, lekcja);
    await settled(page);
    assert.notEqual(await page.textContent('#lekcja-opis'), '', lekcja);
    assert.deepEqual(polskieW(await widoczne(page)), [], `${lekcja} on screen`);
    assert.deepEqual(polskieW(await naPlotnach(page)), [], `${lekcja} on the canvases`);
    assert.deepEqual(polskieW((await savedPicture(page)).texts.join('\n')), [], `${lekcja} in the PNG`);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// Settled, with the panel of the error against n described too, and its
// other form's study in when a form is chosen (one message of the worker
// for each n: long on a slow machine, so no time limit).
const opisane = async (page) => {
  await settled(page);
  await page.waitForFunction(() => document.getElementById('zbieznosc-opis').textContent !== '' &&
    (strona.forma === 'brak' || strona.zbieznosc.panel.formy !== null), null, { timeout: 0 });
};

test('a change of language says every word again as a page opened in it does, computing nothing', async () => {
  const hash = fragment({ wezly: '0 1\n0 2\n5 1\n', ppodzialu: points, x: '1', porownaj: '1', lambda: '1',
                         forma: 'newton' });
  const en = await openPage(browser, pageUrl + hash, EN);
  await opisane(en.page);
  const angielski = await widoczne(en.page, BEZ_OGLOSZENIA);
  await en.context.close();
  const { page, errors, context } = await openPage(browser, pageUrl + hash);
  await opisane(page);
  const polski = await widoczne(page, BEZ_OGLOSZENIA);
  const programow = await wynikiProgramow(page);
  await page.evaluate(() => (window.wyslane = strona.wyslane));
  await page.selectOption('#jezyk', 'en');
  await page.waitForFunction(() => document.documentElement.lang === 'en' && !strona.zaplanowane);
  assert.ok(await page.evaluate(() => strona.wyslane === window.wyslane && strona.liczySie() === null),
            'nothing computed anew');
  assert.equal(await widoczne(page, BEZ_OGLOSZENIA), angielski);
  assert.deepEqual(await wynikiProgramow(page), programow);
  assert.match(page.url(), /&jezyk=en$/);
  await page.selectOption('#jezyk', 'pl');
  await page.waitForFunction(() => document.documentElement.lang === 'pl' && !strona.zaplanowane);
  assert.equal(await widoczne(page, BEZ_OGLOSZENIA), polski);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a change of language says a cut link\'s note again', async () => {
  const hash = '#dlugosci=400,300,4,10&wezly=0%201';
  const en = await openPage(browser, pageUrl + hash, EN);
  await settled(en.page);
  const angielska = await en.page.textContent('#link-uciety');
  await en.context.close();
  const { page, errors, context } = await openPage(browser, pageUrl + hash);
  await settled(page);
  assert.match(await page.textContent('#link-uciety'), /^Ten link zostal uciety/);
  await page.selectOption('#jezyk', 'en');
  await page.waitForFunction(() => document.documentElement.lang === 'en' && !strona.zaplanowane);
  assert.match(angielska, /^This link was cut short/);
  assert.equal(await page.textContent('#link-uciety'), angielska);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the language in the link, a round trip, and the browser\'s when the link gives none', async () => {
  // A Polish browser opens a link in English, and the address keeps it.
  const { page, errors, context } = await openPage(browser, pageUrl + fragment({ wezly: nodes, jezyk: 'en' }));
  await opisane(page);
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  assert.equal(await page.inputValue('#jezyk'), 'en');
  const link = page.url();
  assert.match(link, /#dlugosci=[^&]*&.*&jezyk=en$/);
  const tekst = await widoczne(page, BEZ_OGLOSZENIA);
  await context.close();
  const znowu = await openPage(browser, link);
  await opisane(znowu.page);
  assert.equal(znowu.page.url(), link);
  assert.equal(await widoczne(znowu.page, BEZ_OGLOSZENIA), tekst);
  assert.deepEqual([...errors, ...znowu.errors], []);
  await znowu.context.close();
  // The browser's language when no link gives one; a language the page does
  // not speak, or a value it does not know, opens Polish.
  for (const [locale, hash, jezyk] of [['en-GB', '', 'en'], ['pl-PL', '', 'pl'], ['fr-FR', '', 'pl'],
                                       ['en-US', '#jezyk=xx', 'pl'], ['en-US', '#jezyk=pl', 'pl']]) {
    const o = await openPage(browser, pageUrl + hash, { locale });
    await settled(o.page);
    assert.deepEqual([await o.page.getAttribute('html', 'lang'), await o.page.inputValue('#jezyk')], [jezyk, jezyk],
                     `${locale} ${hash}`);
    assert.ok((await o.page.textContent('h1')) === JEZYKI[jezyk]['strona.naglowek'], `${locale} ${hash}`);
    assert.deepEqual(o.errors, []);
    await o.context.close();
  }
});

test('in English, the table is interp_table\'s, byte for byte', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl, EN);
  await settled(page);
  assert.equal(await page.textContent('#tabela'), table(nodes, points).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

const STANY_AXE = [
  { nazwa: 'the default state', hash: '', width: 1280 },
  { nazwa: 'a fault showing', hash: fragment({ wezly: '0 1\n1 3 x\n' }), width: 1280 },
  { nazwa: 'the phone layout, every switch on', hash: '#porownaj=1&lambda=1&omega=1&forma=newton', width: 360 },
];
for (const { nazwa, hash, width } of STANY_AXE) {
  test(`axe-core finds nothing in English, ${nazwa}`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + hash, { ...EN, width, height: 800 });
    await settled(page);
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () =>
      (await axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
    assert.deepEqual(violations, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
