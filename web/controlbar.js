// The control bar as a tool bar of real buttons: each shows its glyph at
// the screen's density (the browser picks from the pictures drawn at 1 to 4
// times the size), is named and described as the menu item of its command,
// and is grayed by the same enablers as the desktop's. As there, a click
// leaves the keyboard where it was.
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.controlbar = (() => {
  let bar = null;
  let shape = '';

  const shapeOf = gadgets => gadgets.map(g => g.separator ? `-${g.separator}` : `B${g.command}`).join('|');

  function srcset(glyphs) {
    return glyphs.map((path, i) => `${Stoikon.resources.url(path)} ${i + 1}x`).join(', ');
  }

  function build(gadgets) {
    bar.textContent = '';
    for (const gadget of gadgets) {
      if (gadget.separator) {
        const gap = document.createElement('span');
        gap.className = 'gadget-separator';
        gap.style.width = `${gadget.separator}px`;
        gap.setAttribute('aria-hidden', 'true');
        bar.append(gap);
        continue;
      }
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'gadget';
      button.id = `gadget-${gadget.command}`;
      button.tabIndex = -1;
      button.dataset.command = gadget.command;
      const glyph = document.createElement('img');
      glyph.alt = '';
      glyph.width = 32;
      glyph.height = 32;
      glyph.draggable = false;
      button.append(glyph);
      button.addEventListener('mousedown', event => event.preventDefault());
      button.addEventListener('click', () => Stoikon.queue.post('gadget', gadget.command));
      bar.append(button);
    }
  }

  function update(gadgets) {
    for (const gadget of gadgets) {
      if (gadget.separator) continue;
      const button = document.getElementById(`gadget-${gadget.command}`);
      button.disabled = !gadget.enabled;
      button.setAttribute('aria-label', gadget.name);
      button.title = gadget.hint;
      const glyph = button.firstChild;
      const set = srcset(gadget.glyphs);
      if (glyph.getAttribute('srcset') !== set) {
        glyph.srcset = set;
        glyph.src = Stoikon.resources.url(gadget.glyphs[0]);
      }
    }
  }

  return {
    init(element) { bar = element; },
    set({gadgets}) {
      const newShape = shapeOf(gadgets);
      if (newShape !== shape) {
        build(gadgets);
        shape = newShape;
      }
      update(gadgets);
    },
  };
})();
