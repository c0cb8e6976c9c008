// Keeps every file of the game in the browser's cache, so that after the first visit the game
// starts and plays without a network. The page registers it once the title is drawn; it then
// fetches the files a few at a time at low priority, what the first scenes need first. Files
// are published under names that carry their content's hash: what an older version already
// holds is copied over, not fetched again. A new version waits until the page asks it to take
// over ("new version – tap to update"), so an open page never mixes two versions' files.
const VERSION = '@VERSION@';
const CACHE = 'torvanel-' + VERSION;
const FILES = @FILES@;
const AT_ONCE = 3;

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
    response = await fetch(new Request(url, { cache: own ? 'no-cache' : 'default', priority: 'low' }));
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
    return hit || fetch(request);
  })());
});
