// Two ways to ship the pictures to phones, measured on the pictures the title and the game's
// first screen show, in Chromium on a 390 x 844 screen at device pixel ratio 3:
//   SVG   the build's SVGs (texts as outlines), brotli-compressed, drawn in the page at the
//         screen's resolution
//   WebP  each SVG drawn at 1x, 2x and 3x of its size and stored as WebP (quality 0.9), the
//         page picking the set by its pixel ratio
// For each: bytes over the wire, the time from the file's bytes to the picture drawn at the
// screen's size, and sharpness: the picture's edge energy at the screen's size, relative to
// the SVG drawn there (1.00 = as sharp as the vector itself).
//
//   node bench/web_pictures.mjs [SITE_DIR]    (build-web/web)
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../web/serve.mjs';
import { chromium, chromiumPath } from '../web/test/phone.mjs';

const site = process.argv[2] || 'build-web/web';

function listing() {
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  return JSON.parse(page.match(/type="application\/json">(.*?)<\/script>/s)[1].replace(/<\\\//g, '</'));
}

// Everything below runs in the page.
async function measure(files) {
  const unitsWide = 578;
  const perUnit = (innerWidth * devicePixelRatio) / unitsWide;
  const canvasOf = (w, h) => {
    const c = document.createElement('canvas');
    c.width = Math.max(1, Math.round(w));
    c.height = Math.max(1, Math.round(h));
    return c;
  };
  // energy of the differences between neighbouring pixels: a soft edge spreads one step over
  // several pixels, and its squares add up to less
  const edges = (c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let sum = 0;
    for (let y = 0; y < c.height - 1; y++)
      for (let x = 0; x < c.width - 1; x++) {
        const i = (y * c.width + x) * 4;
        for (let k = 0; k < 3; k++)
          sum += (d[i + k] - d[i + 4 + k]) ** 2 + (d[i + k] - d[i + c.width * 4 + k]) ** 2;
      }
    return sum;
  };
  const out = { svgMs: 0, webpMs: [0, 0, 0], webpBytes: [0, 0, 0], sharp: [0, 0, 0], svgEdges: 0 };
  for (const url of files) {
    const blob = await (await fetch(url)).blob();
    let t = performance.now();
    const img = new Image();
    img.src = URL.createObjectURL(blob);
    await img.decode();
    const w = img.naturalWidth * perUnit;
    const h = img.naturalHeight * perUnit;
    const screen = canvasOf(w, h);
    screen.getContext('2d').drawImage(img, 0, 0, screen.width, screen.height);
    screen.getContext('2d').getImageData(0, 0, 1, 1);  // the drawing is done
    out.svgMs += performance.now() - t;
    const vector = edges(screen);
    out.svgEdges += vector;
    for (let k = 1; k <= 3; k++) {
      const set = canvasOf(img.naturalWidth * k, img.naturalHeight * k);
      set.getContext('2d').drawImage(img, 0, 0, set.width, set.height);
      const webp = await new Promise((r) => set.toBlob(r, 'image/webp', 0.9));
      out.webpBytes[k - 1] += webp.size;
      t = performance.now();
      const bitmap = await createImageBitmap(webp);
      const shown = canvasOf(w, h);
      const x = shown.getContext('2d');
      x.imageSmoothingQuality = 'high';
      x.drawImage(bitmap, 0, 0, shown.width, shown.height);
      x.getImageData(0, 0, 1, 1);
      out.webpMs[k - 1] += performance.now() - t;
      out.sharp[k - 1] += edges(shown);
    }
    URL.revokeObjectURL(img.src);
  }
  return out;
}

async function main() {
  const list = listing();
  const names = [...new Set([...list.scenes['02_TitleScene'], ...list.scenes['03_GameScene']])]
    .filter((f) => f.endsWith('.svg'));
  const urls = names.map((f) => list.files[f][0]);
  const svgBr = urls.reduce((n, u) => n + fs.statSync(path.join(site, u + '.br')).size, 0);
  const server = await serve(site);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu'] });
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/manifest.webmanifest`);
    const m = await page.evaluate(measure, urls);
    const kb = (b) => (b / 1024).toFixed(0) + ' KB';
    console.log(`${names.length} pictures (the title's and the game's first screen's), at 390 x 844, dpr 3:`);
    console.log(`SVG:     ${kb(svgBr)} brotli; ${m.svgMs.toFixed(0)} ms to draw them; sharpness 1.00`);
    for (let k = 0; k < 3; k++)
      console.log(`WebP ${k + 1}x: ${kb(m.webpBytes[k])}; ${m.webpMs[k].toFixed(0)} ms to decode and draw them; ` +
        `sharpness ${(m.sharp[k] / m.svgEdges).toFixed(2)}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error('web_pictures: ' + (e && e.message ? e.message : e));
  process.exit(1);
});
