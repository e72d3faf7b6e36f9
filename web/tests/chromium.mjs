// Debian's chromium under playwright-core, which never downloads a browser of
// its own: found on PATH, started headless with nothing that reaches the
// network in the background.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function chromiumPath() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim() || null;
  } catch {
    return null;
  }
}

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// A page of a new context at the given size and pixel ratio, with the file
// opened (plus a fragment) and the module ready. Errors of the page fail the
// test that reads `errors`.
export async function openPage(browser, url, { width = 1280, height = 900, scale = 1, touch = false } = {}) {
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: scale,
    hasTouch: touch,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.goto(url);
  await page.locator('html[data-gotowe]').waitFor({ state: 'attached' });
  return { context, page, errors };
}
