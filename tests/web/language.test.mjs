// The page speaks the language its address asks for (?lang=CODE), else the
// first of the browser's that the program speaks, else English: the page's
// lang attribute says which, as HTML writes it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage, waitFor } from './lib/browser.mjs';
import { useBrowser } from './lib/fixture.mjs';

const browser = useBrowser();

const cases = [
  { query: '', languages: ['en-US', 'en'], lang: 'en' },
  { query: '', languages: ['fr-CA', 'fr', 'en'], lang: 'fr' },
  { query: '', languages: ['nl', 'pt-BR', 'de'], lang: 'pt-BR' },
  { query: '', languages: ['nl', 'it'], lang: 'en' },
  { query: 'lang=de', languages: ['fr', 'en'], lang: 'de' },
  { query: 'lang=pt_BR', languages: ['en'], lang: 'pt-BR' },
  { query: 'lang=es-MX', languages: ['en'], lang: 'es' },
  // A language the program does not speak is English, whatever the browser's.
  { query: 'lang=nl', languages: ['de'], lang: 'en' },
  { query: 'lang=', languages: ['es', 'en'], lang: 'es' },
];

for (const { query, languages, lang } of cases) {
  test(`the address "?${query}" with the browser's ${languages.join(', ')} speaks ${lang}`, async () => {
    const page = await openPage(browser.browser);
    try {
      await page.evaluateOnNewDocument((codes) => {
        Object.defineProperty(navigator, 'languages', { get: () => codes });
      }, languages);
      await page.goto(browser.server.url + (query ? `?${query}` : ''));
      // The program has started once its frame shows; it chose its language before.
      await waitFor('the program to show its frame', () => page.evaluate(() => !document.getElementById('app').hidden));
      assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
      const toolbar = await page.evaluate(() => document.getElementById('controlbar').getAttribute('aria-label'));
      assert.ok(toolbar, 'the control bar is named in the language');
      assert.deepEqual(page.faults, [], 'the page ran without script errors or network use');
    } finally {
      await page.close();
    }
  });
}
