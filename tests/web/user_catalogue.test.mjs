// The user's own cables picked from the disk: a good file's cables in the table, the downloads and
// the Link view as the tool gives them with --catalogue, marked as the user's; a bad file's every
// problem in the tool's words, and nothing of it used.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chooseMode, downloadBytes, sharePage, tableRows, toolIn, typeInto, waitForJob } from './support.mjs';

let page;
sharePage((opened) => { page = opened; });

const shelf = JSON.stringify({ cables: [
  { name: 'WRN-400', maxFrequencyMhz: 6000, vswrGroup: 4,
    attenuation: [{ mhz: 30, dbPer100ft: 0.7 }, { mhz: 900, dbPer100ft: 3.9 }, { mhz: 6000, dbPer100ft: 11.1 }] },
  { name: 'Shelf-QX58', maxFrequencyMhz: 1000,
    attenuation: [{ mhz: 100, dbPer100ft: 4.9 }, { mhz: 1000, dbPer100ft: 17.5 }] },
] }, null, 1);

const broken = JSON.stringify({ cables: [
  { name: 'SQ10P-50', maxFrequencyMhz: 6000, attenuation: [{ mhz: 30, dbPer100ft: 1 }] },
  { name: 'Bad', maxFrequencyMhz: -1, vswrGroup: 99, attenuation: [{ mhz: 30, dbPer100ft: 1 }, { mhz: 20, dbPer100ft: 2 }] },
  { name: 'Bad', maxFrequencyMhz: 100, colour: 'red', attenuation: [{ mhz: 30 }] },
] }, null, 1);

// The files in a folder of the test's, where the tool reads them by the names the page is given.
const folder = mkdtempSync(join(tmpdir(), 'quillons-own-cables-'));
writeFileSync(join(folder, 'shelf.json'), shelf);
writeFileSync(join(folder, 'broken.json'), broken);

