// What a school's browser loads and how soon it shows the program:
//
//   node bench/web/startup.mjs [SITE_FOLDER] [RUNS]   (build-web/dist, 15 runs)
//
// Prints the gzipped size of the wasm, the scripts and the rest of the site
// (fonts apart), then the time from navigation to the first paint in
// headless chromium, of the splash and of the client, beside that of a bare
// page served from the same folder with the same fonts, drawing one line on
// a canvas; the median of RUNS loads of each, taken in turns, with the cache
// off, and their ratios.
// Goals: the site under 300 KB gzipped without its fonts, and the first
// paint within 1.5 times the bare page's. A benchmark: it fails only when
// it cannot measure.
import { mkdtemp, readdir, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launchBrowser, openPage, waitLimit } from '../../tests/web/lib/browser.mjs';
import { firstPaintProbe, firstPaintTime } from '../../tests/web/lib/first-paint.mjs';
import { serveFolder } from '../../tests/web/lib/serve.mjs';

const repo = resolve(fileURLToPath(import.meta.url), '../../..');
const site = resolve(process.argv[2] ?? join(repo, 'build-web/dist'));
const runs = Number(process.argv[3] ?? 15);
const fontTypes = new Set(['.ttf', '.otf', '.woff', '.woff2']);

async function filesUnder(folder) {
  const files = [];
  for (const entry of await readdir(folder, { withFileTypes: true, recursive: true })) {
    if (entry.isFile()) files.push(join(entry.parentPath ?? entry.path, entry.name));
  }
  return files;
}

function kindOf(file) {
  const type = extname(file);
  if (type === '.wasm') return 'wasm';
  if (type === '.js' || type === '.mjs') return 'scripts';
  if (fontTypes.has(type)) return 'fonts';
  return 'the rest';
}

// Gzipped bytes by kind of file, each file compressed on its own as a web
// server sends it.
async function gzippedSizes(files) {
  const sizes = { wasm: 0, scripts: 0, 'the rest': 0, fonts: 0 };
  for (const file of files) sizes[kindOf(file)] += gzipSync(await readFile(file), { level: 9 }).length;
  return sizes;
}

// The bare page: the site's own fonts, a canvas and one line drawn on it
// once the font is there, in a folder that links the site's files beside it.
async function bareSite(files) {
  const folder = await mkdtemp(join(tmpdir(), 'stoikon-bench-'));
  for (const entry of await readdir(site)) await symlink(join(site, entry), join(folder, entry));
  const fonts = files.filter((file) => fontTypes.has(extname(file))).map((file) => relative(site, file));
  if (fonts.length === 0) throw new Error(`no fonts in ${site}`);
  const faces = fonts.map((font, i) => `@font-face { font-family: "Bench ${i}"; src: url("${font}"); }`).join('\n');
  const families = JSON.stringify(fonts.map((_, i) => `"Bench ${i}"`));
  await writeFile(join(folder, 'bench-bare.html'), `<!doctype html>
<html><head><meta charset="utf-8"><title>bare</title><style>${faces}
body { margin: 0 } canvas { display: block }</style></head>
<body><canvas width="1280" height="740"></canvas><script>
const families = ${families};
Promise.all(families.map((family) => document.fonts.load('20px ' + family))).then(() => {
  const context = document.querySelector('canvas').getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, 1280, 740);
  context.fillStyle = '#000';
  context.textBaseline = 'top';
  context.font = '20px ' + families[0];
  context.fillText('Press F2 to start a new substance.', 200, 5);
});
</script></body></html>
`);
  return folder;
}

// Milliseconds to the first paint of each canvas of selectors on a fresh load of url.
async function loadTimes(browser, url, selectors) {
  const page = await openPage(browser);
  try {
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(firstPaintProbe, selectors);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const times = [];
    for (const selector of selectors) times.push(await firstPaintTime(page, selector, waitLimit));
    return times;
  } finally {
    await page.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

const files = await filesUnder(site);
const sizes = await gzippedSizes(files);
const withoutFonts = sizes.wasm + sizes.scripts + sizes['the rest'];
console.log(`site ${site}, gzipped:`);
for (const kind of ['wasm', 'scripts', 'the rest', 'fonts']) console.log(`  ${kind.padEnd(9)} ${kilobytes(sizes[kind])}`);
console.log(`  without the fonts ${kilobytes(withoutFonts)} (goal: under 300 KB): ${withoutFonts < 300 * 1024 ? 'met' : 'missed'}`);

const folder = await bareSite(files);
const server = await serveFolder(folder);
const browser = await launchBrowser();
try {
  // The page shows the splash on its screen canvas first, and the client
  // once the splash's hold of two to three seconds is over.
  const splash = [];
  const client = [];
  const bare = [];
  await loadTimes(browser, server.url + 'bench-bare.html', ['canvas']);  // warms the browser up, not counted
  for (let i = 0; i < runs; ++i) {
    // One canvas looked at per load, as on the bare page, each look costing the same.
    splash.push((await loadTimes(browser, server.url, ['#screen']))[0]);
    client.push((await loadTimes(browser, server.url, ['#picture']))[0]);
    bare.push((await loadTimes(browser, server.url + 'bench-bare.html', ['canvas']))[0]);
  }
  const line = (what, times) => console.log(`${what.padEnd(34)} ${median(times).toFixed(1)} ms` +
                                            ` (${Math.min(...times).toFixed(1)} to ${Math.max(...times).toFixed(1)})`);
  console.log(`first paint, median of ${runs} loads:`);
  line('  the program\'s splash', splash);
  line('  the program\'s client', client);
  line('  a bare page with the same fonts', bare);
  const ratio = median(splash) / median(bare);
  console.log(`  ratio of the first paints ${ratio.toFixed(2)} (goal: within 1.5): ${ratio <= 1.5 ? 'met' : 'missed'}`);
  console.log(`  ratio of the first painted client ${(median(client) / median(bare)).toFixed(2)}, ` +
              `the splash's hold included`);
} finally {
  await browser.close();
  await server.close();
  await rm(folder, { recursive: true });
}
