// What the page lets the user take away: the table as CSV and JSON, the budget, and the printed
// report, each against the bytes of the tool or the printer for the same job.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import {
  artifact, chooseConnector, chooseMode, downloadBytes, quillExPath, sharePage, tool, toolJson, toolRefusal,
  typeInto, waitForJob,
} from './support.mjs';

let page;
sharePage((opened) => { page = opened; });

const typical = { mode: 'Insertion loss', frequency: '2400', length: '50', connectors: ['TYPE N', 'TYPE N'], shows: '2400 MHz' };
const metric = { mode: 'Attenuation', frequency: '2.4G', length: '30m', shows: '2.4 GHz' };

async function enterJob(job) {
  await chooseMode(page, job.mode);
  await typeInto(page, 'Frequency', job.frequency);
  if (job.connectors) {
    await chooseConnector(page, 1, job.connectors[0]);
    await chooseConnector(page, 2, job.connectors[1]);
  }
  await typeInto(page, 'Length', job.length);
  await waitForJob(page, { frequency: job.shows });
}

for (const [job, args] of [
  [typical, ['insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', 'N,N']],
  [metric, ['attenuation', '--frequency', '2.4G', '--length', '30m']],
]) {
  test(`the CSV and JSON of ${job.mode} at ${job.frequency} are the tool's bytes`, async () => {
    await enterJob(job);
    for (const format of ['csv', 'json']) {
      const file = await downloadBytes(page, () => page.getByRole('button', { name: `${format.toUpperCase()} of the table`, exact: true }).click());
      assert.ok(file.name.endsWith(`.${format}`), file.name);
      assert.ok(tool(...args, '--format', format).equals(file.bytes), `${format} differs from the tool's`);
    }
  });
}

async function tableDownloads() {
  const files = {};
  for (const format of ['csv', 'json']) {
    files[format] = (await downloadBytes(page, () => page.getByRole('button', { name: `${format.toUpperCase()} of the table`, exact: true }).click())).bytes;
  }
  return files;
}

test('with a power in, the CSV and JSON are the tool\'s bytes with --power, its columns and all', async () => {
  for (const [job, args] of [
    [typical, ['insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', 'N,N']],
    [metric, ['attenuation', '--frequency', '2.4G', '--length', '30m']],
  ]) {
    await enterJob(job);
    await typeInto(page, 'Power in (W or dBm)', '100W');
    await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor();
    const files = await tableDownloads();
    for (const format of ['csv', 'json']) {
      const expected = tool(...args, '--power', '100W', '--format', format);
      assert.ok(expected.toString('utf8').includes('powerOutWatts'), 'the tool gives no power columns');
      assert.ok(expected.equals(files[format]), `${job.mode} ${format} differs from the tool's --power`);
    }
  }
  // A refused power shows no power out, and the downloads are the table the page shows.
  await typeInto(page, 'Power in (W or dBm)', 'lots');
  await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor({ state: 'detached' });
  const files = await tableDownloads();
  for (const format of ['csv', 'json']) {
    assert.ok(tool('attenuation', '--frequency', '2.4G', '--length', '30m', '--format', format).equals(files[format]), format);
  }
  await typeInto(page, 'Power in (W or dBm)', '');
});

test('the budget is the tool\'s, on the page and downloaded', async () => {
  await enterJob(typical);
  await typeInto(page, 'Most insertion loss allowed (dB)', '2.5');
  await page.locator('#budget-line').filter({ hasText: '2.5 dB' }).waitFor();
  const args = ['budget', '--frequency', '2400', '--max-loss', '2.5', '--connectors', '1,1'];
  const json = toolJson(...args);
  const shown = await page.locator('#budget tbody tr').evaluateAll((rows) => rows.map((row) => [
    row.querySelector('th').textContent, ...[...row.querySelectorAll('td')].map((cell) => cell.textContent)]));
  assert.deepEqual(shown, json.rows.map((row) => {
    if (row.status === 'frequency-too-high') return [row.name, 'FREQUENCY TOO HIGH'];
    if (row.status === 'connector-not-available') return [row.name, 'CONNECTOR NOT AVAILABLE'];
    return [row.name, row.feet === undefined ? 'none' : row.feet.toFixed(1), row.metres === undefined ? 'none' : row.metres.toFixed(1)];
  }));
  const file = await downloadBytes(page, () => page.locator('#download-budget').click());
  assert.ok(tool(...args, '--format', 'csv').equals(file.bytes), 'the budget CSV differs from the tool\'s');

  await typeInto(page, 'Most insertion loss allowed (dB)', 'lots');
  toolRefusal('budget', '--frequency', '2400', '--max-loss', 'lots', '--connectors', '1,1');
  await page.locator('#budget-refusal').filter({ hasText: 'Write the most loss allowed as a number of dB, for example 3 or 3 dB.' }).waitFor();
  assert.equal(await page.locator('#budget-limit').getAttribute('aria-invalid'), 'true');
});

// quill_ex prints the same job through its file port in a real terminal.
function printedByQuillEx(name, keys) {
  const out = artifact(name);
  spawnSync('rm', ['-f', out]);
  const run = spawnSync('bash', [fileURLToPath(new URL('printed_report.sh', import.meta.url)), quillExPath, out, ...keys], { encoding: 'utf8', env: process.env });
  assert.equal(run.status, 0, run.stderr);
  return readFileSync(out);
}

for (const [job, keys] of [
  [typical, ['2', '2400', '1', '1', '50']],
  [metric, ['3', '2.4G', '30m']],
]) {
  test(`the report of ${job.mode} at ${job.frequency} is what the printer receives`, async () => {
    const printed = printedByQuillEx(`printed-${job.mode.replace(' ', '-')}.txt`, keys);
    await enterJob(job);
    await page.getByRole('button', { name: 'Print view', exact: true }).click();
    const view = page.locator('#report-text');
    await view.filter({ hasText: 'OSTREL CORPORATION' }).waitFor();
    assert.equal(await page.locator('#results').isVisible(), false);
    const text = printed.toString('latin1');
    assert.equal(await view.textContent(), text.replace(/\r\n/g, '\n').replace(/\f/g, ''));
    const file = await downloadBytes(page, () => page.getByRole('button', { name: 'Download as text', exact: true }).click());
    assert.ok(printed.equals(file.bytes), 'the downloaded report differs from the printer\'s bytes');
    await page.getByRole('button', { name: 'Back to the calculator', exact: true }).click();
    await page.locator('#results').waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'open-report');
  });
}

test('the browser prints the longest report on one page, A4 or Letter', async () => {
  await enterJob(metric);  // attenuation mode: all 25 cables
  await page.getByRole('button', { name: 'Print view', exact: true }).click();
  await page.locator('#report-text').filter({ hasText: 'OSTREL CORPORATION' }).waitFor();
  for (const format of ['A4', 'Letter']) {
    const pdf = await page.pdf({ path: artifact(`report-${format}.pdf`), format });
    const pages = pdf.toString('latin1').match(/\/Type\s*\/Page\b/g) || [];
    assert.equal(pages.length, 1, `${format}: ${pages.length} pages`);
  }
  await page.keyboard.press('Escape');
  await page.locator('#results').waitFor();
});
