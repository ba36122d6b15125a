// Keeps everything the game needs, so it starts with no network after the first visit.
// The build writes the file list and a version, a digest of all the files, in here.
const VERSION = '%VERSION%';
const FILES = %FILES%;
const CACHE = 'quillbrook-' + VERSION;

// A new build fills its own cache and then waits: files are never swapped under a running
// game. The page lets it take over when it starts and finds it waiting.
self.addEventListener('install', (event) => {
  // Past the browser's own cache, which may still hold the last build's files.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('quillbrook-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The host's settings.json may come or change after the build: the network's copy first,
// kept for the next start without one.
function settings(request) {
  return caches.open(CACHE).then((cache) => fetch(request, { cache: 'no-cache' }).then((response) => {
    if (response.ok) cache.put(request, response.clone());
    else if (response.status === 404) cache.delete(request);
    return response;
  }).catch(() => cache.match(request).then((hit) => hit || Response.error())));
}

// Cache first: the files of one version never change; a new version brings a new cache.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  if (new URL(event.request.url).pathname.endsWith('/settings.json')) return event.respondWith(settings(event.request));
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
