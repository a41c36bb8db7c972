// The program's own resource files: the pictures, which the program hands
// over at start-up, so that the page shows the very bytes the program reads,
// and in the single file the help pages, which it holds itself.
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.resources = (() => {
  // The bytes by path, each made a URL when first asked for: the program
  // hands over every picture at start-up, and most are never shown.
  const files = new Map();
  const urls = new Map();
  const images = new Map();

  function typeOf(path) {
    if (path.endsWith('.png')) return 'image/png';
    if (path.endsWith('.html')) return 'text/html';
    return 'application/octet-stream';
  }

  return {
    add(path, bytes) { files.set(path, bytes); },
    url(path) {
      if (!urls.has(path) && files.has(path))
        urls.set(path, URL.createObjectURL(new Blob([files.get(path)], {type: typeOf(path)})));
      return urls.get(path) || path;
    },
    // The picture at path, decoded: {image, ready}, ready a promise of it.
    image(path) {
      if (!images.has(path)) {
        const image = new Image();
        image.src = this.url(path);
        images.set(path, {image, ready: image.decode().then(() => image, () => image)});
      }
      return images.get(path);
    },
  };
})();
