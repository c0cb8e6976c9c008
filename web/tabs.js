// One tab plays: the playing tab holds a Web Lock, and a tab opened beside it waits on a card
// until the player takes the game over there.
import { ctx } from './screen.js';
import { say } from './language.js';
import { INK, FACE, roundRect, showCard } from './cards.js';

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

function otherTabCard(onTap) {
  return showCard('other-tab', () => [say('別のタブで遊んでいます'),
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
export async function playHere(stop) {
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
        const card = otherTabCard(() => {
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
    otherTabCard(() => {
      try {
        sessionStorage.setItem(TAKE_BACK, '1');
      } catch (err) { /* then the card asks once more after the reload */ }
      location.reload();
    });
  };
}
