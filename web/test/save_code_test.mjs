// The save code and the install nudge in Debian's Chromium, on two 360 x 780 phones with their own
// profiles: the first, an iPhone's Safari as far as the page can tell, plays three steps by touch,
// is nudged once to install through the share button, copies its code from the menu's save code
// page and is asked before a code replaces its game; installed to the home screen, it is nudged
// no more. The second, fresh and in English, refuses a mistyped code, takes the copied one and
// plays on from the next step, nudged in its turn with the browser's install prompt; once that is
// accepted, the nudge stays away after a reload. Screenshots go to SHOTS_DIR.
//
//   node web/test/save_code_test.mjs [SITE_DIR] [SHOTS_DIR]    (build-web/web, build-web/screenshots)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchPhone, poll } from './phone.mjs';
import { serve } from '../serve.mjs';

const TIME_LIMIT_MS = 120_000;
const site = process.argv[2] || 'build-web/web';
const shots = process.argv[3] || 'build-web/screenshots';
const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
  'Version/17.5 Mobile/15E148 Safari/604.1';
const WALKTHROUGH = path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..', 'tests', 'scripts',
  'walkthrough.txt');
let step = 'starting';

function check(ok, what) {
  if (!ok) throw new Error(`${step}: ${what}`);
}

const waitFor = (fn, what, timeoutMs) => poll(fn, what, (why) => check(false, why), timeoutMs);

// The walkthrough's press and wait lines of one section.
function section(name) {
  const lines = fs.readFileSync(WALKTHROUGH, 'utf8').split('\n');
  const from = lines.indexOf('## ' + name);
  check(from >= 0, `the walkthrough has a section ${name}`);
  const out = [];
  for (const l of lines.slice(from + 1)) {
    if (l.startsWith('## ')) break;
    const [cmd, arg] = l.split(' ');
    if (cmd === 'press' || cmd === 'wait') out.push([cmd, arg]);
  }
  return out;
}

// One phone: its own browser profile, its page and the game's trace.
class Phone {
  constructor(name, context, problems) {
    this.name = name;
    this.context = context;
    this.page = context.pages()[0];
    this.trace = [];
    this.page.on('console', (m) => {
      const text = m.text();
      if (/^\d+\.\d{3} /.test(text)) {
        this.trace.push(text);
        if (/ (warning|error) /.test(text)) problems.push(`${name}: ${text}`);
      } else if (m.type() === 'error') {
        problems.push(`${name}: ${text}`);
      }
    });
    this.page.on('pageerror', (e) => problems.push(`${name}: ${e}`));
  }

  static async open(name, profile, options, problems) {
    const context = await launchPhone(profile, { viewport: { width: 360, height: 780 }, ...options });
    if (!context.pages().length) await context.newPage();
    return new Phone(name, context, problems);
  }

  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  time() { return this.evaluate(() => window.torvanel.time()); }
  async wait(s) {
    const t = (await this.time()) + s;
    await waitFor(async () => (await this.time()) >= t, `game time ${t}`);
  }
  waitTrace(re, from = 0, timeoutMs = 10_000) {
    return waitFor(() => this.trace.slice(from).find((l) => re.test(l.slice(l.indexOf(' ') + 1))), `trace ${re}`,
      timeoutMs);
  }
  object(name) {
    return this.evaluate((n) => window.torvanel.dump().objects.find((o) => o.name === n) || null, name);
  }
  save() { return this.evaluate(() => window.torvanel.dump().save); }
  shot(file) { return this.page.screenshot({ path: path.join(shots, file + '.png') }); }

  // Touches the object's centre and checks that it took the touch.
  async tap(name) {
    const at = await waitFor(() => this.evaluate((n) => window.torvanel.find(n), name), `${name} on the screen`);
    const mark = this.trace.length;
    await this.page.touchscreen.tap(at.x, at.y);
    const line = await this.waitTrace(/^tap /, mark);
    check(line.endsWith(' ' + name), `the touch on ${name} went to ${line}`);
  }

  async play(name) {
    for (const [cmd, arg] of section(name)) {
      if (cmd === 'press') await this.tap(arg);
      else await this.wait(Number(arg));
    }
  }

