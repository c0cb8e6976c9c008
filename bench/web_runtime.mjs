// What the page costs a phone's browser while it plays: memory, CPU a frame, frame gaps on a
// slow CPU and silence. Headless Chromium with a 390 x 844 touch screen at dpr 3 (software
// raster), served locally; CPU and memory read from /proc over the browser's own processes, the
// renderer being the page's (the largest renderer process). In one run:
//   - a reference page holding one full-screen canvas, drawn once;
//   - the whole walkthrough (tests/scripts/walkthrough.txt) played by touch in real time: the
//     renderer's memory at its end, and its CPU per drawn frame over the opening (up to step 8),
//     also split by thread (the page's main thread, its service worker, the rest);
//   - the title left silent, then a new game with the CPU slowed 4x (the DevTools protocol's
//     Emulation.setCPUThrottlingRate): the gaps between frames during wall turns;
//   - the music switched off in the menu: how soon the audio context is suspended on the silent
//     wall, and the page's CPU there against the silent title's;
//   - random taps over the screen for some minutes: the renderer's memory then.
//
//   node bench/web_runtime.mjs [SITE_DIR] [--random-minutes N]   (build-web/web; 2 minutes)
//   --walk-only     the reference page and the walkthrough only (the renderer's memory at each of
//                   its steps goes to stderr)
//   --random-only   the reference page and the rest only: the silent title, the turns, the silent
//                   wall and the random taps
//   --detail        after the random taps, what holds the renderer's memory: the browser's own
//                   account by allocator (a memory-infra dump), the documents and the pictures kept
//   CHROMIUM=path   the browser (default: chromium on PATH)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from '../web/serve.mjs';
import { launchPhone } from '../web/test/phone.mjs';

const args = process.argv.slice(2);
const minutesAt = args.indexOf('--random-minutes');
const randomMinutes = minutesAt >= 0 ? Number(args[minutesAt + 1]) : 2;
const walkOnly = args.includes('--walk-only');
const randomOnly = args.includes('--random-only');
const detail = args.includes('--detail');
const site = args.find((a, i) => !a.startsWith('--') && (i === 0 || args[i - 1] !== '--random-minutes')) || 'build-web/web';
const here = path.dirname(new URL(import.meta.url).pathname);
const walkthrough = fs.readFileSync(path.join(here, '..', 'tests', 'scripts', 'walkthrough.txt'), 'utf8').split('\n');
const TICKS = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
const QUIET_SECONDS = 20;
const TURNS = 8;

// ---- the browser's processes ------------------------------------------------------------------

// Every process of the browser on `profile` (the one started with it and all its descendants):
// its kind ('browser', 'renderer', 'gpu-process' ...), CPU seconds so far and resident megabytes.
function processes(profile) {
  const all = [];
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      // a child process writes its arguments over its command line as one text
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').join(' ');
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const rss = Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;
      all.push({ pid, parent: fields[1], cmd, cpu: (Number(fields[11]) + Number(fields[12])) / TICKS, rss });
    } catch {
      // gone meanwhile, or no memory of its own
    }
  }
  const ours = new Set(all.filter((p) => p.cmd.includes(`--user-data-dir=${profile}`)).map((p) => p.pid));
  for (let grown = true; grown;) {
    grown = false;
    for (const p of all) {
      if (!ours.has(p.pid) && ours.has(p.parent)) {
        ours.add(p.pid);
        grown = true;
      }
    }
  }
  return all.filter((p) => ours.has(p.pid)).map(({ pid, cmd, cpu, rss }) => ({
    pid, cpu, rss, type: (/ --type=(\S+)/.exec(cmd) || [null, 'browser'])[1],
  }));
}

function renderer(profile) {
  return processes(profile).filter((p) => p.type === 'renderer').sort((a, b) => b.rss - a.rss)[0];
}

// CPU seconds of the page's renderer and of all the browser's processes.
function cpuNow(profile) {
  const all = processes(profile);
  const page = renderer(profile);
  return { renderer: page.cpu, all: all.reduce((n, p) => n + p.cpu, 0), pid: page.pid };
}

function cpuSince(profile, before) {
  const now = cpuNow(profile);
  if (now.pid !== before.pid) throw new Error('the page changed renderer process midway');
  return { renderer: now.renderer - before.renderer, all: now.all - before.all };
}

// CPU seconds so far of each of a process's threads, by thread id (the main thread's is the
// process's): its name and seconds.
function threadsCpu(pid) {
  const out = new Map();
  for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const name = fs.readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim();
      out.set(tid, { name, cpu: (Number(fields[11]) + Number(fields[12])) / TICKS });
    } catch {
      // gone meanwhile
    }
  }
  return out;
}

