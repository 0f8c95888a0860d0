// The page as a person meets it: the answer in the first screen, each view's own printout, the
// user's cables kept only when asked, a file to start from, and one sentence where the page
// cannot work.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { STARTING_CATALOGUE } from '../../src/web/page/settings.js';
import { assertNoNetwork, downloadBytes, launchBrowser, openPage, tableRows, tool, toolIn, toolJson, typeInto } from './support.mjs';

for (const scheme of ['light', 'dark']) {
  test(`the typical job's whole table is in the first screen of a desktop, its first row on a phone (${scheme})`, async () => {
    for (const [width, height, rows] of [[1280, 800, 13], [360, 740, 1]]) {
      const browser = await launchBrowser({ viewport: { width, height }, colorScheme: scheme });
      const page = await openPage(browser, '#mode=insertion-loss&frequency=2400&length=50&connectors=1,1');
      const shown = await page.evaluate(() => ({
        rows: [...document.querySelectorAll('#results tbody tr')].map((row) => row.getBoundingClientRect().bottom),
        fields: ['frequency', 'length', 'connector1', 'connector2'].map((id) => document.getElementById(id).getBoundingClientRect().bottom),
        table: document.getElementById('results').getBoundingClientRect().top,
        ownCablesOpen: document.getElementById('own-cables').open,
      }));
      assert.equal(shown.rows.length, 13);
      for (let i = 0; i < rows; i++) assert.ok(shown.rows[i] <= height, `${width} px: row ${i + 1} ends at ${shown.rows[i]} px`);
      if (width < 600) for (const bottom of shown.fields) assert.ok(bottom < shown.table, 'a field stands below the table');
      assert.equal(shown.ownCablesOpen, false, 'the picker is open before it is wanted');
      await browser.close();
    }
  });
}

test('the browser prints the view that is shown: the Link view its link, the Classic view its reports', async () => {
  const browser = await launchBrowser();
  const page = await openPage(browser, '#link?frequency=900&segment=SQ10P-50:3ft:1,1&segment=RA20P-50:30m:1,1&power=50dBm');
  await page.locator('#link-total dd[data-field="powerOut"]').waitFor();
  await page.emulateMedia({ media: 'print' });
  const printed = await page.evaluate(() => {
    const shows = (selector) => {
      const element = document.querySelector(selector);
      const box = element.getBoundingClientRect();
      return getComputedStyle(element).visibility !== 'hidden' && box.width > 0 && box.height > 0;
    };
    return {
      segments: shows('#link-body tr[data-segment="2"]'), junctions: shows('#link-junctions'),
      totals: shows('#link-total dd[data-field="powerOut"]'), line: document.getElementById('link-print-line').textContent,
      lineShown: shows('#link-print-line'), calculator: shows('#calculator') || shows('#report-view'), form: shows('#link-form'),
    };
  });
  assert.deepEqual({ ...printed, line: undefined }, {
    segments: true, junctions: true, totals: true, line: undefined, lineShown: true, calculator: false, form: false,
  });
  assert.match(printed.line, /^Link at 900, power in 50dBm\. Printed \d{1,2} \w+ \d{4}\.$/);

  await page.emulateMedia({ media: 'screen' });
  await page.locator('#classic-link').click();
  await page.locator('.classic-print-view').waitFor({ state: 'attached' });
  await page.emulateMedia({ media: 'print' });
  const classic = await page.evaluate(() => ({
    report: getComputedStyle(document.getElementById('report-view')).display,
    printView: getComputedStyle(document.querySelector('.classic-print-view')).display,
    screen: getComputedStyle(document.querySelector('.classic-screen')).visibility,
    title: getComputedStyle(document.querySelector('.masthead h1')).visibility,
  }));
  assert.deepEqual(classic, { report: 'none', printView: 'block', screen: 'hidden', title: 'hidden' });
  assertNoNetwork(page);
  await browser.close();
});

test('the starting file is the README\'s example, and loads unedited in the page and in the tool', async () => {
  const readme = readFileSync(fileURLToPath(new URL('../../README.md', import.meta.url)), 'utf8');
  const example = readme.slice(readme.indexOf('### Your own cables')).match(/```json\n([\s\S]*?)```/)[1];
  assert.equal(STARTING_CATALOGUE, example);

  const browser = await launchBrowser();
  const page = await openPage(browser);
  await page.locator('#own-cables summary').click();
  const file = await downloadBytes(page, () => page.getByRole('button', { name: 'Download a starting file' }).click());
  assert.equal(file.bytes.toString('utf8'), STARTING_CATALOGUE);
  const folder = mkdtempSync(join(tmpdir(), 'quillons-starting-'));
  writeFileSync(join(folder, file.name), file.bytes);
  const run = toolIn(folder, 'attenuation', '--frequency', '900', '--length', '50', '--catalogue', file.name);
  assert.equal(run.status, 0, run.stderr);
  await page.getByLabel('Catalogue file (JSON)').setInputFiles({ name: file.name, mimeType: 'application/json', buffer: file.bytes });
  await page.locator('#results .user-mark').first().waitFor();
  assert.equal(await page.locator('#catalogue-problems li').count(), 0);
  assert.equal(await page.locator('#catalogue-in-use').textContent(), `In use: ${file.name}`);
  await browser.close();
});

