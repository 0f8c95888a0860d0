// The Link view: a chain of assemblies typed as a user types it, every number shown against the
// tool's own link for the same options, the downloads against its bytes, the refusals in its words,
// a link file read back, and the link in the address.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { downloadBytes, sharePage, tool, toolIn, toolJson, toolRefusal, typeInto } from './support.mjs';

let page;
sharePage((opened) => { page = opened; });

const feedLine = ['--frequency', '2.4G', '--segment', '1:3ft:N,N', '--segment', 'RA20P-50:30m:N,N',
  '--segment', '1:3ft:N,N', '--loss', '0.4:lightning arrester', '--power', '50dBm'];

const view = () => page.locator('#link-view');

async function openLinkView(fragment = '#link') {
  await page.evaluate((hash) => { window.location.hash = hash; }, fragment);
  await page.locator('html[data-view="link"]').waitFor({ state: 'attached' });
}

// Waits until the link shown is the one of these options: its total as the tool gives it.
async function waitForTotal(total) {
  await page.locator('#link-total [data-field="insertionLoss"]').filter({ hasText: `${total.toFixed(2)} dB` }).waitFor();
}

async function setSegment(n, { cable, length, connectors }) {
  const segment = view().locator(`li[data-segment="${n}"]`);
  await segment.getByLabel(`Segment ${n} Cable`, { exact: true }).selectOption(cable);
  await typeInto(page, `Segment ${n} Length`, length);
  await segment.getByLabel(`Segment ${n} Connector 1`, { exact: true }).selectOption({ label: connectors[0] });
  await segment.getByLabel(`Segment ${n} Connector 2`, { exact: true }).selectOption({ label: connectors[1] });
}

async function typeFeedLine() {
  await openLinkView();
  await typeInto(page, 'Link frequency', '2.4G');
  await setSegment(1, { cable: 'SQ10P-50', length: '3ft', connectors: ['TYPE N', 'TYPE N'] });
  await view().getByRole('button', { name: 'Add a segment' }).click();
  await setSegment(2, { cable: 'RA20P-50', length: '30m', connectors: ['TYPE N', 'TYPE N'] });
  await view().getByRole('button', { name: 'Add a segment' }).click();
  await setSegment(3, { cable: 'SQ10P-50', length: '3ft', connectors: ['TYPE N', 'TYPE N'] });
  await view().getByRole('button', { name: 'Add a fixed loss' }).click();
  await typeInto(page, 'Loss 1 Loss dB', '0.4');
  await typeInto(page, 'Loss 1 Label', 'lightning arrester');
  await typeInto(page, 'Power in', '50dBm');
}

// Every number the view shows, read from its cells.
async function shownLink() {
  return page.evaluate(() => {
    const cells = (row) => [...row.querySelectorAll('td')].map((cell) => cell.textContent.trim());
    const rows = [...document.querySelectorAll('#link-body tr')];
    const total = Object.fromEntries([...document.querySelectorAll('#link-total dd')].map((dd) => [dd.dataset.field, dd.textContent]));
    return {
      segments: rows.filter((row) => row.dataset.kind === 'segment').map(cells),
      losses: rows.filter((row) => row.dataset.kind === 'loss').map(cells),
      junctions: [...document.querySelectorAll('#link-junctions-body tr')].map((row) => [row.querySelector('th').textContent, ...cells(row)]),
      total,
      refusal: document.getElementById('link-refusal').textContent,
    };
  });
}

const two = (value) => value.toFixed(2);

