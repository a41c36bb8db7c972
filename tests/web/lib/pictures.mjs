// Pictures of the client: the canvas as the page holds it, and two
// pictures compared pixel by pixel, in the browser's own image decoder.

// The client canvas's pixels as a PNG (a Buffer), at its own resolution.
// Taken once two frames have gone by, so that what the program last drew
// has reached the canvas.
export async function canvasPicture(app) {
  const canvas = await app.canvas();
  await app.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const url = await canvas.evaluate((element) => element.toDataURL('image/png'));
  return Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
}

// Compares PNG pictures a and b (Buffers) over the area both cover, from
// the top left: a pixel differs when every pixel of the other picture in
// the same row, at most shift pixels to either side, has a channel that
// differs from it by more than fuzz (0 to 255), looked at from a and from
// b alike. Gives the sizes, the count of differing pixels, the largest
// channel difference in place and a PNG of the differences (differing
// pixels red over a faded a).
export async function comparePictures(browser, a, b, { fuzz, shift }) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (aUrl, bUrl, fuzz, shift) => {
      const load = async (url) => createImageBitmap(await (await fetch(url)).blob());
      const [imageA, imageB] = await Promise.all([load(aUrl), load(bUrl)]);
      const width = Math.min(imageA.width, imageB.width);
      const height = Math.min(imageA.height, imageB.height);
      const pixels = (image) => {
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d', { willReadFrequently: true });
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, width, height);
      };
      const pa = pixels(imageA).data;
      const pb = pixels(imageB).data;
      const diff = new ImageData(width, height);
      const distance = (p, i, q, j) => Math.max(Math.abs(p[i] - q[j]), Math.abs(p[i + 1] - q[j + 1]),
                                                Math.abs(p[i + 2] - q[j + 2]), Math.abs(p[i + 3] - q[j + 3]));
      // Whether pixel (x, y) of p has a match in q within the shift.
      const matched = (p, q, x, y) => {
        for (let dx = -shift; dx <= shift; ++dx) {
          if (x + dx < 0 || x + dx >= width) continue;
          if (distance(p, 4 * (y * width + x), q, 4 * (y * width + x + dx)) <= fuzz) return true;
        }
        return false;
      };
      let differing = 0;
      let largest = 0;
      for (let i = 0; i < pa.length; i += 4) {
        const x = (i >> 2) % width;
        const y = Math.floor((i >> 2) / width);
        largest = Math.max(largest, distance(pa, i, pb, i));
        const off = !matched(pa, pb, x, y) || !matched(pb, pa, x, y);
        if (off) ++differing;
        diff.data[i] = off ? 255 : 128 + (pa[i] >> 1);
        diff.data[i + 1] = off ? 0 : 128 + (pa[i + 1] >> 1);
        diff.data[i + 2] = off ? 0 : 128 + (pa[i + 2] >> 1);
        diff.data[i + 3] = 255;
      }
      const out = new OffscreenCanvas(width, height);
      out.getContext('2d').putImageData(diff, 0, 0);
      const png = new Uint8Array(await (await out.convertToBlob({ type: 'image/png' })).arrayBuffer());
      let binary = '';
      for (let i = 0; i < png.length; i += 0x8000) binary += String.fromCharCode(...png.subarray(i, i + 0x8000));
      return {
        sizeA: [imageA.width, imageA.height], sizeB: [imageB.width, imageB.height], compared: [width, height],
        differing, largest, diffPng: btoa(binary),
      };
    }, `data:image/png;base64,${a.toString('base64')}`, `data:image/png;base64,${b.toString('base64')}`, fuzz, shift)
      .then((result) => ({ ...result, diffPng: Buffer.from(result.diffPng, 'base64') }));
  } finally {
    await page.close();
  }
}
