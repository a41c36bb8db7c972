// When a page first shows something on its canvas: a script run before the
// page's own looks at the first canvas on every animation frame and keeps
// the time, from the start of the navigation, at which it first holds a
// pixel unlike its first one (a blank canvas, however filled, holds none).
// It reads a copy, so as not to choose the page's own drawing context.
export const firstPaintProbe = () => {
  const copy = document.createElement('canvas');
  const look = () => {
    const canvas = document.querySelector('canvas');
    if (canvas && canvas.width > 0 && canvas.height > 0) {
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext('2d', { willReadFrequently: true });
      context.clearRect(0, 0, copy.width, copy.height);
      context.drawImage(canvas, 0, 0);
      const data = new Uint32Array(context.getImageData(0, 0, copy.width, copy.height).data.buffer);
      for (let i = 1; i < data.length; ++i) {
        if (data[i] !== data[0]) {
          window.__stoikonFirstPaint = performance.now();
          return;
        }
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

// Milliseconds from navigation to the first painted canvas of page, which
// must have been given firstPaintProbe before it navigated.
export async function firstPaintTime(page, limit) {
  await page.waitForFunction(() => window.__stoikonFirstPaint !== undefined, { timeout: limit, polling: 'raf' });
  return page.evaluate(() => window.__stoikonFirstPaint);
}