test('your own cables come back after a reload only when remembered, and go with Forget', async () => {
  const browser = await launchBrowser();
  const page = await openPage(browser);
  const pick = () => page.getByLabel('Catalogue file (JSON)').setInputFiles({ name: 'shelf.json', mimeType: 'application/json', buffer: Buffer.from(STARTING_CATALOGUE) });
  const reload = async () => {
    await page.reload();
    await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
  };
  const ownRows = () => page.locator('#results tbody tr .user-mark').count();
  await page.locator('#own-cables summary').click();
  assert.equal(await page.getByLabel('Remember in this browser').isChecked(), false);
  await pick();
  await page.locator('#results .user-mark').first().waitFor();
  await reload();
  assert.equal(await ownRows(), 0, 'kept without being asked');

  await page.locator('#own-cables summary').click();
  await pick();
  await page.locator('#results .user-mark').first().waitFor();
  await page.getByLabel('Remember in this browser').check();
  await reload();
  await page.locator('#results .user-mark').first().waitFor();
  assert.equal(await page.locator('#catalogue-in-use').textContent(), 'In use: shelf.json');
  assert.equal(await page.getByLabel('Remember in this browser').isChecked(), true);

  await page.locator('#own-cables summary').click();
  await page.getByRole('button', { name: 'Forget' }).click();
  assert.equal(await page.getByLabel('Remember in this browser').isChecked(), false);
  await reload();
  assert.equal(await ownRows(), 0, 'still kept after Forget');
  assertNoNetwork(page);
  await browser.close();
});

test('without WebAssembly the page says so in one sentence and no control pretends to work', async () => {
  const browser = await launchBrowser();
  await browser.addInitScript(() => { delete globalThis.WebAssembly; });
  const page = await openPage(browser, '', 'refused');
  const refusal = page.locator('#page-refusal');
  assert.equal(await refusal.isVisible(), true);
  assert.match(await refusal.textContent(), /^This browser is too old to run the calculator: open the page in a current .*\.$/);
  const live = await page.locator('#app :is(input, select, button):not([disabled])').count();
  assert.equal(live, 0, 'a control is still live');
  await browser.close();
});

test('without JavaScript the page says so', async () => {
  const browser = await launchBrowser({ javaScriptEnabled: false });
  const page = await openPage(browser, '', null);
  const message = page.locator('noscript .page-refusal, .page-refusal').filter({ hasText: 'needs JavaScript' });
  assert.equal(await message.isVisible(), true);
  await browser.close();
});

test('a power in gives each cable\'s power out, digit for digit the tool\'s --power', async () => {
  const browser = await launchBrowser();
  const page = await openPage(browser, '#mode=insertion-loss&frequency=2400&length=50&connectors=1,1');
  await typeInto(page, 'Power in (W or dBm)', '100W');
  await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor();
  const json = toolJson('insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', '1,1', '--power', '100W');
  const shown = await tableRows(page);
  json.rows.forEach((row, i) => {
    if (row.status !== 'ok') return;
    assert.deepEqual(shown[i].cells.slice(-2), [row.powerOutWatts.toFixed(4), row.powerOutDbm.toFixed(2)], row.name);
  });
  const text = tool('insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', '1,1', '--power', '100W').toString('utf8');
  assert.ok(text.includes(`${json.rows[0].powerOutWatts.toFixed(4)} W`), 'the tool\'s text has other digits');

  await typeInto(page, 'Power in (W or dBm)', 'lots');
  await page.locator('#power').blur();
  await page.locator('#power-refusal').filter({ hasText: 'Write the power in as 100 W, 500 mW, 1.5 kW or 50 dBm.' }).waitFor();
  await typeInto(page, 'Power in (W or dBm)', '');
  await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor({ state: 'detached' });
  await browser.close();
});

test('a screen reader hears the table\'s job, the cables\' names, the sort and each view\'s title', async () => {
  const browser = await launchBrowser();
  const page = await openPage(browser, '#mode=insertion-loss&frequency=2400&length=50&connectors=1,1');
  const table = page.getByRole('table', { name: /^Insertion loss of every cable: FREQUENCY: 2400 MHz · CABLE LENGTH: 50 Ft/ });
  assert.equal(await table.count(), 1);
  assert.equal(await page.locator('#results').getByRole('rowheader', { name: 'SQ10P-50', exact: true }).count(), 1);
  assert.equal(await page.getByRole('checkbox', { name: 'Show SQ10P-50 in the chart', exact: true }).count(), 1);
  await page.locator('#results thead button').nth(3).click();
  await page.locator('#results thead th[aria-sort="ascending"]').waitFor();
  assert.match(await page.title(), /^QUILLONS — Calculator: 2400 MHz, 50 Ft$/);
  await page.locator('#link-link').click();
  await page.waitForFunction(() => document.title.startsWith('QUILLONS — Link: '));
  await page.locator('#classic-link').click();
  await page.waitForFunction(() => document.title === 'QUILLONS — Classic');
  for (const name of ['CSV of the table', 'JSON of the table', 'CSV of the budget', 'CSV of the link', 'JSON of the link']) {
    assert.equal(await page.getByRole('button', { name, exact: true, includeHidden: true }).count(), 1, name);
  }
  await browser.close();
});