  // The page opened; past its tap-to-start screen (where sound is locked) to the title.
  async load(url) {
    this.trace.length = 0;
    await this.page.goto(url);
    const screen = () => this.evaluate(() => document.getElementById('screen').dataset.screen || '');
    const first = await waitFor(async () => {
      const shown = await screen();
      return shown === 'tap-to-start' || shown === 'game' ? shown : '';
    }, 'the page to start', 15_000);
    if (first === 'tap-to-start') await this.page.touchscreen.tap(180, 390);
    const title = await this.waitTrace(/^scene 02_TitleScene$/, 0, 15_000);
    const t = Number(title.split(' ')[0]) + 1.2;
    await waitFor(async () => (await this.time()) >= t, 'the title taking touches');
  }

  // The title's start, until the game scene's loading screen has lifted.
  async startGame() {
    const mark = this.trace.length;
    await this.tap('Btn_New');
    await this.waitTrace(/^scene 03_GameScene$/, mark);
    await this.wait(5.2);
  }

  // The game saved on this phone opened again, past the title's once-only other-apps prompt, and
  // one more step played in it.
  async playOn(url, step) {
    await this.load(url);
    await this.play('other apps');
    await this.startGame();
    await this.play(step);
  }

  async openCodePage() {
    await this.tap('MenuButton');
    await this.wait(0.3);
    await this.tap('CodeBtn');
    await this.wait(0.3);
  }

