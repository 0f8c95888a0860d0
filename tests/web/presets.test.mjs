// The common bands that set the frequency, and the power in kept in the address with the job.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { assertTableMatches, launchBrowser, openPage, tableRows, toolJson, typeInto, waitForJob } from './support.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

test('choosing a common band sets the frequency, and the table is the tool\'s at that band', async () => {
  const page = await openPage(browser, '#mode=insertion-loss&frequency=2400&length=50&connectors=1,1');
  const bands = page.getByLabel('Common band', { exact: true });
  const offered = await bands.locator('option').allTextContents();
  for (const band of ['144 MHz', '433 MHz', '868 MHz', '915 MHz', '1296 MHz', '2400 MHz', '5800 MHz']) {
    assert.ok(offered.includes(band), `${band} is offered`);
  }
  await bands.selectOption({ label: '433 MHz' });
  await waitForJob(page, { frequency: '433 MHz', length: '50 Ft' });
  assert.equal(await page.getByLabel('Frequency', { exact: true }).inputValue(), '433');
  await page.waitForFunction(() => window.location.hash.includes('frequency=433&'));
  await assertTableMatches(page, toolJson('insertion-loss', '--frequency', '433', '--length', '50', '--connectors', '1,1'));
  // The list is a shortcut: it goes back to its name, and the same band can be chosen again.
  assert.equal(await bands.inputValue(), '');

  await page.goBack();
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  await page.close();
});

test('the power in is kept in the address: a reload and the back button keep it', async () => {
  const page = await openPage(browser, '#mode=attenuation&frequency=900&length=30');
  await waitForJob(page, { frequency: '900 MHz', length: '30 Ft' });
  await typeInto(page, 'Power in (W or dBm)', '50dBm');
  await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor();
  await page.waitForFunction(() => window.location.hash.endsWith('&power=50dBm'));
  const withPower = await tableRows(page);

  await page.reload();
  await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor();
  assert.equal(await page.locator('#power').inputValue(), '50dBm');
  assert.deepEqual(await tableRows(page), withPower);
  const json = toolJson('attenuation', '--frequency', '900', '--length', '30', '--power', '50dBm');
  json.rows.forEach((row, i) => {
    if (row.status === 'ok') assert.deepEqual(withPower[i].cells.slice(-2), [row.powerOutWatts.toFixed(4), row.powerOutDbm.toFixed(2)], row.name);
  });

  await page.goBack();
  await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor({ state: 'detached' });
  assert.equal(await page.locator('#power').inputValue(), '');
  await page.goForward();
  await page.locator('#results thead th', { hasText: 'Power out dBm' }).waitFor();
  assert.equal(await page.locator('#power').inputValue(), '50dBm');
  await page.close();
});
