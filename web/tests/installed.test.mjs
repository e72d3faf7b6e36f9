// The page where the package installs it, opened from there: it prints what
// the native interp_table prints on the shipped example, its default texts.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { launch, openPage } from './browser.mjs';
import { table } from './native.mjs';

const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');

test('the installed page prints the native table of the shipped example', async () => {
  const browser = await launch();
  try {
    const { page, errors } = await openPage(browser, pathToFileURL(process.env.INTERP_PAGE).href);
    const native = table(example('wezly.txt'), example('ppodzialu.txt'));
    assert.equal(native.status, 0);
    assert.equal(await page.locator('#tabela').textContent(), native.stdout);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
