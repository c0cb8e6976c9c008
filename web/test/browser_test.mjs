// Plays the web build in Debian's Chromium with a phone's screen (390 x 844 at 3 pixels a point)
// and touch: a failed load that retries until it starts, the first touch that unlocks sound (an
// icon that comes after it leaves the game on the screen), the splash and the title, that every sprite and
// sound the game names is in the build and decodes, a new game with its first-run story and help,
// a turn to the next wall and a close-up, which the browser's back closes (a second back keeps
// the game). Hiding the page saves the game; a reload finds the progress kept (the title offers
// to continue, the game starts without the first-run pages) and leaves no history behind; a
// second tab waits on a card until tapped, then plays and the first one stops; with the network
// gone the installed game still starts. Then tall phones (412 x 915, 360 x 800)
// show the whole width, a touch beside a small button reaches it, a phone on its side gets the
// turn-your-phone screen (a tablet keeps the game), with local storage full and no IndexedDB the
// saved game still loads and a failed save shows its notice; last a new version on the server is offered (its
// service worker fetches its own page and copies every other file the old one keeps) and taken.
// Screenshots of every step go to SHOTS_DIR.
//
//   node web/test/browser_test.mjs [SITE_DIR] [SHOTS_DIR]    (build-web/web, build-web/screenshots)
//   CHROMIUM=path   the browser (default: chromium on PATH)
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { launchPhone, poll } from './phone.mjs';
import { serveSite } from './site.mjs';

const TIME_LIMIT_MS = 230_000;
const SAVE_KEY = 'torvanel/SaveData';
const site = process.argv[2] || 'build-web/web';
const shots = process.argv[3] || 'build-web/screenshots';

const trace = [];  // the game's trace, from the page's console (?trace=1)
const problems = [];  // page errors and warnings, failed requests, missing pictures or sounds
let expected = null;  // a problem the step at hand brings about on purpose
let page;
let step = 'starting';

function check(ok, what) {
  if (!ok) throw new Error(`${step}: ${what}`);
}

const waitFor = (fn, what, timeoutMs) => poll(fn, what, (why) => check(false, why), timeoutMs);

// The first trace line from index `from` on whose event (the line without its time) matches.
function waitTrace(re, from, timeoutMs) {
  return waitFor(() => trace.slice(from).find((l) => re.test(l.slice(l.indexOf(' ') + 1))), `trace ${re}`,
    timeoutMs);
}
const traceTime = (line) => Number(line.slice(0, line.indexOf(' ')));

const gameTime = () => page.evaluate(() => window.torvanel.time());
async function waitGameTime(t) {
  await waitFor(async () => (await gameTime()) >= t, `game time ${t}`);
}
// Lets `s` seconds of the game's real time pass.
async function wait(s) {
  await waitGameTime((await gameTime()) + s);
}

async function object(name) {
  return page.evaluate((n) => window.torvanel.dump().objects.find((o) => o.name === n) || null, name);
}

// Touches (or clicks) the object's centre on the screen and checks who took it.
async function tap(name, { mouse = false } = {}) {
  const at = await waitFor(() => page.evaluate((n) => window.torvanel.find(n), name), `${name} on the screen`);
  const mark = trace.length;
  if (mouse) await page.mouse.click(at.x, at.y);
  else await page.touchscreen.tap(at.x, at.y);
  const line = await waitTrace(/^tap /, mark);
  const target = line.split(' ').pop();
  check(target === name, `the touch on ${name} went to ${target}`);
  return traceTime(line);
}

// Pages through a first-run overlay until it lets go of the screen.
async function readThrough(canvas, picture) {
  for (let n = 0; n < 8; n++) {
    if (!(await object(canvas)).group.blocks) return;
    await tap(picture);
    await wait(1.2);  // each page fades in before it takes the next touch
  }
  check(false, `${canvas} closes`);
}

async function shot(name) {
  await page.screenshot({ path: path.join(shots, name + '.png') });
}

let cdp;  // looks at the page without the user gesture that page.evaluate lends it (which unlocks sound)
async function screenShown(session = cdp) {
  // a page between two documents shows nothing yet
  const r = await session.send('Runtime.evaluate', {
    expression: "document.getElementById('screen') ? document.getElementById('screen').dataset.screen || '' : ''",
    returnByValue: true,
  }).catch(() => null);
  return r && r.result ? r.result.value : '';
}

// Opens the page (or reloads it); where sound is still locked it waits on its tap-to-start
// screen, and the splash starts only at that touch.
async function load(url, { reload = false, tapShot = '' } = {}) {
  trace.length = 0;
  if (reload) await page.reload();
  else await page.goto(url);
  await untilTitle(0, tapShot);
}

