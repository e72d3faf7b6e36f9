// The codes that cross the module's boundary as numbers, and the layouts of
// its multi-part results: the scripts' constants (kody.js) against the C++
// enums they mirror, read from the headers, and against what the module
// answers; and each result's parts (uklady.js) against what they name, at
// points whose values are known by hand.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import * as kody from '../js/robotnik/kody.js';
import { utworzModul } from '../js/robotnik/modul.js';
import { UKLADY } from '../js/robotnik/uklady.js';

const root = join(import.meta.dirname, '..', '..');

// The enumerators of `name` in the header, by name, their values as C++
// gives them (an enumerator without one is the previous plus 1), each name
// without `prefix` where it begins with it.
function cppEnum(header, name, prefix = '') {
  const source = readFileSync(join(root, header), 'utf8').replace(/\/\/.*$/gm, '');
  const body = new RegExp(`enum\\s+(?:class\\s+)?${name}\\s*(?::\\s*[\\w:]+\\s*)?\\{([^}]*)\\}`).exec(source);
  assert.ok(body, `enum ${name} in ${header}`);
  const values = {};
  let next = 0;
  for (const item of body[1].split(',').map((s) => s.trim()).filter(Boolean)) {
    const [, key, value] = /^(\w+)\s*(?:=\s*(\d+))?$/.exec(item) ?? assert.fail(`${name}: "${item}"`);
    next = value === undefined ? next : Number(value);
    values[key.startsWith(prefix) ? key.slice(prefix.length) : key] = next++;
  }
  return values;
}

const mirrors = [
  ['ZAWARTOSC', kody.ZAWARTOSC, 'web/module/kody.h', 'wynik_zawartosc', 'wynik_'],
  ['PLIK', kody.PLIK, 'web/module/kody.h', 'wynik_plik', 'plik_'],
  ['MIANOWNIKI', kody.MIANOWNIKI, 'web/module/kody.h', 'interp_mianowniki', 'mianowniki_'],
  ['KOLUMNA_BADANIA', { ...kody.KOLUMNA_BADANIA, kolumny_badania: kody.KOLUMNY_BADANIA }, 'web/module/kody.h',
   'kolumna_badania', 'kolumna_'],
  ['PRZYCZYNA', kody.PRZYCZYNA, 'core/direct/cause.h', 'przyczyna'],
  ['FORMA', kody.FORMA, 'core/forms/forma.h', 'forma'],
  ['PRZYCZYNA_FORMY', kody.PRZYCZYNA_FORMY, 'core/forms/form_cause.h', 'przyczyna_formy'],
  ['PRZYCZYNA_WZORU', kody.PRZYCZYNA_WZORU, 'core/function/function_eval.h', 'przyczyna_wzoru'],
  ['RODZINA', kody.RODZINA, 'core/study/accuracy_study.h', 'rodzina'],
];

test('each code of the scripts is the C++ one of the same name, and none is missing', () => {
  for (const [js, values, header, name, prefix] of mirrors)
    assert.deepEqual({ ...values }, cppEnum(header, name, prefix), `${js} against ${name} (${header})`);
});

let m;
before(async () => (m = await utworzModul(readFileSync(process.env.INTERP_WASM))));

// Nodes at x = -2, 0, 3 with ordinates that are exact floats.
const nodes = '-2 0.5\n0 1\n3 -0.25\n';
const xs = Float64Array.of(-2, 0, 3);
const f = (x) => 2 * Math.exp(-(x * x) / 489) - 1;

test('the module answers with the codes the scripts name', () => {
  assert.equal(m.tabela(nodes, '1 2').plik, kody.PLIK.punkty, 'a message about the points');
  assert.equal(m.tabela('1 x', '1').plik, kody.PLIK.wezly, 'a message about the nodes');
  assert.equal(m.wartosc(nodes, 'x').plik, kody.PLIK.argument, 'a message about the argument');
  assert.equal(m.funkcja('2*').plik, kody.PLIK.funkcja, 'a message about f');
  assert.deepEqual(Array.from(m.przyczyny('1 1\n1 2\n', Float64Array.of(0)).liczby),
                   [kody.PRZYCZYNA.ta_sama_odcieta], 'two equal abscissae');
  assert.deepEqual(Array.from(m.przyczyny(nodes, Float64Array.of(Infinity)).liczby), [kody.PRZYCZYNA.nieskonczone_dane],
                   'a point beyond float');
  assert.deepEqual(Array.from(m.f(Float64Array.of(-1), 'log(x)').przyczyny), [kody.PRZYCZYNA_WZORU.log_ujemnej]);
  assert.deepEqual(Array.from(m.forma('1 1\n1 2\n', kody.FORMA.newton, Float64Array.of(0)).przyczyny),
                   [kody.PRZYCZYNA_FORMY.ta_sama_odcieta]);
  // Each kind of denominators is formed in parts of its own: 3 nodes, one a call.
  for (const ktore of Object.values(kody.MIANOWNIKI)) {
    const text = `${nodes} ${ktore}`;  // a table of its own for each kind
    assert.deepEqual([1, 2, 3, 4].map(() => m.przygotuj(text, ktore, 1).liczby[0]), [2, 1, 0, 0], `kind ${ktore}`);
  }
  assert.equal(m.przygotuj('1 1\n1 2\n', kody.MIANOWNIKI.dokladne, 1).liczby[0], 0,
               'no barycentric denominators exist for equal abscissae');
});

