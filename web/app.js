// The browser frontend's entry, the module the page loads: once this tab holds the game, its
// first scene's files are in and a touch has unlocked sound, it starts the game (torvanel.wasm)
// and runs it on the page's clock, has what it lists drawn on the canvas and its sounds played,
// turns touches and clicks into taps, and pauses it while the page is hidden. Files are fetched as scenes need them, the next
// scene's ahead; the service worker keeps them all for offline play and brings updates, which
// the page offers across the top of the screen. Page options: ?trace=1 (the game's trace on the
// console), ?dev=1 (a development build), ?seed=N, ?scene=NAME, ?lang=en|ja.
import { params, listing, milestones } from './page.js';
import { canvas, status, fit, viewPoint } from './screen.js';
import { nameThePage } from './language.js';
import { updates, followVersion, installOffline } from './updates.js';
import { SCENE_ORDER, loadFirstScene, fetchAhead, untilLoaded } from './loader.js';
import { openDisk, makeFiles, keepSaveOnDisk } from './storage.js';
import { Sound } from './sound.js';
import { Sprites, picturesDrawn } from './pictures.js';
import { frameDrawer } from './frame.js';
import { phoneTurned, drawTurnScreen, firstTouch, keepBackInGame } from './phone.js';
import { playHere } from './tabs.js';
import { copyText, codeField } from './savecode.js';
import { installNudge } from './nudge.js';

// A trace line ("<t> <kind> <args>") on the console, at its level.
function report(line) {
  const kind = line.split(' ', 2)[1];
  if (kind === 'error') console.error(line);
  else if (kind === 'warning') console.warn(line);
  else console.log(line);
}

