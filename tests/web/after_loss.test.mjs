// What the calculator shows after the loss (the load's mismatch, the parts of the loss, the delay,
// the power rating, the Touchstone file), typed as a user types it and compared with the tool's
// JSON and files for the same job.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  chooseConnector, chooseMode, downloadBytes, sharePage, tableRows, toolIn, typeInto, waitForJob,
} from './support.mjs';

let page;
sharePage((opened) => { page = opened; });

// A cable of the user's with a velocity factor and a power rating of its own (on cable 8's
// connector table), and one with neither.
const rated = JSON.stringify({ cables: [
  { name: 'KESTA-240', maxFrequencyMhz: 6000, vswrGroup: 8, velocityFactor: 0.84,
    powerRating: [{ mhz: 100, watts: 2000 }, { mhz: 6000, watts: 300 }],
    attenuation: [{ mhz: 30, dbPer100ft: 0.8 }, { mhz: 900, dbPer100ft: 4.1 }, { mhz: 6000, dbPer100ft: 12.4 }] },
  { name: 'BRAMBLE-9', maxFrequencyMhz: 6000, vswrGroup: 4,
    attenuation: [{ mhz: 30, dbPer100ft: 1.1 }, { mhz: 6000, dbPer100ft: 15.2 }] },
] });
const folder = mkdtempSync(join(tmpdir(), 'quillons-after-loss-'));
writeFileSync(join(folder, 'rated.json'), rated);

