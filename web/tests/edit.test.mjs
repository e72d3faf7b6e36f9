// Edits on the picture rewrite the node text value by value: where the
// module's reader finds each value, and the text after a node is moved,
// removed or added, read back by the module: the nodes meant, every line
// that held no edited value unchanged, and the places of the values right.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { utworzModul } from '../js/robotnik/modul.js';
import { dodajWezel, miejscaWTekscie, usunWezel, zamienWezel } from '../js/stan/tekstEdycji.js';

const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');

let m;
before(async () => (m = await utworzModul(readFileSync(process.env.INTERP_WASM))));

const read = (tekst) => ({ tekst, miejsca: miejscaWTekscie(tekst, m.miejsca(tekst).liczby) });
const pairs = (tekst) => Array.from(m.wezly(tekst).liczby);
const f32 = Math.fround;

// Texts as students write them: the example, CR LF with a byte order mark,
// everything on one line, numbers touching ("1-2"), a dangling exponent
// mark, lone signs, blank lines, an unpaired last value.
const texts = {
  'the main example': example('wezly.txt'),
  'CR LF and a byte order mark': '\uFEFF-1 0.5\r\n0 1\r\n2.5 -0.25\r\n',
  'one line': '0 1 2 3 4 5 6 7',
  'numbers touching': '1-2 3.5.25\n-4-5\n6e1 7E-1',
  'a dangling exponent and lone signs': '2e 3\n+ .5 -1e+2 -\n\n  8\t9  \n',
  'an unpaired last value': '0 1\n2 3\n4',
};

test("each value's place: the reader reads that value there and nothing else", () => {
  for (const [name, tekst] of Object.entries(texts)) {
    const { miejsca } = read(tekst);
    const values = Array.from(m.wezly(tekst + ' 0').liczby);  // the unpaired value too
    assert.equal(miejsca.length / 2, tekst === texts['an unpaired last value'] ? 5 : values.length, name);
    for (let k = 0; k < miejsca.length / 2; ++k) {
      const token = tekst.slice(miejsca[2 * k], miejsca[2 * k + 1]);
      assert.deepEqual(Array.from(m.wezly(token + ' 0').liczby), [values[k], 0], `${name}, value ${k}: "${token}"`);
    }
    // What lies between the values is white space or a lone sign or point.
    let rest = tekst;
    for (let k = miejsca.length / 2 - 1; k >= 0; --k)
      rest = rest.slice(0, miejsca[2 * k]) + rest.slice(miejsca[2 * k + 1]);
    assert.match(rest, /^\uFEFF?[\s+\-.]*$/, name);
  }
});

// The lines of `before` that `after` must keep, byte for byte and in order:
// all but those holding a value of node i (-1: all).
function assertOtherLinesKept(before, after, i, name) {
  const lineOf = (pos) => before.tekst.slice(0, pos).split('\n').length - 1;
  const touched = new Set([4 * i, 4 * i + 3].filter((k) => k >= 0 && k < before.miejsca.length)
    .map((k) => lineOf(before.miejsca[k])));
  // The byte order mark stays first in the text, whatever line comes first.
  const lines = (text) => text.replace(/^\uFEFF/, '').split('\n');
  const kept = lines(before.tekst).filter((_, l) => !touched.has(l));
  const now = lines(after.tekst);
  let at = 0;
  for (const line of kept) {
    while (at < now.length && now[at] !== line)
      ++at;
    assert.ok(at < now.length, `${name}: the line "${line}" is gone or changed`);
    ++at;
  }
}

test('a node moved: its two values change, every other line stays', () => {
  for (const [name, tekst] of Object.entries(texts)) {
    const before = read(tekst);
    const p = pairs(tekst);
    for (let i = 0; i < p.length / 2; ++i) {
      const [x, y] = [f32(-3.25 + i), f32(0.1)];
      const after = zamienWezel(before, i, x, y);
      const wanted = p.slice();
      wanted.splice(2 * i, 2, x, y);
      assert.deepEqual(pairs(after.tekst), wanted, `${name}, node ${i}`);
      assert.deepEqual(Array.from(after.miejsca), Array.from(read(after.tekst).miejsca), `${name}, node ${i}`);
      assertOtherLinesKept(before, after, i, `${name}, node ${i}`);
      assert.equal(after.tekst.split('\n').length, tekst.split('\n').length, `${name}: no line added`);
    }
  }
});

test('a node removed: the others keep their values and lines; an emptied line goes', () => {
  for (const [name, tekst] of Object.entries(texts)) {
    const before = read(tekst);
    const p = pairs(tekst);
    for (let i = 0; i < p.length / 2; ++i) {
      const after = usunWezel(before, i);
      const wanted = p.slice();
      wanted.splice(2 * i, 2);
      assert.deepEqual(pairs(after.tekst), wanted, `${name}, node ${i}`);
      assert.deepEqual(Array.from(after.miejsca), Array.from(read(after.tekst).miejsca), `${name}, node ${i}`);
      assertOtherLinesKept(before, after, i, `${name}, node ${i}`);
    }
  }
  assert.equal(usunWezel(read('0 1\n2 3\n4 5\n'), 1).tekst, '0 1\n4 5\n');
  assert.equal(usunWezel(read('\uFEFF0 1\r\n2 3\r\n'), 0).tekst, '\uFEFF2 3\r\n');
});

test("a node added after another: the values before it still pair up, every other line stays", () => {
  for (const [name, tekst] of Object.entries(texts)) {
    const before = read(tekst);
    const p = pairs(tekst);
    for (let po = -1; po < p.length / 2; ++po) {
      const after = dodajWezel(before, po, f32(0.3), f32(-0.7));
      const wanted = p.slice();
      wanted.splice(2 * (po + 1), 0, f32(0.3), f32(-0.7));
      assert.deepEqual(pairs(after.tekst), wanted, `${name}, after ${po}`);
      assert.deepEqual(Array.from(after.miejsca), Array.from(read(after.tekst).miejsca), `${name}, after ${po}`);
      // po's line changes only when more values follow po's on it.
      assertOtherLinesKept(before, after, po, `${name}, after ${po}`);
    }
  }
  assert.equal(dodajWezel(read('0 1\r\n2 3\r\n'), 0, 1, 2).tekst, '0 1\r\n1 2\r\n2 3\r\n');
  assert.equal(dodajWezel(read('0 1\n2 3'), 1, -0, 2).tekst, '0 1\n2 3\n0 2');
});
