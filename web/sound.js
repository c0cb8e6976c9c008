// The game's sounds through Web Audio: fetched ahead, decoded when first played, and the audio
// context asleep while nothing is heard.
import { fetchBytes } from './fetching.js';

// bytes of decoded effects kept for reuse, besides the song: some 10 s of sound at 48 kHz, the
// effects of the last few touches
const EFFECTS_BUDGET = 2 * 1024 * 1024;

export class Sound {
  constructor() {
    this.ctx = null;
    this.bytes = new Map();  // file -> Promise of its bytes
    this.buffers = new Map();  // effect's file -> Promise of its AudioBuffer
    this.playing = new Map();  // path -> the effect last started under that path
    this.song = null;
    this.wanted = null;  // the song asked for: {file, volume, loop}
    this.songSound = null;  // the song decoded: {file, buffer: Promise of its AudioBuffer}
    this.songTicket = 0;
    this.songStarting = false;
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

  decode(file) {
    if (!this.ctx) return Promise.reject(new Error('no audio'));
    // decoding takes the bytes over, so it gets a copy of the kept ones
    return this.fetch(file)
      .then((data) => new Promise((resolve, reject) => this.ctx.decodeAudioData(data.slice(0), resolve, reject)));
  }

  // An effect is decoded when it is first played, and kept decoded while the effects last
  // played fit the budget (the bytes as fetched stay for the next time).
  load(file) {
    let p = this.buffers.get(file);
    if (p) {
      this.buffers.delete(file);
      this.buffers.set(file, p);
      return p;
    }
    p = this.decode(file);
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
      if (bytes <= EFFECTS_BUDGET) break;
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

  // The song asked for is decoded and played only while music is heard: switched off, it holds
  // no decoded sound (a decoded minute takes some 10 MB) and starts from its beginning once
  // switched on again.
  playMusic(file, volume, loop) {
    if (!this.ctx) return;
    this.stopMusic();
    this.wanted = { file, volume, loop };
    this.startSong();
  }

  startSong() {
    const wanted = this.wanted;
    if (!wanted || this.song || this.songStarting || this.music.gain.value === 0) return;
    if (!this.songSound || this.songSound.file !== wanted.file) this.songSound = { file: wanted.file, buffer: this.decode(wanted.file) };
    const decoded = this.songSound;
    const ticket = this.songTicket;
    this.songStarting = true;
    decoded.buffer.then((buffer) => {
      if (ticket !== this.songTicket) return;
      this.songStarting = false;
      const song = this.source(buffer, wanted.volume, 1, wanted.loop, this.music).src;
      song.onended = () => {
        if (this.song !== song) return;
        this.song = null;
        this.wanted = null;
        this.songSound = null;
        this.sleepWhenSilent();
      };
      this.song = song;
      song.start();
      this.sleepWhenSilent();
    }, () => {
      if (this.songSound === decoded) this.songSound = null;
      if (ticket === this.songTicket) this.songStarting = false;
    });
  }

  // Stops the song heard (or coming); `keep` keeps it asked for, to start again.
  stopMusic(keep = false) {
    this.songTicket++;
    this.songStarting = false;
    if (this.song) this.song.stop();
    this.song = null;
    if (!keep) this.wanted = null;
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
    const was = this.music.gain.value;
    this.music.gain.value = music;
    this.effects.gain.value = effects;
    if (music === 0 && was !== 0) {
      // switched off, the song lets its decoded sound go
      this.stopMusic(true);
      this.songSound = null;
    } else if (music !== 0 && was === 0) {
      this.startSong();
    }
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
