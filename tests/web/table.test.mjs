// The job fields and the results table, typed as a user types them and compared cell by cell with
// `quillons --format json` for the same job.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  assertTableMatches, chooseConnector, chooseMode, sharePage, tableRows, toolJson, toolRefusal,
  typeInto, waitForJob,
} from './support.mjs';

let page;
sharePage((opened) => { page = opened; });

async function enterJob({ mode, frequency, length, connectors }) {
  await chooseMode(page, mode === 'attenuation' ? 'Attenuation' : 'Insertion loss');
  await typeInto(page, 'Frequency', frequency);
  if (connectors) {
    await chooseConnector(page, 1, connectors[0]);
    await chooseConnector(page, 2, connectors[1]);
  }
  await typeInto(page, 'Length', length);
}

function toolArgs({ mode, frequency, length, connectors }) {
  const args = [mode, '--frequency', frequency, '--length', length];
  if (connectors) args.push('--connectors', connectors.join(','));
  return args;
}

const jobs = [
  { title: 'the typical request', mode: 'insertion-loss', frequency: '2400', length: '50', connectors: ['TYPE N', 'TYPE N'], shows: ['2400 MHz', '50 Ft'] },
  { title: 'attenuation mode, every cable with its group', mode: 'attenuation', frequency: '900', length: '100', shows: ['900 MHz', '100 Ft'] },
  { title: 'cables above their maximum frequency', mode: 'attenuation', frequency: '6000', length: '10', shows: ['6000 MHz', '10 Ft'] },
  { title: 'a length in metres and a frequency in GHz', mode: 'insertion-loss', frequency: '2.4G', length: '30m', connectors: ['SMA', 'TNC'], shows: ['2.4 GHz', '30 m'] },
  { title: 'connectors a cable does not offer', mode: 'insertion-loss', frequency: '450', length: '20', connectors: ['UHF', '7/16 DIN'], shows: ['450 MHz', '20 Ft'] },
  { title: 'values of 1000 dB and more', mode: 'attenuation', frequency: '20000', length: '99999', shows: ['20000 MHz', '99999 Ft'] },
];

for (const job of jobs) {
  test(`the table of ${job.title} is the tool's, cell by cell`, async () => {
    await enterJob(job);
    await waitForJob(page, { frequency: job.shows[0], length: job.shows[1] });
    const json = toolJson(...toolArgs(job));
    await assertTableMatches(page, json);
    if (job.mode === 'attenuation') {
      const groups = await page.locator('#results tbody tr').evaluateAll((rows) => rows.map((row) => row.querySelector('.group')?.textContent ?? ''));
      assert.deepEqual(groups, [...Array(16).fill(''), ...Array(5).fill('high temperature'), ...Array(4).fill('75 ohm')]);
    }
  });
}

test('the values above 1000 dB really are there', async () => {
  await enterJob(jobs[5]);
  await waitForJob(page, { frequency: '20000 MHz', length: '99999 Ft' });
  const rows = await tableRows(page);
  assert.equal(rows[0].cells[1], '33299.67');
});

test('a refused frequency is explained beside its field and the table keeps the last job', async () => {
  await enterJob(jobs[0]);
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  // Emptied to be typed again, the field says nothing while it has the focus.
  await typeInto(page, 'Frequency', '');
  await page.locator('#frequency[data-settled="true"]').waitFor();
  assert.equal(await page.locator('#frequency-refusal').textContent(), '');
  assert.equal(await page.getByLabel('Frequency', { exact: true }).getAttribute('aria-invalid'), 'false');
  await typeInto(page, 'Frequency', '30000');
  const refusal = page.locator('#frequency-refusal');
  // The tool refuses it too; the page says it in its own words, once typing pauses.
  toolRefusal('insertion-loss', '--frequency', '30000', '--length', '50', '--connectors', '1,1');
  await refusal.filter({ hasText: 'The frequency must be from 0.5 to 20,000 MHz, for example 2400.' }).waitFor();
  assert.equal(await page.getByLabel('Frequency', { exact: true }).getAttribute('aria-invalid'), 'true');
  assert.equal(await page.locator('#stale').isVisible(), true);
  // The table updates as the user types, so the last accepted job is 3000 MHz, one key earlier.
  const lastAccepted = toolJson('insertion-loss', '--frequency', '3000', '--length', '50', '--connectors', '1,1');
  await assertTableMatches(page, lastAccepted);

  await typeInto(page, 'Length', '0');
  await page.locator('#length-refusal').filter({ hasText: 'The length must be above 0' }).waitFor();
  await typeInto(page, 'Frequency', '900');
  await page.locator('#frequency-refusal').filter({ hasText: /^$/ }).waitFor({ state: 'attached' });
  await assertTableMatches(page, lastAccepted);  // the length is still refused
  await typeInto(page, 'Length', '50');
  await waitForJob(page, { frequency: '900 MHz', length: '50 Ft' });
  assert.equal(await page.locator('#stale').isVisible(), false);
});

