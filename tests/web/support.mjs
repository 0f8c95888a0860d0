// What the browser tests share: Debian's chromium driven by playwright-core with every network
// request refused, the built page, the quillons tool and a few waits for the page's states.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

// import.meta.dirname is newer than Debian's node 18.
const root = fileURLToPath(new URL('../..', import.meta.url));

export const pagePath = resolve(process.env.QUILLONS_WEB_PAGE || join(root, 'build/web/quillons.html'));
export const pageUrl = pathToFileURL(pagePath).href;
export const toolPath = process.env.QUILLONS_TOOL || join(root, 'build/quillons');
export const quillExPath = process.env.QUILL_EX || join(root, 'build/quill_ex');
export const artifactDir = process.env.QUILLONS_WEB_ARTIFACTS || join(tmpdir(), 'quillons-web');

function chromiumPath() {
  if (process.env.QUILLONS_CHROMIUM) return process.env.QUILLONS_CHROMIUM;
  const found = spawnSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' });
  return found.stdout.trim() || '/usr/bin/chromium';
}

// The browsers a test launched and has not closed: a test that fails between its launch and its
// close leaves its browser open, which would keep the file's process alive until ctest's timeout.
// Only under the test runner (which names itself to the files it runs), so that the benchmarks,
// which borrow the launch, print no test report.
const openBrowsers = new Set();
if (process.env.NODE_TEST_CONTEXT) {
  after(async () => {
    await Promise.all([...openBrowsers].map((context) => context.close()));
  });
}

// A fresh profile each time; the flags keep chromium from calling home on its own.
export async function launchBrowser(options = {}) {
  if (!existsSync(pagePath)) throw new Error(`${pagePath} is missing: run make web first`);
  const profile = mkdtempSync(join(tmpdir(), 'quillons-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: process.getuid() !== 0,  // chromium refuses its sandbox only to root
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: options.viewport || { width: 1280, height: 900 },
    colorScheme: options.colorScheme || 'light',
    acceptDownloads: true,
    javaScriptEnabled: options.javaScriptEnabled ?? true,
  });
  context.profileDir = profile;
  const close = context.close.bind(context);
  context.close = async () => {
    openBrowsers.delete(context);
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  openBrowsers.add(context);
  return context;
}

// Opens the page from disk. Every request other than the page file itself is refused and kept, so
// that a test can assert that none was made.
export async function openPage(context, fragment = '', ready = 'true') {
  const page = await context.newPage();
  const refused = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('data:') && url.split('#')[0] !== pageUrl) refused.push(url);
  });
  await page.route('**', (route) => {
    const url = route.request().url();
    if (url.split('#')[0] === pageUrl) return route.continue();
    refused.push(url);
    return route.abort();
  });
  page.refusedRequests = refused;
  await page.goto(pageUrl + fragment);
  if (ready) await page.locator(`html[data-ready="${ready}"]`).waitFor({ state: 'attached' });
  return page;
}

// A second instance of the page's calculator module, made as the page makes its own: its
// WebAssembly from the page's data block. For what only the module knows, such as its limits.
export async function pageModuleLimits(page) {
  return page.evaluate(async () => {
    const packed = Uint8Array.from(atob(document.getElementById('calculator-wasm').textContent.trim()), (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const wasmBinary = new Uint8Array(await new Response(stream).arrayBuffer());
    return JSON.parse((await createQuillons({ wasmBinary })).limits());
  });
}

export function assertNoNetwork(page) {
  assert.deepEqual(page.refusedRequests, [], 'the page asked for something beyond itself');
}

// One browser and one page for every test of a file, handed to use once open; at the end the page
// must not have asked for anything beyond itself.
export function sharePage(use) {
  let browser;
  let page;
  before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser);
    use(page);
  });
  after(async () => {
    assertNoNetwork(page);
    await browser.close();
  });
}

// The tool's output for the same job, as bytes.
export function tool(...args) {
  return execFileSync(toolPath, args, { maxBuffer: 64 << 20 });
}

