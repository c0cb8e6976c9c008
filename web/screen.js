// The canvas the game draws on, sized to the part of the window clear of notches and the home
// bar at the screen's density, and where a touch lands on it.

export const canvas = document.getElementById('screen');
export const ctx = canvas.getContext('2d');
export const status = document.getElementById('status');

// Beneath the screen's canvas, the walls of a turn: the pictures' own canvases, which the browser
// moves sideways while the screen's canvas, clear but for what lies above the walls, stays as
// it is.
export const slider = document.createElement('div');
slider.id = 'sliding-walls';
slider.setAttribute('aria-hidden', 'true');
slider.style.cssText = 'position:absolute;display:none;pointer-events:none;overflow:hidden';
canvas.before(slider);

// The part of the window clear of notches, rounded corners and the home bar, in CSS pixels.
const safeProbe = document.createElement('div');
safeProbe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
  'left:env(safe-area-inset-left,0px);right:env(safe-area-inset-right,0px);' +
  'top:env(safe-area-inset-top,0px);bottom:env(safe-area-inset-bottom,0px)';
document.body.appendChild(safeProbe);
function safeArea() {
  const r = safeProbe.getBoundingClientRect();
  if (r.width < 1 || r.height < 1) return { left: 0, top: 0, width: innerWidth, height: innerHeight };
  return { left: r.left, top: r.top, width: r.width, height: r.height };
}

// Sizes the canvas to the safe area; true when its pixels changed.
export function fit() {
  const dpr = Math.min(window.devicePixelRatio || 1, 3);
  const area = safeArea();
  const w = area.width;
  const h = area.height;
  for (const c of [canvas, slider]) {
    c.style.left = area.left + 'px';
    c.style.top = area.top + 'px';
    c.style.width = w + 'px';
    c.style.height = h + 'px';
  }
  const pw = Math.max(1, Math.round(w * dpr));
  const ph = Math.max(1, Math.round(h * dpr));
  if (pw === canvas.width && ph === canvas.height) return false;
  canvas.width = pw;
  canvas.height = ph;
  return true;
}

// Where a touch or click lands, in canvas pixels.
export function viewPoint(ev) {
  const r = canvas.getBoundingClientRect();
  return [(ev.clientX - r.left) * canvas.width / r.width, (ev.clientY - r.top) * canvas.height / r.height];
}
