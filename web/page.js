// The page as the program sees it: Stoikon.page holds what the browser
// peers call (platform/web/WebPage.cpp, one method per call), and the page
// starts here: the shipped face loaded before anything is measured or
// drawn, then the program (stoikon.js and stoikon.wasm, or, in the single
// file, the program inlined).
'use strict';
window.Stoikon = window.Stoikon || {};

// Module holds the start-up settings that stoikon.js reads: the page loads
// the WebAssembly itself (the single file hands it over as bytes), so that a
// program that cannot start says so on the page.
window.Module = window.Module || {};
Stoikon.failed = () => {
  const failed = document.getElementById('failed');
  document.getElementById('app').hidden = true;
  failed.querySelector('.said').textContent = Stoikon.translated('Stoikon could not start in this browser.');
  const fromDisk = failed.querySelector('.from-disk');
  const file = document.createElement('code');
  file.textContent = 'stoikon.html';
  // Translators: shown when the page was opened from a folder on disk; {1} is the file's name, stoikon.html.
  const [before, after] = Stoikon.translated('Opened from a folder on disk, the page may not load the program ' +
    'beside it: open {1} of the single-file folder instead, or put this folder on a web server.').split('{1}');
  fromDisk.replaceChildren(before, file, after ?? '');
  failed.hidden = false;
  if (location.protocol === 'file:' && !Stoikon.singleFile) fromDisk.hidden = false;
};
Module.onAbort = Stoikon.failed;
Module.instantiateWasm = (imports, receive) => {
  const fetched = () => fetch('stoikon.wasm').then(response => {
    if (!response.ok) throw new Error(`stoikon.wasm: ${response.status}`);
    return response;
  });
  const made = Module.wasmBinary ? WebAssembly.instantiate(Module.wasmBinary, imports)
    : WebAssembly.instantiateStreaming(fetched(), imports)
      .catch(() => fetched().then(response => response.arrayBuffer()).then(bytes => WebAssembly.instantiate(bytes, imports)));
  made.then(result => receive(result.instance, result.module), Stoikon.failed);
  return {};
};

