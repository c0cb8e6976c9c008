// The card that asks a phone's browser, once, to add the game to the home screen.
import { face, say } from './language.js';
import { INK, FACE } from './cards.js';

// After the first few steps, a phone's browser that has not installed the game says once that
// the home screen keeps the progress safe and plays offline; closed, it never comes back, and
// the installed game never shows it.
const NUDGE_KEY = 'torvanel/InstallNudge';
const NUDGE_STEPS = 3;
export function installNudge() {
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
