// The browser frontend: draws a loading bar while the first scene's files come, then runs the
// game (torvanel.wasm) on the page's clock, draws what it lists on the canvas (its SVG pictures
// at the screen's resolution), plays its sounds through Web Audio, turns touches and clicks into
// taps, and pauses it while the page is hidden. Files are fetched as scenes need them, the next
// scene's ahead; the service worker keeps them all for offline play and brings updates, which
// the page offers across the top of the screen. Page options: ?trace=1 (the game's trace on the
// console), ?dev=1 (a development build), ?seed=N, ?scene=NAME, ?lang=en|ja.
'use strict';

(() => {
  const FONT = '"IPAGothic", "IPAPGothic", "IPAexGothic", "Hiragino Sans", "Hiragino Kaku Gothic ProN", ' +
    '"Noto Sans CJK JP", "Noto Sans JP", "Yu Gothic", Meiryo, sans-serif';
  // English in a proportional face: the Japanese faces draw Latin letters and quotes monospaced
  const LATIN_FONT = '"IPAPGothic", "Noto Sans", "DejaVu Sans", "Helvetica Neue", Arial, sans-serif';
  // pictures kept drawn, in bytes of their pixels: a few screens' worth (a turn's two walls, the
  // close-up levels, the item box and the buttons), sized to the screen
  const BUDGET_SCREENS = 5;
  const MIN_BUDGET = 16 * 1024 * 1024;
  const MAX_SIDE = 4096;  // pixels a side of a picture drawn, at most
  const SOUND_BUDGET = 8 * 1024 * 1024;  // bytes of decoded sound kept for reuse
  const HOLD_MS = 250;  // a frame waits this long for its pictures rather than flash without them
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const ctx = canvas.getContext('2d');
  const status = document.getElementById('status');
  // every file the page may fetch, by the name the game knows it by: [published name, bytes]
  const listing = JSON.parse(document.getElementById('torvanel-files').textContent);
  const SCENE_ORDER = ['01_SplashScene', '02_TitleScene', '03_GameScene', '04_ResultScene', '02_TitleScene'];
  // when the page first drew what, in milliseconds since it was asked for (for the benchmark)
  const milestones = { loading: 0, firstFrame: 0, scenes: {} };

  // ---- fetching ---------------------------------------------------------------------------

  // The bytes of a shipped file; progress(n) hears of each n bytes as they come.
  async function fetchBytes(file, { priority = 'auto', progress = null } = {}) {
    const entry = listing.files[file];
    if (!entry) throw new Error('not shipped: ' + file);
    const r = await fetch(entry[0], { priority });
    if (!r.ok) {
      // a file of this page's version is gone from the server: a newer version is there
      if (r.status === 404) updates.offer();
      throw new Error(file + ': HTTP ' + r.status);
    }
    if (!progress || !r.body) {
      const data = await r.arrayBuffer();
      if (progress) progress(data.byteLength);
      return data;
    }
    const reader = r.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      size += value.length;
      progress(value.length);
    }
    const data = new Uint8Array(size);
    let at = 0;
    for (const p of parts) {
      data.set(p, at);
      at += p.length;
    }
    return data.buffer;
  }

  // Asks for a file only so that the browser (and the service worker) hold it when it is needed.
  function warm(file) {
    if (listing.files[file]) fetch(listing.files[file][0], { priority: 'low' }).then((r) => r.blob(), () => {}).catch(() => {});
  }

  // ---- the loading screen: drawn from the first frame until the first scene's files are in --

  function drawLoading(done) {
    const w = canvas.width;
    const h = canvas.height;
    const k = Math.min(w / 578, h / 1028);
    const sky = ctx.createLinearGradient(0, 0, 0, h);
    sky.addColorStop(0, '#5db7f0');
    sky.addColorStop(0.62, '#cdeeff');
    sky.addColorStop(0.62, '#47b4e6');
    sky.addColorStop(1, '#f3dca2');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = sky;
    ctx.fillRect(0, 0, w, h);
    // the bar: a rounded track and its filled part
    const bw = 360 * k;
    const bh = 28 * k;
    const x = (w - bw) / 2;
    const y = h * 0.5 - bh / 2;
    const track = (width) => {
      ctx.beginPath();
      if (ctx.roundRect) ctx.roundRect(x, y, width, bh, bh / 2);
      else ctx.rect(x, y, width, bh);
    };
    track(bw);
    ctx.fillStyle = 'rgba(59, 42, 34, 0.35)';
    ctx.fill();
    if (done > 0) {
      track(Math.max(bh, bw * Math.min(1, done)));
      ctx.fillStyle = '#f2a23a';
      ctx.fill();
    }
    track(bw);
    ctx.lineWidth = 4 * k;
    ctx.strokeStyle = '#3b2a22';
    ctx.stroke();
    ctx.fillStyle = '#3b2a22';
    ctx.font = 'bold ' + Math.round(26 * k) + 'px sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText('LOADING  ' + Math.floor(Math.min(1, done) * 100) + '%', w / 2, y + bh + 40 * k);
    if (!milestones.loading) milestones.loading = performance.now();
  }

  // A scene's file as the player meets it: a picture's English drawing for English players,
  // where it has one.
  function asShown(file) {
    const en = file.replace(/^assets\/sprites\//, 'assets/sprites/en/');
    return en !== file && english() && listing.files[en] ? en : file;
  }

  // The game's script, added to the page once it has come whole (a failed try is tried anew).
  let scriptLoaded = null;
  function loadScript() {
    if (!scriptLoaded) {
      scriptLoaded = new Promise((resolve, reject) => {
        const tag = document.createElement('script');
        tag.src = listing.files['torvanel.js'][0];
        tag.onload = resolve;
        tag.onerror = () => {
          tag.remove();
          scriptLoaded = null;
          reject(new Error('torvanel.js not loaded'));
        };
        document.head.appendChild(tag);
      });
    }
    return scriptLoaded;
  }

  // Fetches the files the first scene cannot start without, drawing the bar as they come.
  async function loadFirstScene(scene, sound, sprites) {
    const files = ['torvanel.wasm', 'assets/settings.json', ...(listing.scenes[scene] || []).map(asShown)];
    const total = files.reduce((n, f) => n + listing.files[f][1], 0) + listing.files['torvanel.js'][1];
    let received = 0;
    let queued = 0;
    let failed = false;  // the bar stays under the could-not-load card
    const progress = (n) => {
      received += n;
      if (!queued && !failed) queued = requestAnimationFrame(() => { queued = 0; drawLoading(received / total); });
    };
    canvas.dataset.screen = 'loading';
    drawLoading(0);
    const script = loadScript().then(() => progress(listing.files['torvanel.js'][1]));
    const got = await Promise.all([script, ...files.map((f) => {
      if (f.startsWith('assets/sprites/')) return sprites.fetchPicture(f, 'high', progress);
      if (f.startsWith('assets/sounds/')) return sound.fetch(f, progress).catch(() => {});
      return fetchBytes(f, { priority: 'high', progress });
    })]).catch((e) => {
      failed = true;
      cancelAnimationFrame(queued);
      throw e;
    });
    drawLoading(1);
    return { wasm: got[1], settings: new TextDecoder().decode(got[2]) };
  }

  // What the scene after `scene` shows first and its music, fetched while this one plays.
  function fetchAhead(scene, sound, sprites) {
    const i = SCENE_ORDER.indexOf(scene);
    const next = i >= 0 ? SCENE_ORDER[i + 1] : null;
    for (const f of ((next && listing.scenes[next]) || []).map(asShown)) {
      if (f.startsWith('assets/sprites/')) sprites.fetchPicture(f, scene === '01_SplashScene' ? 'high' : 'low').catch(() => {});
      else if (f.startsWith('assets/sounds/BGM/')) sound.fetch(f).catch(() => {});
      else warm(f);
    }
  }

  // ---- updates: a newer version waits in the service worker until the player taps to take it --

  const updates = {
    waiting: null,
    shown: false,
    onChange: () => {},
    offer(worker) {
      if (worker) this.waiting = worker;
      if (this.shown) return;
      this.shown = true;
      this.onChange();
    },
    // the strip across the top of the screen
    box: () => [0, 0, canvas.width, Math.round(canvas.height * 0.06)],
    draw() {
      if (!this.shown) return;
      const [x, y, w, h] = this.box();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 0.92;
      ctx.fillStyle = '#3b2a22';
      ctx.fillRect(x, y, w, h);
      drawText(x, y, w, h, say('新しいバージョンがあります — タップで更新'),
        Math.round(h * 0.3), 'center', '#ffffff', 1);
    },
    hit(px, py) {
      if (!this.shown) return false;
      const [x, y, w, h] = this.box();
      if (px < x || py < y || px > x + w || py > y + h) return false;
      if (this.waiting) {
        this.waiting.postMessage('update');
        // the new version takes over once the old one has nothing in hand; the reload lets go
        // of what this page still holds, and a page that loads before the change follows it
        setTimeout(() => location.reload(), 2000);
      } else {
        location.reload();
      }
      return true;
    },
  };

  // The version of the service worker that serves this page, or null.
  function workerVersion(worker) {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (e) => resolve(e.data);
      worker.postMessage('version', [channel.port2]);
      setTimeout(() => resolve(null), 3000);
    });
  }

  // A page never runs on with files of another version: when a newer service worker takes it
  // over, it loads anew.
  function followVersion() {
    const sw = navigator.serviceWorker;
    const check = () => {
      if (!sw.controller) return;
      workerVersion(sw.controller).then((v) => {
        if (v && v !== listing.version) location.reload();
      });
    };
    sw.addEventListener('controllerchange', check);
    check();
  }

  // The service worker comes once the title is drawn, so its fetching never delays the start.
  function installOffline() {
    if (!('serviceWorker' in navigator) || installOffline.done) return;
    installOffline.done = true;
    navigator.serviceWorker.register('sw.js').then((reg) => {
      // a copy the browser or the player wiped since the last visit is filled in again
      if (reg.active && navigator.serviceWorker.controller) navigator.serviceWorker.controller.postMessage('fill');
      const ready = (worker) => {
        if (worker && navigator.serviceWorker.controller) updates.offer(worker);
      };
      if (reg.waiting) ready(reg.waiting);
      reg.addEventListener('updatefound', () => {
        const worker = reg.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed') ready(worker);
        });
      });
    }, (e) => console.warn(e));
  }

  // ---- language -----------------------------------------------------------------------------

  // The title's language button while the page is open, else ?lang=en or ?lang=ja, else the pick
  // made on the title before (which the game keeps in local storage), else the browser's
  // language: Japanese for ja*, English for any other (an empty one included), as the game decides.
  let switched = null;
  function english() {
    if (switched) return switched === 'en';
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

  function face() {
    return english() ? LATIN_FONT : FONT;
  }

  // The page's own words in the language being played: written in Japanese, as say('…'), their
  // translations filled in from the catalogues (po/*.po) when the page is built.
  const TEXTS = {};
  function say(ja) {
    return (english() && TEXTS.en && TEXTS.en[ja]) || ja;
  }

  // The game keeps the title button's pick in its file "Language": the page speaks it at once.
  function languageWritten(text) {
    if (text !== 'en' && text !== 'ja') return;
    switched = text;
    nameThePage();
  }

  function nameThePage() {
    document.documentElement.lang = english() ? 'en' : 'ja';
    canvas.setAttribute('aria-label', say('Torvanel: 無人島からの脱出ゲーム（タップで遊びます）'));
  }

  // ---- files: what the page fetched, and what the game writes ------------------------------

  // The game's files (its save, the language pick) are kept in IndexedDB, each write committed
  // with strict durability, so that a browser killed just after a step still has it when it comes
  // back; local storage keeps a mirror, read where IndexedDB cannot be opened. Beside each file the
  // page counts its writes (`n` in the record, PATH#n in local storage, apart from the file's own
  // text): of two copies the one with the higher count is the newer, whichever store holds it.
  const COUNT = '#n';
  const DB_TABLE = 'files';

  function openDb() {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open('torvanel', 1);
      req.onupgradeneeded = () => req.result.createObjectStore(DB_TABLE);
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
      req.onblocked = () => reject(new Error('IndexedDB blocked'));
    });
  }

  // Every record in the database: path -> { text, n }.
  function readDb(db) {
    return new Promise((resolve, reject) => {
      const out = new Map();
      const req = db.transaction(DB_TABLE).objectStore(DB_TABLE).openCursor();
      req.onsuccess = () => {
        const at = req.result;
        if (!at) return resolve(out);
        out.set(at.key, at.value);
        at.continue();
        return null;
      };
      req.onerror = () => reject(req.error);
    });
  }

  // Local storage, read even when it is full; null where the page may not use it.
  function mirrorStore() {
    try {
      const store = window.localStorage;
      store.getItem('torvanel/SaveData');
      return store;
    } catch (e) {
      return null;
    }
  }

  // Both stores opened and read, each file's newer copy taken.
  async function openDisk() {
    const mirror = mirrorStore();
    let db = null;
    let records = new Map();
    try {
      // a database that does not answer counts as none, so that the game still starts
      [db, records] = await Promise.race([openDb().then(async (opened) => [opened, await readDb(opened)]),
        new Promise((resolve, reject) => setTimeout(() => reject(new Error('IndexedDB does not answer')), 3000))]);
    } catch (e) {
      db = null;
      records = new Map();
    }
    const files = new Map(records);
    if (mirror) {
      for (let i = 0; i < mirror.length; i++) {
        const path = mirror.key(i);
        if (!path.startsWith('torvanel/') || path.endsWith(COUNT)) continue;
        const n = Number(mirror.getItem(path + COUNT)) || 0;
        const held = files.get(path);
        if (!held || n > held.n) files.set(path, { text: mirror.getItem(path), n });
      }
    }
    if (!db && !mirror) console.info('no site data: progress lasts only while the page is open');
    return { mirror, db, files, dbFailed: false, committed: 0, stopped: false };
  }

  function makeFiles(shipped, fetched, disk) {
    const { mirror, db, files } = disk;
    // a record of the database written; a failed one makes the next writes count on the mirror
    // a record written to the database; the answer is how the last write there went, as a
    // transaction's outcome is known only later
    const commit = (path, record) => {
      if (!db) return false;
      const fine = !disk.dbFailed;
      try {
        const tx = db.transaction(DB_TABLE, 'readwrite', { durability: 'strict' });
        const table = tx.objectStore(DB_TABLE);
        if (record) table.put(record, path);
        else table.delete(path);
        tx.oncomplete = () => {
          disk.dbFailed = false;
          disk.committed++;
        };
        tx.onerror = tx.onabort = () => {
          disk.dbFailed = true;
          console.info('IndexedDB write failed: ' + (tx.error && tx.error.message));
        };
        if (tx.commit) tx.commit();
        return fine;
      } catch (e) {
        disk.dbFailed = true;
        return false;
      }
    };
    const mirrored = (path, record) => {
      if (!mirror) return false;
      try {
        if (!record) {
          mirror.removeItem(path);
          mirror.removeItem(path + COUNT);
          return true;
        }
        mirror.setItem(path + COUNT, String(record.n));
        mirror.setItem(path, record.text);
        return true;
      } catch (e) {
        try {
          mirror.removeItem(path + COUNT);
        } catch (e2) { /* the mirror's copy then counts as the oldest */ }
        return false;
      }
    };
    const keep = (path, record) => {
      const took = commit(path, record);
      return mirrored(path, record) || took;
    };
    return {
      exists: (path) => fetched.has(path) || files.has(path),
      read: (path) => (fetched.has(path) ? fetched.get(path) : files.has(path) ? files.get(path).text : null),
      // a failed write leaves the old file as it was; the game keeps playing from memory, tells
      // the player and tries again at its next save
      write(path, text) {
        if (disk.stopped) return false;
        const n = files.has(path) ? files.get(path).n : 0;
        // a tab that played on elsewhere wrote a newer copy: this page's older record never replaces it
        if (mirror && Number(mirror.getItem(path + COUNT)) > n) {
          console.info(path + ': a newer copy from another tab is kept');
          return false;
        }
        const record = { text, n: n + 1 };
        if (!keep(path, record)) return false;
        files.set(path, record);
        if (path === 'torvanel/Language') languageWritten(text);
        return true;
      },
      move(from, to) {
        const held = files.get(from);
        if (!held || disk.stopped || !keep(to, { text: held.text, n: 1 })) return false;
        keep(from, null);
        files.delete(from);
        files.set(to, { text: held.text, n: 1 });
        return true;
      },
      shipped: (file) => shipped.has(file),
    };
  }

  // ---- sound --------------------------------------------------------------------------------

  class Sound {
    constructor() {
      this.ctx = null;
      this.bytes = new Map();  // file -> Promise of its bytes
      this.buffers = new Map();  // file -> Promise of its AudioBuffer
      this.playing = new Map();  // path -> the effect last started under that path
      this.song = null;
      this.songTicket = 0;
      this.started = 0;  // effects started, for automation
      this.hidden = false;
      this.ran = false;
    }

    // The context is made once sound may play: made before the first touch, a browser keeps it
    // silent and warns on the console.
    open() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (this.ctx || !Context) return;
      this.ctx = new Context();
      // a silent page suspends the context again, so automation asks whether it ever ran
      this.ctx.addEventListener('statechange', () => {
        if (this.ctx.state === 'running') this.ran = true;
      });
      this.music = this.ctx.createGain();
      this.music.connect(this.ctx.destination);
      this.effects = this.ctx.createGain();
      this.effects.connect(this.ctx.destination);
      if (this.hidden) this.ctx.suspend().catch(() => {});
    }

    // A sound's bytes are fetched when first asked for (or fetched ahead, or while the loading
    // bar runs, before the context exists).
    fetch(file, progress = null) {
      let p = this.bytes.get(file);
      if (!p) {
        p = fetchBytes(file, { progress });
        p.catch((e) => {
          console.warn('sound not loaded: ' + file, e);
          this.bytes.delete(file);  // asked again, it is fetched again
        });
        this.bytes.set(file, p);
      }
      return p;
    }

    // Decoded when it is first played, and kept decoded while the sounds last played fit the
    // budget (a decoded minute of music takes some 20 MB; the bytes as fetched stay for the next time).
    load(file) {
      let p = this.buffers.get(file);
      if (p) {
        this.buffers.delete(file);
        this.buffers.set(file, p);
        return p;
      }
      if (!this.ctx) return Promise.reject(new Error('no audio'));
      // decoding takes the bytes over, so it gets a copy of the kept ones
      p = this.fetch(file)
        .then((data) => new Promise((resolve, reject) => this.ctx.decodeAudioData(data.slice(0), resolve, reject)));
      p.then((buffer) => {
        p.bytes = buffer.length * buffer.numberOfChannels * 4;
        this.trim(p);
      }, () => this.buffers.delete(file));
      this.buffers.set(file, p);
      return p;
    }

    trim(keep) {
      let bytes = 0;
      for (const p of this.buffers.values()) bytes += p.bytes || 0;
      for (const [file, p] of this.buffers) {
        if (bytes <= SOUND_BUDGET) break;
        if (p === keep || !p.bytes) continue;
        bytes -= p.bytes;
        this.buffers.delete(file);
      }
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
      // an effect at no volume is not played at all, so that it keeps no context awake
      if (!this.ctx || this.hidden || volume <= 0 || this.effects.gain.value === 0) return;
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
        const song = this.source(buffer, volume, 1, loop, this.music).src;
        song.onended = () => {
          if (this.song !== song) return;
          this.song = null;
          this.sleepWhenSilent();
        };
        this.song = song;
        song.start();
        this.sleepWhenSilent();
      }, () => {});
    }

    stopMusic() {
      this.songTicket++;
      if (this.song) this.song.stop();
      this.song = null;
      this.sleepWhenSilent();
    }

    // A silent page sleeps: the context runs only while music or an effect is heard. Music
    // switched off counts as silence: it stands still while the context sleeps.
    sleepWhenSilent() {
      if (!this.ctx || this.hidden) return;
      const silent = (!this.song || this.music.gain.value === 0) && this.playing.size === 0;
      if (silent && this.ctx.state === 'running') this.ctx.suspend().catch(() => {});
      else if (!silent && this.ctx.state === 'suspended') this.ctx.resume().catch(() => {});
    }

    setVolumes(music, effects) {
      if (!this.ctx) return;
      this.music.gain.value = music;
      this.effects.gain.value = effects;
      this.sleepWhenSilent();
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

  // Sprites are SVG, drawn onto a canvas of their own at the size the screen shows them, so they
  // are sharp at any density and a frame copies them without resampling. The least recently
  // drawn go once the budget is full, their canvases emptied at once: a browser otherwise keeps
  // a canvas's pixels until it happens to collect it.
  class Sprites {
    constructor(onChange, onMissing) {
      this.onChange = onChange;
      this.onMissing = onMissing;
      this.map = new Map();  // name -> {state, img, raster, wantW, wantH, bytes, tints}; least recently drawn first
      this.files = new Map();  // file -> Promise of its Blob
      this.bytes = 0;
      this.budget = MIN_BUDGET;
      this.screenW = 1;
    }

    static file(name) {
      return 'assets/sprites/' + name + '.svg';
    }

    fitScreen(w, h) {
      this.screenW = w;
      this.budget = Math.max(MIN_BUDGET, w * h * 4 * BUDGET_SCREENS);
    }

    fetchPicture(file, priority = 'auto', progress = null) {
      let p = this.files.get(file);
      if (!p) {
        p = fetchBytes(file, { priority, progress }).then((data) => new Blob([data], { type: 'image/svg+xml' }));
        this.files.set(file, p);
        p.catch(() => this.files.delete(file));
      }
      return p;
    }

    get(name) {
      let s = this.map.get(name);
      if (s) {
        this.map.delete(name);
        this.map.set(name, s);
        return s;
      }
      s = { state: 'loading', img: new Image(), raster: null, wantW: 0, wantH: 0, bytes: 0, tints: null };
      this.map.set(name, s);
      const file = Sprites.file(name);
      if (!listing.files[file]) {
        s.state = 'missing';
        this.onMissing(name);
        this.onChange();
        return s;
      }
      this.fetchPicture(file).then((blob) => {
        const url = URL.createObjectURL(blob);
        s.img.src = url;
        return s.img.decode().finally(() => URL.revokeObjectURL(url));
      }).then(() => {
        s.state = 'ready';
        this.onChange();
      }, (e) => {
        // not there now (a lost connection): asked for again a little later
        console.warn('picture not loaded: ' + name, e);
        setTimeout(() => {
          if (this.map.get(name) === s) this.map.delete(name);
          this.onChange();
        }, 2000);
      });
      return s;
    }

    // The picture drawn for a size of w x h pixels on the screen: drawn anew at that size once
    // it is shown at it two frames running (so a growing or shrinking picture is not redrawn
    // every frame) or at once when shown larger than it is, then a quarter larger than asked.
    picture(s, w, h) {
      const pw = Math.min(MAX_SIDE, Math.max(1, Math.round(w)));
      const ph = Math.min(MAX_SIDE, Math.max(1, Math.round(h)));
      const settled = pw === s.wantW && ph === s.wantH;
      s.wantW = pw;
      s.wantH = ph;
      const r = s.raster;
      if (!r || (settled && (r.width !== pw || r.height !== ph))) this.draw(s, pw, ph);
      else if (pw > r.width || ph > r.height) this.draw(s, Math.min(MAX_SIDE, Math.round(pw * 1.25)), Math.min(MAX_SIDE, Math.round(ph * 1.25)));
      return s.raster;
    }

    draw(s, pw, ph) {
      this.release(s);
      let c = document.createElement('canvas');
      c.width = pw;
      c.height = ph;
      c.getContext('2d').drawImage(s.img, 0, 0, pw, ph);
      // a wide picture with no transparent pixel goes on an opaque canvas: it is copied as it
      // stands, and it hides what lies beneath it
      if (pw >= this.screenW / 2 && opaque(c)) {
        const o = document.createElement('canvas');
        o.width = pw;
        o.height = ph;
        o.getContext('2d', { alpha: false }).drawImage(c, 0, 0);
        c.width = 0;
        c.height = 0;
        c = o;
        c.opaque = true;
      }
      s.raster = c;
      this.count(s, c);
    }

    count(s, c) {
      s.bytes += c.width * c.height * 4;
      this.bytes += c.width * c.height * 4;
    }

    // Empties the picture's canvases, its tints' too.
    release(s) {
      const empty = (c) => {
        c.width = 0;
        c.height = 0;
      };
      if (s.raster) empty(s.raster);
      if (s.tints) s.tints.forEach(empty);
      s.raster = null;
      s.tints = null;
      this.bytes -= s.bytes;
      s.bytes = 0;
    }

    // The picture multiplied by a colour, as a tinted sprite shows.
    tinted(s, w, h, r, g, b) {
      const raster = this.picture(s, w, h);
      const key = r + ',' + g + ',' + b;
      if (!s.tints) s.tints = new Map();
      let c = s.tints.get(key);
      if (!c) {
        c = document.createElement('canvas');
        c.width = raster.width;
        c.height = raster.height;
        const x = c.getContext('2d');
        x.drawImage(raster, 0, 0);
        x.globalCompositeOperation = 'multiply';
        x.fillStyle = rgb(r, g, b);
        x.fillRect(0, 0, c.width, c.height);
        x.globalCompositeOperation = 'destination-in';
        x.drawImage(raster, 0, 0);
        s.tints.set(key, c);
        this.count(s, c);
      }
      return c;
    }

    // Lets go of the least recently drawn pictures beyond the budget.
    trim(inUse) {
      for (const [name, s] of this.map) {
        if (this.bytes <= this.budget) break;
        if (inUse.has(name) || s.state !== 'ready') continue;
        this.release(s);
        this.map.delete(name);
      }
    }
  }

  // Whether every pixel of a canvas is opaque.
  function opaque(c) {
    const px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let i = 3; i < px.length; i += 4) if (px[i] !== 255) return false;
    return true;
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
    lines.widest = Math.max(...lines.map((l) => ctx.measureText(l).width));
    if (wrapped.size > 512) wrapped.clear();
    wrapped.set(key, lines);
    return lines;
  }

  // Where a text's lines go in its box: their lines, height, top and anchor.
  function layText(x, y, w, h, text, px, align) {
    ctx.font = px + 'px ' + face();
    const lines = wrap(text, Math.max(10, w));
    const lineH = Math.ceil(px * 1.15);
    const top = y + (h - lines.length * lineH) / 2;
    const ax = align === 'left' ? x : align === 'right' ? x + w : x + w / 2;
    return { lines, lineH, top, ax };
  }

  function drawText(x, y, w, h, text, px, align, color, alpha) {
    const { lines, lineH, top, ax } = layText(x, y, w, h, text, px, align);
    ctx.fillStyle = color;
    ctx.globalAlpha = alpha;
    ctx.textAlign = align;
    ctx.textBaseline = 'middle';
    lines.forEach((line, i) => ctx.fillText(line, ax, top + lineH * (i + 0.5)));
  }

  // The pixels a text's glyphs may touch: its lines, with half a letter around them.
  function textBox(x, y, w, h, text, px, align) {
    const { lines, lineH, top, ax } = layText(x, y, w, h, text, px, align);
    const left = align === 'left' ? ax : align === 'right' ? ax - lines.widest : ax - lines.widest / 2;
    return [left - px / 2, top - px / 2, lines.widest + px, lines.length * lineH + px];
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
      ctx.font = px + 'px ' + face();
      for (const part of wrap(line, cw - 8 * u)) {
        ctx.fillText(part, w / 2, y);
        y += px * 1.3;
      }
      y += px * 0.3;
    });
  }

  // The box of a card's button, below its lines, in canvas pixels.
  function cardButtonBox() {
    const u = Math.min(canvas.width, canvas.height) / 100;
    const ch = Math.min(canvas.height - 8 * u, 92 * u);
    const bw = 48 * u;
    const bh = 12 * u;
    return [(canvas.width - bw) / 2, (canvas.height + ch) / 2 - bh - 5 * u, bw, bh];
  }

  // A card of the page's own that waits for the player (dataset.screen names it for automation):
  // drawn now and again at every resize, its `lines()` and `button()` label asked each time, so
  // they follow the language. `onTap(onButton)` hears each touch until close() is called.
  function showCard(fit, screen, lines, { art = () => {}, button = null, onTap = () => {} } = {}) {
    const draw = () => {
      fit();
      canvas.dataset.screen = screen;
      drawCard(lines(), art);
      if (!button) return;
      const [x, y, w, h] = cardButtonBox();
      ctx.fillStyle = INK;
      roundRect(x, y, w, h, h / 2);
      ctx.fill();
      drawText(x, y, w, h, button(), Math.round(h * 0.42), 'center', FACE, 1);
      ctx.globalAlpha = 1;
    };
    const tapped = (ev) => {
      ev.preventDefault();
      const r = canvas.getBoundingClientRect();
      const px = (ev.clientX - r.left) * canvas.width / r.width;
      const py = (ev.clientY - r.top) * canvas.height / r.height;
      const [x, y, w, h] = cardButtonBox();
      onTap(!!button && px >= x && px <= x + w && py >= y && py <= y + h);
    };
    status.remove();  // the card takes the touches the status line would have
    draw();
    window.addEventListener('resize', draw);
    canvas.addEventListener('pointerdown', tapped);
    return {
      close() {
        window.removeEventListener('resize', draw);
        canvas.removeEventListener('pointerdown', tapped);
      },
    };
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
    drawCard([say('画面を縦にしてください'),
      say('ゲームは一時停止しています')], drawTurnArt);
  }

  // A link with a slash through it: the could-not-load card's picture.
  function drawNoLinkArt(x, y, size) {
    ctx.strokeStyle = INK;
    ctx.lineWidth = size * 0.07;
    ctx.lineCap = 'round';
    for (const r of [0.16, 0.32, 0.48]) {
      ctx.beginPath();
      ctx.arc(x, y + size * 0.3, size * r, Math.PI * 1.25, Math.PI * 1.75);
      ctx.stroke();
    }
    ctx.beginPath();
    ctx.moveTo(x - size * 0.4, y - size * 0.35);
    ctx.lineTo(x + size * 0.4, y + size * 0.35);
    ctx.stroke();
  }

  // Waits, after a failed load, for the next try: a card says so (its Retry button tries at
  // once); while the browser is online it tries by itself after 1, 2, 4 … 30 s, and at once when
  // the link comes back.
  function failedLoad(fit, failures) {
    return new Promise((resolve) => {
      let timer = 0;
      const again = () => {
        clearTimeout(timer);
        window.removeEventListener('online', again);
        card.close();
        // a file of this version gone from the server: the newer version's page loads
        if (updates.shown) location.reload();
        else resolve();
      };
      const card = showCard(fit, 'load-failed', () => [
        say('読み込めませんでした'),
        say('接続を確かめてください'),
      ], { art: drawNoLinkArt, button: () => say('再試行'), onTap: (onButton) => { if (onButton) again(); } });
      window.addEventListener('online', again);
      if (navigator.onLine) timer = setTimeout(again, Math.min(30, 2 ** failures) * 1000);
    });
  }

  // What `load` gives, tried until it comes.
  async function untilLoaded(fit, load) {
    for (let failures = 0; ; failures++) {
      try {
        return await load();
      } catch (e) {
        console.info('loading failed, to be tried again:', e && e.message ? e.message : e);
        await failedLoad(fit, failures);
      }
    }
  }

  // ---- one tab plays ------------------------------------------------------------------------

  // Only one tab of the game plays at a time: it holds a Web Lock while it plays. A tab opened
  // beside it waits on a card; a tap there asks the playing tab (over a BroadcastChannel) to
  // stop, and that tab saves, lets go of the lock and shows the same card. The two never write
  // over each other's progress.
  const TAB_LOCK = 'torvanel-plays';
  const TAKE_BACK = 'torvanel/take-back';  // session storage: this tab was tapped to play here again

  // Two windows, one before the other: the other-tab card's picture.
  function drawTabsArt(x, y, size) {
    ctx.strokeStyle = INK;
    ctx.fillStyle = FACE;
    ctx.lineWidth = size * 0.05;
    for (const [dx, dy] of [[-0.12, -0.12], [0.12, 0.12]]) {
      roundRect(x + size * (dx - 0.3), y + size * (dy - 0.22), size * 0.6, size * 0.44, size * 0.05);
      ctx.fill();
      ctx.stroke();
      ctx.beginPath();
      ctx.moveTo(x + size * (dx - 0.3), y + size * (dy - 0.1));
      ctx.lineTo(x + size * (dx + 0.3), y + size * (dy - 0.1));
      ctx.stroke();
    }
  }

  function otherTabCard(fit, onTap) {
    return showCard(fit, 'other-tab', () => [say('別のタブで遊んでいます'),
      say('タップしてここで遊ぶ')], { art: drawTabsArt, onTap });
  }

  function tappedToTakeBack() {
    try {
      const asked = sessionStorage.getItem(TAKE_BACK) !== null;
      sessionStorage.removeItem(TAKE_BACK);
      return asked;
    } catch (e) {
      return false;
    }
  }

  // Resolves once this tab holds the game; `stop()` is called when another tab takes it over.
  async function playHere(fit, stop) {
    if (!navigator.locks || typeof BroadcastChannel !== 'function') return;
    const channel = new BroadcastChannel('torvanel');
    let release = null;
    const hold = () => new Promise((r) => { release = r; });
    const free = await new Promise((resolve) => {
      navigator.locks.request(TAB_LOCK, { ifAvailable: true }, (lock) => {
        resolve(!!lock);
        return lock ? hold() : null;
      });
    });
    if (!free) {
      if (!tappedToTakeBack()) {
        await new Promise((resolve) => {
          const card = otherTabCard(fit, () => {
            card.close();
            resolve();
          });
        });
      }
      await new Promise((resolve) => {
        navigator.locks.request(TAB_LOCK, () => {
          resolve();
          return hold();
        });
        channel.postMessage('take');
      });
    }
    channel.onmessage = (e) => {
      if (e.data !== 'take') return;
      channel.close();
      stop();
      release();
      otherTabCard(fit, () => {
        try {
          sessionStorage.setItem(TAKE_BACK, '1');
        } catch (err) { /* then the card asks once more after the reload */ }
        location.reload();
      });
    };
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
      drawCard([say('タップしてスタート'), say('音が出ます')], (x, y, size) => {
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
        // the game owns the canvas from here: an icon that comes late draws nothing
        icon.onload = null;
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

  // ---- the save code's clipboard and field, and the nudge to install ------------------------

  // Onto the clipboard, from the touch on the game's copy button (which the browser asks for);
  // where the browser's clipboard refuses, through a selected text as older browsers copy, and
  // where that fails too the game hears of it.
  function copyText(text, refused) {
    const byHand = () => {
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.cssText = 'position:fixed;left:0;top:0;opacity:0;';
      document.body.appendChild(area);
      area.select();
      let copied = false;
      try {
        copied = document.execCommand('copy');
      } catch (e) {
        copied = false;
      }
      area.remove();
      if (!copied) refused();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(byHand);
    else byHand();
  }

  // The game's text field takes the phone's own typing, pasting and selecting through an input
  // box of the page laid over the field it draws; the box's text is clear, the game draws it.
  function codeField(onText) {
    const input = document.createElement('input');
    input.id = 'code-field';
    input.type = 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('autocapitalize', 'characters');
    input.setAttribute('autocorrect', 'off');
    // 16 px keeps a phone from zooming in on it
    input.style.cssText = 'position:fixed;display:none;box-sizing:border-box;margin:0;padding:0 8px;border:0;' +
      'outline:none;background:transparent;color:transparent;caret-color:transparent;font-size:16px;' +
      'text-align:center;-webkit-user-select:text;user-select:text;';
    document.body.appendChild(input);
    input.addEventListener('input', () => onText(input.value));
    let open = false;
    const place = () => {
      const at = open && window.torvanel ? window.torvanel.find('CodeField') : null;
      if (!at) return;
      Object.assign(input.style, { left: at.x - at.w / 2 + 'px', top: at.y - at.h / 2 + 'px', width: at.w + 'px',
        height: at.h + 'px' });
    };
    window.addEventListener('resize', place);
    return {
      typing(on, text) {
        open = on;
        input.setAttribute('aria-label', say('セーブコード'));
        input.value = text;
        input.style.display = on ? 'block' : 'none';
        if (on) place();
        else input.blur();
      },
    };
  }

  // After the first few steps, a phone's browser that has not installed the game says once that
  // the home screen keeps the progress safe and plays offline; closed, it never comes back, and
  // the installed game never shows it.
  const NUDGE_KEY = 'torvanel/InstallNudge';
  const NUDGE_STEPS = 3;
  function installNudge() {
    let prompt = null;  // Android Chrome's install prompt, kept for the card's button
    window.addEventListener('beforeinstallprompt', (ev) => {
      ev.preventDefault();
      prompt = ev;
    });
    let card = null;
    const closed = () => {
      try {
        return localStorage.getItem(NUDGE_KEY) === 'closed';
      } catch (e) {
        return false;
      }
    };
    const close = () => {
      try {
        localStorage.setItem(NUDGE_KEY, 'closed');
      } catch (e) {
        // storage refused: the card still goes for this visit
      }
      if (card) card.remove();
      card = null;
    };
    window.addEventListener('appinstalled', close);
    const installed = () => matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;
    const phone = () => matchMedia('(pointer: coarse)').matches && Math.min(screen.width, screen.height) < 600;
    const iPhone = () => /iPhone|iPad|iPod/.test(navigator.userAgent);

    // Safari's share button: a box with an arrow up out of it
    const shareIcon = '<svg viewBox="0 0 20 24" width="16" height="19" aria-hidden="true" style="vertical-align:-3px">' +
      '<path d="M6 9H3v13h14V9h-3M10 15V2M6 6l4-4 4 4" fill="none" stroke="' + INK + '" stroke-width="2" ' +
      'stroke-linecap="round" stroke-linejoin="round"/></svg>';
    const button = (label, fill) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = label;
      b.style.cssText = `font:bold 15px ${face()};color:#fff;background:${fill};border:3px solid ${INK};` +
        'border-radius:14px;padding:7px 14px;margin:0 4px;text-shadow:0 1px 0 ' + INK + ';';
      return b;
    };

    function show() {
      card = document.createElement('div');
      card.id = 'install-nudge';
      card.setAttribute('role', 'dialog');
      card.style.cssText = 'position:fixed;left:50%;transform:translateX(-50%);' +
        'top:calc(env(safe-area-inset-top,0px) + 12vh);width:min(88vw,340px);box-sizing:border-box;' +
        `padding:14px 16px 12px;background:${FACE};border:3px solid ${INK};border-radius:18px;` +
        `box-shadow:0 4px 0 rgba(0,0,0,0.25);color:${INK};font:14px/1.5 ${face()};text-align:center;z-index:5;`;
      const head = document.createElement('div');
      head.style.cssText = 'display:flex;align-items:center;justify-content:center;gap:8px;font-weight:bold;' +
        'font-size:16px;margin-bottom:6px;';
      head.innerHTML = '<img src="icon-192.png" width="36" height="36" alt="" style="border-radius:8px">';
      head.append(say('ホーム画面に追加しよう'));
      const why = document.createElement('div');
      why.style.whiteSpace = 'pre-line';
      why.textContent = say('進み具合が消えにくくなり、\nオフラインでも遊べます。');
      const how = document.createElement('div');
      how.style.margin = '8px 0 10px';
      const row = document.createElement('div');
      // Safari on iPhone has no install prompt: it adds to the home screen from its share sheet
      if (iPhone()) {
        how.innerHTML = say('画面下の 共有ボタン %s をタップして、「ホーム画面に追加」を選んでください。').replace('%s', shareIcon);
      } else if (prompt) {
        how.textContent = say('下のボタンから追加できます。');
        const add = button(say('追加する'), '#4fbf5a');
        add.id = 'install-nudge-add';
        add.addEventListener('click', () => {
          const asked = prompt;
          prompt = null;
          asked.prompt();
          asked.userChoice.then((c) => { if (c.outcome === 'accepted') close(); }).catch(() => {});
        });
        row.append(add);
      } else {
        how.textContent = say('ブラウザのメニューから「ホーム画面に追加」を選んでください。');
      }
      const shut = button(say('とじる'), '#7d8791');
      shut.id = 'install-nudge-close';
      shut.addEventListener('click', close);
      row.append(shut);
      card.append(head, why, how, row);
      document.body.appendChild(card);
    }

    return {
      // the save was written with this many steps done
      saved(steps) {
        if (card || steps < NUDGE_STEPS || installed() || !phone() || closed()) return;
        show();
      },
      shown: () => !!card,
    };
  }

  // ---- the game -----------------------------------------------------------------------------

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
    await playHere(fit, () => stopHere());
    const disk = await openDisk();
    const mod = await untilLoaded(fit, async () => {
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
    await firstTouch(fit);
    if (stopped) return;
    sound.open();

    let dirty = true;
    let shown = null;  // what the canvas shows: the last frame's items and clip; null once something else drew there
    let scene = '';
    let holdSince = 0;
    let pageHidden = document.visibilityState === 'hidden';
    let turned = phoneTurned();
    let hidden = pageHidden || turned;
    let raf = 0;
    let timer = 0;
    let inGesture = false;
    let frames = 0;
    const links = [];
    const nudge = installNudge();
    const field = codeField((text) => {
      api.setField(text);
      dirty = true;
      pump();
    });
    const t0 = performance.now();
    const now = () => (performance.now() - t0) / 1000;

    function startedScene(name) {
      scene = name;
      fetchAhead(name, sound, sprites);
    }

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

    // A picture in the rows of `it` that show (`rows`): one copied at its own size is copied
    // only there.
    function drawSprite(it, k) {
      const { d, s, pic, rows } = it;
      const [, x, y, w, h, name, , , , a] = d;
      ctx.globalAlpha = a;
      if (pic && it.own) {
        const ox = Math.round(x);
        const oy = Math.round(y);
        for (const [top, bottom] of rows) {
          const y0 = Math.max(top, oy);
          const y1 = Math.min(bottom, oy + pic.height);
          if (y1 > y0) ctx.drawImage(pic, 0, y0 - oy, pic.width, y1 - y0, ox, y0, pic.width, y1 - y0);
        }
      } else if (pic) {
        ctx.drawImage(pic, x, y, w, h);
      } else if (s.state === 'missing') {
        // a picture that is not there: a magenta box with its name
        ctx.fillStyle = '#ff00ff';
        ctx.fillRect(x, y, w, h);
        drawText(x, y, w, h, name, missingPx(k), 'center', '#000', a);
      }
    }

    // Row spans [top, bottom) in order: `spans` without `cut`, and `spans` with `add`.
    function rowsWithout(spans, cut) {
      const out = [];
      for (const [t, b] of spans) {
        if (cut[1] <= t || cut[0] >= b) out.push([t, b]);
        else {
          if (cut[0] > t) out.push([t, cut[0]]);
          if (cut[1] < b) out.push([cut[1], b]);
        }
      }
      return out;
    }

    function rowsWith(spans, add) {
      const out = [];
      let [t, b] = add;
      for (const span of spans) {
        if (span[1] < t || span[0] > b) out.push(span);
        else {
          t = Math.min(t, span[0]);
          b = Math.max(b, span[1]);
        }
      }
      out.push([t, b]);
      return out.sort((p, q) => p[0] - q[0]);
    }

    // The rows in which each item shows (`it.rows`): rows that an opaque picture drawn later
    // covers across the whole game width hide all beneath them. Answers the rows of the
    // background that show.
    function occlude(items, left, right, height) {
      let covered = [];
      for (let i = items.length - 1; i >= 0; i--) {
        const it = items[i];
        let rows = [[Math.max(0, it.box[1]), Math.min(height, it.box[1] + it.box[3])]];
        for (const c of covered) rows = rowsWithout(rows, c);
        it.rows = rows.filter(([t, b]) => b > t);
        const { d, pic } = it;
        if (pic && it.own && pic.opaque && d[9] === 1 && d[6] === 1 && d[7] === 1 && d[8] === 1) {
          const ox = Math.round(d[1]);
          const oy = Math.round(d[2]);
          if (ox <= left && ox + pic.width >= right) covered = rowsWith(covered, [Math.max(0, oy), Math.min(height, oy + pic.height)]);
        }
      }
      let rows = [[0, height]];
      for (const c of covered) rows = rowsWithout(rows, c);
      return rows.filter(([t, b]) => b > t);
    }

    const missingPx = (k) => Math.max(8, Math.round(14 * k));

    // The pixels an item of the draw list may touch, whole pixels with one around them.
    function itemBox(d, s, k) {
      let box = [d[1], d[2], d[3], d[4]];
      if (d[0] === 'text') box = textBox(d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
      if (d[0] === 'image' && s.state === 'missing') box = union(box, textBox(d[1], d[2], d[3], d[4], d[5], missingPx(k), 'center'));
      const x = Math.floor(box[0]) - 1;
      const y = Math.floor(box[1]) - 1;
      return [x, y, Math.ceil(box[0] + box[2]) + 1 - x, Math.ceil(box[1] + box[3]) + 1 - y];
    }

    function union(a, b) {
      if (!a) return b;
      const x = Math.min(a[0], b[0]);
      const y = Math.min(a[1], b[1]);
      return [x, y, Math.max(a[0] + a[2], b[0] + b[2]) - x, Math.max(a[1] + a[3], b[1] + b[3]) - y];
    }

    const meets = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

    // The part of the screen that differs from the last frame drawn, or null for all of it:
    // the boxes of the items that came or went (an item changed is one of each), where the
    // items both frames hold keep their order.
    function changed(items, clip) {
      if (!shown || shown.clip !== clip) return null;
      const before = new Map();
      for (const it of shown.items) before.set(it.key, (before.get(it.key) || 0) + 1);
      let box = null;
      const kept = [];
      for (const it of items) {
        const n = before.get(it.key) || 0;
        if (n > 0) {
          before.set(it.key, n - 1);
          kept.push(it.key);
        } else {
          box = union(box, it.box);
        }
      }
      const now = new Map();
      for (const key of kept) now.set(key, (now.get(key) || 0) + 1);
      let i = 0;
      for (const it of shown.items) {
        const n = now.get(it.key) || 0;
        if (n > 0) {
          now.set(it.key, n - 1);
          if (kept[i++] !== it.key) return null;
        } else {
          box = union(box, it.box);
        }
      }
      // most of the screen: drawn whole
      if (box && box[2] * box[3] > canvas.width * canvas.height * 0.6) return null;
      return box || [0, 0, 0, 0];
    }

    function render() {
      const frame = JSON.parse(api.frame());
      const inUse = new Set();
      let waiting = false;
      for (const d of frame.draw) {
        if (d[0] === 'image' && sprites.get(d[5]).state === 'loading') waiting = true;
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
      // the game's width in whole pixels: a picture across it hides all beneath it
      const left = Math.round(frame.clip[0]);
      const right = Math.round(frame.clip[0] + frame.clip[2]);
      const H = canvas.height;
      const onScreen = [left, 0, right - left, H];
      const items = frame.draw.map((d) => {
        const s = d[0] === 'image' ? sprites.get(d[5]) : null;
        const it = { d, s, key: s ? d.join('|') + '|' + s.state : d.join('|'), box: itemBox(d, s, k), pic: null, own: false, rows: null };
        // the walls beside the one faced lie off the screen: not drawn, nor kept drawn
        const shows = meets([Math.round(d[1]), Math.round(d[2]), Math.round(d[3]), Math.round(d[4])], onScreen);
        if (s && shows) inUse.add(d[5]);
        if (s && s.state === 'ready' && shows) {
          const [, , , w, h, , r, g, b] = d;
          it.pic = r === 1 && g === 1 && b === 1 ? sprites.picture(s, w, h) : sprites.tinted(s, w, h, r, g, b);
          // at its own size a picture is copied, not resampled
          it.own = it.pic.width === Math.round(w) && it.pic.height === Math.round(h);
        }
        return it;
      });
      const clip = frame.clip.join(',');
      // the strip across the top is drawn over the frame, so a frame under it is drawn whole
      const part = updates.shown ? null : changed(items, clip);
      shown = { items, clip };
      if (part && part[2] === 0) return;
      const background = occlude(items, left, right, H);
      const area = part || [0, 0, canvas.width, H];
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      if (!part) {
        ctx.fillRect(0, 0, left, H);
        ctx.fillRect(right, 0, canvas.width - right, H);
      }
      const x0 = Math.max(left, area[0]);
      const x1 = Math.min(right, area[0] + area[2]);
      for (const [top, bottom] of background) {
        const y0 = Math.max(top, area[1]);
        const y1 = Math.min(bottom, area[1] + area[3]);
        if (y1 > y0 && x1 > x0) ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
      }
      ctx.save();
      ctx.beginPath();
      ctx.rect(left, 0, right - left, H);
      ctx.clip();
      if (part) {
        ctx.beginPath();
        ctx.rect(part[0], part[1], part[2], part[3]);
        ctx.clip();
      }
      ctx.imageSmoothingQuality = 'high';
      for (const it of items) {
        const d = it.d;
        if (!it.rows.length || (part && !meets(it.box, part)) || (it.s && it.s.state === 'ready' && !it.pic)) continue;
        switch (d[0]) {
          case 'image':
            drawSprite(it, k);
            break;
          case 'rect':
            ctx.globalAlpha = d[8];
            ctx.fillStyle = rgb(d[5], d[6], d[7]);
            for (const [top, bottom] of it.rows) {
              const y0 = Math.max(top, d[2]);
              const y1 = Math.min(bottom, d[2] + d[4]);
              if (y1 > y0) ctx.fillRect(d[1], y0, d[3], y1 - y0);
            }
            break;
          case 'text':
            drawText(d[1], d[2], d[3], d[4], d[5], d[6], d[7], rgb(d[8], d[9], d[10]), d[11]);
            break;
        }
      }
      ctx.restore();
      updates.draw();
      sprites.trim(inUse);
      if (++frames === 1) {
        milestones.firstFrame = performance.now();
        status.remove();
      }
      if (!waiting) drewWholeScene();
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
      if (dirty) render();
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
      shown = null;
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
        shown = null;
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
      committed: () => disk.committed,
      sound: () => ({ state: sound.ctx ? sound.ctx.state : 'none', ran: sound.ran, music: !!sound.song, effects: sound.started }),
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
})();
