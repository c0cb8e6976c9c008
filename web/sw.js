// Keeps every file of the game in the browser's cache, so that after the first visit the game
// starts and plays without a network. The page registers it once the title is drawn; it then
// fetches the files a few at a time at low priority, what the first scenes need first. Files
// are published under names that carry their content's hash: what an older version already
// holds is copied over, not fetched again. A new version waits until the page asks it to take
// over ("new version – tap to update"), so an open page never mixes two versions' files.
// Files that compress well are kept as their .gz copies and unpacked as they are served: the
// offline copy takes about a third of the room, so both languages' pictures fit in it.
// Every file is checked against the size and SHA-256 its list gives, unpacked: a copy that does
// not match is fetched again (the file itself when its .gz copy stays wrong) and never kept; a
// kept copy that no longer unpacks or matches is dropped, served from the network and fetched
// anew. Each start of the page has the worker fill in what the copy lacks (a cache wiped by the
// browser or the player comes back whole).
const VERSION = '@VERSION@';
const CACHE = 'torvanel-' + VERSION;
const FILES = @FILES@;  // [published name, size, SHA-256]; the page's own is checked by its version
const EXPECTED = new Map(FILES.map(([url, size, hash]) => [url, { size, hash }]));
const AT_ONCE = 3;
const TYPES = {
  wasm: 'application/wasm',
  js: 'text/javascript; charset=utf-8',
  json: 'application/json; charset=utf-8',
  svg: 'image/svg+xml',
};
const PACKED = 'X-Torvanel-Packed';
const packs = typeof DecompressionStream === 'function';

function typeOf(url) {
  return TYPES[url.slice(url.lastIndexOf('.') + 1)];
}

// A file's name in the list, from its address.
function named(address) {
  return new URL(address).pathname.slice(new URL(self.registration.scope).pathname.length);
}

// The bytes a gzip stream holds; throws when they do not unpack. Written and read straight
// through one stream: each wrapper (a Blob, a Response) costs more than inflating a file.
async function unpack(raw) {
  const inflate = new DecompressionStream('gzip');
  const writer = inflate.writable.getWriter();
  // a stream that does not unpack fails its reading as well
  writer.write(raw).catch(() => {});
  writer.close().catch(() => {});
  const reader = inflate.readable.getReader();
  const parts = [];
  let length = 0;
  for (let r = await reader.read(); !r.done; r = await reader.read()) {
    parts.push(r.value);
    length += r.value.byteLength;
  }
  if (parts.length === 1) return parts[0];
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.byteLength;
  }
  return bytes;
}

// A response's bytes, or null when they cannot be read.
function bytesOf(response) {
  return response.arrayBuffer().then((b) => new Uint8Array(b), () => null);
}

