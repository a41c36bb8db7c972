// Help opens the help pages in a page of their own; Alt+X ends the program.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { waitFor } from './lib/browser.mjs';
import { useBrowser } from './lib/fixture.mjs';

const browser = useBrowser();

// The page that opens while action runs, once its document has loaded.
async function pageOpenedBy(app, action) {
  const opened = app.page.browser().waitForTarget((target) => target.opener() === app.page.target(),
                                                  { timeout: 20000 });
  await action();
  const page = await (await opened).page();
  await page.waitForFunction(() => document.readyState === 'complete' && document.body?.innerText.length > 0);
  return page;
}

for (const [item, letter, title] of [['Help Index', 'i', 'Stoikon Help'], ['Using Help', 'u', 'Using Help']]) {
  test(`${item} opens a page with the help text "${title}"`, () =>
    browser.withProgram(async (app) => {
      const help = await pageOpenedBy(app, async () => {
        await app.chord('Alt', 'h');
        await app.waitForMenuItem(item);
        await app.key(letter);
      });
      try {
        assert.equal(await help.title(), title);
        const heading = await help.$eval('h1', (h1) => h1.textContent.trim());
        assert.equal(heading, title);
        assert.ok(new URL(help.url()).origin === new URL(app.page.url()).origin, help.url());
      } finally {
        await help.close();
      }
    }));
}

test('Alt+X ends the program: its page takes no more input', () =>
  browser.withProgram(async (app) => {
    await app.key('F2');
    await app.waitForModal('Select a Substance', 'dialog');
    await app.key('Enter');
    await app.waitForNoModal();
    await waitFor('the Manual mode client', async () => (await app.clientNode()) !== null);
    assert.equal((await app.menuItems('menubar')).length, 1, 'the menu bar is there while the program runs');

    await app.chord('Alt', 'x');
    await waitFor('the program to end: no menu bar, no client, the page says so', async () => {
      const tree = await app.snapshot();
      const said = JSON.stringify(tree).includes('"Stoikon has ended."');
      return said && (await app.menuItems('menubar')).length === 0 && (await app.clientNode()) === null;
    });
    await app.key('F2');
    // A page that still ran the program would open the dialog within a frame or two.
    await app.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.equal(await app.modal(), null, 'F2 opens no dialog once the program has ended');
  }));