// A page that has just started (its trace from index `from` on) until its title takes touches.
async function untilTitle(from, tapShot = '') {
  const first = await waitFor(async () => {
    const shown = await screenShown();
    return shown === 'tap-to-start' || shown === 'game' ? shown : '';
  }, 'the page to start', 15_000);
  if (first === 'tap-to-start') {
    await new Promise((r) => setTimeout(r, 300));
    check(trace.length === from, `the game waits for the first touch (${trace[from]})`);
    // the card's dark frame at the screen's corner, not the loading screen's sky
    const corner = await page.evaluate(() => [...document.getElementById('screen').getContext('2d').getImageData(2, 2, 1, 1).data]);
    check(corner[1] < 100, `the tap-to-start card stays on the screen, no loading bar drawn over it (corner ${corner})`);
    if (tapShot) await shot(tapShot);
    const vw = await page.evaluate(() => [innerWidth, innerHeight]);
    await page.touchscreen.tap(vw[0] / 2, vw[1] / 2);
    await waitTrace(/^scene 01_SplashScene$/, from, 5_000);
  }
  const title = await waitTrace(/^scene 02_TitleScene$/, from, 15_000);
  // the title's buttons take touches once its loading screen has lifted
  await waitGameTime(traceTime(title) + 1.2);
}

async function startGame() {
  const mark = trace.length;
  await tap('Btn_New');
  const scene = await waitTrace(/^scene 03_GameScene$/, mark);
  // the loading screen lifts at 4.5 s
  await waitGameTime(traceTime(scene) + 5.1);
}

// Touches a point of the page and answers who took it.
async function touchAt(x, y) {
  const mark = trace.length;
  await page.touchscreen.tap(x, y);
  const line = await waitTrace(/^tap /, mark);
  return line.split(' ').pop();
}

// The browser's back, and what the game made of it.
async function back() {
  const mark = trace.length;
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => history.state && history.state.torvanel);
  await wait(0.3);
  return trace.slice(mark);
}

// The page at another size, as a phone turned or another phone; later scenes fit it.
async function resize(width, height) {
  await page.setViewportSize({ width, height });
  await waitFor(() => page.evaluate(([w, h]) => innerWidth === w && innerHeight === h, [width, height]),
    `a ${width} x ${height} window`);
}

// A portrait phone shows the whole 578-unit width: the wall and both arrows lie on the screen.
async function wholeWidth(label) {
  const vw = await page.evaluate(() => innerWidth);
  const wall = await page.evaluate(() => window.torvanel.find('NorthImage'));
  check(Math.abs(wall.w - vw) < 1 && Math.abs(wall.x - vw / 2) < 1, `${label}: the wall fills the width (${wall.w} of ${vw})`);
  for (const arrow of ['LButton', 'RButton']) {
    const a = await page.evaluate((n) => window.torvanel.find(n), arrow);
    check(a.x - a.w / 2 >= 0 && a.x + a.w / 2 <= vw, `${label}: ${arrow} on the screen (${a.x - a.w / 2} .. ${a.x + a.w / 2})`);
  }
}

// The page hidden (the game saves as it goes to the background) and shown again.
async function toBackgroundAndBack() {
  const mark = trace.length;
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await waitTrace(/^pause$/, mark);
  await page.evaluate(() => {
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await waitTrace(/^resume$/, mark);
}

// The game saves as the page is hidden; the save fails and the could-not-save notice shows.
async function saveFailsWithNotice(shotName) {
  const mark = trace.length;
  await toBackgroundAndBack();
  await waitTrace(/^error SaveData: the save file could not be written/, mark);
  const notice = await object('SaveNoticeCanvas');
  check(notice && notice.active && notice.group.alpha === 1, 'the could-not-save notice shows');
  await wait(0.3);
  await shot(shotName);
}

// Fills the origin's local storage to the last character, beside the save.
function fillStorage() {
  return page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 20; size >= 1; size = Math.floor(size / 2)) {
      const chunk = 'x'.repeat(size);
      for (;;) {
        try {
          localStorage.setItem('filler-' + n, chunk);
          n++;
        } catch (e) {
          break;
        }
      }
    }
    return n;
  });
}

// Every sprite and sound the game names, as the web build ships them.
function gameFiles() {
  const here = path.dirname(new URL(import.meta.url).pathname);
  const assets = path.join(here, '..', '..', 'assets');
  const sprites = fs.readdirSync(path.join(assets, 'sprites')).filter((f) => f.endsWith('.svg'));
  const sounds = fs.readFileSync(path.join(assets, 'sounds', 'sounds.txt'), 'utf8').split('\n').filter(Boolean);
  return [...sprites.map((f) => 'assets/sprites/' + f), ...sounds.map((s) => `assets/sounds/${s}.mp3`)];
}

// The status and the headers that matter of one request to the server.
function ask(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {} }, (r) => {
      r.resume();
      const h = r.headers;
      resolve([r.statusCode, h['content-type'], h['content-encoding'] || '-', h.vary || '-', h['cache-control'] || '-'].join(' | '));
    }).on('error', reject);
  });
}