test('a three-segment link shows every number of the tool\'s link', async () => {
  await typeFeedLine();
  const json = toolJson('link', ...feedLine);
  await waitForTotal(json.total.insertionLoss);
  await page.locator('#link-total [data-field="powerOut"]').waitFor();
  const shown = await shownLink();
  assert.equal(shown.refusal, '');
  assert.deepEqual(shown.segments, json.segments.map((s) => [s.cable, s.length, `${s.connectors[0]} – ${s.connectors[1]}`,
    two(s.attenuationPer100), two(s.totalAttenuation), two(s.insertionLoss), two(s.efficiency), two(s.vswr[0]), two(s.vswr[1])]));
  assert.deepEqual(shown.losses, [['lightning arrester', '0.40', '']]);
  assert.deepEqual(shown.junctions, json.junctions.map((j) => [`${j.segments[0]}–${j.segments[1]}`, two(j.vswr[0]),
    j.reflection[0].toFixed(4), two(j.vswr[1]), j.reflection[1].toFixed(4), `−${two(j.lessDb)}`, `+${two(j.moreDb)}`]));
  const { total } = json;
  assert.deepEqual(shown.total, {
    insertionLoss: `${two(total.insertionLoss)} dB`,
    efficiency: `${two(total.efficiency)} %`,
    range: `${two(total.lowestLoss)} to ${two(total.highestLoss)} dB`,
    powerIn: `${json.powerIn.watts} W (${two(json.powerIn.dbm)} dBm)`,
    powerOut: `${total.powerOutWatts.toFixed(4)} W (${two(total.powerOutDbm)} dBm)`,
    powerOutRange: `${total.powerOutWattsLowest.toFixed(4)} to ${total.powerOutWattsHighest.toFixed(4)} W`,
  });
  // The typed link is in the address in the tool's words, and opens again from there.
  const hash = await page.evaluate(() => window.location.hash);
  assert.match(decodeURIComponent(hash.replace(/\+/g, ' ')), /segment=RA20P-50:30m:1,1&segment=SQ10P-50:3ft:1,1&loss=0.4:lightning arrester&power=50dBm/);
});

test('the link\'s CSV and JSON are the tool\'s bytes, and the JSON opens again as the same link', async () => {
  await typeFeedLine();
  await waitForTotal(toolJson('link', ...feedLine).total.insertionLoss);
  const csv = await downloadBytes(page, () => view().getByRole('button', { name: 'CSV of the link', exact: true }).click());
  assert.ok(csv.name.endsWith('.csv'), csv.name);
  assert.ok(tool('link', ...feedLine, '--format', 'csv').equals(csv.bytes), 'the link CSV differs from the tool\'s');
  const json = await downloadBytes(page, () => view().getByRole('button', { name: 'JSON of the link', exact: true }).click());
  assert.ok(tool('link', ...feedLine, '--format', 'json').equals(json.bytes), 'the link JSON differs from the tool\'s');

  // Another link on show, then the downloaded file opened through the file input.
  await openLinkView('#link?frequency=900&segment=SQ10P-50:10ft:1,2');
  await page.locator('#segment-2-cable').waitFor({ state: 'detached' });
  await view().getByLabel('Open a link file (JSON)').setInputFiles({ name: json.name, mimeType: 'application/json', buffer: json.bytes });
  await page.locator('#segment-3-cable').waitFor();
  assert.equal(await page.locator('#link-frequency').inputValue(), '2.4GHz');
  assert.equal(await page.locator('#segment-2-cable').inputValue(), 'RA20P-50');
  assert.equal(await page.locator('#segment-2-length').inputValue(), '30m');
  assert.equal(await page.locator('#loss-1-label').inputValue(), 'lightning arrester');
  assert.equal(await page.locator('#link-power').inputValue(), '50dBm');
  await waitForTotal(toolJson('link', ...feedLine).total.insertionLoss);
  const again = await downloadBytes(page, () => view().getByRole('button', { name: 'JSON of the link', exact: true }).click());
  assert.ok(again.bytes.equals(json.bytes), 'the link read back is not the link written');
});

