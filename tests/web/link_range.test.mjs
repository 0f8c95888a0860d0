// The Link view across a frequency range, with the load and the velocity factor: the table, the
// chart and the downloads against the tool's own link across frequency for the same options, a
// link file's figures after the loss in their fields, the range in the address, and a part without
// a value within the range refused beside it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { downloadBytes, sharePage, tool, toolJson, toolRefusal, typeInto } from './support.mjs';

let page;
sharePage((opened) => { page = opened; });

const view = () => page.locator('#link-view');

async function openLinkView(fragment) {
  await page.evaluate((hash) => { window.location.hash = hash; }, fragment);
  await page.locator('html[data-view="link"]').waitFor({ state: 'attached' });
}

// A link's address and the same link on the tool's command line.
function addressOf({ segments, losses = [], power = '', loadSwr = '', velocityFactor = '', from, to, points, log = false }) {
  const params = new URLSearchParams();
  params.set('frequency', '2400');
  for (const s of segments) params.append('segment', s);
  for (const l of losses) params.append('loss', l);
  if (power) params.set('power', power);
  if (loadSwr) params.set('load-swr', loadSwr);
  if (velocityFactor) params.set('velocity-factor', velocityFactor);
  params.set('from', from);
  params.set('to', to);
  params.set('points', points);
  if (log) params.set('log', '');
  return `#link?${params}`;
}

function optionsOf({ segments, losses = [], power = '', loadSwr = '', velocityFactor = '', from, to, points, log = false }) {
  const options = ['link', '--from', from, '--to', to, '--points', points];
  if (log) options.push('--log');
  for (const s of segments) options.push('--segment', s);
  for (const l of losses) options.push('--loss', l);
  if (power) options.push('--power', power);
  if (loadSwr) options.push('--load-swr', loadSwr);
  if (velocityFactor) options.push('--velocity-factor', velocityFactor);
  return options;
}

// The points of each line of a chart's SVG text, in order.
const toolLinePoints = (svg) => [...svg.matchAll(/<path class="line"[^>]* data-points="([^"]*)"/g)].map(([, points]) => points);
const toolBandPoints = (svg) => [...svg.matchAll(/<polygon class="band"[^>]* data-points="([^"]*)"/g)].map(([, points]) => points);

// The digits each field of a row is shown with, as the tool's text shows them: watts to four.
const decimalsOf = (field) => (/Watts/.test(field) ? 4 : 2);

// Every cell of the range's table, by the tool's field names of its head.
async function shownRange() {
  return page.evaluate(() => {
    const fields = [...document.querySelectorAll('#link-range-head th')].map((th) => th.dataset.field);
    const rows = [...document.querySelectorAll('#link-range-body tr')].map((row) => [...row.children].map((c) => c.textContent));
    return { fields, rows };
  });
}

function expectedRange(json) {
  const fields = Object.keys(json.rows[0]);
  const rows = json.rows.map((row) => fields.map((field, i) => {
    if (i === 0) return String(row[field]);
    return row[field] === null ? 'none' : row[field].toFixed(decimalsOf(field));
  }));
  return { fields, rows };
}

async function waitForRange(json) {
  const { rows } = expectedRange(json);
  await page.waitForFunction(([count, last]) => {
    const shown = [...document.querySelectorAll('#link-range-body tr')];
    return shown.length === count && shown[count - 1].textContent === last;
  }, [rows.length, rows[rows.length - 1].join('')]);
}

const feedLine = {
  segments: ['1:3ft:1,1', 'RA20P-50:30m:1,1', '1:3ft:1,1'],
  losses: ['0.2@100M,0.4@2.4G,0.9@6G:lightning arrester'],
  power: '100W',
  from: '100',
  to: '6G',
  points: '50',
};
const links = [
  ['a feed line with an arrester that changes with frequency and a power', feedLine],
  ['one segment by equal ratios', { segments: ['SQ10P-50:50ft:1,2'], from: '1', to: '2.4G', points: '30', log: true }],
  ['two segments with the load and a velocity factor', {
    segments: ['1:3ft:1,1', 'RA20P-50:30m:1,1'], power: '50dBm', loadSwr: '1.5', velocityFactor: '0.85', from: '400', to: '2400', points: '11',
  }],
];

for (const [name, link] of links) {
  test(`${name}: the range's table is the tool's link across frequency, digit for digit`, async () => {
    await openLinkView(addressOf(link));
    const json = toolJson(...optionsOf(link));
    await waitForRange(json);
    assert.deepEqual(await shownRange(), expectedRange(json));
    assert.equal(await page.locator('#link-single').isHidden(), true);
    assert.equal(await page.locator('#link-frequency').isHidden(), true);
  });
}

