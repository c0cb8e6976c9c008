// The game's pictures: SVG files drawn onto canvases of their own at the size the screen shows
// them, tinted where the game tints them, the least recently drawn let go beyond a budget.
import { listing } from './page.js';
import { fetchBytes } from './fetching.js';

// pictures kept drawn, in bytes of their pixels: a few screens' worth (a turn's two walls, the
// close-up levels, the item box and the buttons), sized to the screen
const BUDGET_SCREENS = 5;
// of those, the ones the frame no longer lists (a close-up left, the scene before): a screen's
// worth, the view just left; the game lists a room's four walls in every view of it, so they
// stay drawn for its turns
const UNLISTED_SCREENS = 1;
const MIN_BUDGET = 16 * 1024 * 1024;
const MAX_SIDE = 4096;  // pixels a side of a picture drawn, at most
// a picture shown at a new size this long is drawn anew at it: a picture growing by steps (the
// video's slides, 15 steps a second) stays resampled until it stops
const RESIZE_MS = 150;
// a canvas off the page this long moves (below); a turn again sooner slides it on the browser's
// copies as they stand, with nothing to copy anew
const OFF_PAGE_MS = 5000;
let drawings = 0;  // canvases drawn for pictures so far: each one's number tells a frame it is new

// How many canvases have been drawn for pictures so far, for automation.
export const picturesDrawn = () => drawings;

// Sprites are SVG, drawn onto a canvas of their own at the size the screen shows them, so they
// are sharp at any density and a frame copies them without resampling. The least recently
// drawn go once the budget is full, and those the frame no longer lists beyond a smaller one,
// their canvases emptied at once: a browser otherwise keeps a canvas's pixels until it happens
// to collect it.
export class Sprites {
  constructor(onChange, onMissing) {
    this.onChange = onChange;
    this.onMissing = onMissing;
    this.map = new Map();  // name -> {listed, state, file, img, decoding, raster, wantW, wantH, wantSince, due, bytes, tints}; least recently listed first
    this.files = new Map();  // file -> Promise of its Blob
    this.bytes = 0;
    this.budget = MIN_BUDGET;
    this.unlistedBudget = MIN_BUDGET;
    this.screenW = 1;
    this.frame = 0;  // frames trimmed so far: a picture's `listed` is the last one that listed it
    this.offPage = new Set();  // pictures' canvases taken off the page, to be moved
    this.offPageTimer = 0;
  }

  static file(name) {
    return 'assets/sprites/' + name + '.svg';
  }