export function toolJson(...args) {
  return JSON.parse(tool(...args, '--format', 'json').toString('utf8'));
}

// Stderr of a refusal, without the tool's name.
export function toolRefusal(...args) {
  const run = spawnSync(toolPath, args, { encoding: 'utf8' });
  assert.equal(run.status, 2, `quillons ${args.join(' ')} was not refused`);
  return run.stderr.trim().replace(/^quillons: /, '');
}

// The tool run in a folder of the test's, so that a file it names reads as the page names it.
export function toolIn(folder, ...args) {
  return spawnSync(toolPath, args, { cwd: folder, encoding: 'utf8' });
}

// Types into a field found by its label as a user would: selects what is there and types over it,
// one key at a time, so that the page recomputes on every key. Views share some labels ("Load
// SWR"): the field is the one in the view shown.
export async function typeInto(page, label, text) {
  const field = page.getByLabel(label, { exact: true }).filter({ visible: true });
  await field.click();
  await field.press('ControlOrMeta+a');
  await field.press('Backspace');
  if (text) await field.pressSequentially(text);
}

export async function chooseMode(page, name) {
  await page.getByRole('radio', { name, exact: true }).check();
}

export async function chooseConnector(page, end, name) {
  await page.getByLabel(`Connector ${end}`, { exact: true }).selectOption({ label: name });
}

// Waits until the table shows the job with this header text ("2400 MHz"), and the frame that
// shows it has been painted: the page writes the job's address then, before Back may be pressed.
export async function waitForJob(page, { frequency, length }) {
  await page.waitForFunction(([f, l]) => {
    const line = document.getElementById('job-line').textContent;
    return line.includes(`FREQUENCY: ${f}`) && (!l || line.includes(`CABLE LENGTH: ${l}`));
  }, [frequency, length]);
  await page.evaluate(() => new Promise((painted) => { requestAnimationFrame(() => setTimeout(painted, 0)); }));
}

// What the table shows, row by row: the cable, its name, and its cells after the name.
export async function tableRows(page) {
  return page.locator('#results tbody tr').evaluateAll((rows) => rows.map((row) => ({
    cable: Number(row.dataset.cable),
    name: row.querySelector('th .name').textContent,
    rowText: row.textContent,
    cells: [...row.querySelectorAll('td')].map((cell) => cell.textContent.trim()),
  })));
}

// The screen's text for a row without values, from the tool's status.
export function screenMessage(row) {
  if (row.status === 'frequency-too-high') return 'FREQUENCY TOO HIGH';
  const ends = row.unavailable.join(',');
  return { 1: 'CONNECTOR #1 NOT AVAILABLE', 2: 'CONNECTOR #2 NOT AVAILABLE', '1,2': 'CONNECTOR #1 AND #2 NOT AVAILABLE' }[ends];
}

// Compares the table cell by cell with the tool's JSON for the same job.
export async function assertTableMatches(page, json) {
  const rows = await tableRows(page);
  assert.equal(rows.length, json.rows.length, 'one table row per cable');
  json.rows.forEach((expected, i) => {
    const shown = rows[i];
    const where = `row ${i + 1} (${expected.name})`;
    assert.equal(shown.cable, expected.cable, where);
    assert.equal(shown.name, expected.name, where);
    assert.ok(shown.rowText.includes(expected.name), where);
    if (expected.status === 'ok') {
      const values = [expected.attenuationPer100, expected.totalAttenuation];
      if (json.mode === 'insertion-loss') values.push(expected.insertionLoss);
      values.push(expected.efficiency);
      assert.deepEqual(shown.cells, values.map((v) => v.toFixed(2)), where);
    } else {
      assert.deepEqual(shown.cells, [screenMessage(expected)], where);
    }
  });
}

export function artifact(name) {
  mkdirSync(artifactDir, { recursive: true });
  return join(artifactDir, name);
}

export async function downloadBytes(page, click) {
  const [download] = await Promise.all([page.waitForEvent('download'), click()]);
  const path = await download.path();
  const { readFileSync } = await import('node:fs');
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}
