// Screens of the page's own in the game's look (tap to start, turn your phone, could not load,
// another tab plays): a cream card with a picture, lines of text and maybe a button.
import { canvas, ctx, status, fit, viewPoint } from './screen.js';
import { face } from './language.js';
import { wrap, drawText } from './text.js';

export const INK = '#3b2921';  // the game's dark ink
export const FACE = '#fff7e6';  // the cream of its pages and drawn buttons
const FRAME = '#3a2a22';  // the frame around its pictures

export function roundRect(x, y, w, h, r) {
  ctx.beginPath();
  ctx.roundRect(x, y, w, h, r);
}

// A screen of the page's own, in the game's look: a cream page with an ink rim on the frame's
// brown, a picture (drawn by `art` in a box) above lines of text, the first line larger.
export function drawCard(lines, art) {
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
export function showCard(screen, lines, { art = () => {}, button = null, onTap = () => {} } = {}) {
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
    const [px, py] = viewPoint(ev);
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
