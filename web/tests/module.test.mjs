// The page's module under node, through the page's own boundary script: what
// it imports, running out of memory, and a long session in bounded memory.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';
import { table } from './native.mjs';

for (const script of ['modul.js', 'skale.js', 'dane.js'])
  vm.runInThisContext(readFileSync(new URL(`../js/${script}`, import.meta.url), 'utf8'));
const wasm = readFileSync(process.env.INTERP_WASM);
const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');

test('imports only what the boundary provides', () => {
  const imports = WebAssembly.Module.imports(new WebAssembly.Module(wasm))
    .map((i) => `${i.module}.${i.name}`)
    .sort();
  assert.deepEqual(imports, [
    'env.brak_pamieci',
    ...WASI_ZASLEPKI.map((name) => `wasi_snapshot_preview1.${name}`),
  ]);
});

// Texts too large for the module's 256 MiB, each read by the core: the
// program's own message, then a fresh instance that computes as before.
const tooLarge = [
  // 45 million numbers: 90 MB of text, 180 MB once read as floats.
  { name: 'node text', call: (m) => m.tabela('1 '.repeat(45_000_000), ''),
    message: 'interp_table: wezly.txt: brak pamieci' },
  // One point of 150 million digits, gathered in a growing string.
  { name: 'point text', call: (m) => m.tabela('0 1', '1'.repeat(150_000_000)),
    message: 'interp_table: ppodzialu.txt: brak pamieci' },
  // One number of 150 million digits, gathered in a growing string.
  { name: 'typed argument', call: (m) => m.wartosc('', '1'.repeat(150_000_000)),
    message: 'interp_eval: standardowe wejscie: brak pamieci' },
];
for (const { name, call, message } of tooLarge) {
  test(`running out of memory on a huge ${name}`, async () => {
    let renewed;
    const ready = new Promise((resolve) => (renewed = resolve));
    const m = await utworzModul(wasm, renewed);
    const result = call(m);
    assert.deepEqual(result, { komunikat: message, plik: 0, linia: 0, kolumna: 0 });
    await ready;
    const wezly = example('wezly.txt');
    const ppodzialu = example('ppodzialu.txt');
    assert.equal(m.tabela(wezly, ppodzialu).tekst, table(wezly, ppodzialu).stdout);
  });
}

// A long drag session commits thousands of times, each commit running every
// export the page calls: every block the module hands out must come back.
test('thousands of commits in bounded memory', async () => {
  const m = await utworzModul(wasm);
  const stan = { wezly: example('wezly.txt'), ppodzialu: example('ppodzialu.txt'), x: '12.5' };
  const commit = (k) => policz(m, { ...stan, wezly: stan.wezly.replace(/^-50/, String(-50 - k / 1000)) });
  for (let k = 0; k < 50; ++k)
    commit(k);
  const settled = m.bajtyPamieci();
  for (let k = 0; k < 3000; ++k)
    assert.notEqual(commit(k), null);
  assert.ok(m.bajtyPamieci() - settled <= 1 << 20,
            `memory grew from ${settled} to ${m.bajtyPamieci()} bytes`);
});
