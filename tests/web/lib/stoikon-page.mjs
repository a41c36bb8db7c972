// The program's page as a student and a screen reader meet it: keys and
// clicks in, and out what chromium's accessibility tree holds (the menus,
// the client's lines and buttons, the dialogs and message boxes) and what
// the polite live region has said. Everything here reads the page through
// roles and names, as assistive technology does.
import { openPage, waitFor } from './browser.mjs';

export const AutoModeName = 'Auto mode';
export const ManualModeName = 'Manual mode';

// Keeps every text the page's live regions take, in order, from the start:
// a region says a text once each time it is set, even to the same text.
const announcementRecorder = () => {
  window.__stoikonAnnouncements = [];
  const record = (region) => {
    const text = region.textContent.trim();
    if (text) window.__stoikonAnnouncements.push(text);
  };
  new MutationObserver((mutations) => {
    const changed = new Set();
    for (const mutation of mutations) {
      const node = mutation.target.nodeType === Node.ELEMENT_NODE ? mutation.target : mutation.target.parentElement;
      const region = node?.closest('[aria-live]');
      if (region && region.getAttribute('aria-live') !== 'off') changed.add(region);
    }
    changed.forEach(record);
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

// The nodes of an accessibility snapshot, depth first.
function* nodes(node) {
  if (!node) return;
  yield node;
  for (const child of node.children ?? []) yield* nodes(child);
}

// The lines and buttons of a subtree as a reader reads them: a named node
// that is a button, or a text whose name no named child repeats.
function readItems(root) {
  const items = [];
  const visit = (node) => {
    if (node.role === 'button') {
      items.push({ role: 'button', name: node.name, focused: Boolean(node.focused) });
      return;
    }
    const children = node.children ?? [];
    const textRoles = ['StaticText', 'paragraph', 'text', 'heading', 'note', 'generic', 'LabelText'];
    if (node !== root && node.name && textRoles.includes(node.role) &&
        !children.some((child) => child.name === node.name)) {
      items.push({ role: 'text', name: node.name, focused: Boolean(node.focused) });
      return;
    }
    children.forEach(visit);
  };
  visit(root);
  return items;
}

export class StoikonPage {
  constructor(page) {
    this.page = page;
  }

  // Opens the site at url (query: a string of URL parameters) and waits
  // until the start screen is read.
  static async open(browser, url, { query = '', width, height } = {}) {
    const page = await openPage(browser, { width, height });
    await page.evaluateOnNewDocument(announcementRecorder);
    const app = new StoikonPage(page);
    await page.goto(url + (query ? `?${query}` : ''));
    await app.waitForClient((items) => items.some((item) => item.name === 'Press F2 to start a new substance.'),
                            'the start prompt');
    return app;
  }

  async snapshot() {
    return this.page.accessibility.snapshot({ interestingOnly: true });
  }

  // ------------------------------------------------------------------ input

  // One key, as "F2", "Tab", "Space", "Enter", "ArrowDown" or a character.
  async key(name) {
    await this.page.keyboard.press(name === 'Space' ? ' ' : name);
  }

  // Modifier held while key is pressed: chord('Alt', 'm').
  async chord(modifier, key) {
    await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    await this.page.keyboard.up(modifier);
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  // A click at (x, y) of the client, in its own coordinates.
  async clickClient(x, y) {
    const box = await (await this.canvas()).boundingBox();
    await this.page.mouse.click(box.x + x, box.y + y);
  }

  async canvas() {
    return this.page.waitForSelector('canvas', { visible: true });
  }

  // -------------------------------------------------------- what is shown

  // The client: the node named after the mode whose window it is, or the
  // blank window's; its lines and buttons.
  async clientNode() {
    const tree = await this.snapshot();
    for (const node of nodes(tree)) {
      if (node.name === AutoModeName || node.name === ManualModeName) return node;
    }
    return null;
  }

  async clientItems() {
    const tree = await this.snapshot();
    let client = null;
    for (const node of nodes(tree)) {
      if (node.name === AutoModeName || node.name === ManualModeName) client = node;
    }
    // Before the first New the blank window is the client, named by neither mode.
    if (!client) {
      return [...nodes(tree)].filter((node) => node.name === 'Press F2 to start a new substance.' &&
                                      node.role !== 'RootWebArea').slice(0, 1)
        .map((node) => ({ role: 'text', name: node.name, focused: false }));
    }
    return readItems(client);
  }

  async waitForClient(test, what) {
    let last = [];
    return waitFor(() => `${what}; the client reads ${JSON.stringify(last.map((item) => item.name))}`, async () => {
      last = await this.clientItems();
      return test(last) ? last : null;
    });
  }

  // The open modal (a dialog or a message box) with its texts, radio
  // buttons, text fields and buttons, or null.
  async modal() {
    const tree = await this.snapshot();
    for (const node of nodes(tree)) {
      if (node.role === 'dialog' || node.role === 'alertdialog') {
        const all = [...nodes(node)];
        return {
          role: node.role,
          name: node.name,
          texts: readItems(node).filter((item) => item.role === 'text').map((item) => item.name),
          radios: all.filter((n) => n.role === 'radio').map((n) => ({ name: n.name, checked: n.checked === true,
                                                                      focused: Boolean(n.focused) })),
          textboxes: all.filter((n) => n.role === 'textbox').map((n) => ({ name: n.name, value: n.value ?? '',
                                                                         focused: Boolean(n.focused) })),
          buttons: all.filter((n) => n.role === 'button').map((n) => n.name),
        };
      }
    }
    return null;
  }

  async waitForModal(name, role) {
    let seen = null;
    return waitFor(() => `the ${role ?? 'modal'} "${name}"; open: ${JSON.stringify(seen)}`, async () => {
      seen = await this.modal();
      return seen && seen.name === name && (!role || seen.role === role) ? seen : null;
    });
  }

  async waitForNoModal() {
    let seen = null;
    await waitFor(() => `no modal; open: ${JSON.stringify(seen)}`, async () => {
      seen = await this.modal();
      return !seen;
    });
  }

  // A message box: waits for it, checks its caption and text, closes it
  // with Enter and waits until it has gone.
  async closeMessageBox(caption, text) {
    const box = await this.waitForModal(caption, 'alertdialog');
    if (text !== undefined && !box.texts.some((line) => line === text)) {
      throw new Error(`the message box "${caption}" says ${JSON.stringify(box.texts)}, not "${text}"`);
    }
    await this.key('Enter');
    // Another may follow at once, as "Information" after "Hooray!!!".
    await waitFor(`the message box "${caption}" to close`, async () => (await this.modal())?.name !== caption);
    return box;
  }

  // Moves the check of the open dialog's radio group to the button named
  // name with the arrow keys, as a student does.
  async checkRadio(name) {
    const names = (await this.modal()).radios.map((radio) => radio.name);
    if (!names.includes(name)) throw new Error(`no radio button "${name}" among ${JSON.stringify(names)}`);
    for (let pressed = 0; pressed <= names.length; ++pressed) {
      const checked = (await this.modal()).radios.find((radio) => radio.checked);
      if (checked?.name === name) return;
      const from = checked ? names.indexOf(checked.name) : -1;
      await this.key(from < names.indexOf(name) ? 'ArrowDown' : 'ArrowUp');
      await waitFor(`the check to move from "${checked?.name}"`, async () =>
        (await this.modal()).radios.find((radio) => radio.checked)?.name !== checked?.name);
    }
    throw new Error(`the arrows do not take the check to "${name}"`);
  }

  // Menus: the menu bar's items and the open menu's.
  async menuItems(role) {
    const tree = await this.snapshot();
    return [...nodes(tree)].filter((node) => node.role === role);
  }

  async waitForMenuItem(name) {
    return waitFor(`the menu item "${name}"`, async () =>
      (await this.menuItems('menuitem')).find((item) => item.name === name));
  }

  // Tab until the client's keyboard focus is on the button that test picks,
  // as the tree mirrors it; no more Tabs than there are items and one.
  async focusButton(test, what) {
    const items = await this.clientItems();
    for (let pressed = 0; pressed <= items.length + 1; ++pressed) {
      const focused = (await this.clientItems()).find((item) => item.focused);
      if (focused && focused.role === 'button' && test(focused.name)) return focused.name;
      await this.key('Tab');
      await waitFor(`the focus to move from "${focused?.name}"`, async () =>
        (await this.clientItems()).find((item) => item.focused)?.name !== focused?.name);
    }
    throw new Error(`Tab does not take the focus to ${what}; the client reads ${JSON.stringify(items)}`);
  }

  // What the live region has said so far.
  async announcements() {
    return this.page.evaluate(() => window.__stoikonAnnouncements);
  }

  async waitForAnnouncement(test, what, since = 0) {
    let said = [];
    return waitFor(() => `the live region to say ${what}; it said ${JSON.stringify(said.slice(since))}`, async () => {
      said = await this.announcements();
      return said.slice(since).find((text) => test(text));
    });
  }
}
