// Keeps the game's page and files, so it starts and plays without a network. The version is
// the build's: a new build changes this file, the browser installs it on the next start, and
// it replaces the kept files with the new ones.
const VERSION = "@CINDRALO_PAGE_VERSION@";
const CACHE = "cindralo-" + VERSION;
const FILES = [@CINDRALO_PAGE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("cindralo-") && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The game's own files come from the kept copy; everything else (the feed, its icons) goes to
// the network as it would without this worker.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((c) =>
      c.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
