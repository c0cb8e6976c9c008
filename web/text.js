// Text drawn on the canvas: wrapped to its box (Japanese between characters, other text between
// words) and laid out in it.
import { ctx } from './screen.js';
import { face } from './language.js';

const breakable = /[\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]|[^\s\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]+|\s+/g;
const noLineStart = /^[、。，．・：；？！ー…」』）】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ]$/;
const wrapped = new Map();

// Lines of at most `width` pixels: Japanese breaks between characters, other text between words.
export function wrap(text, width) {
  const key = ctx.font + '|' + width + '|' + text;
  let lines = wrapped.get(key);
  if (lines) return lines;
  lines = [];
  for (const para of text.split('\n')) {
    let line = '';
    for (const token of para.match(breakable) || []) {
      const longer = line + token;
      if (line.trim() && !noLineStart.test(token) && ctx.measureText(longer.trimEnd()).width > width) {
        lines.push(line.trimEnd());
        line = token.trimStart();
      } else {
        line = longer;
      }
    }
    lines.push(line.trimEnd());
  }
  lines.widest = Math.max(...lines.map((l) => ctx.measureText(l).width));
  if (wrapped.size > 512) wrapped.clear();
  wrapped.set(key, lines);
  return lines;
}

// Where a text's lines go in its box: their lines, height, top and anchor.
function layText(x, y, w, h, text, px, align) {
  ctx.font = px + 'px ' + face();
  const lines = wrap(text, Math.max(10, w));
  const lineH = Math.ceil(px * 1.15);
  const top = y + (h - lines.length * lineH) / 2;
  const ax = align === 'left' ? x : align === 'right' ? x + w : x + w / 2;
  return { lines, lineH, top, ax };
}

export function drawText(x, y, w, h, text, px, align, color, alpha) {
  const { lines, lineH, top, ax } = layText(x, y, w, h, text, px, align);
  ctx.fillStyle = color;
  ctx.globalAlpha = alpha;
  ctx.textAlign = align;
  ctx.textBaseline = 'middle';
  lines.forEach((line, i) => ctx.fillText(line, ax, top + lineH * (i + 0.5)));
}

// The pixels a text's glyphs may touch: its lines, with half a letter around them.
export function textBox(x, y, w, h, text, px, align) {
  const { lines, lineH, top, ax } = layText(x, y, w, h, text, px, align);
  const left = align === 'left' ? ax : align === 'right' ? ax - lines.widest : ax - lines.widest / 2;
  return [left - px / 2, top - px / 2, lines.widest + px, lines.length * lineH + px];
}
