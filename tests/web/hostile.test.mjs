// The page given what a hostile user would give it: files far larger than a catalogue or a link
// may be, nested without end, of more cables or segments than allowed, an address of twenty
// thousand segments, formulas for labels. Each is refused with a sentence beside the control that
// took it, in the tool's words, and nothing throws. The page's policy lets only its own scripts
// run, and nothing made from text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pageModuleLimits, pagePath, sharePage, toolIn, typeInto } from './support.mjs';

let page;
const uncaught = [];
sharePage((opened) => {
  page = opened;
  page.on('pageerror', (error) => uncaught.push(error.message));
});

// The limits as the page has them, from its module.
const limits = () => pageModuleLimits(page);

const folder = mkdtempSync(join(tmpdir(), 'quillons-hostile-page-'));

// The tool's refusal of the same file, as the page shows it: every line after "quillons: ".
function toolLines(name, text, ...args) {
  writeFileSync(join(folder, name), text);
  const run = toolIn(folder, ...args);
  assert.equal(run.status, 2, run.stderr);
  return run.stderr.trimEnd().split('\n').map((line) => line.replace(/^quillons: /, ''));
}

const cable = (name) => `{"name": "${name}", "maxFrequencyMhz": 6000, "attenuation": [{"mhz": 6000, "dbPer100ft": 9}]}`;
const catalogueOf = (count) => `{"cables": [${Array.from({ length: count }, (_, i) => cable(`OWN-${i + 1}`)).join(',\n')}]}`;
const segment = '{"cable": 1, "length": "5ft", "connectors": ["N", "N"]}';
const linkOf = (segments, losses = 0) => `{"frequency": "2400", "segments": [${Array(segments).fill(segment).join(', ')}], ` +
  `"losses": [${Array(losses).fill('{"db": 0.5, "label": "pad"}').join(', ')}]}`;

async function pickCatalogue(name, text) {
  await page.getByLabel('Catalogue file (JSON)').setInputFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
}

async function openLinkFile(name, text) {
  await page.getByLabel('Open a link file (JSON)').setInputFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
}

async function showView(hash, view) {
  await page.evaluate((h) => { window.location.hash = h; }, hash);
  await page.locator(`html[data-view="${view}"]`).waitFor({ state: 'attached' });
}

// Waits for the catalogue's problems to be these lines, then reads them.
async function catalogueProblems(expected) {
  await page.locator('#catalogue-problems li').filter({ hasText: expected[0] }).first().waitFor();
  return page.locator('#catalogue-problems li').allTextContents();
}

test('catalogue files beyond the limits are refused beside their control as the tool refuses them', async () => {
  await showView('', 'calculator');
  const files = [
    ['too-large.json', catalogueOf(100000)],
    ['deep.json', `{"cables": [{"name": ${'['.repeat(100000)}${']'.repeat(100000)}}]}`],
    ['too-many.json', catalogueOf((await limits()).cables + 1)],
    ['hot.json', '{"cables": [{"name": "HOT", "maxFrequencyMhz": 100, "attenuation": [{"mhz": 100, "dbPer100ft": 1e6}]}]}'],
    ['override.json', '{"cables": [], "\\u202e\\u009b": 1}'],
  ];
  for (const [name, text] of files) {
    const expected = toolLines(name, text, 'cables', '--catalogue', name);
    await pickCatalogue(name, text);
    assert.deepEqual(await catalogueProblems(expected), expected, name);
    assert.match(await page.locator('#catalogue-status').textContent(), new RegExp(`Nothing of ${name.replace('.', '\\.')} is used`));
  }
  assert.equal((await page.locator('#results tbody tr').count()), 13, 'the built-in cables alone');
  assert.deepEqual(uncaught, []);
});

test('the largest catalogue loads and the table follows every key', async () => {
  await showView('', 'calculator');
  const most = (await limits()).cables;
  await pickCatalogue('largest.json', catalogueOf(most));
  await page.locator(`#results tbody tr[data-cable="${25 + most}"]`).waitFor();
  assert.equal(await page.locator('#results tbody tr').count(), 13 + most);
  await typeInto(page, 'Frequency', '900');
  await page.waitForFunction(() => document.getElementById('job-line').textContent.includes('FREQUENCY: 900 MHz'));
  const row = page.locator(`#results tbody tr[data-cable="${25 + most}"]`);
  assert.equal(await row.locator('th .name').textContent(), `OWN-${most}`);
  await page.getByRole('button', { name: 'Remove your cables' }).click();
  await page.locator('#results tbody tr[data-cable="26"]').waitFor({ state: 'detached' });
  assert.deepEqual(uncaught, []);
});

test('link files beyond the limits are refused beside their control as the tool refuses them', async () => {
  await showView('#link', 'link');
  const files = [
    ['too-large.json', linkOf(1).replace('"2400"', `"2400", "x": "${' '.repeat(5 << 20)}"`)],
    ['deep.json', `{"frequency": ${'['.repeat(100000)}${']'.repeat(100000)}, "segments": [${segment}]}`],
    ['segments.json', linkOf((await limits()).segments + 1)],
    ['losses.json', linkOf(1, (await limits()).losses + 1)],
    ['formula.json', `{"frequency": 2400, "segments": [${segment}], "losses": [{"db": 1, "label": "=HYPERLINK(\\"x\\")"}]}`],
  ];
  for (const [name, text] of files) {
    const [expected] = toolLines(name, text, 'link', '--file', name);
    await openLinkFile(name, text);
    await page.locator('#link-file-refusal').filter({ hasText: expected }).waitFor();
    assert.equal(await page.locator('#link-file-refusal').textContent(), expected, name);
  }
  assert.equal(await page.locator('#link-body tr[data-kind="segment"]').count(), 1, 'the link shown stays');
  assert.deepEqual(uncaught, []);
});

