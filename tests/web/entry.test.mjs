// What a student types into the Enter Value dialog that is no quantity:
// each refused with its warning and the dialog offered again, empty.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { sameFormula } from './lib/chart.mjs';
import { useBrowser } from './lib/fixture.mjs';

const browser = useBrowser();

const noNumber = 'You must enter a number !!';
const massOrVolumeRange = 'You must enter a number from 1e-24 to 1e+14 !!';

// The entry commands of the Calculation menu: name and mnemonic.
const commands = {
  mass: ['New Mass', 'm'],
  moles: ['New Moles', 'o'],
  particles: ['New Molecules', 'l'],
  volume: ['New Vol.', 'v'],
};

const hostile = [
  ['mass', '', noNumber],
  ['mass', '   ', noNumber],
  ['moles', 'grams', noNumber],
  ['particles', '0', noNumber],
  ['volume', '-0', noNumber],
  ['moles', '1e-50', noNumber],  // zero as a float
  ['mass', '-5', massOrVolumeRange],
  ['mass', 'inf', massOrVolumeRange],
  ['mass', '-infinity', massOrVolumeRange],
  ['mass', '1e400', massOrVolumeRange],
  ['moles', 'nan', 'You must enter a number from 1e-24 to 1e+12 !!'],
  ['moles', '1.01e12', 'You must enter a number from 1e-24 to 1e+12 !!'],
  ['particles', '1e39', 'You must enter a number from 1 to 1e+36 !!'],
  ['particles', '-6.02e23', 'You must enter a number from 1 to 1e+36 !!'],
  ['particles', '0.99', 'You must enter a number from 1 to 1e+36 !!'],
  ['volume', '-1e-3', massOrVolumeRange],
  ['volume', '1e308', massOrVolumeRange],
];

async function openEntry(app, kind) {
  const [name, letter] = commands[kind];
  await app.chord('Alt', 'c');
  await app.waitForMenuItem(name);
  await app.key(letter);
  return app.waitForModal('Enter Value', 'dialog');
}

test('hostile entries are refused with their warnings, a fifteenth character too', () =>
  browser.withProgram(async (app) => {
    await app.chord('Alt', 'm');
    await app.waitForMenuItem('Auto');
    await app.key('a');
    await app.key('F2');
    const dialog = await app.waitForModal('Substance Choice', 'dialog');
    // Hydrogen, a gas: all four entries are open.
    await app.checkRadio(dialog.radios.find((radio) => sameFormula(radio.name, 'H2')).name);
    await app.key('Enter');
    const start = await app.waitForClient((items) => items[0]?.name === 'Substance: H 2', 'the start screen');

    for (const [kind, typed, warning] of hostile) {
      await openEntry(app, kind);
      await app.type(typed);
      await app.key('Enter');
      await app.closeMessageBox('Warning', warning).catch((error) => {
        throw new Error(`${kind} "${typed}": ${error.message}`);
      });
      const again = await app.waitForModal('Enter Value', 'dialog');
      assert.equal(again.textboxes[0].value, '', `${kind} "${typed}": the dialog comes back empty`);
      await app.key('Escape');
      await app.waitForNoModal();
      assert.deepEqual(await app.clientItems(), start, `${kind} "${typed}" changes nothing`);
    }

    // At most 14 characters are typed; those 14 are a mass.
    await openEntry(app, 'mass');
    await app.type('1234567890123456');
    const field = (await app.modal()).textboxes[0];
    assert.equal(field.value, '12345678901234');
    await app.key('Enter');
    await app.waitForClient((items) => items.some((item) => item.name === 'Mass: 1.23 times 10 to the 13 grams'),
                            'the mass of 14 digits');
  }));
