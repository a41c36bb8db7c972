// Debian's chromium, headless, driven through puppeteer-core, and the
// waits the tests use: each waits for a condition, within a bound, and
// says what it waited for when the bound runs out.
import puppeteer from 'puppeteer-core';

export const chromium = process.env.STOIKON_CHROMIUM ?? '/usr/bin/chromium';
// Generous: a busy machine with two cores runs several browsers at once.
export const waitLimit = Number(process.env.STOIKON_WAIT_MS ?? 20000);

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Pictures in plain sRGB, no page slowed for being in the background,
    // and English whatever the machine's language: a test that wants
    // another asks for it.
    args: ['--no-sandbox', '--force-color-profile=srgb', '--disable-background-timer-throttling',
           '--disable-renderer-backgrounding', '--lang=en-US'],
  });
}

// A new page of browser at width x height CSS pixels, one device pixel
// each. Everything the page asks of the network outside origin, and every
// script error, is kept in page.faults, which the tests require empty.
export async function openPage(browser, { width = 1280, height = 800 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  page.faults = [];
  page.on('pageerror', (error) => page.faults.push(`script error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.faults.push(`console error: ${message.text()}`);
  });
  page.on('request', (request) => {
    const url = new URL(request.url());
    const local = ['127.0.0.1', 'localhost'].includes(url.hostname) ||
                  ['data:', 'blob:', 'about:', 'file:'].includes(url.protocol);
    if (!local) page.faults.push(`network use: ${request.url()}`);
  });
  return page;
}

// Resolves to what test() gives once it gives something truthy; test may be
// async. Fails after waitLimit with what(), which describes what was seen.
export async function waitFor(what, test, { limit = waitLimit, interval = 25 } = {}) {
  const deadline = Date.now() + limit;
  for (;;) {
    const result = await test();
    if (result) return result;
    if (Date.now() >= deadline) {
      const description = typeof what === 'function' ? await what() : what;
      throw new Error(`waited ${limit} ms in vain for ${description}`);
    }
    await new Promise((resolve) => setTimeout(resolve, interval));
  }
}