// The renderer's CPU seconds since `before` (a threadsCpu reading) on its main thread (the
// page's script, drawing and raster), its service worker thread (the offline copy) and the rest
// (compositor, pool threads, and threads gone since).
function rendererThreadsSince(pid, before, total) {
  const kinds = { main: 0, worker: 0 };
  for (const [tid, t] of threadsCpu(pid)) {
    const used = t.cpu - (before.has(tid) ? before.get(tid).cpu : 0);
    if (tid === String(pid)) kinds.main += used;
    else if (t.name.startsWith('ServiceWorker')) kinds.worker += used;
  }
  return { ...kinds, rest: total - kinds.main - kinds.worker };
}

// Lets the renderer's memory settle (a collection of garbage included), then reads it.
async function settledRss(page, profile) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.detach();
  await page.waitForTimeout(3000);
  return renderer(profile).rss;
}

// The browser's own account of the renderer's memory (`pid`), by allocator: the megabytes of each
// allocator's top two levels (malloc/partitions, canvas/ResourceProvider ...), 1 MB or more.
async function allocators(cdp, pid) {
  const dumps = [];
  const collect = (e) => dumps.push(...e.value.filter((v) => v.ph === 'v' && String(v.pid) === String(pid) && v.args.dumps));
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', {
    traceConfig: { includedCategories: ['disabled-by-default-memory-infra'], excludedCategories: ['*'], memoryDumpConfig: { triggers: [] } },
    transferMode: 'ReportEvents',
  });
  // the child processes start tracing a little after the browser
  await sleep(500);
  await cdp.send('Tracing.requestMemoryDump', { deterministic: true, levelOfDetail: 'detailed' });
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  const sizes = new Map();
  for (const dump of dumps) {
    for (const [name, a] of Object.entries(dump.args.dumps.allocators || {})) {
      if (a.attrs && a.attrs.size) sizes.set(name, parseInt(a.attrs.size.value, 16) / 1048576);
    }
  }
  const rows = [...sizes].filter(([name, size]) => size >= 1 && name.split('/').length <= 2 && !name.includes('__'));
  return rows.sort((x, y) => y[1] - x[1]);
}

// What holds the renderer's memory on the phone `p`: by allocator, the documents, the game's
// pictures kept drawn (none on another page).
async function held(p) {
  const cdp = await p.context.newCDPSession(p.page);
  try {
    return {
      allocators: await allocators(cdp, renderer(p.profile).pid),
      dom: await cdp.send('Memory.getDOMCounters'),
      pictures: await p.page.evaluate(() => (window.torvanel ? window.torvanel.pictures() : [])),
    };
  } finally {
    await cdp.detach();
  }
}

// What the run is at, on stderr (it takes minutes).
const progress = (what) => process.stderr.write(`web_runtime: ${what}\n`);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- the phone ----------------------------------------------------------------------------------

async function phone(local) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvanel-runtime-'));
  const context = await launchPhone(profile, { locale: 'ja-JP' });
  // nothing leaves this machine: a link the game opens is stopped, its tab closed
  await context.route((u) => !u.href.startsWith(local), (route) => route.abort());
  context.on('page', (p) => {
    if (context.pages()[0] !== p) p.close().catch(() => {});
  });
  const page = context.pages()[0] || (await context.newPage());
  const trace = [];
  page.on('console', (m) => {
    if (/^\d+\.\d{3} /.test(m.text())) trace.push(m.text());
  });
  return { profile, context, page, trace };
}