test('the range typed as a user types it, its downloads the tool\'s bytes and its chart the tool\'s lines', async () => {
  await openLinkView('#link?frequency=900&segment=1:3ft:1,1&segment=RA20P-50:30m:1,1');
  await view().getByRole('radio', { name: 'Frequency range' }).check();
  await typeInto(page, 'From', '100');
  await typeInto(page, 'To', '3G');
  await typeInto(page, 'Points', '25');
  await view().getByLabel('Spaced by equal ratios (logarithmic)').check();
  await typeInto(page, 'Load SWR', '2');
  const link = { segments: ['1:3ft:1,1', 'RA20P-50:30m:1,1'], loadSwr: '2', from: '100', to: '3G', points: '25', log: true };
  const json = toolJson(...optionsOf(link));
  await waitForRange(json);
  assert.deepEqual(await shownRange(), expectedRange(json));

  const csv = await downloadBytes(page, () => view().getByRole('button', { name: 'CSV of the link', exact: true }).click());
  assert.equal(csv.name, 'quillons-link-100-3G.csv');
  assert.ok(tool(...optionsOf(link), '--format', 'csv').equals(csv.bytes), 'the CSV differs from the tool\'s');
  const file = await downloadBytes(page, () => view().getByRole('button', { name: 'JSON of the link', exact: true }).click());
  assert.ok(tool(...optionsOf(link), '--format', 'json').equals(file.bytes), 'the JSON differs from the tool\'s');

  // The chart: the total, and the mismatch range as a band, at the tool's points.
  await page.locator('#link-plot svg polygon.band').waitFor();
  const dataPoints = (selector) => page.locator(selector).evaluateAll((drawn) => drawn.map((element) => element.getAttribute('data-points')));
  const toolSvg = tool(...optionsOf(link), '--format', 'svg').toString('utf8');
  assert.equal(toolLinePoints(toolSvg).length, 1);
  assert.equal(toolBandPoints(toolSvg).length, 1);
  assert.deepEqual(await dataPoints('#link-plot path.line'), toolLinePoints(toolSvg));
  assert.deepEqual(await dataPoints('#link-plot polygon.band'), toolBandPoints(toolSvg));
  const saved = await downloadBytes(page, () => view().getByRole('button', { name: "SVG of the link's chart", exact: true }).click());
  const savedSvg = saved.bytes.toString('utf8');
  assert.match(savedSvg, /^<\?xml /);
  assert.deepEqual([toolLinePoints(savedSvg), toolBandPoints(savedSvg)], [toolLinePoints(toolSvg), toolBandPoints(toolSvg)]);

  assert.equal(await page.title(), 'QUILLONS — Link: from 100 to 3G (25 points), 2 segments');

  // The address holds the range in the tool's words, and opens the same link again.
  await page.waitForFunction(() => window.location.hash.includes('log'));
  const hash = await page.evaluate(() => window.location.hash);
  const words = new URLSearchParams(hash.replace(/^#link\?/, ''));
  assert.deepEqual([words.get('from'), words.get('to'), words.get('points'), words.get('load-swr'), words.has('log')], ['100', '3G', '25', '2', true]);
  await openLinkView('#link?frequency=900&segment=1:3ft:1,1');
  await page.locator('#link-frequency').waitFor({ state: 'visible' });
  await page.goBack();
  await waitForRange(json);
  assert.equal(await page.locator('#link-points').inputValue(), '25');
  assert.equal(await page.locator('#link-log').isChecked(), true);
  assert.equal(await page.locator('#link-across').isChecked(), true);

  // A downloaded range opens again, across frequency, as the same link.
  await page.locator('#link-load-swr').fill('');
  await view().getByLabel('Open a link file (JSON)').setInputFiles({ name: file.name, mimeType: 'application/json', buffer: file.bytes });
  await page.waitForFunction(() => document.getElementById('link-load-swr').value === '2');
  await waitForRange(json);
});

test('a link file with its load and velocity factor fills their fields, and the total shows them as the tool does', async () => {
  const options = ['link', '--frequency', '2400', '--segment', '1:3ft:1,1', '--segment', 'RA20P-50:30m:1,1',
    '--power', '100W', '--load-swr', '1.5', '--velocity-factor', '0.85'];
  const file = tool(...options, '--format', 'json');
  await openLinkView('#link?frequency=900&segment=SQ10P-50:10ft:1,2');
  await page.locator('#link-frequency').waitFor({ state: 'visible' });
  await view().getByLabel('Open a link file (JSON)').setInputFiles({ name: 'loaded.json', mimeType: 'application/json', buffer: file });
  await page.waitForFunction(() => document.getElementById('link-velocity-factor').value === '0.85');
  assert.equal(await page.locator('#link-load-swr').inputValue(), '1.5');
  const { total } = JSON.parse(file.toString('utf8'));
  await page.locator('#link-total [data-field="inputSwr"]').waitFor();
  const shown = await page.locator('#link-total dd').evaluateAll((dds) => Object.fromEntries(dds.map((dd) => [dd.dataset.field, dd.textContent])));
  assert.equal(shown.totalLossWithLoad, `${total.totalLossWithLoad.toFixed(2)} dB`);
  assert.equal(shown.mismatchLoss, `${total.mismatchLoss.toFixed(2)} dB`);
  assert.equal(shown.inputSwr, `${total.inputSwr.toFixed(2)}:1`);
  assert.equal(shown.powerToLoad, `${total.powerToLoadWatts.toFixed(4)} W (${total.powerToLoadDbm.toFixed(2)} dBm)`);
  assert.match(shown.delay, new RegExp(`^${total.delayNs.toFixed(2)} ns \\(${total.electricalLengthDegrees.toFixed(2)}°`));
  const again = await downloadBytes(page, () => view().getByRole('button', { name: 'JSON of the link', exact: true }).click());
  assert.ok(again.bytes.equals(file), 'the link read back is not the link written');
});

test('a fixed loss that changes with frequency shows its loss at the link\'s frequency', async () => {
  const loss = '0.2@100M,0.4@2.4G,0.9@6G:lightning arrester';
  await openLinkView(`#link?frequency=3300&segment=1:3ft:1,1&loss=${encodeURIComponent(loss)}`);
  const json = toolJson('link', '--frequency', '3300', '--segment', '1:3ft:1,1', '--loss', loss);
  await page.locator('#link-total [data-field="insertionLoss"]').filter({ hasText: `${json.total.insertionLoss.toFixed(2)} dB` }).waitFor();
  assert.equal(await page.locator('#link-body tr[data-kind="loss"] td').nth(1).textContent(), json.losses[0].dbAtFrequency.toFixed(2));
  assert.equal(await page.locator('#loss-1-db').inputValue(), '0.2@100M,0.4@2.4G,0.9@6G');
});

for (const [name, link, where, words] of [
  ['a segment rated below a frequency of the range', { segments: ['1:3ft:1,1', 'RA45P-50:30m:1,1'], from: '1000', to: '3000', points: '5' },
    '#segment-2-refusal', "Segment 2's cable is rated below 2500 MHz, within the range: choose a cable rated for it, or a lower To."],
  ['a loss without a value within the range', { segments: ['1:3ft:1,1'], losses: ['0.2@100M,0.4@2.4G:arrester'], from: '100', to: '6000', points: '3' },
    '#loss-1-db-refusal', 'This loss has no value at 3050 MHz, within the range: give it a point at or beyond 3050 MHz, or narrow the range.'],
  ['a To below From', { segments: ['1:3ft:1,1'], from: '2400', to: '100', points: '3' },
    '#link-to-refusal', 'To must not be below From: give a higher To, or a lower From.'],
  ['the load given twice', { segments: ['1:3ft:1,1'], from: '100', to: '200', points: '2', loadSwr: '1.5' },
    '#link-load-return-loss-refusal', 'Give the load by its SWR or by its return loss, not both: clear one of them.'],
]) {
  test(`${name} is refused as the tool refuses it, in the page's words beside the part`, async () => {
    const address = addressOf(link) + (where.includes('return-loss') ? '&load-return-loss=14' : '');
    toolRefusal(...optionsOf(link), ...(where.includes('return-loss') ? ['--load-return-loss', '14'] : []));
    await openLinkView(address);
    await page.locator(where).filter({ hasText: words }).waitFor();
    assert.equal(await page.locator(where).textContent(), words);
    const invalid = await page.locator('#link-form [aria-invalid="true"]').evaluateAll((fields) => fields.map((f) => f.getAttribute('aria-describedby')));
    assert.ok(invalid.some((described) => described.split(' ').includes(where.slice(1))), JSON.stringify(invalid));
  });
}

test('more frequencies than the page lists are refused at Points with the way to get them from the tool', async () => {
  const link = { segments: ['1:3ft:1,1'], from: '100', to: '3000', points: '2001' };
  await openLinkView(addressOf(link));
  const words = 'The page lists up to 2,000 frequencies: give fewer points, or use quillons link --from --to --points for up to 100,000.';
  await page.locator('#link-points-refusal').filter({ hasText: words }).waitFor();
  assert.equal(await page.locator('#link-points').getAttribute('aria-invalid'), 'true');
  // The tool itself writes them all.
  assert.equal(toolJson(...optionsOf(link)).rows.length, 2001);
  await typeInto(page, 'Points', '2000');
  await page.locator('#link-range-body tr').nth(1999).waitFor({ state: 'attached' });
  assert.equal(await page.locator('#link-points-refusal').textContent(), '');
});

test('a key in the Link view changes the link at once and its address only after the frame is painted', async () => {
  await openLinkView('#link?frequency=900&segment=1:3ft:1,1');
  await page.locator('#link-total [data-field="insertionLoss"]').filter({ hasText: `${toolJson('link', '--frequency', '900', '--segment', '1:3ft:1,1').total.insertionLoss.toFixed(2)} dB` }).waitFor();
  const expected = toolJson('link', '--frequency', '900', '--segment', '1:30ft:1,1').total.insertionLoss.toFixed(2);
  const inTheKeysTask = await page.evaluate(() => {
    const field = document.getElementById('segment-1-length');
    field.focus();
    field.value = '30ft';
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: '0' }));
    return { hash: window.location.hash, total: document.querySelector('#link-total [data-field="insertionLoss"]').textContent };
  });
  assert.equal(inTheKeysTask.total, `${expected} dB`, 'the key did not change the link in its own task');
  assert.doesNotMatch(decodeURIComponent(inTheKeysTask.hash), /1:30ft/, 'the address was written in the key\'s task');
  await page.waitForFunction(() => decodeURIComponent(window.location.hash).includes('1:30ft:1,1'));
});