Stoikon.page = (() => {
  const face = '"Liberation Sans"';
  const viewKey = 'stoikon.view';
  const helpWindows = new Map();
  let measure = null;
  let audio = null;

  const byId = id => document.getElementById(id);

  async function ready() {
    await document.fonts.load(`16px ${face}`);
    Stoikon.menubar.init(byId('menubar'));
    Stoikon.controlbar.init(byId('controlbar'));
    Stoikon.client.init();
    Stoikon.keys.init();
  }

  const started = new Promise(resolve => {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', resolve);
    else resolve();
  }).then(ready);

  function drawScreen(picture) {
    const screen = byId('screen');
    screen.hidden = picture.ops.length === 0;
    if (!screen.hidden) Stoikon.picture.draw(screen, picture, innerWidth, innerHeight, window.devicePixelRatio || 1);
  }

  return {
    // The program waits here before its first call, with its resources.
    ready() { return started; },
    addResource(path, bytes) { Stoikon.resources.add(path, bytes); },

    // The language the program speaks, and the page's own texts in it.
    useLanguage(language, texts) {
      Stoikon.useTranslations(language, texts);
      // Translators: what a screen reader calls the row of picture buttons under the menus.
      byId('controlbar').setAttribute('aria-label', Stoikon.translated('Control bar'));
    },

    nextEvent() { return Stoikon.queue.next(); },
    // Shown, the frame is active: the keyboard goes to its client.
    showFrame(shown, title) {
      const app = byId('app');
      const first = shown && app.hidden;
      app.hidden = !shown;
      document.title = title;
      byId('menubar').setAttribute('aria-label', title);
      if (first && !app.contains(document.activeElement)) Stoikon.client.element().focus();
    },
    setIcon(path) { byId('icon').href = Stoikon.resources.url(path); },
    setMenu(items) { Stoikon.menubar.set(items); },
    setAccelerators(table) { Stoikon.keys.setAccelerators(table); },
    setControlBar(bar) { Stoikon.controlbar.set(bar); },
    showWindow(id, shown) { Stoikon.client.showWindow(id, shown); },
    setWindowTitle(id, title) { Stoikon.client.setTitle(id, title); },
    setPicture(id, picture) { Stoikon.client.setPicture(id, picture); },
    setItems(id, items) { Stoikon.client.setItems(id, items); },
    focus(id) { Stoikon.client.focus(id); },
    announce(text) { Stoikon.client.announce(text); },
    setScreen(picture) { drawScreen(picture); },
    ended() {
      Stoikon.queue.end();
      byId('app').hidden = true;
      byId('screen').hidden = true;
      const ended = byId('ended');
      ended.querySelector('.said').textContent = Stoikon.translated('Stoikon has ended.');
      // Translators: a link that opens the page anew.
      ended.querySelector('a').textContent = Stoikon.translated('Start it again');
      ended.hidden = false;
      ended.focus();
    },

    openDialog(layout) { Stoikon.dialogs.open(layout); },
    setDialogCheck(id, check) { Stoikon.dialogs.setCheck(id, check); },
    dialogCheck(id) { return Stoikon.dialogs.check(id); },
    setDialogText(id, text) { Stoikon.dialogs.setText(id, text); },
    dialogText(id) { return Stoikon.dialogs.text(id); },
    limitDialogText(id, maxLength) { Stoikon.dialogs.limitText(id, maxLength); },
    dialogTextUnits(index, text) { return Stoikon.dialogs.textUnits(index, text); },
    placeDialog(layout) { Stoikon.dialogs.place(layout); },
    setDialogGlyph(id, glyph) { Stoikon.dialogs.setGlyph(id, glyph); },
    dialogAnswer() { return Stoikon.dialogs.answer(); },
    endDialog() { Stoikon.dialogs.end(); },
    removeDialog() { Stoikon.dialogs.remove(); },
    messageBox(text, caption, type) { return Stoikon.dialogs.messageBox(text, caption, type); },

    beep() {
      try {
        audio = audio || new AudioContext();
        const tone = audio.createOscillator();
        const level = audio.createGain();
        level.gain.value = 0.1;
        tone.frequency.value = 880;
        tone.connect(level).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.12);
      } catch (error) {
        // A browser without sound stays silent.
      }
    },
    useThreeDLook() { document.body.classList.add('three-d'); },

    // A help page in a browser tab of its own, one per page, closed again at
    // the program's end. The single file has no folder: its pages come from
    // the program's resources.
    showHelp(page, shown) {
      const name = `stoikon-${page.replace(/[^a-z]/g, '-')}`;
      if (!shown) {
        const viewer = helpWindows.get(name);
        if (viewer && !viewer.closed) viewer.close();
        helpWindows.delete(name);
        return;
      }
      const url = Stoikon.singleFile ? Stoikon.resources.url(page) : page;
      const viewer = window.open(url, name);
      if (viewer) helpWindows.set(name, viewer);
    },

    textWidth(font, text) {
      measure = measure || document.createElement('canvas').getContext('2d');
      measure.font = font;
      return measure.measureText(text).width;
    },
    clientSize() { return Stoikon.client.size(); },

    loadView() {
      try {
        const kept = JSON.parse(localStorage.getItem(viewKey));
        return kept && typeof kept.zoom === 'number' ? kept : null;
      } catch (error) {
        return null;
      }
    },
    saveView(view) {
      try {
        localStorage.setItem(viewKey, JSON.stringify(view));
      } catch (error) {
        // A browser that keeps nothing starts each time at the defaults.
      }
    },

    // The picture onto the clipboard as PNG, where the browser allows it.
    async copyPicture(picture) {
      try {
        const canvas = await Stoikon.picture.image(picture);
        const blob = await new Promise(resolve => canvas.toBlob(resolve, 'image/png'));
        await navigator.clipboard.write([new ClipboardItem({'image/png': blob})]);
      } catch (error) {
        console.warn('Stoikon: the browser did not let the picture onto the clipboard', error);
      }
    },
    // The picture alone on the printed page (see the print rules of stoikon.css).
    async printPicture(picture) {
      const canvas = await Stoikon.picture.image(picture);
      const printed = byId('print-picture');
      printed.src = canvas.toDataURL('image/png');
      await printed.decode();
      window.print();
    },
  };
})();
