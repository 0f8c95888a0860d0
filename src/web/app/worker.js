// The installed page's service worker: it keeps the page and the files of its manifest in a cache
// of this build's own name when it is installed, and answers every request for them from there,
// so that the page opens with no network after its first visit. A new build is a new worker (the
// build writes its files and their hash into the line below), which replaces the old cache.
const build = { cache: 'quillons', files: ['quillons.html'] };

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(build.cache).then((cache) => cache.addAll(build.files))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('quillons') && name !== build.cache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first; the network for anything else of the site; and the page itself for an address
// of its folder that cannot be reached (the folder's own address, say, when offline).
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(build.cache);
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached) return cached;
    try {
      return await fetch(request);
    } catch (error) {
      const page = request.mode === 'navigate' && await cache.match(build.files[0]);
      if (page) return page;
      throw error;
    }
  })());
});
