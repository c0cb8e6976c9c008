// Keeps every file of the game in the browser's cache, so that after the first visit the game
// starts and plays without a network. The page registers it once the title is drawn; it then
// fetches the files a few at a time at low priority, what the first scenes need first. Files
// are published under names that carry their content's hash: what an older version already
// holds is copied over, not fetched again. A new version waits until the page asks it to take
// over ("new version – tap to update"), so an open page never mixes two versions' files.
// Files that compress well are kept as their .gz copies and unpacked as they are served: the
// offline copy takes about a third of the room, so both languages' pictures fit in it.
const VERSION = '@VERSION@';
const CACHE = 'torvanel-' + VERSION;
const FILES = @FILES@;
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

// The file as it is to be kept: its .gz copy where there is one, else the file itself.
async function download(url, own) {
  const type = typeOf(url);
  if (packs && type) {
    const r = await fetch(new Request(url + '.gz', { priority: 'low' }));
    if (r.ok) {
      const body = await r.arrayBuffer();
      const head = new Uint8Array(body, 0, Math.min(2, body.byteLength));
      // a host that unpacked it on the way hands over the file itself
      const gzip = head[0] === 0x1f && head[1] === 0x8b;
      return new Response(body, { headers: gzip ? { 'Content-Type': type, [PACKED]: 'gzip' } : { 'Content-Type': type } });
    }
  }
  return fetch(new Request(url, { cache: own ? 'no-cache' : 'default', priority: 'low' }));
}

async function fromOlderVersion(url) {
  for (const key of await caches.keys()) {
    if (!key.startsWith('torvanel-') || key === CACHE) continue;
    const hit = await (await caches.open(key)).match(url);
    if (hit) return hit;
  }
  return null;
}

async function keep(cache, url) {
  if (await cache.match(url)) return;
  // the page must be this version's page (its file list names this version)
  const own = url === 'index.html';
  let response = own ? null : await fromOlderVersion(url);
  if (!response) {
    response = await download(url, own);
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    if (own && !(await response.clone().text()).includes('"version":"' + VERSION + '"'))
      throw new Error('the page on the server is of another version');
  }
  await cache.put(url, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const queue = FILES.slice();
    const worker = async () => {
      for (let url = queue.shift(); url; url = queue.shift()) await keep(cache, url);
    };
    await Promise.all(Array.from({ length: AT_ONCE }, worker));
    // the first version takes the page over at once; a later one waits to be asked
    if (!self.registration.active) await self.skipWaiting();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'update') event.waitUntil(self.skipWaiting());
  if (event.data === 'version') event.ports[0].postMessage(VERSION);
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
    const hit = await cache.match(request.mode === 'navigate' ? 'index.html' : request, { ignoreSearch: true });
    if (!hit) return fetch(request);
    if (hit.headers.get(PACKED) !== 'gzip') return hit;
    return new Response(hit.body.pipeThrough(new DecompressionStream('gzip')),
      { headers: { 'Content-Type': hit.headers.get('Content-Type') } });
  })());
});
