// The browser frontend: runs the game (torvanel.wasm) on the page's clock, draws what it lists
// on the canvas, plays its sounds through Web Audio, turns touches and clicks into taps, and
// pauses it while the page is hidden. Page options: ?trace=1 (the game's trace on the
// console), ?dev=1 (a development build), ?seed=N, ?scene=NAME, ?lang=en|ja.
'use strict';

(() => {
  const FONT = '"IPAGothic", "IPAPGothic", "IPAexGothic", "Hiragino Sans", "Hiragino Kaku Gothic ProN", ' +
    '"Noto Sans CJK JP", "Noto Sans JP", "Yu Gothic", Meiryo, sans-serif';
  const SPRITE_BUDGET = 96 * 1024 * 1024;  // decoded bytes of pictures kept for reuse
  const HOLD_MS = 250;  // a frame waits this long for its pictures rather than flash without them
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const ctx = canvas.getContext('2d');
  const status = document.getElementById('status');

  // ---- language -----------------------------------------------------------------------------

  // ?lang=en or ?lang=ja, else the pick made on the title (which the game keeps in local
  // storage), else the browser's language: Japanese for ja*, English for any other.
  function english() {
    if (params.has('lang')) return params.get('lang') === 'en';
    let pick = null;
    try {
      pick = window.localStorage.getItem('torvanel/Language');
    } catch (e) {
      pick = null;
    }
    if (pick === 'en' || pick === 'ja') return pick === 'en';
    return !/^ja([-_]|$)/i.test(navigator.language || '');
  }

  // The page's own words in the language being played.
  function say(ja, en) {
    return english() ? en : ja;
  }

  function nameThePage() {
    document.documentElement.lang = say('ja', 'en');
    canvas.setAttribute('aria-label', say('Torvanel: 無人島からの脱出ゲーム（タップで遊びます）',
      'Torvanel: an island escape game (tap to play)'));
  }

  // ---- files: what the page fetched, and what the game writes (in local storage) ----------

  // Local storage, read even when it is full (a write that fails then is the game's to report);
  // only a page that may not use it at all keeps its files in memory.
  function pageStore() {
    try {
      const store = window.localStorage;
      store.getItem('torvanel/SaveData');
      return store;
    } catch (e) {
      console.warn('no local storage: progress lasts only while the page is open');
      const m = new Map();
      return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, String(v)),
        removeItem: (k) => m.delete(k) };
    }
  }

  function makeFiles(shipped, fetched) {
    const store = pageStore();
    return {
      exists: (path) => fetched.has(path) || store.getItem(path) !== null,
      read: (path) => (fetched.has(path) ? fetched.get(path) : store.getItem(path)),
      // one key holds one whole file: setItem replaces it or throws (a full quota) and leaves it as
      // it was; the game keeps playing from memory, tells the player and tries again at its next save
      write(path, text) {
        try {
          store.setItem(path, text);
          return true;
        } catch (e) {
          return false;
        }
      },
      move(from, to) {
        const text = store.getItem(from);
        if (text === null) return false;
        try {
          store.setItem(to, text);
        } catch (e) {
          return false;
        }
        store.removeItem(from);
        return true;
      },
      shipped: (file) => shipped.has(file),
    };
  }

  // ---- sound --------------------------------------------------------------------------------

  class Sound {
    constructor() {
      const Context = window.AudioContext || window.webkitAudioContext;
      this.ctx = Context ? new Context() : null;
      this.buffers = new Map();  // file -> Promise of its AudioBuffer
      this.playing = new Map();  // path -> the effect last started under that path
      this.song = null;
      this.songTicket = 0;
      this.started = 0;  // effects started, for automation
      this.hidden = false;
      if (!this.ctx) return;
      this.music = this.ctx.createGain();
      this.music.connect(this.ctx.destination);
      this.effects = this.ctx.createGain();
      this.effects.connect(this.ctx.destination);
    }

    load(file) {
      let p = this.buffers.get(file);
      if (!p) {
        p = fetch(file)
          .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error('HTTP ' + r.status))))
          .then((data) => new Promise((resolve, reject) => this.ctx.decodeAudioData(data, resolve, reject)));
        p.catch((e) => console.warn('sound not loaded: ' + file, e));
        this.buffers.set(file, p);
      }
      return p;
    }

    // Decodes every sound ahead of its first use, a few at a time.
    preload(files) {
      if (!this.ctx) return;
      const queue = files.slice();
      const next = () => {
        const f = queue.shift();
        if (f) this.load(f).then(next, next);
      };
      for (let i = 0; i < 4; i++) next();
    }

    source(buffer, volume, pitch, loop, out) {
      const src = this.ctx.createBufferSource();
      src.buffer = buffer;
      src.loop = loop;
      src.playbackRate.value = pitch;
      const gain = this.ctx.createGain();
      gain.gain.value = volume;
      src.connect(gain).connect(out);
      return { src, gain };
    }

    playEffect(file, path, volume, pitch, loop) {
      if (!this.ctx || this.hidden) return;
      const asked = performance.now();
      this.load(file).then((buffer) => {
        // a sound that arrives long after its moment would only confuse
        if (this.hidden || performance.now() - asked > 1000) return;
        const effect = this.source(buffer, volume, pitch, loop, this.effects);
        this.playing.set(path, effect);
        effect.src.onended = () => {
          if (this.playing.get(path) === effect) this.playing.delete(path);
        };
        effect.src.start();
        this.started++;
      }, () => {});
    }

    fadeOut(path, seconds) {
      const effect = this.playing.get(path);
      if (!effect) return;
      const t = this.ctx.currentTime;
      effect.gain.gain.setValueAtTime(effect.gain.gain.value, t);
      effect.gain.gain.linearRampToValueAtTime(0, t + seconds);
      effect.src.stop(t + seconds);
    }

    playMusic(file, volume, loop) {
      if (!this.ctx) return;
      this.stopMusic();
      const ticket = this.songTicket;
      this.load(file).then((buffer) => {
        if (ticket !== this.songTicket) return;
        this.song = this.source(buffer, volume, 1, loop, this.music).src;
        this.song.start();
      }, () => {});
    }

    stopMusic() {
      this.songTicket++;
      if (this.song) this.song.stop();
      this.song = null;
    }

    setVolumes(music, effects) {
      if (!this.ctx) return;
      this.music.gain.value = music;
      this.effects.gain.value = effects;
    }

    // Browsers start audio only from a touch or click.
    unlock() {
      if (this.ctx && this.ctx.state === 'suspended' && !this.hidden) this.ctx.resume().catch(() => {});
    }

    setHidden(hidden) {
      this.hidden = hidden;
      if (!this.ctx) return;
      (hidden ? this.ctx.suspend() : this.ctx.resume()).catch(() => {});
    }
  }

  // ---- pictures -----------------------------------------------------------------------------

  class Sprites {
    constructor(shipped, onChange, onMissing) {
      this.shipped = shipped;
      this.onChange = onChange;
      this.onMissing = onMissing;
      this.map = new Map();  // name -> {state, img, bytes, tints}; oldest use first
      this.bytes = 0;
    }

    get(name) {
      let s = this.map.get(name);
      if (s) {
        this.map.delete(name);
        this.map.set(name, s);
        return s;
      }
      s = { state: 'loading', img: new Image(), bytes: 0, tints: null };
      this.map.set(name, s);
      const file = 'assets/sprites/' + name + '.png';
      const fail = () => {
        s.state = 'missing';
        this.onMissing(name);
        this.onChange();
      };
      if (!this.shipped.has(file)) {
        fail();
        return s;
      }
      s.img.src = encodeURI(file);
      s.img.decode().then(() => {
        s.state = 'ready';
        s.bytes = s.img.naturalWidth * s.img.naturalHeight * 4;
        this.bytes += s.bytes;
        this.onChange();
      }, fail);
      return s;
    }

    // The picture multiplied by a colour, as a tinted sprite shows.
    tinted(s, r, g, b) {
      const key = r + ',' + g + ',' + b;
      if (!s.tints) s.tints = new Map();
      let c = s.tints.get(key);
      if (!c) {
        c = document.createElement('canvas');
        c.width = s.img.naturalWidth;
        c.height = s.img.naturalHeight;
        const x = c.getContext('2d');
        x.drawImage(s.img, 0, 0);
        x.globalCompositeOperation = 'multiply';
        x.fillStyle = rgb(r, g, b);
        x.fillRect(0, 0, c.width, c.height);
        x.globalCompositeOperation = 'destination-in';
        x.drawImage(s.img, 0, 0);
        s.tints.set(key, c);
        s.bytes += c.width * c.height * 4;
        this.bytes += c.width * c.height * 4;
      }
      return c;
    }

    // Lets go of the least recently drawn pictures beyond the budget.
    trim(inUse) {
      for (const [name, s] of this.map) {
        if (this.bytes <= SPRITE_BUDGET) break;
        if (inUse.has(name) || s.state !== 'ready') continue;
        this.bytes -= s.bytes;
        this.map.delete(name);
      }
    }
  }

  function rgb(r, g, b) {
    return 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
  }

  // ---- text ---------------------------------------------------------------------------------

  const breakable = /[\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]|[^\s\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]+|\s+/g;
  const noLineStart = /^[、。，．・：；？！ー…」』）】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ]$/;
  const wrapped = new Map();

  // Lines of at most `width` pixels: Japanese breaks between characters, other text between words.
  function wrap(text, width) {
    const key = ctx.font + '|' + width + '|' + text;
    let lines = wrapped.get(key);
    if (lines) return lines;
    lines = [];
    for (const para of text.split('\n')) {
      let line = '';
      for (const token of para.match(breakable) || []) {
        const longer = line + token;
        if (line.trim() && !noLineStart.test(token) && ctx.measureText(longer.trimEnd()).width > width) {
          lines.push(line.trimEnd());
          line = token.trimStart();
        } else {
          line = longer;
        }
      }
      lines.push(line.trimEnd());
    }
    if (wrapped.size > 512) wrapped.clear();
    wrapped.set(key, lines);
    return lines;
  }

  function drawText(x, y, w, h, text, px, align, color, alpha) {
    ctx.font = px + 'px ' + FONT;
    ctx.fillStyle = color;
    ctx.globalAlpha = alpha;
    ctx.textAlign = align;
    ctx.textBaseline = 'middle';
    const lines = wrap(text, Math.max(10, w));
    const lineH = Math.ceil(px * 1.15);
    const top = y + (h - lines.length * lineH) / 2;
    const ax = align === 'left' ? x : align === 'right' ? x + w : x + w / 2;
    lines.forEach((line, i) => ctx.fillText(line, ax, top + lineH * (i + 0.5)));
  }

  // ---- the phone: safe areas, a phone on its side, the back gesture, the first touch ---------

  const INK = '#3b2921';  // the game's dark ink
  const FACE = '#fff7e6';  // the cream of its pages and drawn buttons
  const FRAME = '#3a2a22';  // the frame around its pictures

  // The part of the window clear of notches, rounded corners and the home bar, in CSS pixels.
  const safeProbe = document.createElement('div');
  safeProbe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
    'left:env(safe-area-inset-left,0px);right:env(safe-area-inset-right,0px);' +
    'top:env(safe-area-inset-top,0px);bottom:env(safe-area-inset-bottom,0px)';
  document.body.appendChild(safeProbe);
  function safeArea() {
    const r = safeProbe.getBoundingClientRect();
    if (r.width < 1 || r.height < 1) return { left: 0, top: 0, width: innerWidth, height: innerHeight };
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  }

  // A phone on its side; a tablet or a desktop window keeps the framed portrait game.
  function phoneTurned() {
    return innerWidth > innerHeight && innerHeight < 500 && matchMedia('(pointer: coarse)').matches;
  }

  function roundRect(x, y, w, h, r) {
    ctx.beginPath();
    ctx.roundRect(x, y, w, h, r);
  }

  // A screen of the page's own, in the game's look: a cream page with an ink rim on the frame's
  // brown, a picture (drawn by `art` in a box) above lines of text, the first line larger.
  function drawCard(lines, art) {
    const w = canvas.width;
    const h = canvas.height;
    const u = Math.min(w, h) / 100;  // the short side is 100 units
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = FRAME;
    ctx.fillRect(0, 0, w, h);
    const cw = Math.min(w - 8 * u, 92 * u);
    const ch = Math.min(h - 8 * u, 92 * u);
    const cx = (w - cw) / 2;
    const cy = (h - ch) / 2;
    ctx.fillStyle = INK;
    roundRect(cx, cy, cw, ch, 5 * u);
    ctx.fill();
    ctx.fillStyle = FACE;
    roundRect(cx + u, cy + u, cw - 2 * u, ch - 2 * u, 4 * u);
    ctx.fill();
    art(w / 2, cy + ch * 0.3, ch * 0.36);
    ctx.fillStyle = INK;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    let y = cy + ch * 0.6;
    lines.forEach((line, i) => {
      const px = Math.round(u * (i === 0 ? 6.4 : 4.4));
      ctx.font = px + 'px ' + FONT;
      for (const part of wrap(line, cw - 8 * u)) {
        ctx.fillText(part, w / 2, y);
        y += px * 1.3;
      }
      y += px * 0.3;
    });
  }

  // A phone standing up, with an arrow turning it: the turn-your-phone screen's picture.
  function drawTurnArt(x, y, size) {
    ctx.strokeStyle = INK;
    ctx.fillStyle = INK;
    ctx.lineWidth = size * 0.05;
    ctx.lineCap = 'round';
    roundRect(x - size * 0.2, y - size * 0.42, size * 0.4, size * 0.84, size * 0.07);
    ctx.stroke();
    ctx.beginPath();
    ctx.arc(x, y + size * 0.33, size * 0.04, 0, 2 * Math.PI);
    ctx.fill();
    // a quarter turn over its top, from its side to standing
    const r = size * 0.62;
    const end = Math.PI * 1.85;
    ctx.beginPath();
    ctx.arc(x, y, r, Math.PI * 1.15, end);
    ctx.stroke();
    const tip = [x + r * Math.cos(end), y + r * Math.sin(end)];
    const along = Math.atan2(Math.cos(end), -Math.sin(end));  // the way the arrow runs at its tip
    ctx.beginPath();
    for (const side of [-1, 1]) {
      const a = along + Math.PI + side * 0.5;
      ctx.moveTo(tip[0], tip[1]);
      ctx.lineTo(tip[0] + size * 0.14 * Math.cos(a), tip[1] + size * 0.14 * Math.sin(a));
    }
    ctx.stroke();
  }

  function drawTurnScreen() {
    canvas.dataset.screen = 'turn';
    drawCard([say('画面を縦にしてください', 'Turn your phone upright'),
      say('ゲームは一時停止しています', 'The game is paused')], drawTurnArt);
  }

  // Browsers keep sound locked until the first touch or click; making the audio context before
  // then only earns a console warning, so the game waits for that touch on a screen of its own.
  function audioLocked() {
    if (navigator.getAutoplayPolicy) return navigator.getAutoplayPolicy('audiocontext') !== 'allowed';
    return !!navigator.userActivation && !navigator.userActivation.hasBeenActive;
  }

  function firstTouch(fit) {
    if (!audioLocked()) return Promise.resolve();
    const icon = new Image();
    const draw = () => {
      fit();
      canvas.dataset.screen = 'tap-to-start';
      nameThePage();
      drawCard([say('タップしてスタート', 'Tap to start'), say('音が出ます', 'Sound will play')], (x, y, size) => {
        if (icon.complete && icon.naturalWidth) ctx.drawImage(icon, x - size / 2, y - size / 2, size, size);
      });
    };
    icon.onload = draw;
    icon.src = 'icon-192.png';
    status.remove();
    draw();
    window.addEventListener('resize', draw);
    return new Promise((resolve) => {
      canvas.addEventListener('pointerdown', (ev) => {
        ev.preventDefault();
        window.removeEventListener('resize', draw);
        resolve();
      }, { once: true });
    });
  }

  // The browser's back is the game's back button: the page keeps one history entry of its own
  // above the page's, so that a back lands on the page's and the page steps up again at once. The
  // entry is made at the first touch (browsers pass over entries a page adds untouched) and only
  // when it is not there yet, so a reload leaves no more behind.
  function keepBackInGame(onBack) {
    const ours = () => !!(history.state && history.state.torvanel);
    window.addEventListener('pointerdown', () => {
      if (!ours()) history.pushState({ torvanel: true }, '');
    }, { once: true, capture: true });
    window.addEventListener('popstate', () => {
      if (ours()) return;  // a step forward on to our entry
      history.pushState({ torvanel: true }, '');
      onBack();
    });
  }

  // Asked once a game has started, so that a phone short of space keeps the save.
  let persistAsked = false;
  function keepSaveOnDisk() {
    if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    navigator.storage.persist().catch(() => {});
  }

  // ---- the game -----------------------------------------------------------------------------

  // A trace line ("<t> <kind> <args>") on the console, at its level.
  function report(line) {
    const kind = line.split(' ', 2)[1];
    if (kind === 'error') console.error(line);
    else if (kind === 'warning') console.warn(line);
    else console.log(line);
  }

  async function fetchOk(url) {
    const r = await fetch(url);
    if (!r.ok) throw new Error(url + ': HTTP ' + r.status);
    return r;
  }

  async function start() {
    const list = await (await fetchOk('files.json')).json();
    const shipped = new Set(list.files);
    const fetched = new Map([['assets/settings.json', await (await fetchOk('assets/settings.json')).text()]]);
    // the game's own output is its trace, until the C API takes the trace over at the start
    const tracing = params.has('trace');
    const mod = await createTorvanel({
      torvanelFiles: makeFiles(shipped, fetched),
      print: (line) => {
        if (tracing || / (warning|error) /.test(line)) report(line);
      },
      printErr: (line) => console.warn(line),
    });
    const api = {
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
    };
    let running = false;
    keepBackInGame(() => {
      if (running && !hidden) goBack();
    });
    await firstTouch(fit);

    const sound = new Sound();
    const sprites = new Sprites(shipped, () => { dirty = true; pump(); }, (name) => api.missingSprite(name));
    let dirty = true;
    let holdSince = 0;
    let pageHidden = document.visibilityState === 'hidden';
    let turned = phoneTurned();
    let hidden = pageHidden || turned;
    let raf = 0;
    let timer = 0;
    let inGesture = false;
    let frames = 0;
    const links = [];
    const t0 = performance.now();
    const now = () => (performance.now() - t0) / 1000;

    function fit() {
      const dpr = Math.min(window.devicePixelRatio || 1, 3);
      const area = safeArea();
      const w = area.width;
      const h = area.height;
      canvas.style.left = area.left + 'px';
      canvas.style.top = area.top + 'px';
      canvas.style.width = w + 'px';
      canvas.style.height = h + 'px';
      const pw = Math.max(1, Math.round(w * dpr));
      const ph = Math.max(1, Math.round(h * dpr));
      if (pw === canvas.width && ph === canvas.height) return false;
      canvas.width = pw;
      canvas.height = ph;
      return true;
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
          case 'scene': if (e[1] === '03_GameScene') keepSaveOnDisk(); break;
        }
      }
    }

    function drawSprite(d, k) {
      const [, x, y, w, h, name, r, g, b, a] = d;
      const s = sprites.get(name);
      ctx.globalAlpha = a;
      if (s.state === 'ready') {
        ctx.drawImage(r === 1 && g === 1 && b === 1 ? s.img : sprites.tinted(s, r, g, b), x, y, w, h);
      } else if (s.state === 'missing') {
        // a picture that is not there: a magenta box with its name
        ctx.fillStyle = '#ff00ff';
        ctx.fillRect(x, y, w, h);
        drawText(x, y, w, h, name, Math.max(8, Math.round(14 * k)), 'center', '#000', a);
      }
    }

    function render() {
      const frame = JSON.parse(api.frame());
      const inUse = new Set();
      let waiting = false;
      for (const d of frame.draw) {
        if (d[0] !== 'image') continue;
        inUse.add(d[5]);
        if (sprites.get(d[5]).state === 'loading') waiting = true;
      }
      if (waiting) {
        if (!holdSince) {
          holdSince = performance.now();
          setTimeout(() => { dirty = true; pump(); }, HOLD_MS + 5);
        }
        if (performance.now() - holdSince < HOLD_MS) {
          dirty = true;
          return;
        }
      }
      holdSince = 0;
      dirty = false;
      const k = frame.scale;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.save();
      ctx.beginPath();
      ctx.rect(frame.clip[0], frame.clip[1], frame.clip[2], frame.clip[3]);
      ctx.clip();
      ctx.imageSmoothingQuality = 'high';
      for (const d of frame.draw) {
        switch (d[0]) {
          case 'image':
            drawSprite(d, k);
            break;
          case 'rect':
            ctx.globalAlpha = d[8];
            ctx.fillStyle = rgb(d[5], d[6], d[7]);
            ctx.fillRect(d[1], d[2], d[3], d[4]);
            break;
          case 'text':
            drawText(d[1], d[2], d[3], d[4], d[5], d[6], d[7], rgb(d[8], d[9], d[10]), d[11]);
            break;
        }
      }
      ctx.restore();
      sprites.trim(inUse);
      if (++frames === 1) status.remove();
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
      if (dirty) render();
      // sleep until the next tween frame or delayed call; input wakes us too
      const wake = api.wake();
      if (wake === 0) pump();
      else if (wake > 0) timer = setTimeout(pump, Math.max(0, (wake - now()) * 1000));
    }

    function setHidden(h) {
      if (h === hidden) return;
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
      setHidden(pageHidden || turned);
      if (turned) drawTurnScreen();
      else canvas.dataset.screen = 'game';
    }

    function goBack() {
      api.advance(now());
      if (!api.back()) return;
      flush();
      dirty = true;
      pump();
    }

    function viewPoint(ev) {
      const r = canvas.getBoundingClientRect();
      return [(ev.clientX - r.left) * canvas.width / r.width, (ev.clientY - r.top) * canvas.height / r.height];
    }

    canvas.addEventListener('pointerdown', (ev) => {
      if (ev.pointerType === 'mouse' && ev.button !== 0) return;
      ev.preventDefault();
      if (turned) return;
      sound.unlock();
      inGesture = true;
      const [x, y] = viewPoint(ev);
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
      const resized = fit();
      if (resized) api.resize(canvas.width, canvas.height);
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

    fit();
    const options = { screen: [canvas.width, canvas.height], trace: tracing, devBuild: params.has('dev') };
    options.seed = params.has('seed') ? Number(params.get('seed')) : Date.now();
    if (params.has('scene')) options.scene = params.get('scene');
    // ?lang=en or ?lang=ja plays in that language; otherwise the player's pick, else the browser's
    if (params.has('lang')) options.lang = params.get('lang') === 'en' ? 'en' : 'ja';
    nameThePage();
    options.deviceLang = navigator.language || '';
    api.start(JSON.stringify(options));
    running = true;
    if (hidden) api.setPaused(1);
    if (turned) drawTurnScreen();
    else canvas.dataset.screen = 'game';
    flush();
    sound.preload(list.files.filter((f) => f.startsWith('assets/sounds/')));
    pump();

    // for automation and the curious: where an object is, in page pixels, and the whole state
    window.torvanel = {
      find(name) {
        const o = JSON.parse(api.find(name));
        if (!o) return null;
        const r = canvas.getBoundingClientRect();
        const s = r.width / canvas.width;
        return { x: r.left + o.x * s, y: r.top + o.y * s, w: o.w * s, h: o.h * s };
      },
      dump: () => JSON.parse(api.dump()),
      time: now,
      frames: () => frames,
      sound: () => ({ state: sound.ctx ? sound.ctx.state : 'none', music: !!sound.song, effects: sound.started }),
    };
  }

  if ('serviceWorker' in navigator)
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch((e) => console.warn(e)));
  start().catch((e) => {
    status.textContent = 'The game could not start: ' + (e && e.message ? e.message : e);
    console.error(e);
  });
})();