async function closePhone({ context, profile }) {
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// The game's page, past its tap-to-start screen, once the title takes touches.
async function openGame(p, url) {
  await p.page.goto(url);
  await p.page.waitForFunction(() => {
    const c = document.getElementById('screen');
    return window.torvanel || (c && c.dataset.screen === 'tap-to-start');
  }, null, { timeout: 30_000, polling: 50 });
  if (!(await p.page.evaluate(() => !!window.torvanel))) await p.page.touchscreen.tap(195, 422);
  await p.page.waitForFunction(() => window.torvanel, null, { timeout: 30_000, polling: 50 });
}

const gameTime = (page) => page.evaluate(() => window.torvanel.time());

async function waitGame(page, seconds) {
  const until = (await gameTime(page)) + seconds;
  await page.waitForFunction((t) => window.torvanel.time() >= t, until, { timeout: seconds * 1000 + 30_000, polling: 20 });
}

// The card asking to add the game to the home screen, closed with its button as a player would:
// it lies over the screen's top, where the walkthrough's next touch may fall.
async function closeNudge(p) {
  const at = await p.page.evaluate(() => {
    const b = document.getElementById('install-nudge-close');
    if (!b) return null;
    const r = b.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  if (!at) return;
  await p.page.touchscreen.tap(at.x, at.y);
  await p.page.waitForFunction(() => !document.getElementById('install-nudge'), null, { timeout: 5_000, polling: 20 });
}

// Touches the object's centre; answers whether the game gave the touch to it.
async function press(p, name) {
  await closeNudge(p);
  const at = await p.page.waitForFunction((n) => window.torvanel.find(n), name, { timeout: 5_000, polling: 20 })
    .then((h) => h.jsonValue(), () => null);
  if (!at) {
    progress(`press ${name}: not found; last ${p.trace.slice(-3).join(' / ')}`);
    return false;
  }
  const mark = p.trace.length;
  await p.page.touchscreen.tap(at.x, at.y);
  for (let i = 0; i < 100; i++) {
    const line = p.trace.slice(mark).find((l) => / tap /.test(l));
    if (line) {
      if (!line.endsWith(' ' + name)) progress(`press ${name} at ${at.x},${at.y}: ${line}`);
      return line.endsWith(' ' + name);
    }
    await sleep(10);
  }
  progress(`press ${name} at ${at.x},${at.y}: no tap line; last ${p.trace.slice(-3).join(' / ')}`);
  return false;
}

// ---- the runs -----------------------------------------------------------------------------------

// A page holding one full-screen canvas at the screen's pixels, drawn once.
const REFERENCE = `<!doctype html><meta name="viewport" content="width=device-width,initial-scale=1">
<body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio;
c.height = innerHeight * devicePixelRatio;
const x = c.getContext('2d');
const g = x.createLinearGradient(0, 0, 0, c.height);
g.addColorStop(0, '#5db7f0');
g.addColorStop(1, '#f3dca2');
x.fillStyle = g;
x.fillRect(0, 0, c.width, c.height);
</script>`;

async function referencePage(local) {
  const p = await phone(local);
  try {
    await p.context.route(local + 'reference.html', (route) => route.fulfill({ contentType: 'text/html', body: REFERENCE }));
    await p.page.goto(local + 'reference.html');
    await p.page.waitForTimeout(2000);
    const rss = await settledRss(p.page, p.profile);
    return { rss, held: detail ? await held(p) : null };
  } finally {
    await closePhone(p);
  }
}

// The walkthrough by touch, in real time: the opening's CPU a frame, the memory at the end.
async function wholeWalkthrough(local, url) {
  const p = await phone(local);
  try {
    await openGame(p, url);
    const start = cpuNow(p.profile);
    const startThreads = threadsCpu(start.pid);
    const startFrames = await p.page.evaluate(() => window.torvanel.frames());
    let opening = null;
    let presses = 0;
    let missed = 0;
    for (const line of walkthrough) {
      const [cmd, arg] = line.trim().split(/\s+/);
      if (line.startsWith('## ')) progress(`walkthrough ${line.slice(3)} (renderer ${renderer(p.profile).rss.toFixed(0)} MB)`);
      if (line.startsWith('## step 8')) {
        const frames = (await p.page.evaluate(() => window.torvanel.frames())) - startFrames;
        const used = cpuSince(p.profile, start);
        opening = { ...used, frames, threads: rendererThreadsSince(start.pid, startThreads, used.renderer) };
      }
      if (cmd === 'press') {
        presses++;
        if (!(await press(p, arg))) missed++;
      } else if (cmd === 'wait') {
        await waitGame(p.page, Number(arg));
      }
    }
    const ended = await p.page.evaluate(() => window.torvanel.dump());
    const rss = await settledRss(p.page, p.profile);
    return { opening, presses, missed, scene: ended.scene, cleared: ended.save.Clear, rss };
  } finally {
    await closePhone(p);
  }
}

const percentile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
};

// Waits until the audio context is suspended; answers the seconds it took, or null.
async function suspendedWithin(page, seconds) {
  const t0 = Date.now();
  const ok = await page.waitForFunction(() => window.torvanel.sound().state === 'suspended', null,
    { timeout: seconds * 1000, polling: 20 }).then(() => true, () => false);
  return ok ? (Date.now() - t0) / 1000 : null;
}

// Waits until the page draws no frame for 2 s (at most 60 s).
async function untilStill(page) {
  const t0 = Date.now();
  let frames = await page.evaluate(() => window.torvanel.frames());
  let since = Date.now();
  while (Date.now() - since < 2000 && Date.now() - t0 < 60_000) {
    await sleep(100);
    const now = await page.evaluate(() => window.torvanel.frames());
    if (now !== frames) {
      frames = now;
      since = Date.now();
    }
  }
}

async function idleCpu(p) {
  const before = cpuNow(p.profile);
  await sleep(QUIET_SECONDS * 1000);
  const used = cpuSince(p.profile, before);
  return { renderer: (100 * used.renderer) / QUIET_SECONDS, all: (100 * used.all) / QUIET_SECONDS };
}

// The silent title; a new game with turns on a slowed CPU; the silent wall; random taps.
async function playing(local, url) {
  const p = await phone(local);
  const cdp = await p.context.newCDPSession(p.page);
  try {
    await openGame(p, url);
    await p.page.waitForFunction(() => window.torvanel.dump().scene === '02_TitleScene', null, { timeout: 30_000 });
    // the offline copy comes once the title is drawn: the title is left alone until it is in
    await p.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 300_000, polling: 100 });
    await waitGame(p.page, 3);
    progress('the silent title');
    const titleSuspended = await suspendedWithin(p.page, 10);
    const title = await idleCpu(p);

    // a new game, through the first-run pages
    await press(p, 'Btn_New');
    await waitGame(p.page, 5.7);
    for (const [name, n] of [['StoryImages', 2], ['HelpImages', 3]]) {
      for (let i = 0; i < n; i++) {
        await waitGame(p.page, 1.2);
        await press(p, name);
      }
    }
    await waitGame(p.page, 1.5);

    // turns on a CPU four times slower: every frame gap from the touch to the turn's end
    progress('turns on a slowed CPU');
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const gaps = [];
    for (let i = 0; i < TURNS; i++) {
      await p.page.evaluate(() => {
        window.frameTimes = [];
        const note = (t) => {
          window.frameTimes.push(t);
          if (window.frameTimes.length < 600) window.frameAsked = requestAnimationFrame(note);
        };
        window.frameAsked = requestAnimationFrame(note);
      });
      await press(p, i % 2 ? 'LButton' : 'RButton');
      await waitGame(p.page, 0.8);
      const times = await p.page.evaluate(() => {
        cancelAnimationFrame(window.frameAsked);
        return window.frameTimes;
      });
      for (let k = 1; k < times.length; k++) gaps.push(times[k] - times[k - 1]);
    }
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });

    // the music switched off in the menu, then back to the title and into the game again: the
    // game starts its music at no volume, and nothing else sounds on the wall
    progress('the silent wall');
    await press(p, 'MenuButton');
    await waitGame(p.page, 1);
    await press(p, 'BGMBtn');
    await waitGame(p.page, 0.3);
    await press(p, 'TitleBtn');
    await p.page.waitForFunction(() => window.torvanel.dump().scene === '02_TitleScene', null, { timeout: 30_000 });
    await waitGame(p.page, 1.5);
    // the first title after the help shows the other apps' window, closed as a player would once
    // its buttons answer
    const appsShown = await p.page.evaluate(() => window.torvanel.dump().objects
      .find((o) => o.name === 'CanvasDL').group.alpha > 0);
    if (appsShown) {
      await p.page.waitForFunction(() => window.torvanel.dump().objects.find((o) => o.name === 'CanvasDL').group.interactable,
        null, { timeout: 10_000, polling: 50 });
      await press(p, 'DLBtn2');
      await waitGame(p.page, 0.5);
    }
    const mark = p.trace.length;
    await press(p, 'Btn_New');
    const gameMusic = () => p.trace.slice(mark).some((l) => / bgm BGM\/BGM_Game$/.test(l));
    for (let i = 0; i < 400 && !gameMusic(); i++) await sleep(25);
    if (!gameMusic()) throw new Error('the silent wall: the game did not start');
    const musicAt = Date.now();
    const suspendedAfter = await suspendedWithin(p.page, 10);
    const wallSilentAt = suspendedAfter === null ? null : (Date.now() - musicAt) / 1000;
    // the wall at rest: its opening (the loading screen, the banners) drawn, no frame for 2 s
    await untilStill(p.page);
    const restsAfter = (Date.now() - musicAt) / 1000;
    const wall = await idleCpu(p);

    progress(`${randomMinutes} minutes of random taps`);
    // random taps anywhere on the screen
    const size = await p.page.evaluate(() => [innerWidth, innerHeight]);
    const until = Date.now() + randomMinutes * 60_000;
    let taps = 0;
    let seed = 7;
    const random = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    while (Date.now() < until) {
      await p.page.touchscreen.tap(random() * size[0], random() * size[1]);
      taps++;
      await sleep(150 + random() * 250);
    }
    const randomRss = await settledRss(p.page, p.profile);
    return { titleSuspended, title, gaps, wallSilentAt, restsAfter, wall, taps, randomRss, held: detail ? await held(p) : null };
  } finally {
    await cdp.detach().catch(() => {});
    await closePhone(p);
  }
}

