// The guide's tables of modules (web/README.md, "The modules") against the
// modules themselves: every file under web/js/ has its row, every row its
// file, and each row names exactly the modules its file imports.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

const web = join(import.meta.dirname, '..');
const js = join(web, 'js');

// module name -> the names it imports, from its import statements.
function actualImports() {
  const modules = new Map();
  for (const file of readdirSync(js, { recursive: true }).filter((f) => f.endsWith('.js'))) {
    const source = readFileSync(join(js, file), 'utf8');
    const names = [...source.matchAll(/^import\s[^;]*?from\s+'(?:\.\.?\/)+(?:\w+\/)*([A-Za-z]+)\.js';/gms)]
      .map((m) => m[1]);
    modules.set(file.replace(/^.*\//, '').replace(/\.js$/, ''), [...new Set(names)].sort());
  }
  return modules;
}

// module name -> the names its row gives, from every table in the section.
function documentedImports() {
  const guide = readFileSync(join(web, 'README.md'), 'utf8');
  const section = guide.slice(guide.indexOf('### The modules'), guide.indexOf('### The worker'));
  const rows = new Map();
  for (const [, name, imports] of section.matchAll(/^\| `([A-Za-z]+)\.js` \|.*\| ([^|]*) \|$/gm)) {
    assert.ok(!rows.has(name), `${name}.js has two rows`);
    const names = imports.trim() === '—' ? [] : [...imports.matchAll(/`([A-Za-z]+)`/g)].map((m) => m[1]);
    rows.set(name, names.sort());
  }
  return rows;
}

test('every module has its row in the guide, with exactly the modules it imports', () => {
  const actual = actualImports();
  const documented = documentedImports();
  assert.ok(actual.size > 30, `${actual.size} modules found`);
  assert.deepEqual([...documented.keys()].sort(), [...actual.keys()].sort(), 'the rows against the files');
  for (const [name, imports] of actual)
    assert.deepEqual(documented.get(name), imports, `the imports of ${name}.js`);
});
