// The page as an app that can be installed and opened offline, when it is served over http(s):
// the manifest's link and the service worker beside the page. Opened from a file the page stays
// the one self-contained file, asking for nothing.
export const manifestFile = 'quillons.webmanifest';
export const workerFile = 'quillons-worker.js';

export function offerInstalling(place = window.location, doc = document, browser = navigator) {
  if (place.protocol !== 'https:' && place.protocol !== 'http:') return false;
  const link = doc.createElement('link');
  link.rel = 'manifest';
  link.href = manifestFile;
  doc.head.append(link);
  // Only a secure context (https, or http on this machine) has service workers; elsewhere the page
  // still runs, from the network.
  if (browser.serviceWorker) browser.serviceWorker.register(workerFile).catch(() => {});
  return true;
}
