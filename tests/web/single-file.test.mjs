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
