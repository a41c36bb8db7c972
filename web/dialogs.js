// The program's modal dialogs as modal <dialog> elements built from the same
// templates as the desktop's (resources/dialogs/*.json, passed parsed by
// platform/web/WebDialogPeer.cpp): a group box, static texts (the formulas'
// subscripts and the raised exponent where the template puts them), real
// radio inputs in one group, so that the arrow keys move the check, a text
// input with the edit's length limit, and OK and Cancel with their glyphs.
// A reader hears a static's spoken text where the template gives one, a
// formula once, as its button's name, and the edit by the static above it.
// Message boxes are alert dialogs with one OK button, the caption as title
// and the icon of their kind.
//
// While a modal is open the page's other input does not reach the program
// (Stoikon.queue): the program waits for the modal's answer alone.
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.dialogs = (() => {
  // The dialogs' face, and a dialog unit from it: across a quarter of an
  // average letter, down an eighth of a line, as the templates were laid out.
  const fontPixels = 12;
  const unitX = units => Math.round(units * fontPixels * 3 / 16);
  const unitY = units => Math.round(units * fontPixels * 7 / 48);
  const IDOK = 1;
  const IDCANCEL = 2;

  let dialog = null;      // the template dialog open, or being built
  let built = [];         // its controls' elements, in the template's order
  let body = null;        // the element its controls stand in
  let probe = null;       // where its controls are measured
  let controls = new Map();
  let defaultButton = IDOK;
  let answer = null;      // resolves the program's wait for a button
  let before = null;      // what had the keyboard before the modal

  function element(tag, className, parent) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (parent) parent.append(made);
    return made;
  }

  function place(made, [left, top, right, bottom]) {
    made.style.left = `${unitX(left)}px`;
    made.style.top = `${unitY(top)}px`;
    made.style.width = `${unitX(right) - unitX(left)}px`;
    made.style.height = `${unitY(bottom) - unitY(top)}px`;
  }

  // A text with "&" before its mnemonic, the letter underlined.
  function mnemonicText(parent, text) {
    const at = text.indexOf('&');
    if (at < 0 || at + 1 >= text.length) {
      parent.append(text);
      return '';
    }
    const letter = element('span', 'mnemonic');
    letter.textContent = text[at + 1];
    parent.append(text.slice(0, at), letter, text.slice(at + 2));
    return text[at + 1].toLowerCase();
  }

  // The title bar: the caption, and a close box that cancels.
  function captionBar(parent, id, caption, onClose) {
    const titleBar = element('div', 'caption-bar', parent);
    const title = element('span', 'caption', titleBar);
    title.id = id;
    title.textContent = caption;
    const close = element('button', 'close-box', titleBar);
    close.type = 'button';
    // The mouse's: Esc does the same from the keyboard, and a reader is
    // told the dialog as the desktop's window manager would tell it.
    close.tabIndex = -1;
    close.setAttribute('aria-hidden', 'true');
    close.textContent = '\u00d7';
    close.addEventListener('click', onClose);
  }

  function opened(modal) {
    before = document.activeElement;
    Stoikon.queue.modalOpened();
    document.body.append(modal);
    modal.showModal();
  }

  function closed(modal) {
    if (modal.open) modal.close();
    Stoikon.queue.modalClosed();
    const target = before && document.contains(before) ? before : Stoikon.client.element();
    before = null;
    if (target && target.focus) target.focus({preventScroll: true});
  }

  function respond(command) {
    if (!answer) return;
    const resolve = answer;
    answer = null;
    resolve(command);
  }

  function makeControl(control, body) {
    const id = `control-${control.id}`;
    let made;
    switch (control.kind) {
      case 'groupbox':
        made = element('div', 'groupbox', body);
        made.setAttribute('aria-hidden', 'true');
        break;
      case 'static':
        made = element('div', 'static', body);
        if (control.silent) {
          made.setAttribute('aria-hidden', 'true');
          made.textContent = control.text;
        } else if (control.spoken) {
          const shown = element('span', 'shown', made);
          shown.setAttribute('aria-hidden', 'true');
          shown.textContent = control.text;
          element('span', 'reader-only', made).textContent = control.spoken;
        } else {
          made.textContent = control.text;
        }
        break;
      case 'radiobutton': {
        made = element('label', 'radio', body);
        const input = element('input', '', made);
        input.type = 'radio';
        input.name = 'choice';
        input.id = id;
        // Named once: by its words, or by its formula's pieces beside it.
        const text = element('span', 'radio-text shown', made);
        text.setAttribute('aria-hidden', 'true');
        const mnemonic = mnemonicText(text, control.text);
        if (mnemonic) input.dataset.mnemonic = mnemonic;
        input.setAttribute('aria-label', control.spoken || control.text.replace('&', ''));
        controls.set(control.id, input);
        break;
      }
      case 'edit': {
        made = element('input', control.border ? 'edit bordered' : 'edit', body);
        made.type = 'text';
        made.autocomplete = 'off';
        made.spellcheck = false;
        if (control.label >= 0) made.setAttribute('aria-labelledby', `static-${control.label}`);
        break;
      }
      case 'defpushbutton':
      case 'pushbutton': {
        made = element('button', control.kind === 'defpushbutton' ? 'push default' : 'push', body);
        made.type = 'button';
        element('img', 'glyph', made).alt = '';
        element('span', 'shown', made).textContent = control.text;
        if (control.kind === 'defpushbutton') defaultButton = control.id;
        made.addEventListener('click', () => respond(control.id));
        break;
      }
      default:
        made = element('div', '', body);
    }
    // Controls without an id of their own (65535) are never looked for.
    if (control.kind !== 'radiobutton' && control.id !== 65535) {
      made.id = id;
      controls.set(control.id, made);
    }
    made.dataset.control = control.id;
    place(made, control.box);
    made.classList.add('control');
    return made;
  }

  function onKeyDown(event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      respond(IDCANCEL);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      const target = event.target.closest('button.push');
      respond(target ? Number(target.dataset.control) : defaultButton);
    } else if (event.altKey && event.key.length === 1) {
      const radio = [...controls.values()].find(c => c.dataset.mnemonic === event.key.toLowerCase());
      if (radio) {
        event.preventDefault();
        radio.focus();
        radio.checked = true;
      }
    }
  }

  // Where the keyboard starts: on the checked radio button, else the first,
  // else the first control in the tab order.
  function firstFocus() {
    const radios = [...dialog.querySelectorAll('input[type=radio]')];
    const checked = radios.find(radio => radio.checked);
    return checked || radios[0] || dialog.querySelector('input.edit, button.push');
  }

  // Pixels of the face colour take the button's own face: they go clear.
  async function clearFace(path, [red, green, blue]) {
    const {image, ready} = Stoikon.resources.image(path);
    await ready;
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
    const data = pixels.data;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === red && data[i + 1] === green && data[i + 2] === blue) data[i + 3] = 0;
    }
    context.putImageData(pixels, 0, 0);
    return canvas.toDataURL('image/png');
  }

  // The width, in dialog units, that the control at index needs for text on
  // one line: a copy of it holding the text, at its own width, where nothing
  // else is laid out.
  function textUnits(index, text) {
    if (!probe) {
      probe = element('div', 'dialog-probe', document.body);
      probe.setAttribute('aria-hidden', 'true');
    }
    const copy = built[index].cloneNode(true);
    copy.removeAttribute('style');
    for (const named of [copy, ...copy.querySelectorAll('[id]')]) named.removeAttribute('id');
    (copy.querySelector('.shown') || copy).textContent = text.replace('&', '');
    probe.append(copy);
    // A pixel more for the rounding of each end to whole pixels.
    const pixels = Math.ceil(copy.getBoundingClientRect().width) + 1;
    copy.remove();
    return Math.ceil(pixels * 16 / (3 * fontPixels));
  }

  // The dialog and its controls at the places of the layout.
  function placeAll(layout) {
    const [left, top, right, bottom] = layout.box;
    body.style.width = `${unitX(right - left)}px`;
    body.style.height = `${unitY(bottom - top)}px`;
    layout.controls.forEach((box, index) => place(built[index], box));
    // The template places the client area from the owner's client origin.
    const client = Stoikon.client.element().getBoundingClientRect();
    dialog.style.left = `${Math.max(0, Math.min(client.left + unitX(left), innerWidth - unitX(right - left) - 8))}px`;
    dialog.style.top = `${Math.max(0, client.top + unitY(top))}px`;
  }

  const icons = {
    // Translators: what a screen reader calls the icons of a message box.
    16: {label: Stoikon.forTranslation('Stop'), svg: '<circle cx="16" cy="16" r="14" fill="#d00000" stroke="#600000"/>' +
         '<path d="M10 10 22 22M22 10 10 22" stroke="#fff" stroke-width="4"/>'},
    48: {label: Stoikon.forTranslation('Warning'), svg: '<path d="M16 2 31 29H1Z" fill="#ffd800" stroke="#604000"/>' +
         '<path d="M16 10v10" stroke="#000" stroke-width="4"/><circle cx="16" cy="25" r="2.2"/>'},
    64: {label: Stoikon.forTranslation('Information'), svg: '<circle cx="16" cy="16" r="14" fill="#1060e0" stroke="#002870"/>' +
         '<path d="M16 14v10" stroke="#fff" stroke-width="4"/><circle cx="16" cy="9" r="2.4" fill="#fff"/>'},
  };

  return {
    open(layout) {
      controls = new Map();
      defaultButton = IDOK;
      dialog = element('dialog', 'template-dialog');
      dialog.id = 'dialog';
      dialog.setAttribute('aria-labelledby', 'dialog-caption');
      captionBar(dialog, 'dialog-caption', layout.caption, () => respond(IDCANCEL));
      body = element('div', 'dialog-body', dialog);
      built = layout.controls.map((control, index) => {
        const made = makeControl(control, body);
        if (control.kind === 'static') made.id = `static-${index}`;
        return made;
      });
      placeAll({box: layout.box, controls: layout.controls.map(control => control.box)});
      // Esc is taken as its key goes down; a browser that closes the dialog
      // on its own all the same has it cancelled.
      dialog.addEventListener('cancel', event => {
        event.preventDefault();
        respond(IDCANCEL);
      });
      // Its close event comes a moment after the program has ended it, when
      // the next dialog may be waiting already: only a close the program did
      // not make cancels, and only its own dialog.
      const made = dialog;
      made.addEventListener('close', () => {
        if (!made.ended && dialog === made) respond(IDCANCEL);
      });
      dialog.addEventListener('keydown', onKeyDown);
    },
    setCheck(id, check) { controls.get(id).checked = check === 1; },
    check(id) { return controls.get(id).checked ? 1 : 0; },
    setText(id, text) {
      const edit = controls.get(id);
      edit.value = edit.maxLength >= 0 ? text.slice(0, edit.maxLength) : text;
    },
    text(id) { return controls.get(id).value; },
    textUnits,
    // The layout for the texts: {box, controls: [box, ...]}, in dialog units.
    place(layout) { placeAll(layout); },
    limitText(id, maxLength) { controls.get(id).maxLength = maxLength; },
    async setGlyph(id, {glyphs, face}) {
      const glyph = controls.get(id).querySelector('img.glyph');
      // It takes its room from now on, for the measures of the layout.
      glyph.classList.add('bound');
      const cleared = await Promise.all(glyphs.map(path => clearFace(path, face)));
      glyph.srcset = cleared.map((url, i) => `${url} ${i + 1}x`).join(', ');
      glyph.src = cleared[0];
    },
    // The program's wait for the next button; the dialog shows at the first.
    answer() {
      if (!dialog.open) {
        opened(dialog);
        const start = firstFocus();
        if (start) start.focus();
      }
      return new Promise(resolve => { answer = resolve; });
    },
    // A dialog that ends while it sets up was never shown.
    end() {
      dialog.ended = true;
      if (dialog.open) closed(dialog);
    },
    remove() {
      if (dialog) dialog.remove();
      dialog = null;
      built = [];
      controls = new Map();
    },

    messageBox(text, caption, type) {
      return new Promise(resolve => {
        const box = element('dialog', 'message-box');
        box.id = 'message-box';
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-modal', 'true');
        box.setAttribute('aria-labelledby', 'message-caption');
        box.setAttribute('aria-describedby', 'message-text');
        let answered = false;
        const done = () => {
          if (answered) return;
          answered = true;
          closed(box);
          box.remove();
          resolve();
        };
        captionBar(box, 'message-caption', caption, done);
        const message = element('div', 'message-body', box);
        const icon = icons[type & 0xF0];
        if (icon) {
          const shown = element('span', 'message-icon', message);
          shown.setAttribute('role', 'img');
          shown.setAttribute('aria-label', Stoikon.translated(icon.label));
          shown.innerHTML = `<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">${icon.svg}</svg>`;
        }
        const said = element('p', 'message-text', message);
        said.id = 'message-text';
        said.textContent = text;
        const buttons = element('div', 'message-buttons', box);
        const ok = element('button', 'push default', buttons);
        ok.type = 'button';
        ok.id = 'message-ok';
        ok.textContent = Stoikon.translated('OK');
        ok.addEventListener('click', done);
        box.addEventListener('cancel', event => {
          event.preventDefault();
          done();
        });
        box.addEventListener('close', done);
        box.addEventListener('keydown', event => {
          if (event.key !== 'Enter' && event.key !== 'Escape') return;
          event.preventDefault();
          done();
        });
        opened(box);
        ok.focus();
      });
    },
  };
})();
