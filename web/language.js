// The language the page speaks and draws in, and its own words in it.
import { params } from './page.js';
import { canvas } from './screen.js';

const FONT = '"IPAGothic", "IPAPGothic", "IPAexGothic", "Hiragino Sans", "Hiragino Kaku Gothic ProN", ' +
  '"Noto Sans CJK JP", "Noto Sans JP", "Yu Gothic", Meiryo, sans-serif';
// English in a proportional face: the Japanese faces draw Latin letters and quotes monospaced
const LATIN_FONT = '"IPAPGothic", "Noto Sans", "DejaVu Sans", "Helvetica Neue", Arial, sans-serif';

// The title's language button while the page is open, else ?lang=en or ?lang=ja, else the pick
// made on the title before (which the game keeps in local storage), else the browser's
// language: Japanese for ja*, English for any other (an empty one included), as the game decides.
let switched = null;
export function english() {
  if (switched) return switched === 'en';
  if (params.has('lang')) return params.get('lang') === 'en';
  let pick = null;
  try {
    pick = window.localStorage.getItem('torvanel/Language');
  } catch (e) {
    pick = null;
  }
  if (pick === 'en' || pick === 'ja') return pick === 'en';
  return !/^ja([-_]|$)/i.test(navigator.language || '');
}

export function face() {
  return english() ? LATIN_FONT : FONT;
}

// The page's own words in the language being played: written in Japanese, as say('…'), their
// translations filled in from the catalogues (po/*.po) when the page is built.
const TEXTS = {};
export function say(ja) {
  return (english() && TEXTS.en && TEXTS.en[ja]) || ja;
}

// The game keeps the title button's pick in its file "Language": the page speaks it at once.
export function languageWritten(text) {
  if (text !== 'en' && text !== 'ja') return;
  switched = text;
  nameThePage();
}

export function nameThePage() {
  document.documentElement.lang = english() ? 'en' : 'ja';
  canvas.setAttribute('aria-label', say('Torvanel: 無人島からの脱出ゲーム（タップで遊びます）'));
}
