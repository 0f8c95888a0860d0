// The chart: its lines against `quillons sweep` for the same frequencies, each ending at its
// cable's maximum frequency, the job's frequency marked, the values under the pointer, and the
// saved files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  chooseConnector, chooseMode, downloadBytes, sharePage, toolJson, typeInto, waitForJob,
} from './support.mjs';

const POINTS = 161;  // the page's frequencies per line

let page;
sharePage((opened) => { page = opened; });

async function chartLines() {
  return page.locator('#plot path.line').evaluateAll((paths) => paths.map((path) => ({
    cable: Number(path.dataset.cable),
    points: path.dataset.points.split(' ').map((point) => point.split(',').map(Number)),
    vertices: (path.getAttribute('d').match(/[ML]/g) || []).length,
  })));
}

const maxFrequency = new Map(toolJson('cables').cables.map((cable) => [cable.cable, cable.maxFrequencyMhz]));
const lossOf = (row) => row.insertionLoss ?? row.totalAttenuation;

// Every line holds the sweep's points where the cable has values, and beyond them only the
// cable's own maximum frequency, whose loss is the sweep's at that frequency.
function assertLinesMatchSweep(lines, job, cables) {
  const base = ['sweep', '--length', job.length, ...(job.connectors ? ['--connectors', job.connectors] : [])];
  const sweep = toolJson(...base, '--from', '0.5', '--to', '20G', '--points', String(POINTS), '--log', '--cables', cables.join(','));
  assert.deepEqual(lines.map((line) => line.cable), cables);
  for (const line of lines) {
    const rows = sweep.rows.filter((row) => row.cable === line.cable && row.status === 'ok');
    const expected = rows.map((row) => [row.frequencyMhz, lossOf(row)]);
    const onGrid = new Set(sweep.rows.map((row) => row.frequencyMhz));
    const extra = line.points.filter(([mhz]) => !onGrid.has(mhz));
    assert.deepEqual(line.points.filter(([mhz]) => onGrid.has(mhz)), expected, `cable ${line.cable}`);
    assert.equal(line.vertices, line.points.length);
    const rated = maxFrequency.get(line.cable);
    if (rated < 20000) {
      assert.deepEqual(extra.map(([mhz]) => mhz), [rated], `cable ${line.cable} ends at its maximum`);
      const atRated = toolJson(...base, '--from', String(rated), '--to', String(rated), '--points', '1', '--cables', String(line.cable));
      assert.deepEqual(extra[0], [rated, lossOf(atRated.rows[0])]);
      assert.equal(line.points.at(-1)[0], rated);
    } else {
      assert.deepEqual(extra, []);
    }
  }
}

test('the lines of the typical request are the sweep\'s', async () => {
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  const lines = await chartLines();
  assertLinesMatchSweep(lines, { length: '50', connectors: '1,1' }, [1, 2, 5, 8]);
  assert.equal(await page.locator('#plot line.job-frequency').getAttribute('data-mhz'), '2400');
  await typeInto(page, 'Frequency', '900');
  await page.locator('#plot line.job-frequency[data-mhz="900"]').waitFor({ state: 'attached' });
});

test('cables picked in the table are drawn, attenuation in metres on a logarithmic scale', async () => {
  await chooseMode(page, 'Attenuation');
  await typeInto(page, 'Length', '30m');
  await waitForJob(page, { frequency: '900 MHz', length: '30 m' });
  await page.getByLabel('Show SQ20-50 in the chart').uncheck();  // cable 3
  await page.getByLabel('Show RA60-50 in the chart').check();  // cable 16, rated to 960 MHz
  await page.getByRole('radio', { name: 'Logarithmic', exact: true }).check();
  await page.waitForFunction(() => document.querySelectorAll('#plot path.line').length === 4);
  assertLinesMatchSweep(await chartLines(), { length: '30m' }, [1, 16, 17, 22]);
  const labels = await page.locator('#plot text').allTextContents();
  assert.ok(labels.includes('10') && labels.includes('1'), `a logarithmic loss axis: ${labels}`);
});

test('a connector\'s limit ends every line', async () => {
  await chooseMode(page, 'Insertion loss');
  await typeInto(page, 'Frequency', '400');
  await chooseConnector(page, 1, 'UHF');
  await typeInto(page, 'Length', '50');
  await waitForJob(page, { frequency: '400 MHz', length: '50 Ft' });
  const lines = await chartLines();
  assert.ok(lines.length > 0);
  for (const line of lines) {
    assert.equal(line.points.at(-1)[0], 475, `cable ${line.cable}`);
    const atLimit = toolJson('sweep', '--length', '50', '--connectors', '7,1', '--from', '475', '--to', '475', '--points', '1', '--cables', String(line.cable));
    assert.equal(line.points.at(-1)[1], atLimit.rows[0].insertionLoss);
  }
  await chooseConnector(page, 1, 'TYPE N');
});

test('the values under the pointer, by mouse and by keyboard, are the sweep\'s', async () => {
  await waitForJob(page, { frequency: '400 MHz' });
  await page.locator('#plot').scrollIntoViewIfNeeded();  // the chart stands under the table
  const box = await page.locator('#plot svg rect.hit').boundingBox();
  await page.mouse.move(box.x + box.width * 0.7, box.y + box.height / 2);
  const readout = page.locator('#readout');
  await readout.locator('.item').first().waitFor();
  const check = async () => {
    const mhz = await readout.getAttribute('data-mhz');
    const items = await readout.locator('.item').evaluateAll((spans) => spans.map((span) => [Number(span.dataset.cable), span.textContent]));
    const sweep = toolJson('sweep', '--length', '50', '--connectors', '1,1', '--from', mhz, '--to', mhz, '--points', '1', '--cables', items.map(([cable]) => cable).join(','));
    for (const [cable, text] of items) {
      const row = sweep.rows.find((r) => r.cable === cable);
      if (row.status === 'ok') assert.ok(text.endsWith(`${row.insertionLoss.toFixed(2)} dB`), `${text} at ${mhz} MHz`);
      else assert.ok(text.endsWith('FREQUENCY TOO HIGH'), text);
    }
    return Number(mhz);
  };
  const pointed = await check();
  await page.locator('#plot').focus();
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction((before) => Number(document.getElementById('readout').dataset.mhz) > before, pointed);
  assert.ok(await check() > pointed);
  await page.keyboard.press('End');
  await page.waitForFunction(() => document.getElementById('readout').dataset.mhz === '20000');
  await check();
});

test('the chart saves as SVG and as PNG', async () => {
  const svg = await downloadBytes(page, () => page.getByRole('button', { name: 'SVG', exact: true }).click());
  assert.ok(svg.name.endsWith('.svg'));
  const text = svg.bytes.toString('utf8');
  assert.match(text, /^<\?xml[^>]*>\n<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
  const onPage = await chartLines();
  for (const line of onPage) assert.ok(text.includes(`data-cable="${line.cable}"`), `cable ${line.cable} in the SVG`);
  const png = await downloadBytes(page, () => page.getByRole('button', { name: 'PNG', exact: true }).click());
  assert.ok(png.name.endsWith('.png'));
  assert.deepEqual([...png.bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
  assert.equal(png.bytes.readUInt32BE(16), 1920);  // twice the saved chart's width
});
