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

// Cache first: the files of one version never change; a new version brings a new cache.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