function printHeld({ allocators: rows, dom, pictures }) {
  console.log(`  held, by allocator (MB): ${rows.map(([name, size]) => `${name} ${size.toFixed(1)}`).join(', ')}`);
  console.log(`  ${dom.documents} documents, ${dom.nodes} nodes; pictures kept drawn (MB, * listed): ` +
    (pictures.map((s) => `${s.name} ${(s.bytes / 1048576).toFixed(1)}${s.listed ? '*' : ''}`).join(', ') || 'none'));
}

async function main() {
  const server = await serve(site);
  const local = `http://127.0.0.1:${server.address().port}/`;
  const url = local + '?trace=1&seed=1';
  try {
    const { rss: reference, held: referenceHeld } = await referencePage(local);
    const walk = randomOnly ? null : await wholeWalkthrough(local, url);
    const play = walkOnly ? null : await playing(local, url);
    const mb = (x) => x.toFixed(0) + ' MB';
    const pct = (x) => x.toFixed(2) + ' %';
    console.log(`reference page (one full-screen canvas, drawn once): renderer ${mb(reference)}`);
    if (referenceHeld) printHeld(referenceHeld);
    if (walk) {
      console.log(`after the whole walkthrough by touch (${walk.presses} presses, ${walk.missed} missed; ended in ` +
        `${walk.scene}, cleared ${walk.cleared}): renderer ${mb(walk.rss)} (${(walk.rss / reference).toFixed(2)} x the reference)`);
    }
    if (play) {
      console.log(`after ${randomMinutes} minutes of random taps (${play.taps} taps): renderer ${mb(play.randomRss)} ` +
        `(${(play.randomRss / reference).toFixed(2)} x the reference)`);
      if (play.held) printHeld(play.held);
    }
    if (walk) {
      const o = walk.opening;
      console.log(`opening (splash to step 8), ${o.frames} frames drawn: renderer ${(1000 * o.renderer / o.frames).toFixed(2)} ms ` +
        `of CPU a frame, all the browser's processes ${(1000 * o.all / o.frames).toFixed(2)} ms`);
      const perFrame = (x) => (1000 * x / o.frames).toFixed(2) + ' ms';
      console.log(`opening, the renderer's CPU a frame by thread: the page's main thread ${perFrame(o.threads.main)}, ` +
        `its service worker (the offline copy) ${perFrame(o.threads.worker)}, the rest ${perFrame(o.threads.rest)}`);
    }
    if (play) {
      console.log(`wall turns with the CPU slowed 4x (${TURNS} turns, ${play.gaps.length} frames): frame gaps p50 ` +
        `${percentile(play.gaps, 0.5).toFixed(1)} ms, p95 ${percentile(play.gaps, 0.95).toFixed(1)} ms, longest ` +
        `${Math.max(...play.gaps).toFixed(1)} ms`);
      const when = (s) => (s === null ? 'never (within 10 s)' : `${s.toFixed(2)} s`);
      console.log(`silent title: audio context suspended ${when(play.titleSuspended)} after the title's first 3 s with the offline copy in; ` +
        `renderer ${pct(play.title.renderer)} of a core, all ${pct(play.title.all)} (over ${QUIET_SECONDS} s)`);
      console.log(`silent wall (a game started with the music off): audio context suspended ${when(play.wallSilentAt)} after ` +
        `its music started at no volume; at rest (no frame drawn for 2 s, ${play.restsAfter.toFixed(1)} s after the music started): ` +
        `renderer ${pct(play.wall.renderer)} of a core, all ${pct(play.wall.all)} ` +
        `(${(play.wall.all / Math.max(play.title.all, 1e-9)).toFixed(2)} x the silent title)`);
    }
  } finally {
    server.close();
  }
}

main().catch((e) => {
  console.error('web_runtime: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
