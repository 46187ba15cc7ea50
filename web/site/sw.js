// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: the site's files cached on the first visit, so that the page opens and
// computes without a network; a new build (a new version) replaces the old cache.
const version = '@VERSION@';
const files = ['@FILES@'];
const cacheName = `kazane-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(files))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith('kazane-') && name !== cacheName).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// The cache first, then the network; the address's query and fragment do not count.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});
