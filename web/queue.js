// The one way from the page into the program. The program takes its input
// one event at a time (platform/web/WebMessageLoop.cpp), waiting for each;
// every part of the page posts here and nowhere else.
//
// While the program works on an event the page's script cannot run at all,
// so what the browser delivers meanwhile waits here and is taken in order.
// While a modal dialog or message box is open, or before the program has
// started (the splash), or after it has ended, input is dropped: on the
// desktop such keys and clicks would have gone to the modal, or nowhere,
// not to the window behind it; and a second event that waits for a modal
// while one is waiting already would lose the first silently (emscripten's
// Asyncify allows one wait at a time). The queue is emptied when a modal
// opens, for the same reason. A change of the view (the window's size, the
// screen's density) is never lost, only held until the program takes input.
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.queue = (() => {
  // The kinds of platform/web/WebPage.h's TEvent.
  const Kind = {command: 1, gadget: 2, key: 3, click: 4, press: 5, viewChanged: 6};
  const events = [];
  let waiting = null;
  let started = false;
  let ended = false;
  let modals = 0;
  let viewHeld = false;

  function accepting() { return started && !ended && modals === 0; }

  function push(event) {
    events.push(event);
    if (waiting) {
      const wake = waiting;
      waiting = null;
      wake();
    }
  }

  // Posts an event of kind with up to four integer arguments; false when
  // it is dropped.
  function post(kind, ...args) {
    if (!accepting()) {
      viewHeld = viewHeld || kind === 'viewChanged';
      return false;
    }
    push({kind: Kind[kind], args});
    return true;
  }

  function release() {
    if (!viewHeld || !accepting()) return;
    viewHeld = false;
    push({kind: Kind.viewChanged, args: []});
  }

  // The program's wait for its next event.
  async function next() {
    started = true;
    release();
    while (events.length === 0) await new Promise(resolve => { waiting = resolve; });
    return events.shift();
  }

  return {
    post,
    next,
    accepting,
    modalOpened() { modals += 1; events.length = 0; },
    modalClosed() {
      modals -= 1;
      release();
    },
    inModal() { return modals > 0; },
    end() { ended = true; events.length = 0; },
  };
})();
