// The first scene's files fetched behind a loading bar, tried again after a failed load (a card
// says so), and what the next scene shows first fetched while this one plays.
import { listing, milestones } from './page.js';
import { canvas, ctx } from './screen.js';
import { english, say } from './language.js';
import { fetchBytes, warm, loadScript } from './fetching.js';
import { INK, showCard } from './cards.js';
import { updates } from './updates.js';

export const SCENE_ORDER = ['01_SplashScene', '02_TitleScene', '03_GameScene', '04_ResultScene', '02_TitleScene'];

// The loading screen: drawn from the first frame until the first scene's files are in.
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

// Fetches the files the first scene cannot start without, drawing the bar as they come.
export async function loadFirstScene(scene, sound, sprites) {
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
  // a bar still queued would be drawn over the screen that follows (the tap-to-start card)
  cancelAnimationFrame(queued);
  drawLoading(1);
  return { wasm: got[1], settings: new TextDecoder().decode(got[2]) };
}

// What the scene after `scene` shows first and its music, fetched while this one plays.
export function fetchAhead(scene, sound, sprites) {
  const i = SCENE_ORDER.indexOf(scene);
  const next = i >= 0 ? SCENE_ORDER[i + 1] : null;
  for (const f of ((next && listing.scenes[next]) || []).map(asShown)) {
    if (f.startsWith('assets/sprites/')) sprites.fetchPicture(f, scene === '01_SplashScene' ? 'high' : 'low').catch(() => {});
    else if (f.startsWith('assets/sounds/BGM/')) sound.fetch(f).catch(() => {});
    else warm(f);
  }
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
function failedLoad(failures) {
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
    const card = showCard('load-failed', () => [
      say('読み込めませんでした'),
      say('接続を確かめてください'),
    ], { art: drawNoLinkArt, button: () => say('再試行'), onTap: (onButton) => { if (onButton) again(); } });
    window.addEventListener('online', again);
    if (navigator.onLine) timer = setTimeout(again, Math.min(30, 2 ** failures) * 1000);
  });
}

// What `load` gives, tried until it comes.
export async function untilLoaded(load) {
  for (let failures = 0; ; failures++) {
    try {
      return await load();
    } catch (e) {
      console.info('loading failed, to be tried again:', e && e.message ? e.message : e);
      await failedLoad(failures);
    }
  }
}
