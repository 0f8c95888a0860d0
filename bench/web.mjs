// The page in headless chromium: its size, the time from opening it to the first table (goal
// under 300 ms) and the time one keystroke takes to recompute and redraw the table and the chart
// (goal under 16 ms, one frame); then the largest catalogue, link file and address the limits
// allow: each loaded within a second, and a key with it within 50 ms.
// node bench/web.mjs [build/web/quillons.html]
import { readFileSync, statSync } from 'node:fs';
import { resolve } from 'node:path';

process.env.QUILLONS_WEB_PAGE = resolve(process.argv[2] || 'build/web/quillons.html');
const { launchBrowser, openPage, pageModuleLimits } = await import('../tests/web/support.mjs');

const page = process.env.QUILLONS_WEB_PAGE;
const html = readFileSync(page, 'utf8');
const packed = [...html.matchAll(/<script type="application\/octet-stream" id="[a-z]+-wasm">([A-Za-z0-9+/=]+)</g)];
const packedKiB = packed.reduce((sum, block) => sum + block[1].length, 0) / 1024;
console.log(`page size: ${(statSync(page).size / 1024).toFixed(0)} KiB, of which the WebAssembly ` +
  `${packed.length ? packedKiB.toFixed(0) : '?'} KiB (gzip in base64 inside the page)`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const worst = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * share))];

const browser = await launchBrowser();
const opens = [];
for (let run = 0; run < 15; run++) {
  const tab = await openPage(browser);
  opens.push(await tab.evaluate(() => performance.getEntriesByName('quillons-first-table')[0].startTime));
  await tab.close();
}
opens.shift();  // the first one also starts the browser's own caches
console.log(`open to first table: median ${median(opens).toFixed(0)} ms, slowest ${Math.max(...opens).toFixed(0)} ms (goal < 300 ms, ${opens.length} opens)`);

// One key is one input event and the style and layout it causes; the table and the chart are
// recomputed and drawn within it, the budget once the page is idle.
const tab = await openPage(browser);
const keys = await tab.evaluate(() => {
  const measure = (id, texts) => texts.map((text) => {
    const field = document.getElementById(id);
    field.value = text;
    const start = performance.now();
    field.dispatchEvent(new Event('input', { bubbles: true }));
    document.body.getBoundingClientRect();
    return performance.now() - start;
  });
  const frequencies = [];
  const lengths = [];
  for (let i = 0; i < 100; i++) {
    frequencies.push(String(100 + i * 37), `${1 + (i % 9)}.${i % 10}G`);
    lengths.push(String(1 + i), `${5 + i}m`);
  }
  return { frequency: measure('frequency', frequencies), length: measure('length', lengths) };
});
for (const [field, times] of Object.entries(keys)) {
  console.log(`one key in the ${field} (table and chart redrawn): median ${median(times).toFixed(1)} ms, 95th percentile ${worst(times, 0.95).toFixed(1)} ms (goal < 16 ms, ${times.length} keys)`);
}
await tab.close();

// Keys typed into a field, each after the frame of the one before: the input event and the style
// and layout it causes, in ms.
async function keyTimes(opened, id, texts) {
  return opened.evaluate(async ([field, values]) => {
    const times = [];
    for (const value of values) {
      await new Promise((painted) => { requestAnimationFrame(() => setTimeout(painted, 0)); });
      const input = document.getElementById(field);
      input.value = value;
      const start = performance.now();
      input.dispatchEvent(new Event('input', { bubbles: true }));
      document.body.getBoundingClientRect();
      times.push(performance.now() - start);
    }
    return times;
  }, [id, texts]);
}

// The largest inputs the limits allow, as the page's module gives them.
const large = await openPage(browser);
const limits = await pageModuleLimits(large);
const cable = (n) => `{"name": "OWN-${n}", "maxFrequencyMhz": 6000, "vswrGroup": 4, "attenuation": [{"mhz": 30, "dbPer100ft": 1}, {"mhz": 6000, "dbPer100ft": 9}]}`;
const catalogue = `{"cables": [${Array.from({ length: limits.cables }, (_, i) => cable(i + 1)).join(',\n')}]}`;
let started = Date.now();
await large.getByLabel('Catalogue file (JSON)').setInputFiles({ name: 'largest.json', mimeType: 'application/json', buffer: Buffer.from(catalogue) });
await large.locator(`#results tbody tr[data-cable="${25 + limits.cables}"]`).waitFor();
console.log(`the largest catalogue (${limits.cables} cables): loaded and drawn in ${Date.now() - started} ms (goal < 1000 ms)`);
const catalogueKeys = await keyTimes(large, 'frequency', Array.from({ length: 40 }, (_, i) => String(100 + i * 37)));
console.log(`one key in the frequency with it: median ${median(catalogueKeys).toFixed(1)} ms, 95th percentile ${worst(catalogueKeys, 0.95).toFixed(1)} ms (goal < 50 ms, ${catalogueKeys.length} keys)`);

const segment = `{"cable": "OWN-${limits.cables}", "length": "5ft", "connectors": ["N", "N"]}`;
const link = `{"frequency": "2400", "segments": [${Array(limits.segments).fill(segment).join(', ')}], "losses": [${Array(limits.losses).fill('{"db": 0.5, "label": "pad"}').join(', ')}]}`;
await large.evaluate(() => { window.location.hash = '#link'; });
await large.locator('html[data-view="link"]').waitFor({ state: 'attached' });
started = Date.now();
await large.getByLabel('Open a link file (JSON)').setInputFiles({ name: 'largest-link.json', mimeType: 'application/json', buffer: Buffer.from(link) });
await large.locator(`#link-body tr[data-segment="${limits.segments}"]`).waitFor();
console.log(`the largest link file (${limits.segments} segments, ${limits.losses} losses, each segment offering ${13 + limits.cables} cables): loaded and drawn in ${Date.now() - started} ms (goal < 1000 ms)`);
const linkKeys = await keyTimes(large, `loss-${limits.losses}-db`, Array.from({ length: 40 }, (_, i) => String(1 + i / 10)));
console.log(`one key in a fixed loss with it: median ${median(linkKeys).toFixed(1)} ms, 95th percentile ${worst(linkKeys, 0.95).toFixed(1)} ms (goal < 50 ms, ${linkKeys.length} keys)`);
const address = `#link?frequency=900&${Array(limits.segments).fill(`segment=OWN-1:5ft:1,1`).join('&')}&${Array(limits.losses).fill('loss=0.5:pad').join('&')}`;
started = Date.now();
await large.evaluate((hash) => { window.location.hash = hash; }, address);
await large.waitForFunction((count) => document.getElementById('link-frequency').value === '900'
  && document.querySelectorAll('#link-body tr[data-kind="segment"]').length === count, limits.segments);
console.log(`the largest address (${limits.segments} segments, ${limits.losses} losses): loaded and drawn in ${Date.now() - started} ms (goal < 1000 ms)`);
await large.close();
await browser.close();