  // Typed into the page's own input box over the game's field, as a phone's keyboard types.
  async typeCode(text) {
    const box = await this.evaluate(() => {
      const r = document.getElementById('code-field').getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    await this.page.touchscreen.tap(box.x, box.y);
    await this.page.fill('#code-field', '');
    await this.page.keyboard.type(text);
    await waitFor(async () => (await this.object('CodeFieldText')).text === text, 'the typed code drawn');
  }

  nudge() { return this.evaluate(() => window.torvanel.nudgeShown()); }
}

// The code's keys: the steps, items, box slots, locks and sequences, and the hint stage.
function carried(save) {
  const keys = Object.keys(save);
  const last = keys.indexOf('ChestZ3');
  return JSON.stringify(keys.filter((k, i) => i <= last || k === 'HintNum' || k === 'Hint').map((k) => [k, save[k]]));
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const problems = [];
  const profiles = [0, 1].map(() => fs.mkdtempSync(path.join(os.tmpdir(), 'torvanel-chromium-')));
  const phones = [];
  try {
    step = 'three steps on the first phone';
    const one = await Phone.open('first phone', profiles[0], { locale: 'ja-JP', userAgent: IPHONE }, problems);
    phones.push(one);
    await one.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    await one.load(`${origin}/?trace=1&seed=11`);
    await one.startGame();
    await one.play('intro');
    check(!(await one.nudge()), 'no nudge before the first steps');
    for (const n of [1, 2, 3]) await one.play('step ' + n);
    check(await waitFor(() => one.nudge(), 'the install nudge'), 'the nudge after three steps');
    const text = await one.evaluate(() => document.getElementById('install-nudge').innerText);
    check(/ホーム画面/.test(text) && /オフライン/.test(text) && /共有ボタン/.test(text),
      `the nudge says home screen, offline and the share button: ${text}`);
    await one.shot('30-install-nudge-ja');
    await one.page.tap('#install-nudge-close');
    check(!(await one.nudge()), 'the nudge closes');

    step = 'the code copied on the first phone';
    await one.openCodePage();
    await one.shot('31-save-code-ja');
    await one.tap('CodeCopyBtn');
    const copied = await one.evaluate(() => navigator.clipboard.readText());
    const shown = (await one.object('CodeText')).text.replaceAll('\n', '-');
    check(/^([0-9A-HJKMNP-TV-Z]{4}-){11}[0-9A-HJKMNP-TV-Z]{4}$/.test(copied), `a code on the clipboard: ${copied}`);
    check(copied === shown, `the copied code is the one shown (${copied} / ${shown})`);
    check((await one.object('CodeStatus')).text === 'コピーしました', 'the page says it copied');
    const saved = await one.save();

    step = 'a code over a game with progress';
    await one.typeCode(copied);
    await one.tap('CodeEnterBtn');
    await waitFor(async () => (await one.object('CodeConfirm')).active, 'the question');
    await one.shot('32-save-code-question-ja');
    await one.tap('CodeNoBtn');
    await one.tap('CodeCloseBtn');

    step = 'no nudge in the installed game';
    await one.context.addInitScript(() => {
      localStorage.removeItem('torvanel/InstallNudge');
      const media = window.matchMedia.bind(window);
      window.matchMedia = (q) => (q === '(display-mode: standalone)' ? { matches: true, media: q } : media(q));
    });
    await one.playOn(`${origin}/?trace=1&seed=11`, 'step 4');
    check((await one.save()).Flag4, 'step 4 saved');
    check(!(await one.nudge()), 'the game on the home screen never nudges');

    step = 'the code entered on a fresh phone';
    const two = await Phone.open('second phone', profiles[1], { locale: 'en-US' }, problems);
    phones.push(two);
    await two.load(`${origin}/?trace=1&seed=11&lang=en`);
    await two.startGame();
    await two.play('intro');
    await two.openCodePage();
    const typo = copied.slice(0, 6) + (copied[6] === 'A' ? 'B' : 'A') + copied.slice(7);
    await two.typeCode(typo);
    await two.tap('CodeEnterBtn');
    const refusal = (await two.object('CodeMessage')).text;
    check(/not right/.test(refusal), `a mistyped code is refused: ${refusal}`);
    check((await two.save()).Flag1 === false, 'the refused code changed nothing');
    await two.shot('33-save-code-typo-en');
    await two.typeCode(copied);
    await two.shot('34-save-code-en');
    // Chrome offers its install prompt when it judges the page installable, which a headless
    // browser may not get round to: the page is handed one as Chrome hands it
    await two.evaluate(() => {
      const offer = new Event('beforeinstallprompt', { cancelable: true });
      offer.prompt = () => { window.installAsked = true; };
      offer.userChoice = Promise.resolve({ outcome: 'accepted' });
      window.dispatchEvent(offer);
    });
    const restored = two.trace.length;
    await two.tap('CodeEnterBtn');
    await two.waitTrace(/^save$/, restored);
    await two.waitTrace(/^scene 03_GameScene$/, restored);
    await two.wait(5.2);
    check(carried(await two.save()) === carried(saved), 'the second phone holds the first one\'s game');
    check(await waitFor(() => two.nudge(), 'the nudge on the second phone'), 'the nudge');
    await two.shot('35-install-nudge-en');
    check(await two.evaluate(() => !!document.getElementById('install-nudge-add')), 'the install prompt\'s button');
    await two.page.tap('#install-nudge-add');
    check(await two.evaluate(() => window.installAsked), 'the button asks the browser to install');
    await waitFor(async () => !(await two.nudge()), 'the nudge gone once the install is accepted');
    await two.play('step 4');
    const after = await two.save();
    check(after.Flag4 && after.HintNum === 5, `the game plays on from step 4 (HintNum ${after.HintNum})`);

    step = 'no second nudge after a reload';
    await two.playOn(`${origin}/?trace=1&seed=11&lang=en`, 'step 5');
    check((await two.save()).Flag5, 'step 5 saved');
    check(!(await two.nudge()), 'a closed nudge stays closed');

    step = 'the end';
    check(problems.length === 0, 'no errors:\n  ' + problems.join('\n  '));
  } catch (e) {
    for (const p of phones) await p.shot(`failure-${p.name.replace(' ', '-')}`).catch(() => {});
    for (const p of phones) console.error(`${p.name}, the last of the trace:\n  ` + p.trace.slice(-15).join('\n  '));
    throw e;
  } finally {
    for (const p of phones) await p.context.close();
    server.close();
    for (const p of profiles) fs.rmSync(p, { recursive: true, force: true });
  }
}

const started = Date.now();
const limit = setTimeout(() => {
  console.error(`save code browser test: over ${TIME_LIMIT_MS / 1000} s at "${step}"`);
  process.exit(1);
}, TIME_LIMIT_MS);
main().then(() => {
  clearTimeout(limit);
  console.log(`save code browser test: passed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
}, (e) => {
  clearTimeout(limit);
  console.error('save code browser test: FAILED: ' + e.message);
  process.exit(1);
});
