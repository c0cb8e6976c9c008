// Updates and offline play: the service worker, registered once the title is drawn, keeps every
// file; a newer version waits in it until the player taps the strip across the top to take it,
// and a page never runs on with another version's files.
import { listing } from './page.js';
import { canvas, ctx } from './screen.js';
import { say } from './language.js';
import { drawText } from './text.js';

export const updates = {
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
export function followVersion() {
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
export function installOffline() {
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
