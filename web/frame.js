// The game's draw list drawn on the canvas: pictures, boxes and texts, only the part that
// changed since the last frame, and no row that an opaque picture hides.
import { milestones } from './page.js';
import { canvas, ctx, slider, status } from './screen.js';
import { drawText, textBox } from './text.js';
import { rgb } from './pictures.js';
import { updates } from './updates.js';

const HOLD_MS = 250;  // a frame waits this long for its pictures rather than flash without them
// the walls stay on their layer this long after a turn, so a player looking around turns on at once
const SETTLE_MS = 2000;
const FINE_BELOW = 0.75;  // a picture shown smaller than this share of its drawing is resampled finely
const BLEED = 3;  // rows a resampling filter blends on either side of a picture's edge

// A picture in the rows of `it` that show (`rows`): drawn whole under a clip to those rows, as
// a browser copies part of a picture by way of a copy of that part.
function drawSprite(it, k) {
  const { d, s, pic, rows } = it;
  const [, x, y, w, h, name, , , , a] = d;
  ctx.globalAlpha = a;
  if (pic) {
    // the pixels it covers: a picture at its own size lies at whole pixels
    const [left, top, right, bottom] = it.own
      ? [Math.round(x), Math.round(y), Math.round(x) + pic.width, Math.round(y) + pic.height]
      : [Math.floor(x), Math.floor(y), Math.ceil(x + w), Math.ceil(y + h)];
    const shown = rows.map(([t, b]) => [Math.max(t, top), Math.min(b, bottom)]).filter(([t, b]) => b > t);
    if (!shown.length) return;
    const clipped = shown.length > 1 || shown[0][0] > top || shown[0][1] < bottom;
    if (clipped) {
      ctx.save();
      ctx.beginPath();
      for (const [t, b] of shown) ctx.rect(left, t, right - left, b - t);
      ctx.clip();
    }
    if (it.own) {
      ctx.drawImage(pic, left, top);
    } else {
      // resampled while it grows or shrinks: near its own size the plain filter looks the same
      // and costs a quarter of the fine one, kept for a picture shown far smaller than drawn
      ctx.imageSmoothingQuality = Math.min(w / pic.width, h / pic.height) >= FINE_BELOW ? 'low' : 'high';
      ctx.drawImage(pic, x, y, w, h);
    }
    if (clipped) ctx.restore();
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

// The rows in which each item shows (`it.rows`): rows that opaque pictures or boxes drawn
// later cover across the whole game width, one alone or side by side (the two walls of a turn),
// hide all beneath them. `prepare(it)` readies each item that shows somewhere, from the top
// down, so a picture hidden whole is neither drawn nor drawn anew. Answers the rows of the
// background that show.
function occlude(items, left, right, height, prepare) {
  const covers = [];
  let covered = [];
  for (let i = items.length - 1; i >= 0; i--) {
    const it = items[i];
    let rows = [[Math.max(0, it.box[1]), Math.min(height, it.box[1] + it.box[3])]];
    for (const c of covered) rows = rowsWithout(rows, c);
    it.rows = rows.filter(([t, b]) => b > t);
    if (!it.rows.length) continue;
    prepare(it);
    const cover = coverOf(it, left, right, height);
    if (cover && cover[0] < right && cover[1] > left) {
      covers.push(cover);
      covered = coveredRows(covers, left, right);
    }
  }
  let rows = [[0, height]];
  for (const c of covered) rows = rowsWithout(rows, c);
  return rows.filter(([t, b]) => b > t);
}

// What an item hides whole: [x0, x1, row spans], or null.
function coverOf(it, left, right, height) {
  const { d, pic } = it;
  if (d[0] === 'rect') {
    // a box across the game's width: a page or an ad over the scene
    if (d[8] !== 1 || Math.ceil(d[1]) > left || Math.floor(d[1] + d[3]) < right) return null;
    const y0 = Math.max(0, Math.ceil(d[2]));
    const y1 = Math.min(height, Math.floor(d[2] + d[4]));
    return y1 > y0 ? [left, right, [[y0, y1]]] : null;
  }
  if (!pic || d[9] !== 1 || d[6] !== 1 || d[7] !== 1 || d[8] !== 1 || !pic.rows.length) return null;
  if (it.own) {
    const ox = Math.round(d[1]);
    const oy = Math.round(d[2]);
    return [ox, ox + pic.width, pic.rows.map(([t, b]) => [Math.max(0, oy + t), Math.min(height, oy + b)])];
  }
  // resampled (a picture growing or shrinking), its opaque rows blend into the rows beside them
  const sy = d[4] / pic.height;
  const spans = pic.rows.map(([t, b]) => [Math.max(0, Math.ceil(d[2] + t * sy) + BLEED),
    Math.min(height, Math.floor(d[2] + b * sy) - BLEED)]).filter(([t, b]) => b > t);
  return spans.length ? [Math.ceil(d[1]), Math.floor(d[1] + d[3]), spans] : null;
}

// The row spans in which opaque pictures (`covers`: [x0, x1, their opaque row spans])
// together cover the columns [left, right).
function coveredRows(covers, left, right) {
  const edges = [...new Set(covers.flatMap(([, , spans]) => spans.flat()))].sort((a, b) => a - b);
  let out = [];
  for (let k = 0; k + 1 < edges.length; k++) {
    const [t, b] = [edges[k], edges[k + 1]];
    const across = covers.filter(([, , spans]) => spans.some(([s0, s1]) => s0 <= t && b <= s1))
      .sort((p, q) => p[0] - q[0]);
    let x = left;
    for (const [x0, x1] of across) if (x0 <= x) x = Math.max(x, x1);
    if (x >= right && b > t) out = rowsWith(out, [t, b]);
  }
  return out;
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
function changed(shown, items, clip) {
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

// The items that slid together since the last frame (the walls of a turn): [start, end) of the
// draw list, where only they moved, all by one step sideways, together across the screen's
// width, over one opaque box across the screen; or null.
function slideRun(prev, draw, boxes, w, h) {
  if (!prev || prev.length !== draw.length) return null;
  let start = -1;
  let end = -1;
  let step = 0;
  for (let i = 0; i < draw.length; i++) {
    const a = prev[i];
    const b = draw[i];
    if (a.length === b.length && a.every((v, f) => v === b[f])) {
      if (start >= 0 && end < 0) end = i;
      continue;
    }
    if (end >= 0 || a[0] !== 'image' || b[0] !== 'image' || a.length !== b.length) return null;
    for (let f = 2; f < b.length; f++) if (a[f] !== b[f]) return null;
    if (start < 0) {
      start = i;
      step = b[1] - a[1];
    } else if (Math.abs(b[1] - a[1] - step) > 0.01) {
      return null;
    }
  }
  if (start !== 1) return null;
  if (end < 0) end = draw.length;
  // walls across the screen, not a small thing moving on it
  let box = null;
  for (let i = start; i < end; i++) box = union(box, boxes[i]);
  const [x, y, bw, bh] = boxes[0];
  if (box[0] > 0 || box[0] + box[2] < w || box[3] < h * 0.6) return null;
  if (draw[0][0] !== 'rect' || draw[0][8] !== 1 || x > 0 || y > 0 || x + bw < w || y + bh < h) return null;
  return { start, end };
}

// Draws the game's frames: `again()` is called when a frame held back for its pictures is due,
// `wholeScene()` after a frame that had every picture it lists.
export function frameDrawer(api, sprites, again, wholeScene) {
  let shown = null;  // what the canvas shows: the last frame's items and clip; null once something else drew there
  let slid = null;  // the pictures on the sliding layer and where they lie; null when it is hidden
  let lastDraw = null;  // the last frame's draw list
  let settle = 0;  // the timer that puts the walls back on the canvas once a turn has stopped
  let holdSince = 0;
  let frames = 0;

  function hideSlider() {
    if (!slid) return;
    clearTimeout(settle);
    sprites.tookOffPage(slid.pics);
    slid = null;
    slider.style.display = 'none';
    slider.replaceChildren();
  }

  // The walls of a turn (`run`) shown as their pictures' own canvases over the colour of the box
  // beneath them (`under`); true when the screen changed, null when they cannot slide so (a
  // picture resampled or see-through).
  function showSlider(under, run) {
    if (run.some((it) => !it.pic || !it.own || it.d[9] !== 1)) return null;
    const pics = run.map((it) => it.pic);
    if (!slid || slid.pics.length !== pics.length || slid.pics.some((p, i) => p !== pics[i])) {
      const css = parseFloat(canvas.style.width) / canvas.width;
      for (const p of pics) {
        p.style.cssText = 'position:absolute;left:0;top:0;will-change:transform;' +
          `width:${p.width * css}px;height:${p.height * css}px`;
      }
      slider.replaceChildren(...pics);
      slider.style.background = rgb(under.d[5], under.d[6], under.d[7]);
      slider.style.display = 'block';
      slid = { pics, css, at: null };
    }
    // at whole pixels, where a picture copied at its own size lies on the canvas
    const at = run.map((it) => [Math.round(it.d[1]), Math.round(it.d[2])]);
    const where = at.join(' ');
    if (where === slid.at) return false;
    slid.at = where;
    at.forEach(([x, y], i) => {
      pics[i].style.transform = `translate(${x * slid.css}px,${y * slid.css}px)`;
    });
    return true;
  }

  // Draws the frame the game lists; false while it waits for pictures still coming (it is to be
  // drawn again).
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
        setTimeout(again, HOLD_MS + 5);
      }
      if (performance.now() - holdSince < HOLD_MS) return false;
    }
    holdSince = 0;
    const k = frame.scale;
    // the game's width in whole pixels: a picture across it hides all beneath it
    const left = Math.round(frame.clip[0]);
    const right = Math.round(frame.clip[0] + frame.clip[2]);
    const H = canvas.height;
    const onScreen = [left, 0, right - left, H];
    const items = frame.draw.map((d) => {
      const s = d[0] === 'image' ? sprites.get(d[5]) : null;
      // the walls beside the one faced lie off the screen: not drawn, nor kept drawn
      const shows = meets([Math.round(d[1]), Math.round(d[2]), Math.round(d[3]), Math.round(d[4])], onScreen);
      if (s && shows) inUse.add(d[5]);
      return { d, s, shows, key: s ? d.join('|') + '|' + s.state : d.join('|'), box: itemBox(d, s, k), pic: null, own: false, rows: null };
    });
    const background = occlude(items, left, right, H, (it) => {
      const { d, s } = it;
      if (!s || s.state !== 'ready' || !it.shows) return;
      const [, , , w, h, , r, g, b] = d;
      it.pic = r === 1 && g === 1 && b === 1 ? sprites.picture(s, w, h) : sprites.tinted(s, w, h, r, g, b);
      // at its own size a picture is copied, not resampled
      it.own = it.pic.width === Math.round(w) && it.pic.height === Math.round(h);
      // drawn anew (at another size, or its first drawing at all), it is drawn again where it shows
      it.key += '|' + it.pic.drawing;
    });
    // a turn's walls slide beneath the canvas where the game fills the screen's width
    const run = !updates.shown && left === 0 && right === canvas.width
      ? slideRun(lastDraw, frame.draw, items.map((it) => it.box), canvas.width, H) : null;
    lastDraw = frame.draw;
    const moved = run ? showSlider(items[0], items.slice(run.start, run.end)) : null;
    const slides = moved !== null;
    const hid = !slides && slid !== null;
    if (slides) {
      clearTimeout(settle);
      settle = setTimeout(again, SETTLE_MS);
    } else {
      hideSlider();
    }
    // over the sliding walls the canvas holds only what lies above them, on a clear ground
    const drawn = slides ? items.slice(run.end) : items;
    const clip = frame.clip.join(',') + (slides ? '|over' : '');
    // the strip across the top is drawn over the frame, so a frame under it is drawn whole
    const part = updates.shown ? null : changed(shown, drawn, clip);
    shown = { items: drawn, clip };
    if (part && part[2] === 0) {
      if (moved || hid) countFrame(waiting);
      return true;
    }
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
    if (slides) ctx.clearRect(x0, area[1], x1 - x0, area[3]);
    else for (const [top, bottom] of background) {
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
    for (const it of drawn) {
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
    countFrame(waiting);
    return true;
  }

  function countFrame(waiting) {
    if (++frames === 1) {
      milestones.firstFrame = performance.now();
      status.remove();
    }
    if (!waiting) wholeScene();
  }

  return {
    render,
    // something else drew on the canvas: the next frame is drawn whole
    forget: () => {
      shown = null;
      lastDraw = null;
      hideSlider();
    },
    frames: () => frames,
  };
}
