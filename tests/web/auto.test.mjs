// A whole Auto chart through the menus by keyboard, every step checked
// against what chromium's accessibility tree and the live region then hold.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { sameFormula } from './lib/chart.mjs';
import { useBrowser } from './lib/fixture.mjs';

const browser = useBrowser();

const text = (name) => ({ role: 'text', name });
const seen = (items) => items.map(({ role, name }) => ({ role, name }));

// A menu command by its mnemonics, Alt+menu then the item's letter.
async function menuCommand(app, menuLetter, itemName, itemLetter) {
  await app.chord('Alt', menuLetter);
  await app.waitForMenuItem(itemName);
  await app.key(itemLetter);
}

// Calculate from the Calculation menu, the target chosen by arrows.
async function calculate(app, target) {
  await menuCommand(app, 'c', 'Calculate', 'c');
  const dialog = await app.waitForModal('What units do you want to convert to?', 'dialog');
  assert.deepEqual(dialog.radios.map((radio) => radio.name),
                   ['Mass', 'Moles', 'Atoms, molecules, formula units', 'Volume (for gases only)']);
  assert.equal(dialog.radios.find((radio) => radio.checked)?.name, 'Mass', 'the dialog opens on Mass');
  await app.checkRadio(target);
  const before = (await app.announcements()).length;
  await app.key('Enter');
  return before;
}

test('a whole Auto chart of H2O through the menus, read from the tree and the live region', () =>
  browser.withProgram(async (app) => {
    await menuCommand(app, 'm', 'Auto', 'a');
    await app.waitForClient((items) => items.length === 1 && items[0].name === 'Press F2 to start a new substance.',
                            'the prompt in Auto mode');
    await app.key('F2');
    const dialog = await app.waitForModal('Substance Choice', 'dialog');
    await app.checkRadio(dialog.radios.find((radio) => sameFormula(radio.name, 'H2O')).name);
    await app.key('Enter');
    const start = await app.waitForClient((items) => items[0]?.name === 'Substance: H 2 O', 'the start screen');
    assert.deepEqual(seen(start), [
      text('Substance: H 2 O'),
      text('Gram Formula Mass equals 2(1.008) + 16.00 equals 18.02 grams per mole'),
      text('Click on new mass, moles, molecules, or random value.'),
    ]);
    await app.waitForAnnouncement((said) => said.startsWith('Substance: H 2 O. Click on new mass, '), 'the substance');

    await menuCommand(app, 'c', 'New Mass', 'm');
    const entry = await app.waitForModal('Enter Value', 'dialog');
    assert.ok(entry.texts.some((line) => line.startsWith('Enter the value below using 3 significant figures')),
              JSON.stringify(entry.texts));
    assert.equal(entry.textboxes.length, 1);
    await app.type('36');
    await app.key('Enter');
    const given = await app.waitForClient((items) => items.some((item) => item.name === 'Mass: 36 grams'),
                                          'the given mass');
    assert.deepEqual(seen(given), [
      text('Substance: H 2 O'),
      text('Gram formula mass: 18 grams per mole'),
      text('Mass: 36 grams'),
      text('Click on calculate to find another quantity.'),
    ]);

    // A mass is known already: refused, nothing changes.
    await calculate(app, 'Mass');
    await app.closeMessageBox('Wait a second!!', 'You already have a mass!!');
    assert.deepEqual(seen(await app.clientItems()), seen(given));

    let before = await calculate(app, 'Moles');
    await app.waitForAnnouncement((said) => said ===
                                  'The setup: 36 grams H 2 O times 1 mol over 18 grams equals 2 mol H 2 O.',
                                  'the setup to moles', before);
    const moles = await app.waitForClient((items) => items.some((item) => item.name === 'Moles: 2 mol'), 'moles');
    assert.ok(moles.some((item) => item.name === '36 grams H 2 O times 1 mol over 18 grams equals 2 mol H 2 O'),
              JSON.stringify(moles));

    before = await calculate(app, 'Atoms, molecules, formula units');
    await app.waitForAnnouncement((said) => said === 'The setup: 2 mol H 2 O times 6.020 times 10 to the 23 ' +
                                  'Molecules over 1 mol equals 1.2 times 10 to the 24 Molecules H 2 O.',
                                  'the setup to molecules', before);
    const chart = await app.waitForClient((items) => items.some((item) => item.name.startsWith('Molecules: ')),
                                          'the finished chart');
    assert.deepEqual(seen(chart), [
      text('Substance: H 2 O'),
      text('Gram formula mass: 18 grams per mole'),
      text('Mass: 36 grams'),
      text('Moles: 2 mol'),
      text('Molecules: 1.2 times 10 to the 24'),
      text('Click on new mass, moles, molecules, or random value for a new quantity.'),
      text('2 mol H 2 O times 6.020 times 10 to the 23 Molecules over 1 mol equals 1.2 times 10 to the 24 ' +
           'Molecules H 2 O'),
    ]);
  }));
