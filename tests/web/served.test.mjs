// The page served from a static server (here node's, on 127.0.0.1, as a user's own would be) can be
// installed as an app and works offline after its first visit: its manifest, icons and service
// worker lie beside it. Opened from a file it asks for none of them.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { dirname, extname, join, normalize } from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoNetwork, launchBrowser, openPage, pagePath } from './support.mjs';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml',
};

// Serves the page's folder on a free port.
async function serveFolder(folder) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    try {
      const body = await readFile(join(folder, path));
      response.writeHead(200, { 'content-type': types[extname(path)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

const tableShown = (page) => page.locator('#results tbody tr').first().waitFor();

test('served, the page installs, and after one visit it opens and computes offline', async () => {
  const server = await serveFolder(dirname(pagePath));
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    // Any script, worker or manifest the page's policy refused would be a violation.
    await page.addInitScript(() => {
      window.policyViolations = [];
      document.addEventListener('securitypolicyviolation', (event) => window.policyViolations.push(event.violatedDirective));
    });
    await page.goto(`${server.origin}/quillons.html`);
    await tableShown(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    const cdp = await browser.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest parses');
    assert.equal(manifest.url, `${server.origin}/quillons.webmanifest`);
    const installability = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installability.installabilityErrors, [], 'the browser would install the page');

    await server.close();
    await browser.setOffline(true);
    await page.reload();
    await tableShown(page);
    assert.ok(await page.locator('#results tbody tr').count() > 1, 'the table lists the cables offline');
    assert.deepEqual(await page.evaluate(() => window.policyViolations), []);
  } finally {
    await browser.close();
    await server.close().catch(() => {});
  }
});

test('the manifest names the page, opens it standalone, and its icons decode at their sizes', async () => {
  const folder = dirname(pagePath);
  const manifest = JSON.parse(await readFile(join(folder, 'quillons.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, 'quillons.html');
  for (const field of ['name', 'short_name', 'theme_color', 'background_color']) {
    assert.ok(typeof manifest[field] === 'string' && manifest[field].length > 0, `the manifest has a ${field}`);
  }
  const bitmaps = manifest.icons.filter((icon) => icon.type === 'image/png');
  const sizes = (purpose) => bitmaps.filter((icon) => icon.purpose === purpose).map((icon) => icon.sizes).sort();
  assert.deepEqual(sizes('any'), ['192x192', '512x512']);
  assert.deepEqual(sizes('maskable'), ['512x512']);

  const server = await serveFolder(folder);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    // Any document of the server's, to read its files from; the page itself would hold them to
    // its own policy.
    await page.goto(`${server.origin}/${manifest.icons.find((icon) => icon.type === 'image/svg+xml').src}`);
    const decoded = await page.evaluate(async (sources) => Promise.all(sources.map(async (source) => {
      const image = new Image();
      image.src = source;
      await image.decode();
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.naturalWidth, height: image.naturalHeight, cornerAlpha: context.getImageData(0, 0, 1, 1).data[3] };
    })), manifest.icons.map((icon) => `${server.origin}/${icon.src}`));
    manifest.icons.forEach((icon, i) => {
      const { width, height } = decoded[i];
      if (icon.sizes === 'any') assert.ok(width > 0 && height > 0, `${icon.src} decodes`);
      else assert.equal(`${width}x${height}`, icon.sizes, `${icon.src} decodes at its size`);
    });
    // A maskable icon fills its square (a launcher cuts its own shape); the others round it off.
    assert.deepEqual(manifest.icons.map((icon, i) => [icon.src, decoded[i].cornerAlpha === 255]),
      manifest.icons.map((icon) => [icon.src, icon.purpose === 'maskable']));
  } finally {
    await browser.close();
    await server.close();
  }
});

test('opened from a file the page links no manifest and registers no worker', async () => {
  const browser = await launchBrowser();
  try {
    await browser.addInitScript(() => {
      window.workersRegistered = [];
      const container = globalThis.ServiceWorkerContainer?.prototype;
      if (container) container.register = async (url) => { window.workersRegistered.push(String(url)); };
    });
    const page = await openPage(browser);
    assert.equal(await page.locator('link[rel="manifest"]').count(), 0);
    assert.deepEqual(await page.evaluate(() => window.workersRegistered), []);
    assertNoNetwork(page);
  } finally {
    await browser.close();
  }
});