function toolWith(...args) {
  const run = toolIn(folder, ...args);
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

async function pick(name, text) {
  await page.getByLabel('Catalogue file (JSON)').setInputFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
}

async function enterJob(mode, frequency, length, shows) {
  await page.evaluate(() => { window.location.hash = ''; });
  await page.locator('html[data-view="calculator"]').waitFor({ state: 'attached' });
  await chooseMode(page, mode);
  await typeInto(page, 'Frequency', frequency);
  await typeInto(page, 'Length', length);
  await waitForJob(page, { frequency: shows });
}

// The table's rows against the tool's JSON with the same catalogue, the user's cables marked.
async function assertRowsMatch(json) {
  const rows = await tableRows(page);
  const marks = await page.locator('#results tbody tr').evaluateAll((trs) => trs.map((tr) => tr.querySelector('th .user-mark') !== null));
  assert.equal(rows.length, json.rows.length);
  json.rows.forEach((expected, i) => {
    const where = `row ${i + 1} (${expected.name})`;
    assert.equal(rows[i].cable, expected.cable, where);
    assert.equal(rows[i].name, expected.name, where);
    assert.equal(marks[i], expected.source === 'user', where);
    if (expected.status === 'ok') {
      const values = [expected.attenuationPer100, expected.totalAttenuation];
      if (json.mode === 'insertion-loss') values.push(expected.insertionLoss);
      values.push(expected.efficiency);
      assert.deepEqual(rows[i].cells, values.map((v) => v.toFixed(2)), where);
    } else {
      assert.equal(rows[i].cells.length, 1, where);
    }
  });
}

test('a good file adds its cables, marked, to the table, the downloads and the Link view', async () => {
  await enterJob('Insertion loss', '900', '50', '900 MHz');
  await pick('shelf.json', shelf);
  await page.locator('#results tbody tr[data-cable="27"]').waitFor();
  const insertionLoss = ['insertion-loss', '--frequency', '900', '--length', '50', '--connectors', 'N,N', '--catalogue', 'shelf.json'];
  await assertRowsMatch(JSON.parse(toolWith(...insertionLoss, '--format', 'json')));
  assert.match(await page.locator('#results-legend').textContent(), /\* your own cable, from shelf\.json: not TAVRIN catalogue data/);
  for (const format of ['csv', 'json']) {
    const file = await downloadBytes(page, () => page.locator(`#download-${format}`).click());
    assert.equal(file.bytes.toString('utf8'), toolWith(...insertionLoss, '--format', format), `the ${format} download`);
  }

  await enterJob('Attenuation', '2.4G', '30m', '2.4 GHz');
  await page.locator('#results tbody tr[data-cable="26"]').waitFor();
  await assertRowsMatch(JSON.parse(toolWith('attenuation', '--frequency', '2.4G', '--length', '30m', '--catalogue', 'shelf.json', '--format', 'json')));

  // The Link view offers the user's cables and computes them as the tool does.
  await page.evaluate(() => { window.location.hash = '#link?frequency=900&segment=WRN-400:100ft:1,1&segment=SQ10P-50:3ft:1,2'; });
  const link = JSON.parse(toolWith('link', '--frequency', '900', '--segment', 'WRN-400:100ft:1,1', '--segment', 'SQ10P-50:3ft:1,2', '--catalogue', 'shelf.json', '--format', 'json'));
  await page.locator('#link-total [data-field="insertionLoss"]').filter({ hasText: `${link.total.insertionLoss.toFixed(2)} dB` }).waitFor();
  assert.equal(await page.locator('#segment-1-cable').inputValue(), 'WRN-400');
  assert.equal(await page.locator('#link-body tr[data-segment="1"] .user-mark').count(), 1);
  const file = await downloadBytes(page, () => page.locator('#link-download-json').click());
  assert.equal(file.bytes.toString('utf8'), JSON.stringify(link, null, 2) + '\n');
});

test('a bad file lists every problem as the tool does, and nothing of it is used', async () => {
  await pick('shelf.json', shelf);
  await enterJob('Attenuation', '900', '50', '900 MHz');
  await page.locator('#results tbody tr[data-cable="27"]').waitFor();
  const before = await tableRows(page);

  await pick('broken.json', broken);
  const run = toolIn(folder, 'attenuation', '--frequency', '900', '--length', '50', '--catalogue', 'broken.json');
  assert.equal(run.status, 2);
  const expected = run.stderr.trimEnd().split('\n').map((line) => line.replace(/^quillons: /, ''));
  assert.ok(expected.length >= 4, run.stderr);
  await page.locator('#catalogue-problems li').nth(expected.length - 1).waitFor();
  assert.deepEqual(await page.locator('#catalogue-problems li').allTextContents(), expected);
  assert.match(await page.locator('#catalogue-status').textContent(), /Nothing of broken\.json is used.*Still in use: shelf\.json/);
  assert.deepEqual(await tableRows(page), before);

  // Removed again: the built-in cables alone.
  await page.getByRole('button', { name: 'Remove your cables' }).click();
  await page.locator('#results tbody tr[data-cable="26"]').waitFor({ state: 'detached' });
  assert.equal((await tableRows(page)).length, 25);
  assert.doesNotMatch(await page.locator('#results-legend').textContent(), /your own cable/);
  assert.equal(await page.evaluate(() => window.location.hash.includes('shelf')), false);
});

test("the tool's own list of every cable loads unedited: the user's cables alone, no problem", async () => {
  const all = toolWith('cables', '--format', 'json', '--catalogue', 'shelf.json');
  writeFileSync(join(folder, 'all.json'), all);
  await enterJob('Attenuation', '433', '12', '433 MHz');
  await pick('all.json', all);
  await page.locator('#results tbody tr[data-cable="27"]').waitFor();
  assert.equal(await page.locator('#catalogue-problems li').count(), 0);
  assert.match(await page.locator('#catalogue-status').textContent(), /all\.json/);
  const json = JSON.parse(toolWith('attenuation', '--frequency', '433', '--length', '12', '--catalogue', 'all.json', '--format', 'json'));
  assert.equal(json.rows.length, 27);
  await assertRowsMatch(json);
  await page.getByRole('button', { name: 'Remove your cables' }).click();
  await page.locator('#results tbody tr[data-cable="26"]').waitFor({ state: 'detached' });
});