test('the range works at 360 px, every control labelled', async () => {
  await page.setViewportSize({ width: 360, height: 800 });
  try {
    const link = { ...feedLine, loadSwr: '1.5', velocityFactor: '0.85' };
    await openLinkView(addressOf(link));
    await waitForRange(toolJson(...optionsOf(link)));
    await page.locator('#link-plot svg path.line').first().waitFor();
    const unlabelled = await page.evaluate(() => [...document.querySelectorAll('#link-view input, #link-view select')]
      .filter((control) => !control.labels || control.labels.length === 0).map((control) => control.id));
    assert.deepEqual(unlabelled, []);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.ok(overflow <= 0, `the page is ${overflow} px wider than a 360 px screen`);
    const chartWidth = () => page.locator('#link-plot svg').evaluate((svg) => Number(svg.getAttribute('width')));
    const narrow = await chartWidth();
    assert.ok(narrow <= 360, `the chart is drawn ${narrow} px wide on a 360 px screen`);
    // A wider window draws the chart again at its new width.
    await page.setViewportSize({ width: 1280, height: 900 });
    await page.waitForFunction((before) => Number(document.querySelector('#link-plot svg').getAttribute('width')) > before, narrow);
  } finally {
    await page.setViewportSize({ width: 1280, height: 900 });
  }
});

