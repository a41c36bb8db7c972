// The site as one file, opened from a folder on disk as from a USB stick.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchBrowser } from './lib/browser.mjs';
import { StoikonPage } from './lib/stoikon-page.mjs';

const single = process.env.STOIKON_SINGLE_FILE;
let browser;
before(async () => { if (single) browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

test('the single file starts from file:// and runs a dialog', { skip: !single && 'no single file given' }, async () => {
  const app = await StoikonPage.open(browser, pathToFileURL(single).href);
  try {
    await app.key('F2');
    await app.waitForModal('Select a Substance', 'dialog');
    await app.key('Escape');
    await app.waitForNoModal();
    assert.deepEqual(app.page.faults, [], 'no script error and nothing loaded from the network');
  } finally {
    await app.page.close();
  }
});

// The single file has no folder: its help pages, in every language, come with it.
test('the single file opens its help pages from itself', { skip: !single && 'no single file given' }, async () => {
  const app = await StoikonPage.open(browser, pathToFileURL(single).href);
  try {
    const opened = browser.waitForTarget((target) => target.opener() === app.page.target(), { timeout: 20000 });
    await app.chord('Alt', 'h');
    await app.waitForMenuItem('Help Index');
    await app.key('i');
    const help = await (await opened).page();
    await help.waitForFunction(() => document.readyState === 'complete' && document.body?.innerText.length > 0);
    assert.equal(await help.$eval('h1', (h1) => h1.textContent.trim()), 'Stoikon Help');
    await help.close();
    for (const language of ['de', 'es', 'fr', 'pt_BR']) {
      const url = await app.page.evaluate((page) => Stoikon.resources.url(page), `help/${language}/stoikon.html`);
      assert.ok(url.startsWith('blob:'), `the ${language} help page is in the file`);
    }
  } finally {
    await app.page.close();
  }
});