test('a link file the tool refuses is refused in its words, and the link stays', async () => {
  await openLinkView('#link?frequency=900&segment=SQ10P-50:10ft:1,2');
  await waitForTotal(toolJson('link', '--frequency', '900', '--segment', 'SQ10P-50:10ft:1,2').total.insertionLoss);
  const folder = mkdtempSync(join(tmpdir(), 'quillons-link-file-'));
  const text = '{"frequency": "900", "segments": [{"cable": 1, "lenght": "3ft"}]}';
  writeFileSync(join(folder, 'typo.json'), text);
  await view().getByLabel('Open a link file (JSON)').setInputFiles({ name: 'typo.json', mimeType: 'application/json', buffer: Buffer.from(text) });
  const run = toolIn(folder, 'link', '--file', 'typo.json');
  assert.equal(run.status, 2);
  const expected = run.stderr.trim().replace(/^quillons: /, '');
  await page.locator('#link-file-refusal').filter({ hasText: expected }).waitFor();
  assert.equal(await page.locator('#link-file-refusal').textContent(), expected);
  assert.equal(await page.locator('#segment-1-cable').inputValue(), 'SQ10P-50');
});

for (const [name, fragment, options, segment, where, words] of [
  ['a cable above its maximum frequency', '#link?frequency=2.4G&segment=SQ10P-50:3ft:1,1&segment=RA45P-50:30m:1,1',
    ['--frequency', '2.4G', '--segment', 'SQ10P-50:3ft:1,1', '--segment', 'RA45P-50:30m:1,1'], 2,
    '#segment-2-refusal', "Segment 2's cable is rated below the link frequency: choose a cable rated for it, or a lower frequency."],
  ['a connector above its limit', '#link?frequency=900&segment=SQ10P-50:3ft:1,7',
    ['--frequency', '900', '--segment', 'SQ10P-50:3ft:1,7'], 1,
    '#segment-1-refusal', 'A connector of segment 1 is rated below the link frequency: choose connectors rated for it, for example N.'],
  ['a loss without a label', '#link?frequency=900&segment=SQ10P-50:3ft:1,1&loss=0.4:',
    ['--frequency', '900', '--segment', 'SQ10P-50:3ft:1,1', '--loss', '0.4:'], null,
    '#loss-1-label-refusal', 'Give the loss a label, for example splitter.'],
]) {
  test(`${name} is refused as the tool refuses it, in the page's words beside the part`, async () => {
    await openLinkView(fragment);
    toolRefusal('link', ...options);
    await page.locator(where).filter({ hasText: words }).waitFor();
    assert.equal(await page.locator(where).textContent(), words);
    const refused = await page.locator('#link-segments li[data-refused="true"]').evaluateAll((items) => items.map((item) => Number(item.dataset.segment)));
    assert.deepEqual(refused, segment ? [segment] : []);
    // Every refused field is marked and described by its refusal.
    const invalid = await page.locator('#link-form [aria-invalid="true"]').evaluateAll((fields) => fields.map((field) => field.getAttribute('aria-describedby')));
    assert.ok(invalid.length >= 1, 'no field is aria-invalid');
    for (const described of invalid) assert.ok(described.split(' ').includes(where.slice(1)), described);
    assert.equal(await page.locator('#link-refusal').textContent(), '');
  });
}

test('a new fixed loss says nothing until it is edited and left', async () => {
  await openLinkView('#link?frequency=900&segment=SQ10P-50:3ft:1,1');
  await waitForTotal(toolJson('link', '--frequency', '900', '--segment', 'SQ10P-50:3ft:1,1').total.insertionLoss);
  await view().getByRole('button', { name: 'Add a fixed loss' }).click();
  await page.locator('#loss-1-db').waitFor();
  const messages = () => page.locator('#link-segments .refusal, #link-losses .refusal, #link-refusal').evaluateAll((items) => items.map((item) => item.textContent).filter(Boolean));
  assert.deepEqual(await messages(), []);
  await typeInto(page, 'Loss 1 Loss dB', '0.4');
  await page.locator('#loss-1-db[data-settled="true"]').waitFor();
  assert.deepEqual(await messages(), [], 'the label, not yet edited, is refused already');
  await typeInto(page, 'Loss 1 Label', 'x');
  await typeInto(page, 'Loss 1 Label', '');
  await page.locator('#loss-1-db').focus();
  await page.locator('#loss-1-label-refusal').filter({ hasText: 'Give the loss a label, for example splitter.' }).waitFor();
  assert.equal(await page.locator('#loss-1-label').getAttribute('aria-invalid'), 'true');
  for (const text of await messages()) assert.doesNotMatch(text, /--|DB:LABEL/);
});

