// One served site and one chromium for the tests of a file, each test on
// a page of its own; a page's script errors and network use fail its test.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';

import { launchBrowser } from './browser.mjs';
import { serveFolder } from './serve.mjs';
import { StoikonPage } from './stoikon-page.mjs';

export const site = process.env.STOIKON_SITE;

export function useBrowser() {
  const shared = {};
  before(async () => {
    assert.ok(site, 'STOIKON_SITE names the site folder (scripts/test-web.sh sets it)');
    shared.server = await serveFolder(site);
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  // Runs body with the program's page open, then closes it.
  shared.withProgram = async (body, options = {}) => {
    const app = await StoikonPage.open(shared.browser, shared.server.url, options);
    try {
      await body(app);
      assert.deepEqual(app.page.faults, [], 'the page ran without script errors or network use');
    } finally {
      await app.page.close();
    }
  };
  return shared;
}
