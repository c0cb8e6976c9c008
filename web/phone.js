// The phone: a phone on its side, the browser's back gesture and the first touch that unlocks
// sound.
import { canvas, ctx, status, fit } from './screen.js';
import { nameThePage, say } from './language.js';
import { INK, roundRect, drawCard } from './cards.js';

// A phone on its side; a tablet or a desktop window keeps the framed portrait game.
export function phoneTurned() {
  return innerWidth > innerHeight && innerHeight < 500 && matchMedia('(pointer: coarse)').matches;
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

export function drawTurnScreen() {
  canvas.dataset.screen = 'turn';
  drawCard([say('画面を縦にしてください'),
    say('ゲームは一時停止しています')], drawTurnArt);
}

// then only earns a console warning, so the game waits for that touch on a screen of its own.
function audioLocked() {
  if (navigator.getAutoplayPolicy) return navigator.getAutoplayPolicy('audiocontext') !== 'allowed';
  return !!navigator.userActivation && !navigator.userActivation.hasBeenActive;
}

export function firstTouch() {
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
export function keepBackInGame(onBack) {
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
