// The page in headless chromium: its size, the time from opening it to the first table (goal
// under 300 ms) and the time one keystroke takes to recompute and redraw the table and the chart
// (goal under 16 ms, one frame). node bench/web.mjs [build/web/quillons.html]
import { readFileSync, statSync } from 'node:fs';
import { resolve } from 'node:path';

process.env.QUILLONS_WEB_PAGE = resolve(process.argv[2] || 'build/web/quillons.html');
const { launchBrowser, openPage } = await import('../tests/web/support.mjs');

const page = process.env.QUILLONS_WEB_PAGE;
const html = readFileSync(page, 'utf8');
const module = html.match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/);
console.log(`page size: ${(statSync(page).size / 1024).toFixed(0)} KiB, of which the WebAssembly ` +
  `${module ? (module[1].length * 3 / 4 / 1024).toFixed(0) : '?'} KiB (base64 inside the page)`);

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

// One key is one input event and the style and layout it causes; the table, the chart and the
// budget are recomputed and drawn within it.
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
  console.log(`one key in the ${field} (table, chart, budget redrawn): median ${median(times).toFixed(1)} ms, 95th percentile ${worst(times, 0.95).toFixed(1)} ms (goal < 16 ms, ${times.length} keys)`);
}
await tab.close();
await browser.close();
