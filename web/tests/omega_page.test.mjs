// The node polynomial |omega(x)| = |(x - x_1)...(x - x_n)| on the page, in
// the browser: its curve on an axis of its own against log10 |omega| summed
// in the test from the node text, its largest for each family in #omega
// against a search in the test (and Chebyshev's 2 (25)^n at hand), beyond
// double's range too, the words' comparison, the switch kept in the
// address both ways, and axe-core with it shown.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { launch, openPage, settled } from './browser.mjs';

const pageUrl = pathToFileURL(process.env.INTERP_PAGE).href;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// The abscissae of a node text, as the page stores them (floats).
const abscissae = (wezly) => wezly.trim().split(/\s+/).filter((_, i) => i % 2 === 0).map((t) => Math.fround(Number(t)));

// log10 |omega(x)| as a sum of logarithms in double: within about n 1e-16
// of the truth, an independent way from the module's product.
const log10Omega = (xs, x) => xs.reduce((s, xi) => s + Math.log10(Math.abs(x - xi)), 0);

// The largest log10 |omega| on [a, b] holding the nodes: the ends, and a
// golden-section search in each gap, where log |omega| is concave.
function largest(xs, a, b) {
  const sorted = [...xs].sort((p, q) => p - q);
  let best = Math.max(log10Omega(xs, a), log10Omega(xs, b));
  const g = (Math.sqrt(5) - 1) / 2;
  for (let i = 1; i < sorted.length; ++i) {
    let [lo, hi] = [sorted[i - 1], sorted[i]];
    for (let k = 0; k < 200 && hi - lo > 1e-15 * (Math.abs(lo) + 1); ++k) {
      const [m1, m2] = [hi - g * (hi - lo), lo + g * (hi - lo)];
      if (log10Omega(xs, m1) < log10Omega(xs, m2))
        lo = m1;
      else
        hi = m2;
    }
    best = Math.max(best, log10Omega(xs, (lo + hi) / 2));
  }
  return best;
}

// A number the page printed as %g, beyond double's range too, as log10.
const log10Of = (text) => {
  const [m, e = '0'] = text.split('e');
  return Math.log10(Number(m)) + Number(e);
};

const closeLog = (got, want, what) =>
  assert.ok(Math.abs(got - want) < 5e-6, `${what}: ${got} against ${want}`);

// The state once shown and settled: the words, the switch, the address and
// the display list's omega curves and axis.
async function shownOmega(page) {
  await settled(page);
  return page.evaluate(() => ({
    wezly: strona.stan.wezly,
    ppodzialu: strona.stan.ppodzialu,
    drugie: strona.dane.porownanie?.wezly ?? null,
    tekst: document.getElementById('omega').textContent,
    ukryty: document.getElementById('omega-opis').hidden,
    wlaczony: document.getElementById('pokaz-omega').checked,
    legenda: getComputedStyle(document.querySelector('.legenda [data-rysunek="omega"]')).display !== 'none',
    hash: location.hash,
    krzywe: Object.fromEntries(strona.lista.krzywe.filter((k) => k.nazwa.startsWith('omega')).map((k) => [k.nazwa, k])),
    os: strona.lista.osie.omega ?? null,
  }));
}

test('omega on demand: its curve and axis, its largest in words, and the address both ways', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl);
  const przed = await shownOmega(page);
  assert.equal(przed.ukryty, true);
  assert.deepEqual(Object.keys(przed.krzywe), []);
  assert.equal(przed.os, null);
  await page.getByLabel('pokaz wielomian wezlowy |omega(x)|').check();
  await page.waitForFunction(() => document.getElementById('omega').textContent !== '');
  const s = await shownOmega(page);
  assert.equal(s.legenda, true);
  assert.match(s.hash, /&omega=1(&|$)/);
  // The curve: log10 |omega| at each sample rounded to float, as the rows'
  // points are.
  const xs = abscissae(s.wezly);
  const { x, y, py } = s.krzywe.omega;
  assert.ok(x.length > 100);
  x.forEach((p, k) => closeLog(y[k], log10Omega(xs, Math.fround(p)), `x = ${p}`));
  // Its axis: whole decades over the finite samples, labelled 1eK, and the
  // curve inside the lower panel where it is within them.
  assert.equal(s.os.log, false);
  assert.ok(s.os.od <= Math.min(...y) + 1 && s.os.do >= Math.max(...y) && s.os.do - s.os.od >= 1);
  assert.ok(s.os.ticks.length >= 2 && s.os.ticks.every((t) => t.etykieta === `1e${t.wartosc}`));
  assert.ok(py.every((v, k) => y[k] < s.os.od || Number.isFinite(v)));
  // The largest on [-50, 50] (the nodes' and points' interval), for 11
  // equally spaced nodes: 4.16614e+16.
  const [, nazwa, najwieksze] = /^(\S+): (\S+)\.$/.exec(s.tekst) ?? [];
  assert.equal(nazwa, 'rownoodlegle', s.tekst);
  closeLog(log10Of(najwieksze), largest(xs, -50, 50), 'largest');
  // The address round trip: the switch and the words come back.
  const again = await openPage(browser, pageUrl + s.hash);
  const t = await again.page.waitForFunction(() => document.getElementById('omega').textContent !== '')
    .then(() => shownOmega(again.page));
  assert.equal(t.wlaczony, true);
  assert.equal(t.tekst, s.tekst);
  await again.page.getByLabel('pokaz wielomian wezlowy |omega(x)|').uncheck();
  const off = await again.page.waitForFunction(() => !location.hash.includes('omega=1')).then(() => shownOmega(again.page));
  assert.equal(off.ukryty, true);
  assert.equal(off.legenda, false);
  assert.deepEqual(Object.keys(off.krzywe), []);
  assert.deepEqual([...errors, ...again.errors], []);
  await again.context.close();
  await context.close();
});

