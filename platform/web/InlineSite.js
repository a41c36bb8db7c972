// Writes the site of SITE_DIR as one HTML file, OUT, that opens from a USB
// stick with file://: the style sheet with the face as a data URL, every
// script inline, the program's WebAssembly handed to it as bytes, and the
// help pages of every language among the page's resources.
//   node InlineSite.js SITE_DIR OUT
'use strict';
const fs = require('fs');
const path = require('path');

const [site, out] = process.argv.slice(2);
const read = file => fs.readFileSync(path.join(site, file));
const dataUrl = (type, file) => `data:${type};base64,${read(file).toString('base64')}`;
// Nothing inlined may end the element it sits in.
const safe = text => text.replace(/<\/(script|style)/gi, '<\\/$1');

let html = read('index.html').toString();
// The one file holds what the site fetches ahead.
html = html.replace(/<!-- Fetched at once[^>]*-->\n(<link rel="preload"[^>]*>\n)*/, '');
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, file) => {
  const css = read(file).toString().replace(/url\("([^"]+\.ttf)"\)/g, (__, font) => `url("${dataUrl('font/ttf', font)}")`);
  return `<style>\n${safe(css)}</style>`;
});
// The help pages by the path the program names them by: "help/de/stoikon.html".
const helpPages = dir => fs.readdirSync(path.join(site, dir), {withFileTypes: true}).flatMap(entry =>
  entry.isDirectory() ? helpPages(path.join(dir, entry.name)) : [path.join(dir, entry.name)]);
html = html.replace(/<script src="([^"]+)" defer><\/script>/g, (_, file) => {
  let prefix = '';
  if (file === 'picture.js') {
    const pages = helpPages('help').map(page =>
      `Stoikon.resources.add(${JSON.stringify(page)}, Uint8Array.from(atob("${read(page).toString('base64')}"), c => c.charCodeAt(0)));`);
    prefix = `<script>\n${pages.join('\n')}\n</script>\n`;
  }
  if (file === 'stoikon.js') {
    const wasm = read('stoikon.wasm').toString('base64');
    prefix = '<script>Stoikon.singleFile = true;\n' +
             `Module.wasmBinary = Uint8Array.from(atob("${wasm}"), c => c.charCodeAt(0));</script>\n`;
  }
  return `${prefix}<script>\n${safe(read(file).toString())}</script>`;
});
fs.mkdirSync(path.dirname(out), {recursive: true});
fs.writeFileSync(out, html);
