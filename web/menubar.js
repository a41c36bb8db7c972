// The frame's menu bar as the ARIA authoring practices describe a menu bar:
// a menubar of menuitems, each popup a menu of menuitems (checked ones
// menuitemcheckbox, as the desktop makes an item checkable while it is
// checked), driven by arrows, Home, End, Enter, Space, Esc, the mnemonic
// letters and Alt with them. Texts show as stored, the mnemonic underlined;
// a reader hears the item's words and its key as a shortcut. The states
// are the program's, sent after every event (the same enablers as the
// desktop's); choosing an item posts its command.
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.menubar = (() => {
  let bar = null;
  let shape = '';
  let tops = [];        // the bar's items: {element, menu, entries}
  let openTop = null;   // the top whose menu is open
  let returnFocus = null;

  const slug = words => words.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '');

  function mnemonicOf(text) {
    const at = text.indexOf('&');
    return at >= 0 && at + 1 < text.length ? text[at + 1].toLowerCase() : '';
  }

  // The text as stored without its "&", the letter after it underlined.
  function labelled(element, text) {
    const at = text.indexOf('&');
    const shown = document.createElement('span');
    shown.className = 'menu-text';
    shown.setAttribute('aria-hidden', 'true');
    if (at < 0 || at + 1 >= text.length) {
      shown.textContent = text;
    } else {
      const letter = document.createElement('span');
      letter.className = 'mnemonic';
      letter.textContent = text[at + 1];
      shown.append(text.slice(0, at), letter, text.slice(at + 2));
    }
    element.append(shown);
  }

  function shapeOf(items) {
    return items.map(item => item.separator ? '-' :
      item.items ? `P${item.text}{${shapeOf(item.items)}}` : `C${item.id}:${item.text}`).join('|');
  }

  // An item that shows its key gives it a reader as ARIA names keys: its
  // command's accelerator, whatever the language calls the key ("Strg+C").
  function applyStates(element, item) {
    const shortcut = item.key ? Stoikon.keys.shortcutOf(item.id) : '';
    if (shortcut) element.setAttribute('aria-keyshortcuts', shortcut);
    element.setAttribute('aria-disabled', item.grayed ? 'true' : 'false');
    element.setAttribute('role', item.checked ? 'menuitemcheckbox' : 'menuitem');
    if (item.checked) element.setAttribute('aria-checked', 'true');
    else element.removeAttribute('aria-checked');
    element.classList.toggle('checked', !!item.checked);
    element.classList.toggle('grayed', !!item.grayed);
  }

  function commandItem(item, className) {
    const element = document.createElement('div');
    element.className = className;
    element.tabIndex = -1;
    element.dataset.command = item.id;
    element.setAttribute('aria-label', item.words);
    if (item.hint) element.title = item.hint;
    labelled(element, item.text);
    applyStates(element, item);
    return element;
  }

  function build(items) {
    bar.textContent = '';
    tops = items.filter(item => !item.separator).map(item => {
      const entry = document.createElement('div');
      entry.className = 'menubar-entry';
      entry.setAttribute('role', 'none');
      const id = `menu-${slug(item.words)}`;
      let element;
      let menu = null;
      let entries = [];
      if (item.items) {
        element = document.createElement('div');
        element.className = 'menubar-item';
        element.tabIndex = -1;
        element.setAttribute('role', 'menuitem');
        element.setAttribute('aria-label', item.words);
        element.setAttribute('aria-haspopup', 'menu');
        element.setAttribute('aria-expanded', 'false');
        labelled(element, item.text);
        menu = document.createElement('div');
        menu.className = 'menu';
        menu.id = `${id}-popup`;
        menu.setAttribute('role', 'menu');
        menu.setAttribute('aria-labelledby', id);
        menu.hidden = true;
        element.setAttribute('aria-controls', menu.id);
        for (const sub of item.items) {
          if (sub.separator) {
            const separator = document.createElement('div');
            separator.className = 'menu-separator';
            separator.setAttribute('role', 'separator');
            menu.append(separator);
            continue;
          }
          const subElement = commandItem(sub, 'menu-item');
          subElement.id = `${id}-${slug(sub.words)}`;
          menu.append(subElement);
          entries.push({element: subElement, item: sub});
        }
      } else {
        element = commandItem(item, 'menubar-item');
      }
      element.id = id;
      entry.append(element);
      if (menu) entry.append(menu);
      bar.append(entry);
      return {element, menu, entries, item};
    });
    if (tops.length) tops[0].element.tabIndex = 0;
  }

  function update(items) {
    const bare = items.filter(item => !item.separator);
    bare.forEach((item, i) => {
      const top = tops[i];
      top.item = item;
      if (!item.items) {
        applyStates(top.element, item);
        return;
      }
      item.items.filter(sub => !sub.separator).forEach((sub, j) => {
        top.entries[j].item = sub;
        applyStates(top.entries[j].element, sub);
      });
    });
  }

  function set(items) {
    const newShape = shapeOf(items);
    if (newShape !== shape) {
      closeMenu(false);
      build(items);
      shape = newShape;
    }
    update(items);
  }

  // Roving focus among the bar's items.
  function focusTop(top) {
    for (const other of tops) other.element.tabIndex = other === top ? 0 : -1;
    top.element.focus();
  }

  function enterBar() {
    if (!bar.contains(document.activeElement)) returnFocus = document.activeElement;
  }

  function leave() {
    closeMenu(false);
    const target = returnFocus && document.contains(returnFocus) ? returnFocus : Stoikon.client.element();
    returnFocus = null;
    if (target && target.focus) target.focus();
  }

  function openMenu(top, focusLast) {
    if (!top.menu) return;
    if (openTop && openTop !== top) closeMenu(false);
    enterBar();
    openTop = top;
    top.menu.hidden = false;
    top.element.setAttribute('aria-expanded', 'true');
    top.element.classList.add('open');
    const entries = top.entries;
    if (entries.length) entries[focusLast ? entries.length - 1 : 0].element.focus();
  }

  function closeMenu(focusItsTop) {
    if (!openTop) return;
    const top = openTop;
    openTop = null;
    top.menu.hidden = true;
    top.element.setAttribute('aria-expanded', 'false');
    top.element.classList.remove('open');
    if (focusItsTop) focusTop(top);
  }

  function choose(item) {
    if (item.grayed) return;
    leave();
    Stoikon.queue.post('command', item.id);
  }

  function moveTop(from, step) {
    const at = tops.indexOf(from);
    return tops[(at + step + tops.length) % tops.length];
  }

  function onTopKey(event, top) {
    switch (event.key) {
      case 'ArrowRight':
      case 'ArrowLeft': {
        const next = moveTop(top, event.key === 'ArrowRight' ? 1 : -1);
        focusTop(next);
        return true;
      }
      case 'Home': focusTop(tops[0]); return true;
      case 'End': focusTop(tops[tops.length - 1]); return true;
      case 'ArrowDown':
      case 'ArrowUp':
      case 'Enter':
      case ' ':
        if (top.menu) openMenu(top, event.key === 'ArrowUp');
        else if (event.key === 'Enter' || event.key === ' ') choose(top.item);
        return true;
      case 'Escape': leave(); return true;
      case 'Tab': closeMenu(false); return false;
      default: return mnemonicOnBar(event.key);
    }
  }

  function onMenuKey(event, top, element) {
    const entries = top.entries;
    const at = entries.findIndex(entry => entry.element === element);
    const focusEntry = i => entries[(i + entries.length) % entries.length].element.focus();
    switch (event.key) {
      case 'ArrowDown': focusEntry(at + 1); return true;
      case 'ArrowUp': focusEntry(at - 1); return true;
      case 'Home': focusEntry(0); return true;
      case 'End': focusEntry(entries.length - 1); return true;
      case 'Enter':
      case ' ': choose(entries[at].item); return true;
      case 'Escape': closeMenu(true); return true;
      case 'ArrowRight':
      case 'ArrowLeft': {
        const next = moveTop(top, event.key === 'ArrowRight' ? 1 : -1);
        closeMenu(false);
        if (next.menu) openMenu(next, false);
        else focusTop(next);
        return true;
      }
      case 'Tab': leave(); return true;
      default: {
        // A mnemonic letter chooses its item, as on the desktop.
        if (event.key.length !== 1 || event.ctrlKey || event.metaKey) return false;
        const letter = event.key.toLowerCase();
        const match = entries.find(entry => mnemonicOf(entry.item.text) === letter);
        if (match) choose(match.item);
        return true;
      }
    }
  }

  // The bar's item of a mnemonic letter: a popup opens, a command runs.
  function mnemonicOnBar(key) {
    if (key.length !== 1) return false;
    const top = tops.find(candidate => mnemonicOf(candidate.item.text) === key.toLowerCase());
    if (!top) return false;
    if (top.menu) openMenu(top, false);
    else choose(top.item);
    return true;
  }

  function topOf(element) { return tops.find(top => top.element === element || (top.menu && top.menu.contains(element))); }

  function onKeyDown(event) {
    const top = topOf(event.target);
    if (!top) return;
    const handled = event.target === top.element ? onTopKey(event, top) : onMenuKey(event, top, event.target);
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  function onClick(event) {
    const element = event.target.closest('.menubar-item, .menu-item');
    if (!element) return;
    const top = topOf(element);
    if (element === top.element) {
      if (!top.menu) choose(top.item);
      else if (openTop === top) leave();
      else openMenu(top, false);
      return;
    }
    const entry = top.entries.find(candidate => candidate.element === element);
    if (entry) choose(entry.item);
  }

  function init(element) {
    bar = element;
    bar.addEventListener('keydown', onKeyDown);
    bar.addEventListener('click', onClick);
    // A click on an item keeps the keyboard where it was until a menu opens.
    bar.addEventListener('mousedown', event => {
      enterBar();
      event.preventDefault();
    });
    bar.addEventListener('mouseover', event => {
      const element = event.target.closest('.menubar-item');
      const top = element && topOf(element);
      if (openTop && top && top !== openTop && top.menu) openMenu(top, false);
    });
    document.addEventListener('mousedown', event => {
      if (openTop && !bar.contains(event.target)) closeMenu(false);
    });
    bar.addEventListener('focusout', event => {
      if (openTop && !bar.contains(event.relatedTarget)) closeMenu(false);
    });
  }

  return {
    init,
    set,
    // Alt with a letter, from anywhere on the page.
    mnemonic(key) { return mnemonicOnBar(key); },
    // Alt alone or F10: into the bar, or out of it again.
    toggleFocus() {
      if (!tops.length) return;
      if (bar.contains(document.activeElement)) {
        leave();
      } else {
        enterBar();
        focusTop(tops[0]);
      }
    },
    menuOpen() { return openTop !== null; },
    closeAll() { closeMenu(false); },
  };
})();