function toolOut(...args) {
  const run = toolIn(folder, ...args);
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

function toolJsonOf(job, catalogue = false) {
  const args = [job.mode, '--frequency', job.frequency, '--length', job.length];
  if (job.mode === 'insertion-loss') args.push('--connectors', '1,1');
  if (job.power) args.push('--power', job.power);
  if (job.loadSwr) args.push('--load-swr', job.loadSwr);
  if (job.velocityFactor) args.push('--velocity-factor', job.velocityFactor);
  if (catalogue) args.push('--catalogue', 'rated.json');
  return JSON.parse(toolOut(...args, '--format', 'json'));
}

// Each column the page adds, by its heading, and the tool's field it shows in the tool's form.
const two = (v) => v.toFixed(2);
const addedColumns = {
  'Reflective loss dB': (row) => two(row.reflectiveLoss),
  'Connector loss dB': (row) => two(row.connectorLoss),
  'VSWR connector 1': (row) => String(row.vswr[0]),
  'VSWR connector 2': (row) => String(row.vswr[1]),
  'Loss with the load dB': (row) => two(row.totalLossWithLoad),
  'Mismatch loss dB': (row) => two(row.mismatchLoss),
  'SWR at the input': (row) => `${two(row.inputSwr)}:1`,
  'Power reflected W': (row) => row.powerReflectedWatts.toFixed(4),
  'Power to the load W': (row) => row.powerToLoadWatts.toFixed(4),
  'Velocity factor': (row) => (row.velocityFactorSource === 'catalogue' ? `${row.velocityFactor} (own)` : String(row.velocityFactor)),
  'Delay ns': (row) => two(row.delayNs),
  'Electrical length degrees': (row) => two(row.electricalLengthDegrees),
  'Electrical length wavelengths': (row) => two(row.electricalLengthWavelengths),
};

async function headings() {
  return page.locator('#results thead th .long').allTextContents();
}

async function waitForHeadings(present, absent = []) {
  await page.waitForFunction(([want, not]) => {
    const names = [...document.querySelectorAll('#results thead th .long')].map((e) => e.textContent);
    return want.every((n) => names.includes(n)) && not.every((n) => !names.includes(n));
  }, [present, absent]);
}

// The fields after the loss are folded until wanted: a user opens them by their summary.
async function showAfterLossFields() {
  const fields = page.locator('#after-loss-fields');
  if (!(await fields.evaluate((details) => details.open))) await fields.locator('summary').click();
}

async function enterJob(job) {
  await page.evaluate(() => { window.location.hash = ''; });
  await page.locator('html[data-view="calculator"]').waitFor({ state: 'attached' });
  await chooseMode(page, job.mode === 'attenuation' ? 'Attenuation' : 'Insertion loss');
  await typeInto(page, 'Frequency', job.frequency);
  if (job.mode === 'insertion-loss') {
    await chooseConnector(page, 1, 'TYPE N');
    await chooseConnector(page, 2, 'TYPE N');
  }
  await typeInto(page, 'Length', job.length);
  await typeInto(page, 'Power in (W or dBm)', job.power || '');
  await showAfterLossFields();
  await typeInto(page, 'Load SWR', job.loadSwr || '');
  await typeInto(page, 'Velocity factor', job.velocityFactor || '');
}

// The added cells of every row with values against the tool's row, by heading; a row without
// values shows its message alone.
async function assertAddedMatch(json, expectedHeadings) {
  const names = await headings();
  for (const name of expectedHeadings) assert.ok(names.includes(name), `no column ${name}: ${names.join(' | ')}`);
  const rows = await tableRows(page);
  assert.equal(rows.length, json.rows.length);
  json.rows.forEach((expected, i) => {
    const where = `${expected.name}`;
    if (expected.status !== 'ok') {
      assert.equal(rows[i].cells.length, 1, where);
      return;
    }
    for (const [name, value] of Object.entries(addedColumns)) {
      const column = names.indexOf(name);
      if (column < 0) continue;
      const cell = rows[i].cells[column - 1];
      const field = { 'Reflective loss dB': 'reflectiveLoss', 'Loss with the load dB': 'totalLossWithLoad', 'Velocity factor': 'velocityFactor', 'Power reflected W': 'powerReflectedWatts' }[name];
      if (field && !(field in expected)) assert.equal(cell, '', `${where}: ${name}`);
      else if (name.startsWith('Delay') || name.startsWith('Electrical')) assert.equal(cell, 'velocityFactor' in expected ? value(expected) : '', `${where}: ${name}`);
      else assert.equal(cell, value(expected), `${where}: ${name}`);
    }
  });
}

const jobs = [
  { title: 'a load of SWR 1.5', job: { mode: 'insertion-loss', frequency: '2400', length: '50', loadSwr: '1.5' },
    shows: ['2400 MHz', '50 Ft'], columns: ['Loss with the load dB', 'Mismatch loss dB', 'SWR at the input'] },
  { title: 'a load with a power in', job: { mode: 'insertion-loss', frequency: '900', length: '30m', loadSwr: '2.5:1', power: '100W' },
    shows: ['900 MHz', '30 m'], columns: ['Loss with the load dB', 'Power reflected W', 'Power to the load W'] },
  { title: 'a velocity factor in attenuation mode', job: { mode: 'attenuation', frequency: '6000', length: '100', velocityFactor: '0.85' },
    shows: ['6000 MHz', '100 Ft'], columns: ['Velocity factor', 'Delay ns', 'Electrical length degrees', 'Electrical length wavelengths'] },
  { title: 'everything at once', job: { mode: 'attenuation', frequency: '433', length: '12', loadSwr: '3', velocityFactor: '0.66', power: '5 W' },
    shows: ['433 MHz', '12 Ft'], columns: ['Loss with the load dB', 'Power to the load W', 'Delay ns'] },
];

for (const { title, job, shows, columns } of jobs) {
  test(`the table with ${title} shows the tool's figures`, async () => {
    await enterJob(job);
    await waitForJob(page, { frequency: shows[0], length: shows[1] });
    await waitForHeadings(columns);
    await assertAddedMatch(toolJsonOf(job), columns);
  });
}

test('without a load or a velocity factor nothing is added, and the delay is never guessed', async () => {
  await enterJob({ mode: 'insertion-loss', frequency: '1296', length: '40' });
  await waitForJob(page, { frequency: '1296 MHz', length: '40 Ft' });
  await waitForHeadings(['Efficiency in percent'], Object.keys(addedColumns));
  assert.equal(await page.locator('#after-loss-legend li').count(), 0);
  assert.equal(await page.locator('#save-touchstone').isDisabled(), true);
  assert.match(await page.locator('#touchstone-note').textContent(), /Give a velocity factor/);
});

test('the parts of the loss are shown on demand and add up to the insertion loss', async () => {
  const job = { mode: 'insertion-loss', frequency: '2400', length: '50' };
  await enterJob(job);
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  const button = page.getByRole('button', { name: 'Show the parts of the loss' });
  assert.equal(await button.getAttribute('aria-pressed'), 'false');
  await button.click();
  const parts = ['Reflective loss dB', 'Connector loss dB', 'VSWR connector 1', 'VSWR connector 2'];
  await waitForHeadings(parts);
  assert.equal(await button.getAttribute('aria-pressed'), 'true');
  const json = toolJsonOf(job);
  await assertAddedMatch(json, parts);
  const names = await headings();
  for (const row of await tableRows(page)) {
    if (row.cells.length === 1) continue;
    const cell = (name) => Number(row.cells[names.indexOf(name) - 1]);
    const sum = cell('Attenuation dB total') + cell('Reflective loss dB') + cell('Connector loss dB');
    assert.ok(Math.abs(sum - cell('Insertion loss total dB')) <= 0.02 + 1e-9, `${row.name}: ${sum}`);
  }
  // Attenuation mode has no parts: the button goes, and so do the columns.
  await chooseMode(page, 'Attenuation');
  await waitForHeadings(['Efficiency in percent'], parts);
  assert.equal(await button.isVisible(), false);
  await chooseMode(page, 'Insertion loss');
  await waitForHeadings(parts);
  await button.click();
  await waitForHeadings(['Efficiency in percent'], parts);
});

test('a refused load SWR or velocity factor is said in the page\'s words once the field is left', async () => {
  await enterJob({ mode: 'insertion-loss', frequency: '2400', length: '50' });
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  const cases = [
    ['Load SWR', '#load-swr-refusal', '0.9', 'The load SWR must be from 1 to 100, for example 1.5; leave it empty for a matched load.'],
    ['Load SWR', '#load-swr-refusal', 'bad', 'Write the load SWR as a number, for example 1.5 or 1.5:1.'],
    ['Velocity factor', '#velocity-factor-refusal', '1.2', 'The velocity factor must be from 0.5 to 1, for example 0.85.'],
    ['Velocity factor', '#velocity-factor-refusal', 'fast', 'Write the velocity factor as a number, for example 0.85.'],
  ];
  for (const [label, refusal, text, words] of cases) {
    await typeInto(page, label, text);
    await page.getByLabel('Length', { exact: true }).focus();
    await page.locator(refusal).filter({ hasText: words }).waitFor();
    assert.equal(await page.getByLabel(label, { exact: true }).filter({ visible: true }).getAttribute('aria-invalid'), 'true');
    // The table stands, without the refused field's columns.
    assert.ok(!(await headings()).includes(label === 'Load SWR' ? 'Loss with the load dB' : 'Delay ns'));
    await typeInto(page, label, '');
    await page.getByLabel('Length', { exact: true }).focus();
    await page.locator(refusal).filter({ hasText: /^$/ }).waitFor({ state: 'attached' });
  }
});

test('the address keeps the load SWR and the velocity factor, and a reload restores them', async () => {
  const job = { mode: 'insertion-loss', frequency: '1296', length: '25', loadSwr: '1.8', velocityFactor: '0.78' };
  await enterJob(job);
  await waitForJob(page, { frequency: '1296 MHz', length: '25 Ft' });
  await waitForHeadings(['Loss with the load dB', 'Delay ns']);
  await page.waitForFunction(() => window.location.hash.includes('&load-swr=1.8') && window.location.hash.includes('&velocity-factor=0.78'));
  const address = await page.evaluate(() => window.location.hash);
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
  assert.equal(await page.evaluate(() => window.location.hash), address);
  assert.equal(await page.locator('#after-loss-fields').evaluate((details) => details.open), true, 'an address with them shows them');
  assert.equal(await page.getByLabel('Load SWR', { exact: true }).filter({ visible: true }).inputValue(), '1.8');
  assert.equal(await page.getByLabel('Velocity factor', { exact: true }).filter({ visible: true }).inputValue(), '0.78');
  await waitForHeadings(['Loss with the load dB', 'Delay ns']);
  await assertAddedMatch(toolJsonOf(job), ['Loss with the load dB', 'Delay ns']);
});

test('the downloads carry the load and the velocity factor as the tool writes them', async () => {
  const job = { mode: 'insertion-loss', frequency: '2400', length: '50', loadSwr: '1.5', velocityFactor: '0.85', power: '100W' };
  await enterJob(job);
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  await waitForHeadings(['Power to the load W', 'Delay ns']);
  for (const format of ['csv', 'json']) {
    const file = await downloadBytes(page, () => page.getByRole('button', { name: `${format.toUpperCase()} of the table`, exact: true }).click());
    const expected = toolOut('insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', '1,1', '--power', '100W',
      '--load-swr', '1.5', '--velocity-factor', '0.85', '--format', format);
    assert.equal(file.bytes.toString('utf8'), expected, format);
  }
});

test('a user cable brings its own velocity factor, and a power above its rating is marked', async () => {
  await page.getByLabel('Catalogue file (JSON)').setInputFiles({ name: 'rated.json', mimeType: 'application/json', buffer: Buffer.from(rated) });
  await page.locator('#catalogue-status').filter({ hasText: 'KESTA-240' }).waitFor();
  try {
    // No velocity factor given: the user's cable has its own, and no other cable a delay.
    const job = { mode: 'insertion-loss', frequency: '2400', length: '50', power: '1500 W' };
    await enterJob(job);
    await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
    await waitForHeadings(['Delay ns']);
    const json = toolJsonOf(job, true);
    await assertAddedMatch(json, ['Velocity factor', 'Delay ns']);
    const kesta = json.rows.find((row) => row.name === 'KESTA-240');
    assert.equal(kesta.overRating, true);
    const row = page.locator(`#results tbody tr[data-cable="${kesta.cable}"]`);
    assert.equal(await row.getAttribute('data-rating'), 'over');
    assert.equal(await row.locator('.rating-mark [aria-hidden="true"]').textContent(), '!');
    // A screen reader hears the mark's words with the row's name, not its sign.
    assert.equal(await row.getByRole('rowheader', { name: 'KESTA-240 power in above its rating', exact: true }).count(), 1);
    assert.equal(await page.locator('#after-loss-legend li').filter({ hasText: "above the cable's average power rating" }).count(), 1);
    assert.equal(await page.locator('#after-loss-legend li').filter({ hasText: '(own) marks a velocity factor from your catalogue file' }).count(), 1);
    // Within the rating: no mark and no legend line.
    await typeInto(page, 'Power in (W or dBm)', '100 W');
    await page.locator(`#results tbody tr[data-cable="${kesta.cable}"]:not([data-rating])`).waitFor();
    assert.equal(toolJsonOf({ ...job, power: '100 W' }, true).rows.find((r) => r.name === 'KESTA-240').overRating, false);
    assert.equal(await page.locator('#after-loss-legend li').filter({ hasText: 'power rating' }).count(), 0);

    // The user's cable's own file: its own factor, the sweep the page names.
    await page.getByLabel('Cable', { exact: true }).selectOption({ label: 'KESTA-240' });
    const note = await page.locator('#touchstone-note').textContent();
    const [, from, to] = note.match(/--from (\S+) --to (\S+) --points 401 --log/);
    const file = await downloadBytes(page, () => page.getByRole('button', { name: 'Save .s2p' }).click());
    assert.equal(file.name, 'quillons-insertion-loss-2400-50-KESTA240.s2p');
    const expected = toolOut('sweep', '--from', from, '--to', to, '--points', '401', '--log', '--length', '50',
      '--connectors', '1,1', '--cable', String(kesta.cable), '--catalogue', 'rated.json', '--format', 'touchstone');
    assertSameFile(file.bytes.toString('utf8'), expected);
  } finally {
    await page.getByRole('button', { name: 'Remove your cables' }).click();
    await page.locator('#catalogue-status').filter({ hasText: 'Your cables are removed' }).waitFor();
  }
});

// Two Touchstone files equal but for the date each took from its own clock.
function assertSameFile(shown, expected) {
  const date = /^! Date: \d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/m;
  assert.match(shown, date);
  assert.equal(shown.replace(date, '! Date:'), expected.replace(date, '! Date:'));
}

test('the Touchstone file of a picked cable is the tool\'s, over the sweep the page says', async () => {
  for (const job of [
    { mode: 'insertion-loss', frequency: '2400', length: '30m', velocityFactor: '0.85', cable: 'MV15P-50', shows: ['2400 MHz', '30 m'] },
    { mode: 'attenuation', frequency: '900', length: '100', velocityFactor: '0.66', cable: 'SQ10-75', shows: ['900 MHz', '100 Ft'] },
  ]) {
    await enterJob(job);
    await waitForJob(page, { frequency: job.shows[0], length: job.shows[1] });
    await page.getByLabel('Cable', { exact: true }).selectOption({ label: job.cable });
    await page.locator('#save-touchstone:not([disabled])').waitFor();
    const note = await page.locator('#touchstone-note').textContent();
    const [, from, to] = note.match(/--from (\S+) --to (\S+) --points 401 --log/);
    const file = await downloadBytes(page, () => page.getByRole('button', { name: 'Save .s2p' }).click());
    const cable = (await tableRows(page)).find((row) => row.name === job.cable).cable;
    const args = ['sweep', '--from', from, '--to', to, '--points', '401', '--log', '--length', job.length,
      '--cable', String(cable), '--velocity-factor', job.velocityFactor, '--format', 'touchstone'];
    if (job.mode === 'insertion-loss') args.push('--connectors', '1,1');
    assertSameFile(file.bytes.toString('utf8'), toolOut(...args));
  }
});
