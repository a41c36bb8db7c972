// The keys of the whole page while no modal is open and no menu is: the
// application's accelerators (resources/menus/ACCELERATORS_1.json, sent by
// the program) go to the frame's command route; Alt with a letter goes to
// the menu bar's mnemonics; Alt alone or F10 takes the keyboard into the
// menu bar and out again. What is left goes on to where the focus is (the
// client takes its own keys, platform/web/../../web/client.js).
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.keys = (() => {
  let accelerators = [];
  let altAlone = false;

  // The key's code as the old API numbers them (platform/Window.h,
  // platform/Application.h), 0 for one it does not number.
  function virtualKey(event) {
    const fn = /^F([0-9]{1,2})$/.exec(event.key);
    if (fn) return 0x6F + Number(fn[1]);
    const letter = /^Key([A-Z])$/.exec(event.code);
    if (letter) return letter[1].charCodeAt(0);
    const digit = /^Digit([0-9])$/.exec(event.code);
    if (digit) return digit[1].charCodeAt(0);
    return {Tab: 0x09, Enter: 0x0D, ' ': 0x20, End: 0x23, Home: 0x24,
            ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28}[event.key] || 0;
  }

  // The character typed; with Alt or Control some platforms give another,
  // so a letter or digit falls back to its key.
  function character(event) {
    if (event.key.length === 1 && event.key >= ' ' && event.key <= '~') return event.key.charCodeAt(0);
    const letter = /^Key([A-Z])$/.exec(event.code);
    if (letter) return (event.shiftKey ? letter[1] : letter[1].toLowerCase()).charCodeAt(0);
    const digit = /^Digit([0-9])$/.exec(event.code);
    return digit ? digit[1].charCodeAt(0) : 0;
  }

  // As TApplication::TranslateAccelerator: a character already says
  // whether Shift was down.
  function command(event) {
    const key = virtualKey(event);
    const typed = character(event);
    for (const entry of accelerators) {
      if (entry.alt !== event.altKey || entry.control !== event.ctrlKey) continue;
      if (entry.character ? entry.key === typed : entry.key === key && entry.shift === event.shiftKey)
        return entry.command;
    }
    return 0;
  }

  function onKeyDown(event) {
    altAlone = event.key === 'Alt';
    if (Stoikon.queue.inModal() || Stoikon.menubar.menuOpen()) return;
    const found = command(event);
    if (found) {
      event.preventDefault();
      event.stopPropagation();
      Stoikon.queue.post('command', found);
      return;
    }
    const altOnly = event.altKey && !event.ctrlKey && !event.metaKey;
    if (altOnly && event.key !== 'Alt' && Stoikon.menubar.mnemonic(String.fromCharCode(character(event)))) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
      event.preventDefault();
      Stoikon.menubar.toggleFocus();
    }
  }

  function onKeyUp(event) {
    if (event.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    if (Stoikon.queue.inModal()) return;
    event.preventDefault();
    Stoikon.menubar.toggleFocus();
  }

  return {
    init() {
      document.addEventListener('keydown', onKeyDown, true);
      document.addEventListener('keyup', onKeyUp, true);
      // A click between the two presses leaves Alt a modifier.
      document.addEventListener('mousedown', () => { altAlone = false; }, true);
    },
    setAccelerators(table) { accelerators = table; },
    // The command's first accelerator as ARIA names keys ("Control+Plus",
    // "Alt+X", "F2"), or '' for a command without one.
    shortcutOf(command) {
      const entry = accelerators.find(candidate => candidate.command === command);
      if (!entry) return '';
      const typed = String.fromCharCode(entry.key);
      const fn = entry.key >= 0x70 && entry.key <= 0x7B ? `F${entry.key - 0x6F}` : '';
      const key = entry.character ? ({'+': 'Plus', ' ': 'Space'}[typed] || typed.toUpperCase()) : fn;
      if (!key) return '';
      return [entry.control && 'Control', entry.alt && 'Alt', entry.shift && 'Shift', key].filter(Boolean).join('+');
    },
  };
})();
