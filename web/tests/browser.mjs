// The browser the page's tests drive, under playwright-core, which never
// downloads a browser of its own: Debian's `chromium` or `firefox-esr`, found
// on PATH and started headless with nothing that reaches the network in the
// background. INTERP_BROWSER names the engine (chromium when unset).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { chromium, firefox } from 'playwright-core';

// Debian's program for each engine.
export const programs = { chromium: 'chromium', firefox: 'firefox-esr' };

export const engine = process.env.INTERP_BROWSER || 'chromium';

export function programPath(name) {
  try {
    return execFileSync('sh', ['-c', 'command -v "$1"', 'sh', name], { encoding: 'utf8' }).trim() || null;
  } catch {
    return null;
  }
}

// Firefox fetches remote settings, telemetry, safe-browsing lists, add-on and
// system updates, push and a captive-portal probe on its own.
// MOZ_DISABLE_NONLOCAL_CONNECTIONS refuses every connection beyond loopback;
// these preferences stop the attempts (remote settings take a data: address,
// as Mozilla's own test harness gives them). playwright-core's profile already
// turns off updates, normandy, the connectivity service and most of safe
// browsing. Traced over the whole suite with connections allowed, the remote
// settings address alone left no DNS query and no connection (without it:
// one query for the settings server every few seconds); the rest keep off
// services that start later or on other builds.
const quietFirefox = {
  'services.settings.server': 'data:,#remote-settings-dummy/v1',
  'toolkit.telemetry.enabled': false,
  'toolkit.telemetry.unified': false,
  'toolkit.telemetry.archive.enabled': false,
  'toolkit.telemetry.server': 'data:,',
  'app.normandy.enabled': false,
  'app.update.auto': false,
  'browser.safebrowsing.update.enabled': false,
  'browser.safebrowsing.provider.google4.updateURL': '',
  'browser.safebrowsing.provider.mozilla.updateURL': '',
  'network.captive-portal-service.enabled': false,
  'captivedetect.canonicalURL': '',
  'dom.push.connection.enabled': false,
  'dom.push.serverURL': '',
  'extensions.systemAddon.update.enabled': false,
  'extensions.blocklist.enabled': false,
  'browser.region.network.url': '',
  'browser.region.update.enabled': false,
  'geo.provider.network.url': '',
  'network.dns.disablePrefetch': true,
  'network.prefetch-next': false,
  'network.predictor.enabled': false,
  // playwright-core's profile lets a file:// page read any other file;
  // Firefox as users run it does not, and the page is opened from disk.
  'security.fileuri.strict_origin_policy': true,
};

const launchers = {
  chromium: () => chromium.launch({
    executablePath: programPath(programs.chromium),
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  }),
  // Debian's firefox-esr is the release Mozilla ships, without playwright's
  // patches: playwright-core drives it over WebDriver BiDi, the channel
  // 'moz-firefox'.
  firefox: () => firefox.launch({
    channel: 'moz-firefox',
    executablePath: programPath(programs.firefox),
    headless: true,
    // A release build takes the remote-settings address from its preference
    // only with MOZ_REMOTE_SETTINGS_DEVTOOLS set.
    env: { ...process.env, MOZ_DISABLE_NONLOCAL_CONNECTIONS: '1', MOZ_REMOTE_SETTINGS_DEVTOOLS: '1' },
    firefoxUserPrefs: quietFirefox,
  }),
};

export function launch() {
  const start = launchers[engine];
  if (!start)
    throw new Error(`INTERP_BROWSER=${engine}: expected ${Object.keys(launchers).join(' or ')}`);
  return start();
}

// The machine's speed must not matter to any test: INTERP_WOLNY_ROBOTNIK=MS
// holds back every message from a worker to the page for MS milliseconds
// (as a slow machine would), and INTERP_RDZENIE=N makes the page see N cores,
// for every page opened, unless a test asks for its own.
const slowWorkerMs = Number(process.env.INTERP_WOLNY_ROBOTNIK ?? 0);
const pageCores = Number(process.env.INTERP_RDZENIE ?? 0);