test('beside the other family: both largest, which is smaller and how many times; beyond double', async () => {
  const { page, errors, context } = await openPage(browser, pageUrl + '#omega=1&porownaj=1');
  await page.waitForFunction(() => /Czebyszewa: /.test(document.getElementById('omega').textContent));
  const s = await shownOmega(page);
  const re = /^rownoodlegle: (\S+); Czebyszewa: (\S+)\. Dla wezlow Czebyszewa jest (\S+) razy mniejsze\.$/;
  const [, rownoodlegle, czebyszewa, razy] = re.exec(s.tekst) ?? [];
  assert.ok(razy, s.tekst);
  const [a, c] = [largest(abscissae(s.wezly), -50, 50), largest(abscissae(s.drugie), -50, 50)];
  closeLog(log10Of(rownoodlegle), a, 'equally spaced');
  closeLog(log10Of(czebyszewa), c, 'Chebyshev');
  // Chebyshev's 11 roots on [-50, 50]: omega = 2 (25)^11 T_11(x / 50), whose
  // largest is 2 (25)^11 = 4.768e15, to the nodes' rounding to float.
  assert.ok(Math.abs(log10Of(czebyszewa) - Math.log10(2 * 25 ** 11)) < 1e-5, czebyszewa);
  closeLog(log10Of(razy), a - c, 'ratio');
  // The other family's curve, against its own nodes.
  const { x, y } = s.krzywe.omegaPorownania;
  const drugie = abscissae(s.drugie);
  x.forEach((p, k) => closeLog(y[k], log10Omega(drugie, Math.fround(p)), `x = ${p}`));
  // 200 equally spaced nodes on [-50, 50]: |omega| up to 4e311, beyond
  // double; there is no other family to compare with beyond 60 nodes.
  const wezly = Array.from({ length: 200 }, (_, k) => `${Math.fround(-50 + (100 * k) / 199)} 0\n`).join('');
  await page.fill('#wezly', wezly);
  await page.waitForFunction((w) => strona.pokazane?.wezly === w, wezly);
  const duzo = await shownOmega(page);
  const [, ile] = /^rownoodlegle: (\S+)\.$/.exec(duzo.tekst) ?? [];
  assert.match(ile ?? duzo.tekst, /^\d(\.\d+)?e\+3[1-9]\d$/);
  closeLog(log10Of(ile), largest(abscissae(wezly), -50, 50), '200 nodes');
  assert.ok(duzo.os.do > 308, JSON.stringify(duzo.os.do));
  assert.deepEqual(errors, []);
  await context.close();
});

for (const width of [360, 1920]) {
  test(`axe-core finds nothing with omega, lambda and the comparison shown at ${width} px`, async () => {
    const { page, errors, context } = await openPage(browser, pageUrl + '#omega=1&lambda=1&porownaj=1',
                                                     { width, height: 800 });
    await page.waitForFunction(() => /Czebyszewa: /.test(document.getElementById('omega').textContent));
    await settled(page);
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () =>
      (await axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
    assert.deepEqual(violations, []);
    // Both right axes fit in the canvas, omega's outermost.
    const osie = await page.evaluate(() => ({ l: strona.lista.osie.lebesgue.x, o: strona.lista.osie.omega.x,
                                              w: strona.lista.szerokosc }));
    assert.ok(osie.l.etykiety < osie.o.etykiety && osie.o.nazwa <= osie.w, JSON.stringify(osie));
    assert.deepEqual(errors, []);
    await context.close();
  });
}