// What the host hands out: packed copies as they lie with Vary, the types, and how long to keep what.
async function checkServer(base, files) {
  const immutable = 'public, max-age=31536000, immutable';
  const wasm = files['torvanel.wasm'][0];
  const cases = [
    [wasm, 'gzip, deflate, br', `200 | application/wasm | br | Accept-Encoding | ${immutable}`],
    [wasm, 'gzip', `200 | application/wasm | gzip | Accept-Encoding | ${immutable}`],
    [wasm + '.gz', 'gzip, br', `200 | application/octet-stream | - | - | ${immutable}`],
    [files['assets/sprites/Title_Bg.svg'][0], 'br', `200 | image/svg+xml; charset=utf-8 | br | Accept-Encoding | ${immutable}`],
    [files['assets/sounds/BGM/BGM_Game.mp3'][0], 'br', `200 | audio/mpeg | - | - | ${immutable}`],
    // a module the page's script imports, by its published name
    [files['frame.js'][0], 'br', `200 | text/javascript; charset=utf-8 | br | Accept-Encoding | ${immutable}`],
    ['', 'br', '200 | text/html; charset=utf-8 | br | Accept-Encoding | no-cache'],
    ['sw.js', 'gzip', '200 | text/javascript; charset=utf-8 | gzip | Accept-Encoding | no-cache'],
    ['manifest.webmanifest', '', '200 | application/manifest+json; charset=utf-8 | - | Accept-Encoding | no-cache'],
    ['nothing-here.js', '', '404 | text/html; charset=utf-8 | - | - | no-cache'],
  ];
  for (const [file, accepts, want] of cases) {
    const got = await ask(base + file, accepts);
    check(got === want, `${file || '/'} (${accepts || 'no encoding'}): ${got}, not ${want}`);
  }
}