// What a worker says reaches the page `ms` later, in the order said.
function holdWorkerMessages(ms) {
  const Native = globalThis.Worker;
  const held = (listener) => listener && function (event) {
    setTimeout(() => listener.call(this, event), ms);
  };
  globalThis.Worker = class extends Native {
    set onmessage(listener) { super.onmessage = held(listener); }
    get onmessage() { return super.onmessage; }
  };
}

// A page of a new context at the given size and pixel ratio, with the file
// opened (plus a fragment) and the module ready. Errors of the page fail the
// test that reads `errors`. The page follows the browser's language, which
// is `locale` (Polish unless a test asks for another). `slowWorker` holds
// back what the workers say (ms); `init`, a function run in the page before
// its scripts.
export async function openPage(browser, url, { width = 1280, height = 900, scale = 1, touch = false,
                                               locale = 'pl-PL', slowWorker = slowWorkerMs, cores = pageCores,
                                               init = null } = {}) {
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: scale,
    hasTouch: touch,
    locale,
  });
  if (slowWorker > 0)
    await context.addInitScript(holdWorkerMessages, slowWorker);
  if (init !== null)
    await context.addInitScript(init);
  if (cores > 0) {
    await context.addInitScript((n) =>
      Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', { get: () => n }), cores);
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.goto(url);
  await page.locator('html[data-gotowe]').waitFor({ state: 'attached' });
  return { context, page, errors };
}

// Nothing waits to be computed: no change waits for its frame, no state for
// its result.
export const settled = (page) =>
  page.waitForFunction(() => !strona.zaplanowane && strona.liczySie() === null);

// The file a click saves: its name and bytes. playwright-core reports no
// download from Firefox (over WebDriver BiDi), so there the page's link is
// watched instead: the Blob it points to and the name it offers.
export async function saved(page, click) {
  if (engine !== 'firefox') {
    const [download] = await Promise.all([page.waitForEvent('download'), click()]);
    return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
  }
  await page.evaluate(() => {
    window.zapisane = null;
    const bloby = new Map();
    const utworz = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = utworz(blob);
      bloby.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = async function () {
      const bajty = new Uint8Array(await bloby.get(this.href).arrayBuffer());
      window.zapisane = { name: this.download, bytes: Array.from(bajty) };
    };
  });
  await click();
  await page.waitForFunction(() => window.zapisane !== null);
  const { name, bytes } = await page.evaluate(() => window.zapisane);
  return { name, bytes: Buffer.from(bytes) };
}

// The picture saved as PNG: the texts it draws, recorded from the canvas as
// it is drawn, and its bytes.
export async function savedPicture(page) {
  await page.evaluate(() => {
    window.napisane = [];
    const pisz = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (tekst, ...reszta) {
      if (this.canvas !== document.getElementById('wykres'))
        window.napisane.push(String(tekst));
      return pisz.call(this, tekst, ...reszta);
    };
  });
  const { bytes } = await saved(page, () => page.click('#zapisz-png'));
  return { texts: await page.evaluate(() => window.napisane), bytes };
}

// The page as print lays it out, as the browser's print command leaves it:
// print media (playwright-core cannot emulate it in Firefox, over WebDriver
// BiDi: there the page's print rules are made to apply to the screen) and
// the beforeprint event sent.
export async function toPrint(page) {
  if (engine !== 'firefox')
    await page.emulateMedia({ media: 'print' });
  await page.evaluate(() => {
    if (!matchMedia('print').matches)
      for (const arkusz of document.styleSheets)
        for (const regula of arkusz.cssRules)
          if (regula instanceof CSSMediaRule && regula.media.mediaText === 'print')
            regula.media.mediaText = 'all';
    window.dispatchEvent(new Event('beforeprint'));
  });
}
