// Kills the browser just after a step and starts it again on the same profile: the step must be
// kept. A phone's system kills a browser in the background without warning, and a browser
// writes some of its storage to disk only lazily. The game is played by touch from a fresh
// profile through its first-run pages and then one step of tests/scripts/walkthrough.txt before
// each kill; the browser (its main process) gets SIGKILL the given seconds after the step's save
// and the next launch checks the step's flag in the save it reads, before playing the next step.
//
//   node web/test/kill_test.mjs [SITE_DIR]      (build-web/web)
//   CHROMIUM=path   the browser (default: chromium on PATH)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchPhone, poll } from './phone.mjs';
import { serveSite } from './site.mjs';

const KILL_AFTER_S = [0, 0.5, 1, 2, 5];
const TIME_LIMIT_MS = 170_000;
const site = process.argv[2] || 'build-web/web';
const here = path.dirname(new URL(import.meta.url).pathname);
const walkthrough = fs.readFileSync(path.join(here, '..', '..', 'tests', 'scripts', 'walkthrough.txt'), 'utf8');

// The press and wait lines of the walkthrough's section "## NAME".
function section(name) {
  const lines = walkthrough.split('\n');
  const from = lines.indexOf('## ' + name);
  if (from < 0) throw new Error('no section ' + name);
  const out = [];
  for (const line of lines.slice(from + 1)) {
    if (line.startsWith('## ')) break;
    const [cmd, arg] = line.trim().split(/\s+/);
    if (cmd === 'press' || cmd === 'wait') out.push([cmd, arg]);
  }
  return out;
}

// A page between two documents answers nothing yet.
const waitFor = (fn, what, timeoutMs = 15_000) => poll(() => fn().catch(() => null), what, (why) => {
  throw new Error(why);
}, timeoutMs);

// The browser's own process: the child of this one that runs on `profile`.
function browserPid(profile) {
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (ppid === process.pid && cmd.includes(profile)) return Number(pid);
    } catch {
      // gone meanwhile
    }
  }
  throw new Error('no browser process on ' + profile);
}

// One launch: the page on the title, its trace gathered.
async function open(profile, url) {
  const context = await launchPhone(profile, { locale: 'ja-JP' });
  const page = context.pages()[0] || (await context.newPage());
  const trace = [];
  page.on('console', (m) => {
    if (/^\d+\.\d{3} /.test(m.text())) trace.push(m.text().slice(m.text().indexOf(' ') + 1));
  });
  const game = { context, page, trace };
  await page.goto(url);
  const shown = () => page.evaluate(() => document.getElementById('screen').dataset.screen);
  if ((await waitFor(async () => ['tap-to-start', 'game'].includes(await shown()) && shown(), 'the page')) === 'tap-to-start')
    await page.touchscreen.tap(195, 422);
  await waitFor(async () => trace.includes('scene 02_TitleScene'), 'the title');
  await play(game, [['wait', '1.2']]);
  return game;
}

// Plays driver lines: a press touches the object's middle, a wait lets the game's time pass.
async function play({ page }, lines) {
  for (const [cmd, arg] of lines) {
    if (cmd === 'press') {
      const at = await waitFor(() => page.evaluate((n) => window.torvanel.find(n), arg), arg);
      await page.touchscreen.tap(at.x, at.y);
    } else {
      const t = await page.evaluate(() => window.torvanel.time());
      await waitFor(async () => (await page.evaluate(() => window.torvanel.time())) >= t + Number(arg), 'game time');
    }
  }
}

async function main() {
  const server = await serveSite(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvanel-kill-'));
  const url = server.url + '?trace=1&seed=1';
  let kept = 0;
  try {
    let game = await open(profile, url);
    await play(game, [...section('new game'), ...section('intro')]);
    for (const [i, after] of KILL_AFTER_S.entries()) {
      const step = i + 1;
      if (i === 1) {
        // the first title after the help advertises the other apps, once
        await waitFor(() => game.page.evaluate(() => window.torvanel.dump().objects.find((o) => o.name === 'CanvasDL').group.blocks),
          'the other apps\' prompt');
        await play(game, section('other apps'));
      }
      if (i > 0) await play(game, section('new game'));
      const saves = game.trace.filter((l) => l === 'save').length;
      await play(game, section('step ' + step));
      await waitFor(async () => game.trace.filter((l) => l === 'save').length > saves, `step ${step}'s save`);
      if (after > 0) await new Promise((r) => setTimeout(r, after * 1000));
      process.kill(browserPid(profile), 'SIGKILL');
      await game.context.close().catch(() => {});
      game = await open(profile, url);
      const flag = await game.page.evaluate((n) => window.torvanel.dump().save['Flag' + n], step);
      console.log(`kill test: killed ${after} s after step ${step}: ${flag ? 'kept' : 'LOST'}`);
      if (flag) kept++;
    }
    await game.context.close();
  } finally {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  return kept;
}

const limit = setTimeout(() => {
  console.error(`kill test: over ${TIME_LIMIT_MS / 1000} s`);
  process.exit(1);
}, TIME_LIMIT_MS);
main().then((kept) => {
  clearTimeout(limit);
  console.log(`kill test: the step kept after ${kept} of ${KILL_AFTER_S.length} kills (${KILL_AFTER_S.join(', ')} s after it)`);
  process.exit(kept === KILL_AFTER_S.length ? 0 : 1);
}, (e) => {
  clearTimeout(limit);
  console.error('kill test: FAILED: ' + e.message);
  process.exit(1);
});
