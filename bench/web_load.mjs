// How the web build loads on a slow phone link: a fresh Chromium profile, a 390 x 844 screen at
// device pixel ratio 3, behind a server of our own that holds every request 150 ms and shares
// 1.6 Mbit/s between all of them. Prints when the first frame was drawn, when the title was
// drawn with all its pictures and how many bytes had come by then, and what the whole offline
// copy took. With --play DIR it then starts a new game by touch and keeps screenshots of what
// shows while it loads.
//
//   node bench/web_load.mjs [SITE_DIR] [--play DIR]    (SITE_DIR: build-web/web)
//   CHROMIUM=path   the browser (default: chromium on PATH)
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { serve } from '../web/serve.mjs';
import { launchPhone } from '../web/test/phone.mjs';


const BYTES_PER_SECOND = 1.6e6 / 8;
const REQUEST_DELAY_MS = 150;
const args = process.argv.slice(2);
const playAt = args.indexOf('--play');
const shots = playAt >= 0 ? args[playAt + 1] : null;
const site = args.find((a, i) => !a.startsWith('--') && (i === 0 || args[i - 1] !== '--play')) || 'build-web/web';

// ---- the slow link ----------------------------------------------------------------------------

const sent = [];  // [epoch ms, bytes] as they leave the link
let linkFree = 0;  // when the link has sent what it was given so far (epoch ms)

// Every byte of every response goes through one link of the given rate, in the order it comes.
function throughLink(data) {
  const start = Math.max(Date.now(), linkFree);
  linkFree = start + (data.length / BYTES_PER_SECOND) * 1000;
  const at = linkFree;
  return new Promise((resolve) => setTimeout(() => {
    sent.push([at, data.length]);
    resolve();
  }, Math.max(0, at - Date.now())));
}

function slowProxy(backendPort) {
  return http.createServer((req, res) => {
    setTimeout(() => {
      const up = http.request({ port: backendPort, path: req.url, method: req.method, headers: req.headers }, (r) => {
        const head = Buffer.byteLength(Object.entries(r.headers).map(([k, v]) => `${k}: ${v}\r\n`).join('')) + 20;
        const queue = [throughLink(Buffer.alloc(head))];
        let chain = queue[0];
        res.writeHead(r.statusCode, r.headers);
        r.on('data', (chunk) => {
          for (let i = 0; i < chunk.length; i += 8192) {
            const part = chunk.subarray(i, i + 8192);
            const passed = throughLink(part);
            chain = chain.then(() => passed).then(() => res.write(part));
          }
        });
        r.on('end', () => chain.then(() => res.end()));
      });
      up.on('error', () => res.destroy());
      req.pipe(up);
    }, REQUEST_DELAY_MS);
  });
}

const bytesUntil = (epochMs) => sent.filter(([t]) => t <= epochMs).reduce((n, [, b]) => n + b, 0);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const secs = (ms) => (ms / 1000).toFixed(2) + ' s';

async function waitFor(page, fn, arg, timeoutMs) {
  await page.waitForFunction(fn, arg, { timeout: timeoutMs, polling: 50 });
}

async function main() {
  const backend = await serve(site);
  const proxy = slowProxy(backend.address().port);
  await new Promise((r) => proxy.listen(0, '127.0.0.1', r));
  const url = `http://127.0.0.1:${proxy.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvanel-bench-'));
  const context = await launchPhone(profile);
  try {
    const page = context.pages()[0] || (await context.newPage());
    if (shots) {
      fs.rmSync(shots, { recursive: true, force: true });
      fs.mkdirSync(shots, { recursive: true });
    }
    const shot = (name) => (shots ? page.screenshot({ path: path.join(shots, name + '.png') }) : null);
    await page.goto(url, { waitUntil: 'commit' });
    await waitFor(page, () => document.getElementById('screen'), null, 60_000);
    const origin = await page.evaluate(() => performance.timeOrigin);
    if (shots) {
      await page.waitForTimeout(900);
      await shot('0-loading');
    }
    // where sound is still locked the page asks for a first touch once its files are in: the
    // player gives it at once
    await waitFor(page, () => window.torvanel || document.getElementById('screen').dataset.screen === 'tap-to-start',
      null, 60_000);
    if (!(await page.evaluate(() => !!window.torvanel))) {
      if (shots) await shot('0-tap-to-start');
      await page.touchscreen.tap(195, 422);
    }
    await waitFor(page, () => window.torvanel, null, 60_000);
    if (shots) await shot('1-splash');
    await waitFor(page, () => window.torvanel.milestones().scenes['02_TitleScene'], null, 120_000);
    const m = await page.evaluate(() => window.torvanel.milestones());
    if (shots) await shot('2-title');
    const titleAt = origin + m.scenes['02_TitleScene'];
    console.log(`first drawn frame (the loading bar): ${secs(m.loading)}`);
    console.log(`the game's first frame (the splash): ${secs(m.firstFrame)}`);
    console.log(`title drawn with all its pictures: ${secs(m.scenes['02_TitleScene'])}`);
    console.log(`transferred by then: ${mb(bytesUntil(titleAt))}`);

    if (shots) {
      // the opening by touch while the rest still comes over the link, once the title takes touches
      await page.waitForTimeout(1300);
      const at = await page.evaluate(() => window.torvanel.find('Btn_New'));
      await page.touchscreen.tap(at.x, at.y);
      for (let i = 1; i <= 8; i++) {
        await page.waitForTimeout(1000);
        await shot(`3-new-game-${i}s`);
      }
    }
    await waitFor(page, () => navigator.serviceWorker.controller, null, 300_000);
    const done = Date.now();
    const stored = await page.evaluate(async () => {
      let n = 0;
      for (const key of await caches.keys()) {
        const cache = await caches.open(key);
        for (const req of await cache.keys()) n += (await (await cache.match(req)).blob()).size;
      }
      return n;
    });
    console.log(`whole offline copy: ${mb(bytesUntil(done))} transferred, ${secs(done - origin)} after the start ` +
      `(${mb(stored)} as stored)`);
  } finally {
    await context.close();
    proxy.close();
    backend.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error('web_load: ' + (e && e.message ? e.message : e));
  process.exit(1);
});
