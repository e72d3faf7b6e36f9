// The lessons' pictures for web/README.md: each lesson opened from its link
// at 1400 px wide, the chart's column from the chart to the words under it.
//   node web/bench/lesson_pictures.mjs build/page/interp.html examples/lekcje
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, settled } from '../tests/browser.mjs';

const [pageFile, outDir] = process.argv.slice(2);
if (!pageFile || !outDir) {
  console.error('uzycie: node web/bench/lesson_pictures.mjs STRONA.html KATALOG');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
const browser = await launch();
try {
  const first = await openPage(browser, pathToFileURL(resolve(pageFile)).href, { width: 1400, height: 900 });
  await first.page.waitForFunction(() => [...document.querySelectorAll('[data-lekcja]')].every((a) => a.hash.length > 1));
  const links = await first.page.evaluate(() =>
    [...document.querySelectorAll('[data-lekcja]')].map((a) => [a.dataset.lekcja, a.href]));
  await first.context.close();
  for (const [name, href] of links) {
    const { page, context } = await openPage(browser, href, { width: 1400, height: 1400 });
    await settled(page);
    const chart = await page.locator('#wykres').boundingBox();
    const words = await page.locator('#co-widac').boundingBox();
    const bottom = Math.max(chart.y + chart.height, words ? words.y + words.height : 0);
    await page.screenshot({ path: join(outDir, `${name}.png`),
                            clip: { x: 0, y: chart.y - 4, width: chart.x + chart.width + 8, height: bottom - chart.y + 12 } });
    await context.close();
  }
} finally {
  await browser.close();
}