test('every multi-part result holds its parts by name, each what it names', () => {
  const curve = m.krzywa(nodes, xs);
  assert.deepEqual(Array.from(curve.L), [0.5, 1, -0.25], 'L at the nodes is their ordinates');
  curve.f.forEach((v, k) => assert.ok(Math.abs(v - f(xs[k])) < 1e-15, `f at ${xs[k]}`));
  const fAlone = m.f(xs);
  assert.deepEqual([...fAlone.f], [...curve.f], 'f alone is the curve\'s f');
  assert.deepEqual([...fAlone.przyczyny], [0, 0, 0]);
  const differences = m.odchylenia(Float64Array.of(1, 2, NaN), Float64Array.of(4, 2.5, 0));
  assert.deepEqual([...differences.odchylenia, differences.najwieksze], [3, 0.5, NaN, 3]);
  const form = m.forma(nodes, kody.FORMA.podwojna, xs);
  assert.deepEqual([...form.wartosci, ...form.przyczyny], [0.5, 1, -0.25, 0, 0, 0]);
  // At the nodes P_f is f, so the interpolation error is 0, and the data
  // error is each node's distance from f.
  const parts = m.czesci(nodes, xs);
  assert.deepEqual([...parts.interpolacja, parts.najwiekszaInterpolacja], [0, 0, 0, 0]);
  const delta = Array.from(xs, (x, k) => Math.abs(curve.L[k] - f(x)));
  parts.dane.forEach((v, k) => assert.ok(Math.abs(v - delta[k]) < 1e-12, `the data error at ${xs[k]}`));
  assert.equal(parts.najwiekszeDane, Math.max(...parts.dane));
  assert.ok(Number.isNaN(parts.ograniczenie), 'the interpolation error is known: no bound in its place');
  const lebesgue = m.lebesgue(nodes, xs, true);
  lebesgue.lambda.forEach((v, k) => assert.ok(Math.abs(v - 1) < 1e-12, `lambda is 1 at the node ${xs[k]}`));
  assert.ok(Math.abs(lebesgue.delta - Math.max(...delta)) < 1e-12, 'delta');
  assert.ok(lebesgue.stala >= 1);
  assert.equal(lebesgue.wzmocnienie, lebesgue.stala * lebesgue.delta);
  const study = m.zbieznosc('-40 0 40', -50, 50, 4, 6, 2);
  const K = kody.KOLUMNA_BADANIA;
  for (const rodzina of Object.keys(kody.RODZINA)) {
    const rows = study[rodzina];
    assert.equal(rows.length, 2 * kody.KOLUMNY_BADANIA, rodzina);
    assert.deepEqual([rows[K.n], rows[kody.KOLUMNY_BADANIA + K.n]], [4, 6], `${rodzina}: n of each row`);
    assert.deepEqual([rows[K.nieliczby], rows[K.przyczyna]], [0, kody.PRZYCZYNA.brak],
                     `${rodzina}: every row a number`);
  }
});

test('each layout is as long as the module\'s result at any n', () => {
  const length = (name, n) => UKLADY[name].reduce((sum, [, dl]) => sum + dl(n), 0);
  for (const n of [0, 1, 5]) {
    const at = Float64Array.from({ length: n }, (_, k) => k - 2);
    const results = {
      krzywa: m.krzywa(nodes, at), f: m.f(at), forma: m.forma(nodes, kody.FORMA.newton, at),
      odchylenia: m.odchylenia(at, at), czesci: m.czesci(nodes, at), lebesgue: m.lebesgue(nodes, at, false),
      omega: m.omega(nodes, at, true),
    };
    // The study of n node counts a family.
    if (n > 0) {
      results.zbieznosc = m.zbieznosc('-40 0 40', -50, 50, 2, 1 + n, 1);
      results.zbieznoscFormy = m.zbieznoscFormy('-40 0 40', -50, 50, 2, 1 + n, 1, kody.FORMA.barycentryczna);
      assert.deepEqual(Object.keys(results).sort(), Object.keys(UKLADY).sort(), 'a case for each layout');
    }
    for (const [name, result] of Object.entries(results))
      assert.equal(result.liczby.length, length(name, n), `${name} at n = ${n}`);
  }
});