  fitScreen(w, h) {
    this.screenW = w;
    this.budget = Math.max(MIN_BUDGET, w * h * 4 * BUDGET_SCREENS);
    this.unlistedBudget = w * h * 4 * UNLISTED_SCREENS;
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

  // The picture the frame lists under `name`, asked for once each frame it is listed in.
  get(name) {
    let s = this.map.get(name);
    if (s) {
      s.listed = this.frame;
      this.map.delete(name);
      this.map.set(name, s);
      return s;
    }
    const file = Sprites.file(name);
    s = { listed: this.frame, state: 'loading', file, img: null, decoding: null, raster: null, wantW: 0, wantH: 0, wantSince: 0, due: 0, bytes: 0, tints: null };
    this.map.set(name, s);
    if (!listing.files[file]) {
      s.state = 'missing';
      this.onMissing(name);
      this.onChange();
      return s;
    }
    this.decode(s).then(() => {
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

  // The picture's SVG decoded into `s.img`; answers a promise of when it is. A drawn picture
  // lets its decoded SVG go (a document of its own, kept otherwise for as long as the picture)
  // and decodes it again when it is to be drawn at another size.
  decode(s) {
    if (!s.decoding) {
      s.decoding = this.fetchPicture(s.file).then((blob) => {
        const img = new Image();
        const url = URL.createObjectURL(blob);
        img.src = url;
        return img.decode().finally(() => URL.revokeObjectURL(url)).then(() => {
          s.img = img;
        });
      }).finally(() => {
        s.decoding = null;
      });
    }
    return s.decoding;
  }

  // Draws the picture at pw x ph pixels; one whose SVG was let go keeps its last drawing until
  // the SVG is decoded again.
  redraw(s, pw, ph) {
    if (s.img) this.draw(s, pw, ph);
    else this.decode(s).then(() => this.onChange(), () => {});
  }

  // The picture drawn for a size of w x h pixels on the screen: drawn anew at that size once
  // it has been shown at it for a moment (so a growing or shrinking picture is not redrawn at
  // every step of its way) or at once when shown larger than it is, then a quarter larger than
  // asked.
  picture(s, w, h) {
    const pw = Math.min(MAX_SIDE, Math.max(1, Math.round(w)));
    const ph = Math.min(MAX_SIDE, Math.max(1, Math.round(h)));
    const now = performance.now();
    if (pw !== s.wantW || ph !== s.wantH) {
      s.wantW = pw;
      s.wantH = ph;
      s.wantSince = now;
    }
    const r = s.raster;
    const resized = r && (r.width !== pw || r.height !== ph);
    const wait = RESIZE_MS - (now - s.wantSince);
    if (!r || (resized && wait <= 0)) this.redraw(s, pw, ph);
    else if (pw > r.width || ph > r.height) this.redraw(s, Math.min(MAX_SIDE, Math.round(pw * 1.25)), Math.min(MAX_SIDE, Math.round(ph * 1.25)));
    else if (resized) {
      // likely to be drawn at its new size soon: its SVG is decoded by then, and a frame comes
      // when it is due even if nothing else moves
      if (!s.img) this.decode(s).catch(() => {});
      if (!s.due) s.due = setTimeout(() => {
        s.due = 0;
        this.onChange();
      }, wait);
    }
    return s.raster;
  }

  draw(s, pw, ph) {
    this.release(s);
    let c = document.createElement('canvas');
    c.width = pw;
    c.height = ph;
    c.getContext('2d').drawImage(s.img, 0, 0, pw, ph);
    // the rows of a wide picture with no transparent pixel hide what lies beneath them (a
    // wall's background but for a seam); one opaque throughout goes on an opaque canvas, which
    // is copied as it stands
    const rows = pw >= this.screenW / 2 ? opaqueRows(c) : [];
    if (rows.length === 1 && rows[0][0] === 0 && rows[0][1] === ph) c = moved(c, true);
    c.rows = rows;
    c.drawing = ++drawings;
    s.raster = c;
    s.img = null;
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
      c.drawing = ++drawings;
      s.tints.set(key, c);
      this.count(s, c);
    }
    return c;
  }

  // Pictures' canvases that were shown on the page itself (the sliding walls): each keeps the
  // browser's copies of it for the screen (three of its size) for as long as it lives, so once
  // off the page a while its pixels move to a canvas never shown and it is emptied (between
  // frames: the next one draws the new canvas, the same drawing).
  tookOffPage(canvases) {
    for (const c of canvases) this.offPage.add(c);
    clearTimeout(this.offPageTimer);
    this.offPageTimer = setTimeout(() => this.moveOffPage(), OFF_PAGE_MS);
  }

  moveOffPage() {
    // one put back on the page meanwhile (a turn resumed) stays as it is until it leaves again
    for (const c of this.offPage) if (c.isConnected) this.offPage.delete(c);
    if (!this.offPage.size) return;
    for (const s of this.map.values()) {
      if (s.raster && this.offPage.has(s.raster)) s.raster = moved(s.raster, s.raster.opaque);
      if (s.tints) for (const [key, c] of s.tints) if (this.offPage.has(c)) s.tints.set(key, moved(c, c.opaque));
    }
    this.offPage.clear();
  }

  // The pictures kept drawn, for automation: each one's name, bytes of pixels and whether the
  // last frame listed it.
  drawn() {
    return [...this.map].filter(([, s]) => s.bytes > 0)
      .map(([name, s]) => ({ name, bytes: s.bytes, listed: s.listed >= this.frame - 1 }));
  }

  // Ends a frame (`inUse`: the pictures it shows): lets go of the least recently listed
  // pictures beyond the budget, and of those it did not list beyond the smaller one. A listed
  // picture not drawn yet (a wall beside the one faced) has no pixels to give back: it keeps its
  // decoded SVG for the turn to it.
  trim(inUse) {
    let unlisted = 0;
    for (const s of this.map.values()) if (s.listed !== this.frame) unlisted += s.bytes;
    for (const [name, s] of this.map) {
      if (this.bytes <= this.budget && unlisted <= this.unlistedBudget) break;
      if (inUse.has(name) || s.state !== 'ready') continue;
      const listed = s.listed === this.frame;
      if (listed && (this.bytes <= this.budget || !s.bytes)) continue;
      if (!listed) unlisted -= s.bytes;
      this.release(s);
      this.map.delete(name);
    }
    this.frame++;
  }
}

// The canvas `c` copied onto a new one (on an opaque canvas when `opaque`), which stands for
// it (the same drawing), and emptied.
function moved(c, opaque) {
  const o = document.createElement('canvas');
  o.width = c.width;
  o.height = c.height;
  o.getContext('2d', { alpha: !opaque }).drawImage(c, 0, 0);
  o.opaque = opaque;
  o.rows = c.rows;
  o.drawing = c.drawing;
  c.width = 0;
  c.height = 0;
  return o;
}

// The spans of rows [top, bottom) of a canvas in which every pixel is opaque (read at once: a
// browser warns of a canvas read back more than once); none where a corner is not, the most
// common case for a picture that is not opaque (a panel's rounded corner).
function opaqueRows(c) {
  const w = c.width;
  const h = c.height;
  const px = new Uint32Array(c.getContext('2d').getImageData(0, 0, w, h).data.buffer);
  // the alpha byte is the top one of a pixel's little-endian word
  const solid = (i) => px[i] >= 0xff000000;
  if (!solid(0) || !solid(w - 1) || !solid((h - 1) * w) || !solid(h * w - 1)) return [];
  const spans = [];
  let from = -1;
  for (let y = 0; y < h; y++) {
    let whole = true;
    for (let i = y * w, end = i + w; i < end && whole; i++) whole = solid(i);
    if (whole && from < 0) from = y;
    if (!whole && from >= 0) {
      spans.push([from, y]);
      from = -1;
    }
  }
  if (from >= 0) spans.push([from, h]);
  return spans;
}

export function rgb(r, g, b) {
  return 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
}