test('a connector above its limit is refused in the words of the screen and offered no more', async () => {
  await enterJob({ mode: 'insertion-loss', frequency: '400', length: '50', connectors: ['TYPE N', 'UHF'] });
  await waitForJob(page, { frequency: '400 MHz', length: '50 Ft' });
  await typeInto(page, 'Frequency', '2400');
  const refusal = page.locator('#connector2-refusal');
  toolRefusal('insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', '1,7');
  await refusal.filter({ hasText: 'Connector 2, UHF, is rated only up to' }).waitFor();
  assert.match(await refusal.textContent(), /below this frequency: choose one rated higher, for example TYPE N\.$/);
  assert.equal(await page.getByLabel('Connector 2', { exact: true }).getAttribute('aria-invalid'), 'true');
  assert.equal(await page.locator('#connector1-refusal').textContent(), '');
  const uhf = page.getByLabel('Connector 1', { exact: true }).locator('option', { hasText: 'UHF' });
  assert.equal(await uhf.isDisabled(), true);
  assert.match(await uhf.textContent(), /^UHF \(rated up to .* MHz, below this frequency\)$/);
  // 240 MHz, typed one key before 2400, was the last job UHF allows.
  await assertTableMatches(page, toolJson('insertion-loss', '--frequency', '240', '--length', '50', '--connectors', '1,7'));
  await chooseConnector(page, 2, 'TYPE N');
  await waitForJob(page, { frequency: '2400 MHz' });
  await assertTableMatches(page, toolJson('insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', '1,1'));
});

test('the unit buttons write the unit letter that the field reads', async () => {
  await enterJob({ mode: 'attenuation', frequency: '2.5', length: '12' });
  await waitForJob(page, { frequency: '2.5 MHz', length: '12 Ft' });
  await page.getByRole('radio', { name: 'GHz', exact: true }).check();
  await page.getByRole('radio', { name: 'm', exact: true }).check();
  await waitForJob(page, { frequency: '2.5 GHz', length: '12 m' });
  assert.equal(await page.getByLabel('Frequency', { exact: true }).inputValue(), '2.5G');
  assert.equal(await page.getByLabel('Length', { exact: true }).inputValue(), '12m');
  await assertTableMatches(page, toolJson('attenuation', '--frequency', '2.5G', '--length', '12m'));
  await typeInto(page, 'Frequency', '900');  // a number typed alone is MHz again
  await waitForJob(page, { frequency: '900 MHz', length: '12 m' });
  assert.equal(await page.getByRole('radio', { name: 'MHz', exact: true }).isChecked(), true);
});

test('every column sorts both ways, rows without values after the others', async () => {
  await enterJob({ mode: 'attenuation', frequency: '6000', length: '100' });
  await waitForJob(page, { frequency: '6000 MHz', length: '100 Ft' });
  const json = toolJson('attenuation', '--frequency', '6000', '--length', '100');
  const keys = ['name', 'attenuationPer100', 'totalAttenuation', 'efficiency'];
  const head = page.locator('#results thead th');
  for (let column = 0; column < keys.length; column++) {
    const button = head.nth(column).getByRole('button');
    for (const direction of ['ascending', 'descending']) {
      await button.click();
      await page.locator(`#results thead th[aria-sort="${direction}"]`).nth(0).waitFor();
      assert.equal(await head.nth(column).getAttribute('aria-sort'), direction);
      // By name every row takes part; by a value the rows without one follow the others.
      const withValues = json.rows.filter((row) => column === 0 || row.status === 'ok');
      const sign = direction === 'ascending' ? 1 : -1;
      withValues.sort((a, b) => {
        const key = keys[column];
        const order = column === 0 ? (a.name < b.name ? -1 : a.name > b.name ? 1 : 0) : a[key] - b[key];
        return order !== 0 ? sign * order : a.cable - b.cable;
      });
      const without = column === 0 ? [] : json.rows.filter((row) => row.status !== 'ok');
      const expected = [...withValues, ...without].map((row) => row.cable);
      const shown = (await tableRows(page)).map((row) => row.cable);
      assert.deepEqual(shown, expected, `${keys[column]} ${direction}`);
    }
    await button.click();  // back to the catalogue's order
    await assertTableMatches(page, json);
  }
});

