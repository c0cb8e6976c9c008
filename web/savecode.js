// The save code page's clipboard and its text field, an input box of the page laid over the
// drawn one so the phone's keyboard, paste and selection work in it.
import { say } from './language.js';

// Onto the clipboard, from the touch on the game's copy button (which the browser asks for);
// where the browser's clipboard refuses, through a selected text as older browsers copy, and
// where that fails too the game hears of it.
export function copyText(text, refused) {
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
export function codeField(onText, locate) {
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
    const at = open ? locate('CodeField') : null;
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