test('segments move and go, and Back brings the link before', async () => {
  await openLinkView('#link?frequency=900&segment=SQ10P-50:3ft:1,1&segment=RA20P-50:30m:5,1');
  const both = ['--frequency', '900', '--segment', 'SQ10P-50:3ft:1,1', '--segment', 'RA20P-50:30m:5,1'];
  await waitForTotal(toolJson('link', ...both).total.insertionLoss);
  await view().getByRole('button', { name: 'Move segment 2 up' }).click();
  const swapped = ['--frequency', '900', '--segment', 'RA20P-50:30m:5,1', '--segment', 'SQ10P-50:3ft:1,1'];
  await page.locator('#link-body tr[data-segment="1"]').filter({ hasText: 'RA20P-50' }).waitFor();
  const json = toolJson('link', ...swapped);
  assert.deepEqual((await shownLink()).junctions[0].slice(1, 3), [two(json.junctions[0].vswr[0]), json.junctions[0].reflection[0].toFixed(4)]);
  // The moved segment keeps the focus.
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Move segment 1 down');
  await view().getByRole('button', { name: 'Remove segment 2' }).click();
  await page.locator('#segment-2-cable').waitFor({ state: 'detached' });
  await waitForTotal(toolJson('link', '--frequency', '900', '--segment', 'RA20P-50:30m:5,1').total.insertionLoss);
  await page.goBack();
  await page.locator('#segment-2-cable').waitFor();
  assert.equal(await page.locator('#segment-1-cable').inputValue(), 'RA20P-50');
  await waitForTotal(json.total.insertionLoss);
});

test('the Link view works at 360 px, every control labelled', async () => {
  await page.setViewportSize({ width: 360, height: 800 });
  try {
    await openLinkView('#link?frequency=900&segment=SQ10P-50:3ft:1,1&loss=1:splitter');
    await waitForTotal(toolJson('link', '--frequency', '900', '--segment', 'SQ10P-50:3ft:1,1', '--loss', '1:splitter').total.insertionLoss);
    const unlabelled = await page.evaluate(() => [...document.querySelectorAll('#link-view input, #link-view select')]
      .filter((control) => !control.labels || control.labels.length === 0).map((control) => control.id));
    assert.deepEqual(unlabelled, []);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.ok(overflow <= 0, `the page is ${overflow} px wider than a 360 px screen`);
  } finally {
    await page.setViewportSize({ width: 1280, height: 900 });
  }
});

test('a connector rated below the link\'s frequency is greyed out and says why, as the Calculator\'s', async () => {
  await openLinkView('#link?frequency=2400&segment=SQ10P-50:3ft:1,1');
  await waitForTotal(toolJson('link', '--frequency', '2400', '--segment', 'SQ10P-50:3ft:1,1').total.insertionLoss);
  const offers = (id) => page.locator(`#${id} option`).evaluateAll((options) => options.map((o) => [o.textContent, o.disabled]));
  const shown = await offers('segment-1-connector2');
  assert.deepEqual(shown, await offers('segment-1-connector1'));
  // Greyed are exactly the connectors the tool lists as rated below 2400 MHz.
  const rated = toolJson('connectors').connectors.map((c) => c.maxFrequencyMhz);
  assert.deepEqual(shown.map(([, disabled]) => disabled), rated.map((mhz) => mhz < 2400));
  assert.ok(shown.some(([, disabled]) => disabled), JSON.stringify(shown));
  for (const [name, disabled] of shown) {
    if (disabled) assert.match(name, /\(rated up to \d+ MHz, below this frequency\)$/);
    else assert.doesNotMatch(name, /below this frequency/);
  }
  await page.locator('#link-frequency').fill('100');
  await page.waitForFunction(() => [...document.querySelectorAll('#segment-1-connector1 option')].every((o) => !o.disabled));
});
