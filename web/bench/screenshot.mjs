// The page's picture for the README: the shipped example at 1400 x 900.
//   node web/bench/screenshot.mjs build/page/interp.html examples/strona.png
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage } from '../tests/browser.mjs';

const [page_file, out] = process.argv.slice(2);
if (!page_file || !out) {
  console.error('uzycie: node web/bench/screenshot.mjs STRONA.html OBRAZ.png');
  process.exit(2);
}
const browser = await launch();
try {
  const { page } = await openPage(browser, pathToFileURL(resolve(page_file)).href,
                                  { width: 1400, height: 900 });
  await page.screenshot({ path: out });
} finally {
  await browser.close();
}
