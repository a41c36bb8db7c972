// A whole Manual chart by keyboard alone, every step checked against what
// chromium's accessibility tree and the live region then hold.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { factorNames, findQuestion, sameFormula } from './lib/chart.mjs';
import { waitFor } from './lib/browser.mjs';
import { useBrowser } from './lib/fixture.mjs';

const browser = useBrowser();

const text = (name) => ({ role: 'text', name });
const button = (name) => ({ role: 'button', name });
const seen = (items) => items.map(({ role, name }) => ({ role, name }));

const tilePick = (symbol, count, weight) =>
  `${symbol}, ${count} ${count === 1 ? 'time' : 'times'}. Current weight equals ${weight} grams per mole.`;

// The seed that draws 47 liters given and grams asked first: two factors.
const seed = 7;
const firstQuestionScreen = [
  text('Substance: S O 2'),
  text('Gram formula mass: 64.1 grams per mole'),
  text('Volume: 47 liters'),
  text('How many grams are there in 47 liters of S O 2?'),
  text('Click on the conversion factors you want to use above.'),
  text('47 liters S O 2'),
  button('64.1 grams over 1 mol'),
  button('6.02 times 10 to the 23 molecules over 1 mol'),
  button('22.4 liters over 1 mol'),
  button('1 mol over 64.1 grams'),
  button('1 mol over 6.02 times 10 to the 23 molecules'),
  button('1 mol over 22.4 liters'),
];

test('a whole Manual chart of SO2 by keyboard, read from the tree and the live region', () =>
  browser.withProgram(async (app) => {
    await app.key('F2');
    const dialog = await app.waitForModal('Select a Substance', 'dialog');
    assert.equal(dialog.radios.length, 7, JSON.stringify(dialog.radios));
    await app.checkRadio(dialog.radios.find((radio) => sameFormula(radio.name, 'SO2')).name);
    await app.key('Enter');
    await app.waitForNoModal();

    const tiles = await app.waitForClient((items) => items.some((item) => item.role === 'button'), 'the tiles');
    assert.deepEqual(seen(tiles), [
      text('Substance: S O 2'),
      text('Current weight equals 0 grams per mole'),
      text('Find the gram formula mass.'),
      text('Click on the symbols the number of times you want to use them.'),
      text('Number of times clicked: none'),
      button('S, sulfur, 32.06'),
      button('O, oxygen, 16.00'),
    ]);
    await app.waitForAnnouncement((said) => said === 'Substance: S O 2. Find the gram formula mass. ' +
                                  'Click on the symbols the number of times you want to use them.', 'the substance');

    // Too many O: the weight passes 64.06, "Boo!!", and the count starts again.
    const pick = async (symbol, expected) => {
      await app.focusButton((name) => name.startsWith(`${symbol}, `), `the ${symbol} tile`);
      const before = (await app.announcements()).length;
      await app.key('Space');
      if (expected) await app.waitForAnnouncement((said) => said === expected, `"${expected}"`, before);
    };
    await pick('O', tilePick('O', 1, '16'));
    await pick('O', tilePick('O', 2, '32'));
    await pick('O', tilePick('O', 3, '48'));
    await pick('O', tilePick('O', 4, '64'));
    await pick('O');
    await app.closeMessageBox('Boo!!', 'You exceeded the correct gram formula mass!! Try again.');
    await app.waitForAnnouncement((said) => said === 'Start again. Current weight equals 0 grams per mole.',
                                  'the restart');
    await pick('S', tilePick('S', 1, '32.1'));
    await pick('O', tilePick('O', 1, '48.1'));
    await pick('O', tilePick('O', 2, '64.1'));
    await app.closeMessageBox('Goody for you!!', 'You have the correct gram formula mass!!');

    // The questions, until the chart is complete; the first one is also
    // answered wrongly once.
    let wrongOnce = true;
    for (let questions = 0; ; ++questions) {
      assert.ok(questions < 3, 'SO2, a gas, is asked three questions');
      const items = await app.waitForClient((shown) => findQuestion(shown), 'a question');
      const question = findQuestion(items);
      if (questions === 0) assert.deepEqual(seen(items), firstQuestionScreen);
      const buttons = items.filter((item) => item.role === 'button').map((item) => item.name);
      assert.equal(buttons.length, 6, JSON.stringify(items));
      Object.values(factorNames).forEach((pattern, i) => assert.match(buttons[i], pattern));
      assert.equal(items[0].name, 'Substance: S O 2');
      assert.equal(items[1].name, 'Gram formula mass: 64.1 grams per mole');
      assert.ok(items.some((item) => item.name === 'Click on the conversion factors you want to use above.'));

      if (wrongOnce) {
        const wrong = Object.keys(factorNames).find((factor) => factor !== question.route[0]);
        await app.focusButton((name) => factorNames[wrong].test(name), wrong);
        await app.key('Space');
        await app.closeMessageBox('Warning!!!',
                                  'This is not the correct conversion factor.  The units will not work out!!!');
        wrongOnce = false;
      }
      for (const [step, factor] of question.route.entries()) {
        await app.focusButton((name) => factorNames[factor].test(name), factor);
        const before = (await app.announcements()).length;
        await app.key('Space');
        if (step + 1 < question.route.length) {
          await app.waitForAnnouncement((said) => said.startsWith(`Right factor. The setup so far: ${question.value} `),
                                        'the setup so far', before);
        } else {
          const box = await app.waitForModal('Hooray!!!', 'alertdialog');
          assert.ok(box.texts.includes('You did it!!!  Be sure to copy this setup onto your paper.'), box.texts);
          await app.waitForAnnouncement((said) => said.startsWith(`The setup: ${question.value} `) &&
                                        / equals .+\.$/.test(said), 'the finished setup', before);
          await app.closeMessageBox('Hooray!!!');
        }
      }
      // Then the next question, or the chart is complete.
      const next = await waitFor('the next question or the finished chart', async () => {
        const modal = await app.modal();
        if (modal) return modal.name === 'Information' ? 'complete' : null;
        const asked = findQuestion(await app.clientItems());
        return asked && asked.text !== question.text ? 'question' : null;
      });
      if (next === 'complete') {
        await app.closeMessageBox('Information', 'You have completed the chart.  ' +
                                  'Press F2 for another substance or Exit the Program(Alt-x)');
        break;
      }
    }

    // The finished chart: every quantity known, the buttons gone.
    const finished = await app.clientItems();
    for (const line of [/^Mass: .+ grams$/, /^Moles: .+ mol$/, /^Molecules: .+$/, /^Volume: .+ liters$/]) {
      assert.ok(finished.some((item) => line.test(item.name)), `${line} in ${JSON.stringify(finished)}`);
    }
    assert.ok(!finished.some((item) => item.role === 'button'), JSON.stringify(finished));
  }, { query: `seed=${seed}` }));
