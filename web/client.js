// The frame's client area: the shown client window's picture on a canvas,
// and over it, transparent, a parallel tree of what a reader finds there
// (the window's GetAccessibleItems: static lines and buttons, at their
// bounds), the keyboard focus mirrored onto the focused item's element.
// The client takes Tab, Shift+Tab, the arrows, Home, End, Space and Return
// as the window's own keys, and left clicks at their place; a reader's
// press of an item's button presses it. Every announcement of a window is
// spoken by one polite live region.
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.client = (() => {
  let area = null;      // #client
  let canvas = null;    // #picture
  let layer = null;     // #items
  let announcer = null; // #announcer
  const windows = new Map();  // id -> {shown, title, picture, items, shownAt}
  let current = null;   // the id of the window the client area shows
  let focusWanted = null;
  let shownCount = 0;

  // The program's key codes (platform/Window.h) of the keys the window takes.
  const windowKeys = {Tab: 0x09, Enter: 0x0D, ' ': 0x20, End: 0x23, Home: 0x24,
                      ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28};

  function entry(id) {
    if (!windows.has(id)) windows.set(id, {shown: false, title: '', picture: null, items: null, shownAt: 0});
    return windows.get(id);
  }

  const ratio = () => window.devicePixelRatio || 1;

  function hasFocus() { return area.contains(document.activeElement); }

  function render() {
    const shown = current !== null ? windows.get(current) : null;
    if (!shown || !shown.picture) return;
    Stoikon.picture.draw(canvas, shown.picture, area.clientWidth, area.clientHeight, ratio());
  }

  // One element per item, reused while the screen keeps its items' roles.
  function layItems() {
    const shown = current !== null ? windows.get(current) : null;
    const items = shown && shown.items ? shown.items.items : [];
    const scale = shown && shown.items ? shown.items.scale : 1;
    const hadFocus = hasFocus();
    const roles = items.map(item => item[0]).join();
    if (layer.dataset.roles !== roles) {
      layer.textContent = '';
      items.forEach((item, index) => {
        const element = document.createElement(item[0] === 'button' ? 'button' : 'div');
        element.className = item[0] === 'button' ? 'item item-button' : 'item item-text';
        element.tabIndex = -1;
        element.dataset.index = index;
        if (item[0] === 'button') {
          element.type = 'button';
          element.addEventListener('click', () => Stoikon.queue.post('press', index));
        }
        layer.append(element);
      });
      layer.dataset.roles = roles;
    }
    items.forEach((item, index) => {
      const [, name, left, top, right, bottom, focused] = item;
      const element = layer.children[index];
      if (element.textContent !== name) element.textContent = name;
      element.style.left = `${left * scale}px`;
      element.style.top = `${top * scale}px`;
      element.style.width = `${(right - left) * scale}px`;
      element.style.height = `${(bottom - top) * scale}px`;
      element.classList.toggle('focused', !!focused);
    });
    if (hadFocus) mirrorFocus();
  }

  // The keyboard on the focused item's element, or on the client itself.
  function mirrorFocus() {
    const focused = layer.querySelector('.item.focused');
    const target = focused || area;
    if (document.activeElement !== target) target.focus({preventScroll: true});
  }

  function showCurrent() {
    let best = null;
    for (const [id, state] of windows) {
      if (state.shown && (best === null || state.shownAt > windows.get(best).shownAt)) best = id;
    }
    if (best === current) return;
    current = best;
    const shown = current !== null ? windows.get(current) : null;
    area.setAttribute('aria-label', shown ? shown.title : '');
    layer.dataset.roles = '';
    layItems();
    render();
    if (focusWanted === current) takeFocus();
  }

  function takeFocus() {
    focusWanted = null;
    mirrorFocus();
  }

  function onKeyDown(event) {
    const key = windowKeys[event.key];
    if (key === undefined || event.altKey || event.metaKey) return;
    event.preventDefault();
    Stoikon.queue.post('key', key, event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0);
  }

  // A click that closes an open menu goes no further, as on the desktop.
  let swallowed = false;

  function onMouseUp(event) {
    if (event.button !== 0 || swallowed) {
      swallowed = false;
      return;
    }
    const box = area.getBoundingClientRect();
    const x = Math.round((event.clientX - box.left) * 64);
    const y = Math.round((event.clientY - box.top) * 64);
    Stoikon.queue.post('click', x, y, event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0);
  }

  function init() {
    area = document.getElementById('client');
    canvas = document.getElementById('picture');
    layer = document.getElementById('items');
    announcer = document.getElementById('announcer');
    area.addEventListener('keydown', onKeyDown);
    // A space would press a focused item's button on its release, besides
    // the window's own key.
    area.addEventListener('keyup', event => { if (event.key === ' ') event.preventDefault(); });
    area.addEventListener('mousedown', event => {
      if (event.button !== 0) return;
      swallowed = Stoikon.menubar.menuOpen();
      event.preventDefault();
      mirrorFocus();
    });
    area.addEventListener('mouseup', onMouseUp);
    // A new size is drawn at once; the program then lays the view out anew
    // (Fit to Window) and sends what changed.
    let pending = false;
    new ResizeObserver(() => {
      render();
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        Stoikon.queue.post('viewChanged');
      });
    }).observe(area);
    const watchRatio = () => {
      matchMedia(`(resolution: ${ratio()}dppx)`).addEventListener('change', () => {
        render();
        Stoikon.queue.post('viewChanged');
        watchRatio();
      }, {once: true});
    };
    watchRatio();
  }

  return {
    init,
    element() { return area; },
    size() { return [area.clientWidth, area.clientHeight]; },
    showWindow(id, shown) {
      const state = entry(id);
      state.shown = shown;
      if (shown) state.shownAt = ++shownCount;
      showCurrent();
    },
    setTitle(id, title) {
      entry(id).title = title;
      if (id === current) area.setAttribute('aria-label', title);
    },
    setPicture(id, picture) {
      entry(id).picture = picture;
      if (id === current) render();
    },
    setItems(id, items) {
      entry(id).items = items;
      if (id === current) layItems();
    },
    focus(id) {
      if (id === current) takeFocus();
      else focusWanted = id;
    },
    // Each announcement is a new node, so that the same words said twice
    // are spoken twice.
    announce(text) {
      const said = document.createElement('p');
      said.textContent = text;
      announcer.replaceChildren(said);
    },
  };
})();
