// The shipped files by the names the game knows them by, fetched under their published names,
// and the game's own script added to the page.
import { listing } from './page.js';
import { updates } from './updates.js';

// The bytes of a shipped file; progress(n) hears of each n bytes as they come.
export async function fetchBytes(file, { priority = 'auto', progress = null } = {}) {
  const entry = listing.files[file];
  if (!entry) throw new Error('not shipped: ' + file);
  const r = await fetch(entry[0], { priority });
  if (!r.ok) {
    // a file of this page's version is gone from the server: a newer version is there
    if (r.status === 404) updates.offer();
    throw new Error(file + ': HTTP ' + r.status);
  }
  if (!progress || !r.body) {
    const data = await r.arrayBuffer();
    if (progress) progress(data.byteLength);
    return data;
  }
  const reader = r.body.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    size += value.length;
    progress(value.length);
  }
  const data = new Uint8Array(size);
  let at = 0;
  for (const p of parts) {
    data.set(p, at);
    at += p.length;
  }
  return data.buffer;
}

// Asks for a file only so that the browser (and the service worker) hold it when it is needed.
export function warm(file) {
  if (listing.files[file]) fetch(listing.files[file][0], { priority: 'low' }).then((r) => r.blob(), () => {}).catch(() => {});
}

// The game's script, added to the page once it has come whole (a failed try is tried anew).
let scriptLoaded = null;
export function loadScript() {
  if (!scriptLoaded) {
    scriptLoaded = new Promise((resolve, reject) => {
      const tag = document.createElement('script');
      tag.src = listing.files['torvanel.js'][0];
      tag.onload = resolve;
      tag.onerror = () => {
        tag.remove();
        scriptLoaded = null;
        reject(new Error('torvanel.js not loaded'));
      };
      document.head.appendChild(tag);
    });
  }
  return scriptLoaded;
}