async function main() {
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  // served from a copy, which the update step turns into a newer version
  const served = fs.mkdtempSync(path.join(os.tmpdir(), 'torvanel-site-'));
  fs.cpSync(site, served, { recursive: true });
  const server = await serveSite(served);
  const url = `${server.url}?trace=1&seed=11`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvanel-chromium-'));
  const context = await launchPhone(profile, {
    locale: 'ja-JP',  // the game's own language; the English browser comes at the end
  });
  try {
    // nothing leaves this machine: links the game opens are seen, then stopped
    await context.route((u) => !u.href.startsWith(server.url), (route) => route.abort());
    // what the service workers ask the server for
    const workerFetches = [];
    context.on('request', (r) => {
      if (r.serviceWorker()) workerFetches.push(r.url());
    });
    // ?noidb=1: a browser without IndexedDB; ?blocked=1: one whose settings block the site's data
    await context.addInitScript(() => {
      const q = new URLSearchParams(location.search);
      if (q.has('noidb') || q.has('blocked')) Object.defineProperty(window, 'indexedDB', { value: undefined });
      if (q.has('blocked')) {
        for (const store of ['localStorage', 'sessionStorage'])
          Object.defineProperty(window, store, { get: () => { throw new DOMException('site data blocked', 'SecurityError'); } });
      }
    });
    // counts the page's requests for persistent storage
    await context.addInitScript(() => {
      const storage = navigator.storage;
      const persist = storage.persist.bind(storage);
      window.persistAsked = 0;
      storage.persist = () => {
        window.persistAsked++;
        return persist();
      };
    });
    step = 'the web server';
    await checkServer(server.url, JSON.parse(fs.readFileSync(path.join(served, 'index.html'), 'utf8')
      .match(/<script id="torvanel-files" type="application\/json">(.*?)<\/script>/s)[1]).files);

    page = context.pages()[0] || (await context.newPage());
    cdp = await context.newCDPSession(page);

    step = 'a failed load';
    // the server fails the game's wasm: the page says so on a card and tries again by itself;
    // offline it waits, and once the link is back it starts
    let wasmAsked = 0;
    const failWasm = (route) => {
      wasmAsked++;
      return route.fulfill({ status: 500, body: 'down' });
    };
    await context.route(/\/torvanel\.[0-9a-f]+\.wasm$/, failWasm);
    await page.goto(url);
    await waitFor(async () => (await screenShown()) === 'load-failed', 'the could-not-load card');
    await shot('00-could-not-load');
    await waitFor(() => wasmAsked >= 2, 'a try again by itself');
    // the card's Retry button (below its lines) tries at once
    const asked = wasmAsked;
    await page.touchscreen.tap(195, 558);
    await waitFor(() => wasmAsked > asked, 'a try at the Retry button', 1_000);
    await context.setOffline(true);
    await context.unroute(/\/torvanel\.[0-9a-f]+\.wasm$/, failWasm);
    await waitFor(async () => (await screenShown()) === 'load-failed', 'the card while offline');
    await context.setOffline(false);
    await waitFor(async () => ['tap-to-start', 'game'].includes(await screenShown()), 'the start once the link is back', 5_000);
    // that page goes before the next one is traced: its game (started by the Retry touch) would
    // print into the next page's trace until the next page replaced it
    await page.goto('about:blank');
    // what the browser itself says on the console (an audio context made too early, a violation...)
    await cdp.send('Log.enable');
    cdp.on('Log.entryAdded', ({ entry }) => {
      if (entry.level === 'warning' || entry.level === 'error') problems.push(`browser ${entry.level}: ${entry.text} ${entry.url || ''}`);
    });
    page.on('console', (m) => {
      const text = m.text();
      if (/^\d+\.\d{3} /.test(text)) {
        trace.push(text);
        if (/ warning missing (sprite|sound)/.test(text)) problems.push(text);
        else if (/ error /.test(text) && !(expected && expected.test(text))) problems.push(text);
      } else if (m.type() === 'error' || m.type() === 'warning') {
        problems.push(`${m.type()}: ${text}`);
      }
    });
    page.on('pageerror', (e) => problems.push(String(e)));
    // a reload cancels what the old page was still loading; anything else failing is a fault
    page.on('requestfailed', (r) => {
      const why = r.failure() ? r.failure().errorText : '';
      if (why !== 'net::ERR_ABORTED') problems.push(`request failed (${why}): ${r.url()}`);
    });
    page.on('response', (r) => {
      if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`);
    });

    step = 'first visit';
    // the server's packed copy of the wasm is cut in half while the offline copy is made: the
    // service worker must keep the whole file all the same
    const wasmGz = path.join(served, fs.readdirSync(served).find((f) => /^torvanel\.[0-9a-f]+\.wasm\.gz$/.test(f)));
    const wholeGz = fs.readFileSync(wasmGz);
    fs.writeFileSync(wasmGz, wholeGz.subarray(0, wholeGz.length >> 1));
    // the tap-to-start card's icon comes only after the tap: it must not bring the card back
    let iconArrives;
    const iconHeld = new Promise((r) => { iconArrives = r; });
    const lateIcon = async (route) => {
      await iconHeld;
      await route.continue();
    };
    await context.route(/\/icon-192\.png$/, lateIcon);
    await load(url, { tapShot: '00-tap-to-start' });
    iconArrives();
    await page.waitForFunction(() => performance.getEntriesByType('resource').some((e) => /\/icon-192\.png$/.test(e.name)));
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    check((await screenShown()) === 'game', `an icon that comes late leaves the game on the screen (${await screenShown()})`);
    await context.unroute(/\/icon-192\.png$/, lateIcon);
    const a11y = await page.evaluate(() => {
      const c = document.getElementById('screen');
      return [c.getAttribute('role'), c.getAttribute('aria-label'), !!document.querySelector('noscript')];
    });
    check(a11y[0] && a11y[1] && a11y[2], `the canvas has a role and a name, the page a noscript (${a11y})`);
    const unlocked = await page.evaluate(() => window.torvanel.sound());
    check(unlocked.ran && unlocked.effects > 0, `the splash is heard (${JSON.stringify(unlocked)})`);
    const size = await page.evaluate(() => [innerWidth, innerHeight, document.getElementById('screen').width]);
    check(size[0] === 390 && size[1] === 844 && size[2] === 1170, `a 390 x 844 phone screen at 3x, got ${size}`);
    const first = await object('Btn_New');
    check(first.sprite === 'Title_Btn_New', `a first visit offers a new game (${first.sprite})`);
    check((await page.evaluate(() => window.torvanel.frames())) > 0, 'the title is drawn');
    await shot('01-title');
    // the start button's lettering at the screen's own pixels
    const button = await page.evaluate(() => window.torvanel.find('Btn_New'));
    await page.screenshot({ path: path.join(shots, '01-title-button.png'),
      clip: { x: button.x - button.w / 2, y: button.y - button.h / 2, width: button.w, height: button.h } });

    step = 'pictures and sounds';
    const unplayable = await page.evaluate(async (names) => {
      const files = window.torvanel.files();
      const bad = [];
      const audio = new OfflineAudioContext(1, 1, 44100);
      await Promise.all(names.map(async (file) => {
        if (!files[file]) {
          bad.push(file + ' is not in the build');
          return;
        }
        try {
          const data = await (await fetch(files[file][0])).arrayBuffer();
          if (file.endsWith('.svg')) {
            const img = new Image();
            img.src = URL.createObjectURL(new Blob([data], { type: 'image/svg+xml' }));
            await img.decode();
            if (!img.naturalWidth) bad.push(file + ' has no size');
          } else if ((await audio.decodeAudioData(data)).duration < 0.05) {
            bad.push(file + ' is silent');
          }
        } catch (e) {
          bad.push(file + ': ' + e);
        }
      }));
      return bad;
    }, gameFiles());
    check(unplayable.length === 0, 'every picture and sound loads:\n  ' + unplayable.join('\n  '));

    step = 'link';
    const opened = context.waitForEvent('request', { predicate: (r) => r.url().startsWith('https://line.me/') });
    opened.catch(() => {});
    const tab = context.waitForEvent('page');
    tab.catch(() => {});
    await tap('LINEBtn');
    await opened;
    const newTab = await tab;
    check(newTab !== page, 'the link opens in a new tab');
    await newTab.close();

    step = 'new game';
    check((await page.evaluate(() => window.persistAsked)) === 0, 'no storage request before a game starts');
    await startGame();
    check((await page.evaluate(() => window.persistAsked)) === 1, 'persistent storage asked once a game starts');
    await shot('02-story');
    await readThrough('StoryCanvas', 'StoryImages');
    await waitFor(async () => (await object('HelpCanvas')).group.blocks, 'the help after the story');
    await shot('03-help');
    await readThrough('HelpCanvas', 'HelpImages');
    const sound = await page.evaluate(() => window.torvanel.sound());
    check(sound.state === 'running' && sound.music && sound.songDecoded && sound.effects > 0,
      `the music plays and the effects sound (${JSON.stringify(sound)})`);
    await shot('04-north');

    step = 'turn';
    const slidingWalls = () => page.evaluate(() => document.getElementById('sliding-walls').childElementCount);
    await tap('RButton');
    // the two walls slide beneath the canvas, as the pictures themselves
    await waitFor(async () => (await slidingWalls()) === 2, 'the walls sliding on their layer during the turn', 2000);
    await page.evaluate(() => { window.slidWalls = [...document.getElementById('sliding-walls').children]; });
    await wait(0.8);
    const east = await object('EastImage');
    check(Math.abs(east.x) < 1 && Math.abs(east.y) < 1, `the east wall faces the player (at ${east.x}, ${east.y})`);
    await shot('05-east');
    await waitFor(async () => (await slidingWalls()) === 0, 'the walls back on the canvas once the turn has stopped');
    // the canvases that were on the page hand their pixels on and are emptied (the browser keeps
    // its copies of a canvas once shown for as long as it has pixels); the walls stay drawn
    // once off the layer a while (a turn sooner slides on those copies)
    await waitFor(() => page.evaluate(() => window.slidWalls.every((c) => c.width === 0 && c.height === 0)),
      'the canvases that slid emptied', 10_000);
    const wallsKept = await page.evaluate(() => window.torvanel.pictures()
      .filter((p) => /^(North|East)_00_/.test(p.name) && p.bytes > 0).length);
    check(wallsKept >= 2, `the walls stay drawn on canvases never shown (${wallsKept} kept)`);

    step = 'close-up';
    await tap('EastBtn2');
    await wait(0.5);
    const zoom = await object('Zoom1Canvas');
    check(zoom.group.alpha === 1 && zoom.group.blocks, 'the first close-up is open');
    await shot('06-closeup');

    step = 'back gesture';
    const closed = await back();
    check(closed.some((l) => / tap .* BackButton$/.test(l)), `back presses the close-up's back button: ${closed}`);
    await wait(0.5);
    check(!(await object('Zoom1Canvas')).group.blocks, 'back closes the close-up');
    await shot('07-back-closed-the-closeup');
    // the pictures of the pages read and of the close-up left keep at most a screen's pixels;
    // the room's walls seen stay drawn for the next turns
    const held = await page.evaluate(() => {
      const screen = document.getElementById('screen');
      return { pictures: window.torvanel.pictures(), screen: screen.width * screen.height * 4 };
    });
    const gone = held.pictures.filter((p) => !p.listed);
    const goneBytes = gone.reduce((n, p) => n + p.bytes, 0);
    check(goneBytes <= held.screen,
      `pictures no longer shown keep a screen's pixels at most (${gone.map((p) => p.name).join(' ')}: ${goneBytes} bytes)`);
    const walls = held.pictures.filter((p) => /^(North|East)_00_Bg1$/.test(p.name) && p.listed);
    check(walls.length === 2, `the walls seen stay drawn (${walls.map((p) => p.name).join(' ')})`);
    await page.evaluate(() => { window.stillHere = true; });
    const atWall = await back();
    check(!atWall.some((l) => / tap /.test(l)), `at the wall back presses nothing: ${atWall}`);
    check(await page.evaluate(() => window.stillHere === true), 'a second back keeps the game');
    check(Math.abs((await object('EastImage')).x) < 1, 'still at the east wall');
    const entries = await page.evaluate(() => history.length);

    step = 'background';
    const unsaved = await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY);
    check(unsaved === null, 'nothing saved before the page is hidden');
    let mark = trace.length;
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitTrace(/^pause$/, mark);
    await waitTrace(/^save$/, mark);
    const saved = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY));
    check(saved.Tutorial === false, 'the save says the first-run help has been read');
    const live = (await page.evaluate(() => window.torvanel.dump())).save;
    check(JSON.stringify(saved) === JSON.stringify(live), 'the stored text is the save record');
    mark = trace.length;
    await page.evaluate(() => {
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitTrace(/^resume$/, mark);

    step = 'reload';
    await page.evaluate(() => navigator.serviceWorker.ready);
    fs.writeFileSync(wasmGz, wholeGz);
    await load(url, { reload: true });
    check((await page.evaluate(() => history.length)) === entries, 'a reload leaves no history entry behind');
    const again = await object('Btn_New');
    check(again.sprite === 'Title_Btn_Load', `the title offers to continue (${again.sprite})`);
    // once after the first-run help, the title recommends the other apps
    await waitFor(async () => (await object('CanvasDL')).group.blocks, 'the other apps\' prompt');
    await shot('08-title-prompt');
    // its buttons answer a second after it shows
    await waitFor(async () => (await object('CanvasDL')).group.interactable, 'the prompt to answer');
    await tap('DLBtn2', { mouse: true });
    await waitFor(async () => (await object('CanvasDL')).group.alpha === 0, 'the prompt to close');
    await shot('09-title-continue');
    await startGame();
    const story = await object('StoryCanvas');
    check(!story.group.blocks && story.group.alpha === 0, 'a continued game skips the first-run story');
    await shot('10-continued');

    step = 'rewarded video';
    // the video's slides grow by fifteen steps a second: each is drawn anew a few times, not at
    // every step
    await tap('MenuButton');
    await wait(0.3);
    await tap('AnswerBtn');
    await wait(0.3);
    const drawnBefore = await page.evaluate(() => window.torvanel.drawings());
    await tap('HintYesBtn');
    await wait(5.3);
    const drawnDuring = (await page.evaluate(() => window.torvanel.drawings())) - drawnBefore;
    check(drawnDuring <= 30, `the video's pictures drawn anew ${drawnDuring} times (at most 30)`);
    await tap('AdClose');
    await wait(0.3);
    await tap('HintCloseBtn');
    await wait(0.3);
    await tap('CloseBtn');
    await wait(0.3);

    step = 'a second tab';
    // the game opened in a second tab waits on a card; a tap there takes the game over: the
    // first tab saves, stops and shows the same card, and the second plays on from that save
    const tab2 = await context.newPage();
    const cdp2 = await context.newCDPSession(tab2);
    await tab2.goto(url);
    await waitFor(async () => (await screenShown(cdp2)) === 'other-tab', 'the other-tab card in the second tab');
    await tab2.screenshot({ path: path.join(shots, '11-second-tab.png') });
    check((await screenShown()) === 'game', 'the first tab plays on');
    mark = trace.length;
    await tab2.touchscreen.tap(195, 422);
    await waitFor(async () => (await screenShown()) === 'other-tab', 'the card in the first tab');
    await waitTrace(/^save$/, mark);
    const handed = await page.evaluate(() => JSON.stringify(window.torvanel.dump().save));
    await waitFor(() => tab2.evaluate(() => !!window.torvanel && window.torvanel.dump().scene === '02_TitleScene')
      .catch(() => false), 'the second tab plays');
    check((await tab2.evaluate(() => JSON.stringify(window.torvanel.dump().save))) === handed,
      'the second tab plays on from the first one\'s save');
    await shot('11-taken-over');
    // the stopped tab never writes again: hidden or closed, its older record stays out of the store
    const count = () => tab2.evaluate((k) => localStorage.getItem(k + '#n'), SAVE_KEY);
    const before = await count();
    mark = trace.length;
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
      window.dispatchEvent(new PageTransitionEvent('pagehide'));
    });
    await new Promise((r) => setTimeout(r, 300));
    check(!trace.slice(mark).some((l) => / save$/.test(l)) && (await count()) === before, 'the stopped tab saves nothing');
    // a tap on the first tab's card takes the game back
    mark = trace.length;
    await page.touchscreen.tap(195, 422);
    await waitFor(async () => (await screenShown(cdp2)) === 'other-tab', 'the card in the second tab again');
    await untilTitle(mark);
    await tab2.close();

    step = 'offline';
    check(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the service worker runs the page');
    // bits flipped in the kept wasm: the game starts from the network and the copy is mended
    const offlineCopy = () => page.evaluate(async () => {
      const key = (await caches.keys()).find((k) => k.startsWith('torvanel-'));
      const cache = key && await caches.open(key);
      return cache ? (await cache.keys()).length : 0;
    });
    const whole = await offlineCopy();
    // the SHA-256 of the kept wasm as the page gets it (unpacked); `flip` damages it first
    const wasmKept = (flip) => page.evaluate(async (damage) => {
      const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('torvanel-')));
      const req = (await cache.keys()).find((r) => /\/torvanel\.[0-9a-f]+\.wasm$/.test(r.url));
      if (!req) return 'none';
      const hit = await cache.match(req);
      let bytes = new Uint8Array(await hit.clone().arrayBuffer());
      if (damage) {
        for (let i = bytes.length >> 2; i < bytes.length; i += bytes.length >> 3) bytes[i] ^= 0x5a;
        await cache.put(req, new Response(bytes, { headers: hit.headers }));
      }
      try {
        if (hit.headers.get('X-Torvanel-Packed') === 'gzip')
          bytes = await new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
      } catch (e) {
        return 'does not unpack';
      }
      return Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)), (b) => b.toString(16).padStart(2, '0')).join('');
    }, flip);
    const goodWasm = crypto.createHash('sha256').update(fs.readFileSync(wasmGz.slice(0, -3))).digest('hex');
    check((await wasmKept(false)) === goodWasm, 'the wasm kept while its packed copy was cut in half is whole');
    check((await wasmKept(true)) !== goodWasm, 'the kept wasm is damaged');
    await load(url);
    check((await object('Btn_New')).sprite === 'Title_Btn_Load', 'with its wasm damaged the game starts with the save');
    await waitFor(async () => (await wasmKept(false)) === goodWasm, 'the kept wasm mended');
    // the whole copy wiped: the next start online fills it in again
    await page.evaluate(async () => {
      for (const k of await caches.keys()) await caches.delete(k);
    });
    await load(url);
    await waitFor(async () => (await offlineCopy()) === whole, `the offline copy filled in again (${whole} files)`, 30_000);
    await context.setOffline(true);
    await load(url);
    check((await object('Btn_New')).sprite === 'Title_Btn_Load', 'offline, the game starts from its cache');
    await shot('11-offline-title');
    // the cache keeps pictures packed and hands them out unpacked, the other language's too
    const kept = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('torvanel-')));
      const url = (await cache.keys()).map((r) => r.url).find((u) => /\/sprites\/en\/Title_Btn_Apps_A\./.test(u));
      const stored = new Uint8Array(await (await cache.match(url)).arrayBuffer());
      const served = await fetch(url);
      return { packed: stored[0] === 0x1f && stored[1] === 0x8b, type: served.headers.get('Content-Type'),
        text: (await served.text()).slice(0, 200) };
    });
    check(kept.packed, 'the offline copy keeps its pictures gzipped');
    check(kept.type === 'image/svg+xml' && kept.text.includes('<svg'), `offline, an English picture is served whole (${kept.type})`);
    await context.setOffline(false);

    for (const [w, h, name] of [[412, 915, '12-tall-412x915'], [360, 800, '13-tall-360x800']]) {
      step = `a ${w} x ${h} phone`;
      await resize(w, h);
      await load(url);
      await startGame();
      await wholeWidth(`${w} x ${h}`);
      await shot(name);
    }

    step = 'touch beside a small button';
    const menu = await page.evaluate(() => window.torvanel.find('MenuButton'));
    check(menu.h / 2 < 20, `20 px below the menu button's middle is beside its picture (${menu.h} px high)`);
    check((await touchAt(menu.x, menu.y + 20)) === 'MenuButton', 'a touch 20 px below the menu button opens it');
    await wait(1);
    check((await object('MenuCanvas')).group.interactable, 'the menu is open');
    await shot('14-touch-beside-the-menu-button');
    await tap('BGMBtn');  // the music off, for the silent wall to come
    const closeMenu = await back();
    check(closeMenu.some((l) => / tap .* CloseBtn$/.test(l)), `back closes the menu: ${closeMenu}`);
    await wait(1);
    const left = await page.evaluate(() => window.torvanel.find('LButton'));
    check(left.w / 2 < 20, `20 px beside the left arrow's middle is beside its picture (${left.w} px wide)`);
    check((await touchAt(left.x + 20, left.y)) === 'LButton', 'a touch 20 px beside the left arrow turns');

    step = 'safe areas';
    const insets = (top, bottom) =>
      cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top, bottom, left: 0, right: 0 } });
    await insets(32, 24);  // a notch and a home bar
    await load(url);
    const area = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return [r.top, r.bottom, window.torvanel.find('PpBtn')];
    });
    check(area[0] === 32 && area[1] === 800 - 24, `the game keeps clear of the notch and the home bar (${area})`);
    check(area[2].y + area[2].h / 2 <= 776, 'the lowest button sits above the home bar');
    await shot('15-safe-areas');
    await insets(0, 0);

    step = 'a phone on its side';
    mark = trace.length;
    await resize(800, 360);
    await waitFor(async () => (await screenShown()) === 'turn', 'the turn-your-phone screen');
    await waitTrace(/^pause$/, mark);
    await shot('16-turn-your-phone');
    await new Promise((r) => setTimeout(r, 600));
    check(!trace.slice(mark).some((l) => / (tap|scene) /.test(l)), 'the game waits while the phone lies on its side');
    mark = trace.length;
    await resize(360, 800);
    await waitFor(async () => (await screenShown()) === 'game', 'the game upright again');
    await waitTrace(/^resume$/, mark);
    await resize(1024, 768);
    await new Promise((r) => setTimeout(r, 300));
    check((await screenShown()) === 'game', 'a tablet on its side keeps the framed game');
    await wait(0.5);
    await shot('17-tablet-landscape');
    await resize(360, 800);

    step = 'full storage';
    // a save without one of its keys (which then keeps its default): the game's next save is
    // longer than the stored one, so that with the storage full it cannot be written
    const keptSave = await page.evaluate((k) => {
      const text = localStorage.getItem(k).replace('"SampleString":"Sample",', '');
      localStorage.setItem(k, text);
      return text;
    }, SAVE_KEY);
    check(!keptSave.includes('SampleString'), 'a saved game to keep');
    check((await fillStorage()) > 0, 'the storage takes filler until it is full');
    // without IndexedDB local storage is the only store, and full
    await load(url + '&noidb=1');
    check((await object('Btn_New')).sprite === 'Title_Btn_Load', 'with the storage full the title still continues');
    await shot('18-full-storage-title');
    await startGame();
    const read = await page.evaluate(() => window.torvanel.dump().save);
    check(read.Tutorial === false, 'the saved game was read');
    // the music was switched off in the menu: the game starts it at no volume, nothing sounds
    check(read.BGM === false, 'the save keeps the music off');
    await waitFor(async () => (await page.evaluate(() => window.torvanel.sound())).state === 'suspended',
      'the audio context asleep on the silent wall', 1500);
    check(!(await page.evaluate(() => window.torvanel.sound())).songDecoded, 'the music switched off holds no decoded song');

    step = 'failed save';
    expected = / error SaveData: the save file could not be written/;
    await saveFailsWithNotice('19-save-failed-notice');
    check((await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY)) === keptSave, 'the old save stays whole');
    await page.evaluate(() => {
      for (const k of Object.keys(localStorage)) if (k.startsWith('filler-')) localStorage.removeItem(k);
    });

    step = 'site data blocked';
    // nothing can be kept: the first save that fails shows the notice
    await load(url + '&blocked=1');
    check((await object('Btn_New')).sprite === 'Title_Btn_New', 'with site data blocked there is no saved game');
    await startGame();
    await saveFailsWithNotice('19-site-data-blocked');
    expected = null;

    step = 'in English';
    // a browser that speaks English: so does the game, pictures and words; the title's language
    // button switches to Japanese and keeps that pick beside the save, which it leaves untouched;
    // a reload keeps the pick, ?lang= overrides it
    await page.addInitScript(() => Object.defineProperty(navigator, 'language', { get: () => 'en-US' }));
    await load(url);
    if ((await object('CanvasDL')).group.blocks) {
      await waitFor(async () => (await object('CanvasDL')).group.interactable, 'the prompt to answer');
      await tap('DLBtn2');
      await wait(0.3);
    }
    const english = 'Delete the saved game\nand start over?';
    const japanese = 'セーブデータを消去して\n最初から始めますか？';
    const resetText = async () => (await object('ResetText')).text;
    check((await resetText()) === english, 'an English browser plays in English');
    check((await page.evaluate(() => document.documentElement.lang)) === 'en', 'the page says it is English');
    await waitFor(() => page.evaluate(() => performance.getEntriesByType('resource')
      .some((e) => /\/assets\/sprites\/en\/Title_Btn_Apps_A\.[0-9a-f]+\.svg$/.test(e.name))),
      'the English other-apps button');
    await shot('21-title-in-english');
    const saveBefore = await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY);
    mark = trace.length;
    await tap('LangBtn');
    await waitGameTime(traceTime(await waitTrace(/^scene 02_TitleScene$/, mark)) + 1.2);
    check((await resetText()) === japanese, 'the button switches to Japanese');
    const named = () => page.evaluate(() => [document.documentElement.lang,
      document.getElementById('screen').getAttribute('aria-label')]);
    const [langAfter, labelAfter] = await named();
    check(langAfter === 'ja' && /無人島/.test(labelAfter), 'the page and its canvas say they are Japanese now');
    check((await page.evaluate(() => localStorage.getItem('torvanel/Language'))) === 'ja', 'the pick is kept');
    check((await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY)) === saveBefore, 'the save is untouched');
    await load(url, { reload: true });
    check((await resetText()) === japanese, 'the pick outlives a reload');
    await load(url + '&lang=en');
    check((await resetText()) === english, '?lang=en plays in English over the pick');

    step = 'update';
    await resize(390, 844);
    // a new version on the server: the page and the service worker name it
    const old = await page.evaluate(() => window.torvanel.version());
    const next = 'f'.repeat(old.length);
    for (const f of ['index.html', 'sw.js']) {
      const file = path.join(served, f);
      fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replaceAll(old, next));
      for (const copy of [file + '.br', file + '.gz']) fs.rmSync(copy, { force: true });
    }
    const fetchesBefore = workerFetches.length;
    await load(url);
    await waitFor(() => page.evaluate(() => window.torvanel.updateOffered()), 'the offer of the new version');
    // the new version copies every file the old one holds; only its own page comes anew
    const fetched = workerFetches.slice(fetchesBefore).map((u) => new URL(u).pathname);
    check(fetched.includes('/index.html') && fetched.every((p) => !/\.[0-9a-f]{10}\.[a-z0-9]+(\.gz)?$/.test(p)),
      `the new version fetched its page and no file the old one holds (${fetched.slice(0, 4).join(' ')})`);
    check(await page.evaluate(() => window.torvanel.version()) === old, 'the open page stays on its own version');
    await shot('20-update-offer');
    mark = trace.length;
    await page.touchscreen.tap(195, 8);
    await waitFor(async () => {
      // the new page starts as any page does: sound locked, it waits for a touch
      if ((await screenShown()) === 'tap-to-start') await page.touchscreen.tap(195, 422);
      return page.evaluate(() => !!window.torvanel && window.torvanel.version()).catch(() => null)
        .then((v) => v === next);
    }, 'the page of the new version', 20_000);
    await waitTrace(/^scene 02_TitleScene$/, mark, 15_000);

    step = 'the end';
    check(problems.length === 0, 'no errors:\n  ' + problems.join('\n  '));
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(shots, 'failure.png') }).catch(() => {});
    console.error('the last of the game trace:\n  ' + trace.slice(-25).join('\n  '));
    throw e;
  } finally {
    await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(served, { recursive: true, force: true });
  }
}

const started = Date.now();
const limit = setTimeout(() => {
  console.error(`browser test: over ${TIME_LIMIT_MS / 1000} s at "${step}"`);
  process.exit(1);
}, TIME_LIMIT_MS);
main().then(() => {
  clearTimeout(limit);
  console.log(`browser test: passed in ${((Date.now() - started) / 1000).toFixed(1)} s; screenshots in ${shots}`);
}, (e) => {
  clearTimeout(limit);
  console.error('browser test: FAILED: ' + e.message);
  process.exit(1);
});