// Lets go of a copy not kept.
function drop(copy) {
  if (copy && copy.response.body) copy.response.body.cancel().catch(() => {});
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file's bytes as the page gets them, if `raw` (a kept or fetched copy, gzipped when
// `packed`) holds those its list names; else null.
async function verified(url, raw, packed) {
  if (!raw) return null;
  let bytes;
  try {
    bytes = packed ? await unpack(raw) : raw;
  } catch (e) {
    return null;
  }
  const want = EXPECTED.get(url);
  if (!want || want.size === null) return bytes;
  return bytes.byteLength === want.size && (await sha256(bytes)) === want.hash ? bytes : null;
}

// The file as fetched, to be kept once its bytes are checked: its .gz copy where there is one
// (`fresh`: past the browser's HTTP cache), else the file itself. What is kept is a clone of
// the response read, so its body goes to the cache without being copied here again.
async function download(url, own, { packed = true, fresh = false } = {}) {
  const type = typeOf(url);
  if (packs && type && packed) {
    const r = await fetch(url + '.gz', { priority: 'low', cache: fresh ? 'reload' : 'default' });
    if (r.ok) {
      const copy = r.clone();
      const raw = await bytesOf(r);
      // a host that unpacked it on the way hands over the file itself
      const gzip = !!raw && raw[0] === 0x1f && raw[1] === 0x8b;
      const headers = gzip ? { 'Content-Type': type, [PACKED]: 'gzip' } : { 'Content-Type': type };
      return { raw, packed: gzip, response: new Response(copy.body, { headers }) };
    }
  }
  const r = await fetch(url, { cache: own || fresh ? 'no-cache' : 'default', priority: 'low' });
  if (!r.ok) throw new Error(url + ': HTTP ' + r.status);
  const response = r.clone();
  return { raw: await bytesOf(r), packed: false, response };
}

// A lookup of a file's copy in the other versions' caches, each listed once.
async function otherCopies() {
  const held = [];
  for (const key of await caches.keys()) {
    if (!key.startsWith('torvanel-') || key === CACHE) continue;
    const cache = await caches.open(key);
    held.push({ cache, names: new Set((await cache.keys()).map((r) => named(r.url))) });
  }
  return async (url) => {
    for (const { cache, names } of held) {
      const hit = names.has(url) && (await cache.match(url));
      if (hit && hit.ok) {
        const response = hit.clone();
        return { raw: await bytesOf(hit), packed: hit.headers.get(PACKED) === 'gzip', response };
      }
    }
    return null;
  };
}

// Keeps a checked copy of the file; `other` finds it in another version's cache.
async function keep(cache, url, other) {
  // the page must be this version's page (its file list names this version)
  const own = url === 'index.html';
  const older = own ? null : await other(url);
  if (older && (await verified(url, older.raw, older.packed))) return cache.put(url, older.response);
  drop(older);
  for (const how of [{}, { fresh: true }, { packed: false, fresh: true }]) {
    const copy = await download(url, own, how);
    const bytes = await verified(url, copy.raw, copy.packed);
    if (!bytes) {
      drop(copy);
      continue;
    }
    if (own && !new TextDecoder().decode(bytes).includes('"version":"' + VERSION + '"')) {
      drop(copy);
      throw new Error('the page on the server is of another version');
    }
    return cache.put(url, copy.response);
  }
  throw new Error(url + ': not the file the list names');
}

// Keeps every listed file the cache does not hold yet. Several files at a time: the thread
// then does more at each wake, and a file costs less than one after another.
async function fill() {
  const cache = await caches.open(CACHE);
  const held = new Set((await cache.keys()).map((r) => named(r.url)));
  const other = await otherCopies();
  const queue = FILES.map(([url]) => url).filter((url) => !held.has(url));
  const worker = async () => {
    for (let url = queue.shift(); url; url = queue.shift()) await keep(cache, url, other);
  };
  await Promise.all(Array.from({ length: AT_ONCE }, worker));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    await fill();
    // the first version takes the page over at once; a later one waits to be asked
    if (!self.registration.active) await self.skipWaiting();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'update') event.waitUntil(self.skipWaiting());
  if (event.data === 'version') event.ports[0].postMessage(VERSION);
  if (event.data === 'fill') event.waitUntil(fill().catch((e) => console.info('offline copy not complete yet:', e.message)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('torvanel-') && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    // the page itself, whatever its query, is index.html
    const url = request.mode === 'navigate' ? 'index.html' : named(request.url);
    const hit = await caches.match(url, { cacheName: CACHE });
    if (hit) {
      const type = hit.headers.get('Content-Type') || '';
      const bytes = await verified(url, await bytesOf(hit), hit.headers.get(PACKED) === 'gzip');
      if (bytes) return new Response(bytes, { headers: { 'Content-Type': type } });
      // a damaged copy: it goes, the network serves the file, and a checked copy takes its place
      const cache = await caches.open(CACHE);
      await cache.delete(url);
      event.waitUntil(otherCopies().then((other) => keep(cache, url, other)).catch(() => {}));
    }
    return fetch(request);
  })());
});
