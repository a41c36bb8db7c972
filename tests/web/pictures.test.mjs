// The client's picture in the browser against the desktop's for the same
// states: both replay the same display list with the same fonts, so they
// differ only where two rasterizers smooth the edges of the same glyphs and
// lines differently.
//
// Tolerance: a pixel counts as different when a channel differs by more
// than pictureFuzz of 255, which passes the smoothing of an edge pixel
// drawn by either rasterizer; a picture passes with at most
// maxDifferingPixels such pixels, a handful of glyph edges, where a glyph
// or a line one pixel off already differs in hundreds.
import assert from 'node:assert/strict';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { findQuestion, sameFormula } from './lib/chart.mjs';
import { useBrowser } from './lib/fixture.mjs';
import { canvasPicture, comparePictures } from './lib/pictures.mjs';

const desktop = process.env.STOIKON_DESKTOP_PICTURES;
const seed = process.env.STOIKON_PICTURE_SEED ?? '7';
const out = process.env.STOIKON_PICTURE_OUT ?? '/tmp/stoikon-web-pictures';
export const pictureFuzz = 128;
export const pictureShift = 1;
export const maxDifferingPixels = 0;

const browser = useBrowser();

// The centres of the tiles and factor boxes, in client coordinates.
const tileCentre = (index) => [180 + 80 * index + 32, 72];
const factorCentres = {
  MolesToGrams: [60, 200], MolesToParticles: [247, 200], MolesToLiters: [435, 200],
  GramsToMoles: [60, 255], ParticlesToMoles: [247, 255], LitersToMoles: [435, 255],
};

// Compares the canvas with the desktop's picture name; keeps the outcome in
// results, so that every state is compared before the test fails.
async function matchesDesktop(app, name, results) {
  const web = await canvasPicture(app);
  const desk = await readFile(join(desktop, `${name}.png`));
  const result = await comparePictures(browser.browser, web, desk, { fuzz: pictureFuzz, shift: pictureShift });
  await mkdir(out, { recursive: true });
  await writeFile(join(out, `${name}-web.png`), web);
  await writeFile(join(out, `${name}-diff.png`), result.diffPng);
  assert.ok(result.compared[0] >= 640 && result.compared[1] >= 400, `${name}: too small to compare ${result.compared}`);
  results.push({ name, ...result,
                 line: `${name}: ${result.differing} pixels differ by more than ${pictureFuzz}, ` +
                       `the largest channel difference ${result.largest} (web ${result.sizeA.join('x')}, ` +
                       `desktop ${result.sizeB.join('x')}, compared ${result.compared.join('x')})` });
}

async function choose(app, title, formula) {
  await app.key('F2');
  const dialog = await app.waitForModal(title, 'dialog');
  await app.checkRadio(dialog.radios.find((radio) => sameFormula(radio.name, formula)).name);
  await app.key('Enter');
  await app.waitForNoModal();
}

test('the client pictures of both modes match the desktop\'s', { skip: !desktop && 'no desktop pictures' }, (t) =>
  browser.withProgram(async (app) => {
    const results = [];
    try {
      await matchesDesktop(app, 'prompt', results);

      await choose(app, 'Select a Substance', 'SO2');
      await app.clickClient(...tileCentre(0));
      await app.waitForClient((items) => items.some((item) => item.name === 'Number of times clicked: S 1'), 'S');
      await app.clickClient(...tileCentre(1));
      await app.waitForClient((items) => items.some((item) => item.name === 'Number of times clicked: S 1, O 1'), 'O');
      await matchesDesktop(app, 'manual-tiles', results);

      await app.clickClient(...tileCentre(1));
      await app.closeMessageBox('Goody for you!!');
      const question = findQuestion(await app.waitForClient((items) => findQuestion(items), 'the question'));
      const desktopQuestion = await readFile(join(desktop, 'manual-question.txt'), 'utf8');
      // The question is drawn at random: the same only where the page takes the seed.
      await t.test('the Manual question screens, from the same seed', async (seeded) => {
        if (question.text !== desktopQuestion) {
          seeded.skip(`the page given seed=${seed} asks "${question.text}", the desktop "${desktopQuestion}"`);
          return;
        }
        await matchesDesktop(app, 'manual-question', results);
        const before = (await app.announcements()).length;
        await app.clickClient(...factorCentres[question.route[0]]);
        await app.waitForAnnouncement((said) => said.startsWith('Right factor.'), 'the first factor', before);
        await matchesDesktop(app, 'manual-pick', results);
      });

      await app.chord('Alt', 'm');
      await app.waitForMenuItem('Auto');
      await app.key('a');
      await choose(app, 'Substance Choice', 'H2O');
      await app.waitForClient((items) => items[0]?.name === 'Substance: H 2 O', 'the Auto start screen');
      await matchesDesktop(app, 'auto-start', results);

      await app.chord('Alt', 'c');
      await app.waitForMenuItem('New Mass');
      await app.key('m');
      await app.waitForModal('Enter Value', 'dialog');
      await app.type('36');
      await app.key('Enter');
      await app.waitForClient((items) => items.some((item) => item.name === 'Mass: 36 grams'), 'the mass');
      await matchesDesktop(app, 'auto-given', results);

      for (const [target, line] of [['Moles', 'Moles: 2 mol'], ['Atoms, molecules, formula units', 'Molecules: ']]) {
        await app.chord('Alt', 'c');
        await app.waitForMenuItem('Calculate');
        await app.key('c');
        await app.waitForModal('What units do you want to convert to?', 'dialog');
        await app.checkRadio(target);
        await app.key('Enter');
        await app.waitForClient((items) => items.some((item) => item.name.startsWith(line)), line);
      }
      await matchesDesktop(app, 'auto-chart', results);
    } finally {
      console.log(results.map((result) => result.line).join('\n'));
    }
    const off = results.filter((result) => result.differing > maxDifferingPixels);
    assert.deepEqual(off.map((result) => result.name), [],
                     `more than ${maxDifferingPixels} pixels differ; see the -diff.png pictures in ${out}`);
  }, { query: `seed=${seed}` }));