test('a fixed loss typed at frequencies of its own is read as the tool reads it, and refused as it refuses it', async () => {
  await openLinkView('#link?frequency=3300&segment=1:3ft:1,1&loss=0.4:arrester');
  await page.locator('#loss-1-db').waitFor();
  const refusal = page.locator('#loss-1-db-refusal');
  toolRefusal('link', '--frequency', '3300', '--segment', '1:3ft:1,1', '--loss', '0.4@2.4G,0.2@100M:arrester');
  await typeInto(page, 'Loss 1 Loss dB', '0.4@2.4G,0.2@100M');
  await page.locator('#loss-1-label').focus();
  await refusal.filter({ hasText: 'in increasing order' }).waitFor();
  assert.equal(await page.locator('#loss-1-db').getAttribute('aria-invalid'), 'true');
  await typeInto(page, 'Loss 1 Loss dB', '0.2@100M,0.4@2.4G,0.9@6G');
  const json = toolJson('link', '--frequency', '3300', '--segment', '1:3ft:1,1', '--loss', '0.2@100M,0.4@2.4G,0.9@6G:arrester');
  await page.locator('#link-total [data-field="insertionLoss"]').filter({ hasText: `${json.total.insertionLoss.toFixed(2)} dB` }).waitFor();
  await page.locator('#loss-1-label').focus();
  await page.waitForFunction(() => document.getElementById('loss-1-db-refusal').textContent === '');
  assert.equal(await page.locator('#loss-1-db').getAttribute('aria-invalid'), 'false');
});