// Each row and cell of the table before a change, and what became of it: the same node or a new
// one, the same text, the same text node.
async function tableNodesAcross(change) {
  await page.evaluate(() => {
    window.tableBefore = [...document.querySelectorAll('#results-body tr')].map((tr) => ({
      tr, cable: tr.dataset.cable, status: tr.dataset.status,
      cells: [...tr.cells].map((cell) => ({ cell, text: cell.textContent, first: cell.firstChild })),
    }));
  });
  await change();
  return page.evaluate(() => window.tableBefore.map(({ tr, cable, status, cells }) => {
    const now = document.querySelector(`#results-body tr[data-cable="${cable}"]`);
    return {
      cable, kept: now === tr, statusKept: now.dataset.status === status,
      cells: cells.map(({ cell, text, first }, i) => ({
        kept: now.cells[i] === cell, textKept: now.cells[i]?.textContent === text, textNodeKept: cell.firstChild === first,
      })),
    };
  }));
}

async function pressAtEnd(label, key) {
  const field = page.getByLabel(label, { exact: true });
  await field.press('End');
  await field.press(key);
}

test('a key rewrites only the cells whose text it changed, and redraws only the rows whose kind changed', async () => {
  const cases = [
    // [the job, the key, the job it makes, how many rows change their status]
    [{ mode: 'insertion-loss', frequency: '2400', length: '50', connectors: ['TYPE N', 'TYPE N'] }, ['Length', '1'], { frequency: '2400 MHz', length: '501 Ft' }, 0],
    [{ mode: 'attenuation', frequency: '1000', length: '100' }, ['Frequency', '0'], { frequency: '10000 MHz', length: '100 Ft' }, 13],
  ];
  for (const [job, [field, key], shown, statusChanges] of cases) {
    await enterJob(job);
    await waitForJob(page, { frequency: job.frequency === '2400' ? '2400 MHz' : '1000 MHz' });
    const rows = await tableNodesAcross(async () => {
      await pressAtEnd(field, key);
      await waitForJob(page, shown);
    });
    const title = `${job.mode} ${field} +${key}`;
    assert.equal(rows.filter((row) => !row.statusKept).length, statusChanges, title);
    let rewritten = 0;
    for (const row of rows) {
      // A row whose status stays is the same row; one whose status changed is drawn afresh.
      assert.equal(row.kept, row.statusKept, `${title}: cable ${row.cable}`);
      if (!row.kept) continue;
      row.cells.forEach((cell, i) => {
        assert.ok(cell.kept, `${title}: cable ${row.cable}, cell ${i} is the same cell`);
        if (cell.textKept) assert.ok(cell.textNodeKept, `${title}: cable ${row.cable}, cell ${i} was written though its text stayed`);
        else rewritten += 1;
      });
    }
    assert.ok(rewritten > 0, `${title}: the key changed some numbers`);
    await assertTableMatches(page, toolJson(...toolArgs({ ...job, [field.toLowerCase()]: `${job[field.toLowerCase()]}${key}` })));
  }
});

test('a ticked box takes its line\'s colour again when the colour scheme changes', async () => {
  await enterJob(jobs[0]);
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  const ticked = page.locator('#results-body input[type="checkbox"]:checked').first();
  const colour = () => ticked.evaluate((box) => box.style.accentColor);
  const light = await colour();
  assert.notEqual(light, '');
  try {
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.waitForFunction((before) => document.querySelector('#results-body input[type="checkbox"]:checked').style.accentColor !== before, light);
    assert.notEqual(await colour(), light);
  } finally {
    await page.emulateMedia({ colorScheme: 'light' });
  }
  await page.waitForFunction((before) => document.querySelector('#results-body input[type="checkbox"]:checked').style.accentColor === before, light);
});
