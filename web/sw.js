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

// A file's name in the list, from a request for it.
function listed(request) {
  if (request.mode === 'navigate') return 'index.html';
  return new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
}

// The bytes of a kept response as the page gets them; throws when a packed one does not unpack.
async function unpacked(response) {
  if (response.headers.get(PACKED) !== 'gzip') return new Uint8Array(await response.arrayBuffer());
  return new Uint8Array(await new Response(response.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer());
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file's bytes, unpacked, if they are those its list names; else null.
async function verified(url, response) {
  if (!response || !response.ok) return null;
  let bytes;
  try {
    bytes = await unpacked(response.clone());
  } catch (e) {
    return null;
  }
  const want = EXPECTED.get(url);
  if (!want || want.size === null) return bytes;
  return bytes.byteLength === want.size && (await sha256(bytes)) === want.hash ? bytes : null;
}

// The file as it is to be kept: its .gz copy where there is one (`fresh`: past the browser's
// HTTP cache), else the file itself.
async function download(url, own, { packed = true, fresh = false } = {}) {
  const type = typeOf(url);
  if (packs && type && packed) {
    const r = await fetch(new Request(url + '.gz', { priority: 'low', cache: fresh ? 'reload' : 'default' }));
    if (r.ok) {
      const body = await r.arrayBuffer();
      const head = new Uint8Array(body, 0, Math.min(2, body.byteLength));
      // a host that unpacked it on the way hands over the file itself
      const gzip = head[0] === 0x1f && head[1] === 0x8b;
      return new Response(body, { headers: gzip ? { 'Content-Type': type, [PACKED]: 'gzip' } : { 'Content-Type': type } });
    }
  }
  return fetch(new Request(url, { cache: own || fresh ? 'no-cache' : 'default', priority: 'low' }));
}

async function fromOlderVersion(url) {
  for (const key of await caches.keys()) {
    if (!key.startsWith('torvanel-') || key === CACHE) continue;
    const hit = await (await caches.open(key)).match(url);
    if (hit) return hit;
  }
  return null;
}

// Keeps a checked copy of the file, unless one is kept already.
async function keep(cache, url) {
  if (await cache.match(url)) return;
  // the page must be this version's page (its file list names this version)
  const own = url === 'index.html';
  let response = own ? null : await fromOlderVersion(url);
  if (!(await verified(url, response))) {
    response = null;
    for (const how of [{}, { fresh: true }, { packed: false, fresh: true }]) {
      const r = await download(url, own, how);
      if (!r.ok) throw new Error(url + ': HTTP ' + r.status);
      if (await verified(url, r)) {
        response = r;
        break;
      }
    }
    if (!response) throw new Error(url + ': not the file the list names');
    if (own && !(await response.clone().text()).includes('"version":"' + VERSION + '"'))
      throw new Error('the page on the server is of another version');
  }
  await cache.put(url, response);
}

async function fill() {
  const cache = await caches.open(CACHE);
  const queue = FILES.map(([url]) => url);
  const worker = async () => {
    for (let url = queue.shift(); url; url = queue.shift()) await keep(cache, url);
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
    const cache = await caches.open(CACHE);
    // the page itself, whatever its query, is index.html
    const url = listed(request);
    const hit = await cache.match(request.mode === 'navigate' ? 'index.html' : request, { ignoreSearch: true });
    if (hit) {
      const bytes = await verified(url, hit);
      if (bytes) return new Response(bytes, { headers: { 'Content-Type': hit.headers.get('Content-Type') || '' } });
      // a damaged copy: it goes, the network serves the file, and a checked copy takes its place
      await cache.delete(url);
      event.waitUntil(keep(cache, url).catch(() => {}));
    }
    return fetch(request);
  })());
});