test('the largest link file loads, and a key recomputes it', async () => {
  await showView('#link', 'link');
  const { segments, losses } = await limits();
  writeFileSync(join(folder, 'largest.json'), linkOf(segments, losses));
  await openLinkFile('largest.json', linkOf(segments, losses));
  await page.locator(`#link-body tr[data-segment="${segments}"]`).waitFor();
  assert.equal(await page.locator('#link-body tr[data-kind="loss"]').count(), losses);
  assert.equal(await page.getByRole('button', { name: 'Add a segment' }).isDisabled(), true);
  assert.equal(await page.getByRole('button', { name: 'Add a fixed loss' }).isDisabled(), true);
  await typeInto(page, `Loss ${losses} Loss dB`, '1');
  const tool = JSON.parse(toolIn(folder, 'link', '--file', 'largest.json', '--format', 'json').stdout);
  const expected = (tool.total.insertionLoss + 0.5).toFixed(2);
  await page.locator('#link-total [data-field="insertionLoss"]').filter({ hasText: `${expected} dB` }).waitFor();
  assert.deepEqual(uncaught, []);
});

test('an address of twenty thousand segments is refused and the link shown stays', async () => {
  await showView('#link?frequency=900&segment=1:5ft:1,1', 'link');
  await page.locator('#link-body tr[data-segment="1"]').waitFor();
  const segments = Array(20000).fill('segment=1:5ft:1,1').join('&');
  await page.evaluate((hash) => { window.location.hash = hash; }, `#link?frequency=2400&${segments}`);
  const refusal = `a link has at most ${(await limits()).segments} segments (not 20000)`;
  await page.locator('#link-address-refusal').filter({ hasText: refusal }).waitFor();
  assert.equal(await page.locator('#link-address-refusal').textContent(), `This address is not shown: ${refusal}.`);
  assert.equal(await page.locator('#link-body tr[data-kind="segment"]').count(), 1);
  assert.equal(await page.getByLabel('Link frequency').inputValue(), '900');
  assert.deepEqual(uncaught, []);
});

test('a label a spreadsheet would run is refused as the tool refuses it', async () => {
  await showView('#link?frequency=900&segment=1:5ft:1,1', 'link');
  await page.getByRole('button', { name: 'Add a fixed loss' }).click();
  await typeInto(page, 'Loss 1 Loss dB', '0.5');
  await typeInto(page, 'Loss 1 Label', '=HYPERLINK("x")');
  const run = toolIn(folder, 'link', '--frequency', '900', '--segment', '1:5ft:1,1', '--loss', '0.5:=HYPERLINK("x")');
  assert.equal(run.status, 2);
  assert.match(run.stderr, /a spreadsheet would run it as a formula$/m);
  const expected = 'Write the label as one short line of plain text that does not begin with =, +, - or @, for example splitter.';
  await page.locator('#loss-1-label').blur();
  await page.waitForFunction((text) => document.getElementById('loss-1-label-refusal').textContent === text, expected);
});

test('the policy allows the page\'s own scripts by their hashes and nothing else', async () => {
  const html = readFileSync(pagePath, 'utf8');
  const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
  const scriptSources = policy.split(';').map((part) => part.trim()).find((part) => part.startsWith('script-src')).split(/\s+/).slice(1);
  assert.ok(!scriptSources.includes("'unsafe-inline'") && !scriptSources.includes("'unsafe-eval'"), policy);
  assert.ok(scriptSources.includes("'wasm-unsafe-eval'"), policy);
  const hashes = scriptSources.filter((source) => source.startsWith("'sha256-"));
  // The scripts that run as the page opens, and those it carries as text to run when first asked
  // for (the classic program's).
  const scripts = (html.match(/<script>/g) || []).length + (html.match(/<script type="text\/plain"/g) || []).length;
  assert.equal(hashes.length, scripts, 'one hash for every script');

  // A script, a handler or a string for the timer, however it reached the page, does not run.
  const ran = await page.evaluate(async () => {
    const script = document.createElement('script');
    script.textContent = 'window.injectedScriptRan = true;';
    document.body.append(script);
    const holder = document.createElement('div');
    holder.innerHTML = '<button type="button" onclick="window.injectedHandlerRan = true">x</button>';
    document.body.append(holder);
    holder.firstChild.click();
    holder.remove();
    window.setTimeout('window.injectedTimerRan = true', 0);
    // Timers of one delay run in order: once this one has, the string's turn has passed.
    await new Promise((resolve) => { window.setTimeout(resolve, 0); });
    let evaluated = false;
    try { evaluated = window.eval('true'); } catch { evaluated = false; }
    return { script: window.injectedScriptRan === true, handler: window.injectedHandlerRan === true,
      timer: window.injectedTimerRan === true, evaluated };
  });
  assert.deepEqual(ran, { script: false, handler: false, timer: false, evaluated: false });
  assert.deepEqual(uncaught, []);
});
