// The page against a blank file in the same browser, each figure a ratio of medians: the file's
// size, opening it to the first table, opening the classic view to its first frame, and a key
// typed with real key events (page.keyboard.type) to the changed table and to the next frame.
// node bench/page_speed.mjs [build/web/quillons.html]
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

process.env.QUILLONS_WEB_PAGE = resolve(process.argv[2] || 'build/web/quillons.html');
const { launchBrowser, pageUrl } = await import('../tests/web/support.mjs');

const opens = 15;
const rounds = 20;  // each types a frequency of three or four keys

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The yardstick: a file with one field, which answers a key by writing its text into a cell.
const folder = mkdtempSync(join(tmpdir(), 'quillons-page-speed-'));
const blankPath = join(folder, 'blank.html');
writeFileSync(blankPath, `<!doctype html><html lang="en"><meta charset="utf-8"><title>blank</title>
<label>Frequency <input id="frequency"></label><p id="cell"></p>
<script>document.getElementById('frequency').addEventListener('input', (event) => {
  document.getElementById('cell').textContent = event.target.value; });
document.documentElement.dataset.ready = 'true';</script></html>`);
const blankUrl = pathToFileURL(blankPath).href;

const browser = await launchBrowser();

// Milliseconds from asking a new tab for the address to each state in turn, the tab's own start
// included, as a user waits for it.
async function openTimes(url, states) {
  const tab = await browser.newPage();
  const start = performance.now();
  await tab.goto(url, { waitUntil: 'commit' });
  const times = [];
  for (const reached of states) {
    await tab.waitForFunction(reached, null, { polling: 'raf' });
    times.push(performance.now() - start);
  }
  await tab.close();
  return times;
}

const blankReady = () => document.documentElement.dataset.ready === 'true';
const tableShown = () => performance.getEntriesByName('quillons-first-table').length > 0;
const pageReady = () => document.documentElement.dataset.ready === 'true';
const classicShown = () => document.querySelector('.classic')?.dataset.state === 'waiting';

// The opens take turns, so that whatever else the machine does weighs on each alike; the first
// round also fills the browser's own caches and is not counted.
const opened = { blank: [], table: [], ready: [], classic: [] };
for (let round = 0; round <= opens; round++) {
  const [blank] = await openTimes(blankUrl, [blankReady]);
  const [table, ready] = await openTimes(pageUrl, [tableShown, pageReady]);
  const [classic] = await openTimes(`${pageUrl}#classic`, [classicShown]);
  if (round === 0) continue;
  opened.blank.push(blank);
  opened.table.push(table);
  opened.ready.push(ready);
  opened.classic.push(classic);
}
const blankOpen = median(opened.blank);
const firstTable = median(opened.table);
const ready = median(opened.ready);
const classicFrame = median(opened.classic);

// Each key's time from its keydown to the end of its input event (the table is written in the
// page's own input listener, which runs before this one), and to the task after its next frame.
async function keyTimes(url, values) {
  const tab = await browser.newPage();
  await tab.goto(url);
  await tab.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
  await tab.evaluate(() => {
    window.keyTimes = [];
    let pending = null;
    document.addEventListener('keydown', () => {
      const key = { down: performance.now() };
      pending = key;
      requestAnimationFrame(() => setTimeout(() => { key.frame = performance.now() - key.down; }, 0));
      window.keyTimes.push(key);
    }, true);
    window.addEventListener('input', () => { if (pending) pending.table = performance.now() - pending.down; });
  });
  const field = tab.locator('#frequency');
  for (const value of values) {
    await field.focus();
    await tab.keyboard.press('Control+A');
    await tab.keyboard.type(value);
    await tab.waitForFunction((count) => window.keyTimes.length === count && window.keyTimes.every((key) => key.frame !== undefined),
      await tab.evaluate(() => window.keyTimes.length), { polling: 'raf' });
  }
  const keys = (await tab.evaluate(() => window.keyTimes)).filter((key) => key.table !== undefined);
  await tab.close();
  return { table: median(keys.map((key) => key.table)), frame: median(keys.map((key) => key.frame)), count: keys.length };
}

const frequencies = Array.from({ length: rounds }, (_, i) => String(300 + i * 271));
const blankKeys = await keyTimes(blankUrl, frequencies);
const pageKeys = await keyTimes(pageUrl, frequencies);
await browser.close();
rmSync(folder, { recursive: true, force: true });

const ratio = (value, yardstick) => `${(value / yardstick).toFixed(2)}x`;
const rows = [
  ['the file', `${(statSync(process.env.QUILLONS_WEB_PAGE).size / 1024).toFixed(0)} KiB`, '', '', '< 1000 KiB'],
  ['open to the first table', `${firstTable.toFixed(0)} ms`, `blank ${blankOpen.toFixed(0)} ms`, ratio(firstTable, blankOpen), '< 2.5x'],
  ['open to the chart drawn', `${ready.toFixed(0)} ms`, `blank ${blankOpen.toFixed(0)} ms`, ratio(ready, blankOpen), ''],
  ['open #classic to its first frame', `${classicFrame.toFixed(0)} ms`, `blank ${blankOpen.toFixed(0)} ms`, ratio(classicFrame, blankOpen), '< 3x'],
  [`a key to the table (${pageKeys.count} keys)`, `${pageKeys.table.toFixed(1)} ms`, `blank ${blankKeys.table.toFixed(1)} ms`, ratio(pageKeys.table, blankKeys.table), '< 5 ms'],
  [`a key to its next frame (${pageKeys.count} keys)`, `${pageKeys.frame.toFixed(1)} ms`, `blank ${blankKeys.frame.toFixed(1)} ms`, ratio(pageKeys.frame, blankKeys.frame), '< 16 ms'],
];
const widths = [0, 1, 2, 3, 4].map((column) => Math.max(...rows.map((row) => row[column].length)));
console.log('the page in headless chromium, medians, against a blank file in the same browser:');
for (const row of rows) console.log(`  ${row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd()}`);
