// Served over http or https, the page is a web app that a browser can install and that opens with
// the network gone: it names its manifest and registers its service worker (service_worker.js,
// which keeps the page's files). Opened from disk it does neither: a browser fetches nothing
// beside a page from disk and would only complain of the manifest, and the page needs no worker
// to open there.
"use strict";

(function () {
  if (location.protocol !== "http:" && location.protocol !== "https:")
    return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  // Browsers offer service workers to secure pages only: over https, or from this machine.
  if (!("serviceWorker" in navigator))
    return;
  navigator.serviceWorker.register("service_worker.js").catch((error) => {
    console.warn(`Sinora will not open without the network: its service worker did not start (${error.message}).`);
  });
})();