async function start() {
  fit();
  const first = params.get('scene') || SCENE_ORDER[0];
  const sound = new Sound();
  let api = null;
  const sprites = new Sprites(() => { dirty = true; pump(); }, (name) => api.missingSprite(name));
  const shipped = new Set(Object.keys(listing.files));
  // the game's own output is its trace, until the C API takes the trace over at the start
  const tracing = params.has('trace');
  let stopped = false;  // another tab took the game over
  // until the game runs, stopping is only not starting it
  let stopHere = () => { stopped = true; };
  await playHere(() => stopHere());
  const disk = await openDisk();
  const mod = await untilLoaded(async () => {
    const firstFiles = await loadFirstScene(first, sound, sprites);
    const fetched = new Map([['assets/settings.json', firstFiles.settings]]);
    return createTorvanel({
      wasmBinary: firstFiles.wasm,
      torvanelFiles: makeFiles(shipped, fetched, disk),
      print: (line) => {
        if (tracing || / (warning|error) /.test(line)) report(line);
      },
      printErr: (line) => console.warn(line),
    });
  });
  api = {
    start: mod.cwrap('tv_web_start', null, ['string']),
    advance: mod.cwrap('tv_web_advance', 'number', ['number']),
    wake: mod.cwrap('tv_web_wake', 'number', []),
    resize: mod.cwrap('tv_web_resize', null, ['number', 'number']),
    tap: mod.cwrap('tv_web_tap', 'number', ['number', 'number']),
    setPaused: mod.cwrap('tv_web_set_paused', null, ['number']),
    frame: mod.cwrap('tv_web_frame', 'string', []),
    events: mod.cwrap('tv_web_events', 'string', []),
    missingSprite: mod.cwrap('tv_web_missing_sprite', null, ['string']),
    find: mod.cwrap('tv_web_find', 'string', ['string']),
    dump: mod.cwrap('tv_web_dump', 'string', []),
    back: mod.cwrap('tv_web_back', 'number', []),
    setField: mod.cwrap('tv_web_set_field', null, ['string']),
    copyRefused: mod.cwrap('tv_web_copy_refused', null, []),
    steps: mod.cwrap('tv_web_steps', 'number', []),
  };
  let running = false;
  keepBackInGame(() => {
    if (running && !hidden) goBack();
  });
  if (stopped) return;
  await firstTouch();
  if (stopped) return;
  sound.open();

  let dirty = true;
  let scene = '';
  let pageHidden = document.visibilityState === 'hidden';
  let turned = phoneTurned();
  let hidden = pageHidden || turned;
  let raf = 0;
  let timer = 0;
  let inGesture = false;
  const links = [];
  const nudge = installNudge();
  const field = codeField((text) => {
    api.setField(text);
    dirty = true;
    pump();
  }, find);
  const drawer = frameDrawer(api, sprites, () => { dirty = true; pump(); }, drewWholeScene);
  const t0 = performance.now();
  const now = () => (performance.now() - t0) / 1000;

  function startedScene(name) {
    scene = name;
    fetchAhead(name, sound, sprites);
  }

  function openLinks() {
    while (links.length) window.open(links.shift(), '_blank', 'noopener');
  }

  // Carries out what the game asked for since the last call.
  function flush() {
    for (const e of JSON.parse(api.events())) {
      switch (e[0]) {
        case 'se': sound.playEffect(e[1], e[2], e[3], e[4], e[5]); break;
        case 'se-fade': sound.fadeOut(e[1], e[2]); break;
        case 'bgm': sound.playMusic(e[1], e[2], e[3]); break;
        case 'bgm-stop': sound.stopMusic(); break;
        case 'volumes': sound.setVolumes(e[1], e[2]); break;
        case 'url':
          // a new tab opens only from a touch or click: one in progress opens it on release
          links.push(e[1]);
          if (!inGesture) openLinks();
          break;
        case 'vibrate': if (navigator.vibrate) navigator.vibrate(80); break;
        case 'trace': report(e[1]); break;
        case 'scene':
          startedScene(e[1]);
          if (e[1] === '03_GameScene') keepSaveOnDisk();
          break;
        case 'copy': copyText(e[1], api.copyRefused); break;
        case 'typing': field.typing(e[1], e[2]); break;
        case 'saved': nudge.saved(api.steps()); break;
      }
    }
  }


  // The first frame of a scene with all its pictures; after the splash's, the files for
  // playing offline may come.
  function drewWholeScene() {
    if (milestones.scenes[scene]) return;
    milestones.scenes[scene] = performance.now();
    if (scene !== SCENE_ORDER[0]) installOffline();
  }

  function pump() {
    if (!raf && !hidden) raf = requestAnimationFrame(tick);
  }

  function tick() {
    raf = 0;
    clearTimeout(timer);
    timer = 0;
    if (hidden) return;
    if (api.advance(now())) dirty = true;
    flush();
    if (dirty) dirty = !drawer.render();
    // sleep until the next tween frame or delayed call; input wakes us too
    const wake = api.wake();
    if (wake === 0) pump();
    else if (wake > 0) timer = setTimeout(pump, Math.max(0, (wake - now()) * 1000));
  }

  function setHidden(h) {
    if (h === hidden || stopped) return;
    hidden = h;
    api.advance(now());
    api.setPaused(h ? 1 : 0);  // the game saves as it goes to the background
    flush();
    sound.setHidden(h);
    if (!h) {
      dirty = true;
      pump();
    }
  }

  // The game rests while the page is hidden or the phone lies on its side.
  function rest() {
    if (stopped) return;
    drawer.forget();
    setHidden(pageHidden || turned);
    if (turned) drawTurnScreen();
    else canvas.dataset.screen = 'game';
  }

  // Where an object of the game is, in page pixels.
  function find(name) {
    const o = JSON.parse(api.find(name));
    if (!o) return null;
    const r = canvas.getBoundingClientRect();
    const s = r.width / canvas.width;
    return { x: r.left + o.x * s, y: r.top + o.y * s, w: o.w * s, h: o.h * s };
  }

  function goBack() {
    api.advance(now());
    if (!api.back()) return;
    flush();
    dirty = true;
    pump();
  }

  canvas.addEventListener('pointerdown', (ev) => {
    if (ev.pointerType === 'mouse' && ev.button !== 0) return;
    ev.preventDefault();
    if (turned || stopped) return;
    sound.unlock();
    const [x, y] = viewPoint(ev);
    if (updates.hit(x, y)) return;
    inGesture = true;
    api.advance(now());
    api.tap(x, y);
    flush();
    dirty = true;
    pump();
  });
  const release = () => {
    sound.unlock();
    inGesture = false;
    openLinks();
  };
  window.addEventListener('pointerup', release);
  window.addEventListener('pointercancel', release);
  canvas.addEventListener('contextmenu', (ev) => ev.preventDefault());
  window.addEventListener('resize', () => {
    if (stopped) return;
    const resized = fit();
    if (resized) {
      api.resize(canvas.width, canvas.height);
      sprites.fitScreen(canvas.width, canvas.height);
      drawer.forget();
    }
    if (phoneTurned() !== turned) {
      turned = !turned;
      rest();
    } else if (turned && resized) {
      drawTurnScreen();
    }
    if (!resized) return;
    dirty = true;
    pump();
  });
  const pageShows = (shown) => {
    pageHidden = !shown;
    rest();
  };
  document.addEventListener('visibilitychange', () => pageShows(document.visibilityState !== 'hidden'));
  window.addEventListener('pagehide', () => pageShows(false));
  window.addEventListener('pageshow', () => pageShows(document.visibilityState !== 'hidden'));

  updates.onChange = () => { dirty = true; pump(); };
  fit();
  sprites.fitScreen(canvas.width, canvas.height);
  const options = { screen: [canvas.width, canvas.height], trace: tracing, devBuild: params.has('dev'), soundExt: '.mp3',
    spriteExt: '.svg' };
  options.seed = params.has('seed') ? Number(params.get('seed')) : Date.now();
  if (params.has('scene')) options.scene = params.get('scene');
  // ?lang=en or ?lang=ja plays in that language; otherwise the player's pick, else the browser's
  if (params.has('lang')) options.lang = params.get('lang') === 'en' ? 'en' : 'ja';
  nameThePage();
  options.deviceLang = navigator.language || '';
  if (stopped) return;
  api.start(JSON.stringify(options));
  running = true;
  // another tab plays now: this one saves and never runs or writes again
  stopHere = () => {
    setHidden(true);
    stopped = true;
    running = false;
    disk.stopped = true;
    clearTimeout(timer);
  };
  if (hidden) api.setPaused(1);
  if (turned) drawTurnScreen();
  else canvas.dataset.screen = 'game';
  flush();
  pump();

  // for automation and the curious: where an object is, in page pixels, and the whole state
  window.torvanel = {
    find,
    dump: () => JSON.parse(api.dump()),
    time: now,
    frames: drawer.frames,
    committed: () => disk.committed,
    sound: () => ({ state: sound.ctx ? sound.ctx.state : 'none', ran: sound.ran, music: !!sound.song, effects: sound.started,
      songDecoded: !!sound.songSound }),
    pictures: () => sprites.drawn(),
    drawings: picturesDrawn,
    files: () => listing.files,
    milestones: () => milestones,
    version: () => listing.version,
    updateOffered: () => updates.shown,
    nudgeShown: nudge.shown,
  };
}

if ('serviceWorker' in navigator) followVersion();
start().catch((e) => {
  status.textContent = 'The game could not start: ' + (e && e.message ? e.message : e);
  console.error(e);
});
