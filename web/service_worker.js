// The installed page's service worker: it keeps the page's files, so that the page opens and works
// with the network gone. Every request for one of the page's own files goes to the network first,
// and what comes back replaces the kept copy, so that a new release shows on the first visit that
// reaches it; without the network, the kept copy answers. The build writes the release (a hash of
// the files) and the files' names into this script, so that a new release also brings a new worker,
// which keeps the new files under the new release's name and deletes what the releases before it
// kept.
"use strict";

const kRelease = "@RELEASE@";
// The page itself as "./", the folder's address, which is how it is opened and installed.
const kFiles = [@FILES@];
// What a copy of the page keeps, by its address and its release: another copy on the same server,
// and whatever else the server's pages keep, is no business of this one.
const kKeptBefore = `sinora ${self.registration.scope} `;
const kKept = kKeptBefore + kRelease;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kKept);
    await cache.addAll(kFiles.map((szFile) => new Request(szFile, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const szName of await caches.keys())
      if (szName.startsWith(kKeptBefore) && szName !== kKept)
        await caches.delete(szName);
    await self.clients.claim();
  })());
});

// The key a request's answer is kept under: its address without a query, the page's own file
// under the folder's address.
function Key(request) {
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  if (url.href === new URL("index.html", self.registration.scope).href)
    return self.registration.scope;
  return url.href;
}

async function FromNetworkOrKept(event) {
  const key = Key(event.request);
  try {
    const response = await fetch(event.request, { cache: "no-cache" });
    if (response.ok && !response.redirected) {
      const copy = response.clone();
      event.waitUntil(caches.open(kKept).then((cache) => cache.put(key, copy)));
    }
    return response;
  } catch (error) {
    const kept = await (await caches.open(kKept)).match(key);
    if (kept)
      return kept;
    throw error;
  }
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || !url.href.startsWith(self.registration.scope))
    return;
  event.respondWith(FromNetworkOrKept(event));
});
