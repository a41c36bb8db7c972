// When a page first shows something on its canvases: a script run before
// the page's own looks at each canvas of the given selectors on every
// animation frame and keeps the time, from the start of the navigation, at
// which it is first shown holding a pixel unlike its first one (a blank
// canvas, however filled, holds none). It reads copies, so as not to choose
// the pages' own drawing contexts.
export const firstPaintProbe = (selectors) => {
  window.__stoikonFirstPaint = {};
  const copy = document.createElement('canvas');
  const painted = (canvas) => {
    if (!canvas || canvas.width === 0 || canvas.height === 0 || !canvas.checkVisibility()) return false;
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.clearRect(0, 0, copy.width, copy.height);
    context.drawImage(canvas, 0, 0);
    const data = new Uint32Array(context.getImageData(0, 0, copy.width, copy.height).data.buffer);
    return data.some((pixel) => pixel !== data[0]);
  };
  const look = () => {
    for (const selector of selectors) {
      if (!(selector in window.__stoikonFirstPaint) && painted(document.querySelector(selector))) {
        window.__stoikonFirstPaint[selector] = performance.now();
      }
    }
    if (Object.keys(window.__stoikonFirstPaint).length < selectors.length) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

// Milliseconds from navigation to the first paint of the canvas selector
// of page, which must have been given firstPaintProbe before it navigated.
export async function firstPaintTime(page, selector, limit) {
  await page.waitForFunction((s) => s in window.__stoikonFirstPaint, { timeout: limit, polling: 'raf' }, selector);
  return page.evaluate((s) => window.__stoikonFirstPaint[s], selector);
}
