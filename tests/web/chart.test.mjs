// The chart: its lines against `quillons sweep` for the same frequencies, each ending at its
// cable's maximum frequency, the job's frequency marked, the values under the pointer, and the
// saved files.
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  chooseConnector, chooseMode, downloadBytes, pagePath, sharePage, tool, toolJson, typeInto, waitForJob,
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

// The attributes of the lines a chart's SVG draws, as the page's elements or the tool's text hold
// them: cable, name, points, colour and dash pattern.
const lineFields = ['data-cable', 'data-name', 'data-points', 'stroke', 'stroke-dasharray'];
const xmlEntities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'" };

function toolLines(svg) {
  return [...svg.matchAll(/<path class="line"([^>]*)\/>/g)].map(([, attributes]) => {
    const values = Object.fromEntries([...attributes.matchAll(/ ([a-z-]+)="([^"]*)"/g)]
      .map(([, name, value]) => [name, value.replace(/&[a-z#0-9]+;/g, (entity) => xmlEntities[entity])]));
    return Object.fromEntries(lineFields.map((field) => [field, values[field] ?? null]));
  });
}

async function pageLines() {
  return page.locator('#plot path.line').evaluateAll((paths, fields) => paths.map((path) =>
    Object.fromEntries(fields.map((field) => [field, path.getAttribute(field)]))), lineFields);
}

const plotOf = (...options) => toolLines(tool('plot', '--from', '0.5', '--to', '20G', '--points', String(POINTS), '--log', '--output', '-', ...options).toString('utf8'));
const allCables = Array.from({ length: 25 }, (_, i) => i + 1);
const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;

async function tickAll() {
  for (const box of await page.locator('#results-body input[type="checkbox"]').all()) await box.check();
  await page.waitForFunction((count) => document.querySelectorAll('#plot path.line').length === count, allCables.length);
}

// The styles of every line, its legend entry's sample, its checkbox and its values under the
// pointer, for one colour scheme.
async function shownStyles() {
  await page.locator('#plot').focus();
  await page.keyboard.press('Home');  // every cable has a value at the lowest frequency
  await page.waitForFunction((count) => document.querySelectorAll('#readout .item').length === count, allCables.length);
  return page.evaluate(() => {
    const style = (element) => element && `${element.getAttribute('stroke')}|${element.getAttribute('stroke-dasharray') ?? ''}`;
    return {
      background: document.querySelector('#plot rect.background').getAttribute('fill'),
      panel: getComputedStyle(document.querySelector('section.chart')).backgroundColor,
      lines: [...document.querySelectorAll('#plot path.line')].map((path) => {
        const cable = path.dataset.cable;
        return {
          cable: Number(cable),
          line: style(path),
          legend: style(document.querySelector(`#plot g.legend-entry[data-cable="${cable}"] line.sample`)),
          readout: style(document.querySelector(`#readout .item[data-cable="${cable}"] svg.sample line`)),
          checkbox: document.querySelector(`#results-body input[data-cable="${cable}"]`).style.accentColor,
        };
      }),
      styled: document.querySelectorAll('#plot [style], #plot script, #readout [style], #readout script').length,
    };
  });
}

test('the page\'s chart has the lines of quillons plot for the same job: points, names, colours and dashes', async () => {
  await chooseMode(page, 'Insertion loss');
  await page.getByRole('radio', { name: 'Linear', exact: true }).check();
  await typeInto(page, 'Frequency', '2400');
  await typeInto(page, 'Length', '50');
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  assert.deepEqual(await pageLines(), plotOf('--length', '50', '--connectors', '1,1', '--cables', '1,2,5,8'));

  await chooseMode(page, 'Attenuation');
  await typeInto(page, 'Length', '30m');
  await waitForJob(page, { frequency: '2400 MHz', length: '30 m' });
  await tickAll();
  await page.getByRole('radio', { name: 'Logarithmic', exact: true }).check();
  await page.waitForFunction(() => document.querySelector('#plot svg').getAttribute('data-loss-scale') === 'log');
  assert.deepEqual(await pageLines(), plotOf('--length', '30m', '--cables', allCables.join(','), '--log-y'));
});

test('with all 25 cables ticked no two lines share colour and dashes, and each looks the same in the legend, the values and the table, in both schemes', async () => {
  await page.getByRole('radio', { name: 'Linear', exact: true }).check();
  const light = await shownStyles();
  await page.emulateMedia({ colorScheme: 'dark' });
  await page.waitForFunction((before) => document.querySelector('#plot rect.background').getAttribute('fill') !== before, light.background);
  const dark = await shownStyles();
  await page.emulateMedia({ colorScheme: 'light' });
  await page.waitForFunction((before) => document.querySelector('#plot rect.background').getAttribute('fill') === before, light.background);
  for (const [scheme, shown] of Object.entries({ light, dark })) {
    assert.deepEqual(shown.lines.map((line) => line.cable), allCables, scheme);
    assert.equal(new Set(shown.lines.map((line) => line.line)).size, allCables.length, `${scheme}: every line its own colour and dashes`);
    for (const line of shown.lines) {
      const where = `${scheme}, cable ${line.cable}`;
      assert.equal(line.legend, line.line, `${where}: the legend's sample`);
      assert.equal(line.readout, line.line, `${where}: the sample beside its value`);
      assert.equal(line.checkbox, rgb(line.line.split('|')[0]), `${where}: its checkbox`);
    }
    assert.equal(rgb(shown.background), shown.panel, `${scheme}: the chart stands on the page's panel`);
    assert.equal(shown.styled, 0, `${scheme}: no inline style or script in the chart or the values`);
  }
  assert.notDeepEqual(dark.lines.map((line) => line.line), light.lines.map((line) => line.line), 'the dark scheme has its own colours');
  await page.keyboard.press('Escape');
});

test('the chart follows the width of the page', async () => {
  const widths = async () => page.evaluate(() => [Number(document.querySelector('#plot svg').getAttribute('width')), document.getElementById('plot').clientWidth]);
  const [wide] = await widths();
  await page.setViewportSize({ width: 400, height: 900 });
  await page.waitForFunction(() => {
    const shown = Number(document.querySelector('#plot svg').getAttribute('width'));
    return shown === Math.max(300, Math.round(document.getElementById('plot').clientWidth));
  });
  const [narrow, plotWidth] = await widths();
  assert.ok(narrow < wide, `${narrow} against ${wide}`);
  assert.equal(narrow, Math.max(300, plotWidth));
  assert.equal((await pageLines()).length, allCables.length);
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.waitForFunction((before) => Number(document.querySelector('#plot svg').getAttribute('width')) === before, wide);
});

// The core's SVG is set into the page as markup, so what markup can carry must not apply there:
// the page's policy allows its own style sheets by their hashes, and the chart draws by attributes.
test('the chart draws by its attributes under a policy that applies only the page\'s own style sheets', async () => {
  const html = readFileSync(pagePath, 'utf8');
  const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
  const styleSources = policy.split(';').map((part) => part.trim()).find((part) => part.startsWith('style-src')).split(/\s+/).slice(1);
  assert.ok(styleSources.every((source) => source.startsWith("'sha256-")), policy);
  assert.equal(styleSources.length, (html.match(/<style>/g) || []).length, 'one hash for every style sheet');

  const shown = await page.evaluate(() => {
    const svg = document.querySelector('#plot svg');
    const line = svg.querySelector('path.line');
    // Markup set into the page as the page sets the core's.
    const holder = document.createElement('div');
    holder.innerHTML = '<svg xmlns="http://www.w3.org/2000/svg">' +
      '<path class="carried" d="M0 0L9 9" stroke="#010203" style="stroke: #040506"/>' +
      '<style>#plot path.line { stroke: #070809 }</style></svg>';
    const added = [...holder.firstElementChild.childNodes];
    svg.append(...added);
    const result = {
      line: [line.getAttribute('stroke'), getComputedStyle(line).stroke],
      carried: getComputedStyle(svg.querySelector('path.carried')).stroke,
    };
    for (const node of added) node.remove();
    return result;
  });
  assert.equal(shown.line[1], rgb(shown.line[0]), 'the core\'s colour, by its attribute, and no style element carried in');
  assert.equal(shown.carried, 'rgb(1, 2, 3)', 'no style attribute carried in');
});
