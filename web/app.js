// The browser frontend: runs the game (torvanel.wasm) on the page's clock, draws what it lists
// on the canvas, plays its sounds through Web Audio, turns touches and clicks into taps, and
// pauses it while the page is hidden. Page options: ?trace=1 (the game's trace on the
// console), ?dev=1 (a development build), ?seed=N, ?scene=NAME.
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

  // ---- files: what the page fetched, and what the game writes (in local storage) ----------

  function pageStore() {
    try {
      const probe = 'torvanel-probe';
      localStorage.setItem(probe, probe);
      localStorage.removeItem(probe);
      return localStorage;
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
      // one key holds one whole file: setItem replaces it or throws and leaves it as it was
      write(path, text) {
        try {
          store.setItem(path, text);
          return true;
        } catch (e) {
          console.error('not saved: ' + path, e);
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
          this.sleepWhenSilent();
        };
        effect.src.start();
        this.sleepWhenSilent();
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
        this.sleepWhenSilent();
      }, () => {});
    }

    stopMusic() {
      this.songTicket++;
      if (this.song) this.song.stop();
      this.song = null;
      this.sleepWhenSilent();
    }

    // A silent page sleeps: the context runs only while music or an effect plays.
    sleepWhenSilent() {
      if (!this.ctx || this.hidden) return;
      const silent = !this.song && this.playing.size === 0;
      if (silent && this.ctx.state === 'running') this.ctx.suspend().catch(() => {});
      else if (!silent && this.ctx.state === 'suspended') this.ctx.resume().catch(() => {});
    }

    setVolumes(music, effects) {
      if (!this.ctx) return;
      this.music.gain.value = music;
      this.effects.gain.value = effects;
    }

    // Browsers start audio only from a touch or click.
    unlock() {
      if (this.ctx && this.ctx.state === 'suspended' && !this.hidden) this.ctx.resume().then(() => this.sleepWhenSilent(), () => {});
    }

    setHidden(hidden) {
      this.hidden = hidden;
      if (!this.ctx) return;
      if (hidden) this.ctx.suspend().catch(() => {});
      else this.sleepWhenSilent();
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
    };

    const sound = new Sound();
    const sprites = new Sprites(shipped, () => { dirty = true; pump(); }, (name) => api.missingSprite(name));
    let dirty = true;
    let holdSince = 0;
    let hidden = document.visibilityState === 'hidden';
    let raf = 0;
    let timer = 0;
    let inGesture = false;
    let frames = 0;
    const links = [];
    const t0 = performance.now();
    const now = () => (performance.now() - t0) / 1000;

    function fit() {
      const dpr = Math.min(window.devicePixelRatio || 1, 3);
      const w = window.innerWidth;
      const h = window.innerHeight;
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

    function viewPoint(ev) {
      const r = canvas.getBoundingClientRect();
      return [(ev.clientX - r.left) * canvas.width / r.width, (ev.clientY - r.top) * canvas.height / r.height];
    }

    canvas.addEventListener('pointerdown', (ev) => {
      if (ev.pointerType === 'mouse' && ev.button !== 0) return;
      ev.preventDefault();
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
      if (!fit()) return;
      api.resize(canvas.width, canvas.height);
      dirty = true;
      pump();
    });
    document.addEventListener('visibilitychange', () => setHidden(document.visibilityState === 'hidden'));
    window.addEventListener('pagehide', () => setHidden(true));
    window.addEventListener('pageshow', () => setHidden(document.visibilityState === 'hidden'));

    fit();
    const options = { screen: [canvas.width, canvas.height], trace: tracing, devBuild: params.has('dev') };
    options.seed = params.has('seed') ? Number(params.get('seed')) : Date.now();
    if (params.has('scene')) options.scene = params.get('scene');
    api.start(JSON.stringify(options));
    if (hidden) api.setPaused(1);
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
