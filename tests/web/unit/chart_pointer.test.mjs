// What the pointer shows over the core's chart: its marks at the pointed frequency and the values
// listed each with a sample of its cable's line in the core's style.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lineSample, pointerMarks, readoutItems } from '../../../src/web/page/chart_pointer.js';
import { chartGeometry } from '../../../src/web/page/chart_scales.js';
import { texts } from '../../../src/web/page/texts.js';

// A chart as `quillons plot` drew it: 1000 MHz at x 567.76, 5 dB at y 395.704.
const geometry = chartGeometry(
  { width: '960', 'data-frequency-scale': 'log', 'data-from-mhz': '0.5', 'data-to-mhz': '20000', 'data-loss-scale': 'linear', 'data-loss-low': '0', 'data-loss-high': '17.871000480651855' },
  { x: '80', y: '50', width: '680', height: '480' });
const styles = {
  1: { colour: '#1f77b4', dashes: '', width: 1.5, sample: 39 },
  2: { colour: '#ff0000', dashes: '10 3', width: 1.5, sample: 39 },
  3: { colour: '#0000ff', dashes: '2 2.5', width: 1.5, sample: 39 },
};
const styleOf = (cable) => styles[cable];
const at = {
  frequency: 1000,
  losses: [
    { cable: 1, name: 'SQ10P-50', status: 'ok', loss: 5 },
    { cable: 2, name: 'Own <b>"cable"</b> & co', status: 'ok', loss: 0 },
    { cable: 3, name: 'MV40P-50', status: 'frequency-too-high' },
  ],
};

const attributes = (element) => Object.fromEntries([...element.matchAll(/([A-Za-z][A-Za-z0-9-]*)="([^"]*)"/g)].map(([, name, value]) => [name, value]));
const elements = (markup, tag) => [...markup.matchAll(new RegExp(`<${tag}\\b[^>]*>`, 'g'))].map(([element]) => attributes(element));

test('the pointer marks its frequency across the plot area and a dot where each line with a value stands', () => {
  const markup = pointerMarks(geometry, at, styleOf);
  const [line] = elements(markup, 'line');
  assert.deepEqual([line.x1, line.x2, line.y1, line.y2], ['567.76', '567.76', '50', '530']);
  assert.equal(line.class, 'pointer-line');
  const dots = elements(markup, 'circle');
  assert.deepEqual(dots.map((dot) => [dot['data-cable'], dot.cx, dot.cy, dot.fill]), [
    ['1', '567.76', '395.7', styles[1].colour],
    ['2', '567.76', '530', styles[2].colour],
  ], 'none for a cable without a value');
  assert.equal(pointerMarks(geometry, { frequency: 0.5, losses: [] }, styleOf), '<line class="pointer-line" x1="80" y1="50" x2="80" y2="530"/>');
});

test('a line sample is drawn in the line\'s colour, width and dashes, long enough for a whole period', () => {
  const cases = [[styles[1], undefined], [styles[2], '10 3'], [styles[3], '2 2.5']];
  for (const [style, dashes] of cases) {
    const markup = lineSample(style);
    const [svg] = elements(markup, 'svg');
    const [line] = elements(markup, 'line');
    assert.equal(svg['aria-hidden'], 'true');
    assert.equal(svg.viewBox, `0 0 ${style.sample} 8`);
    assert.deepEqual([line.x1, line.x2], ['0', String(style.sample)]);
    assert.equal(line.stroke, style.colour);
    assert.equal(line['stroke-width'], String(style.width));
    assert.equal(line['stroke-dasharray'], dashes, `dashes ${style.dashes || 'none'}`);
  }
});

test('each value under the pointer is listed with its cable\'s line sample, its name and its loss or status', () => {
  const markup = readoutItems(at, styleOf);
  const items = markup.split(/(?=<span class="item")/);
  assert.equal(items.length, 3);
  items.forEach((item, i) => {
    const entry = at.losses[i];
    assert.equal(attributes(item)['data-cable'], String(entry.cable));
    assert.equal(elements(item, 'line')[0].stroke, styles[entry.cable].colour);
    assert.ok(item.includes(lineSample(styles[entry.cable])), `cable ${entry.cable}'s sample`);
  });
  assert.ok(items[0].endsWith('SQ10P-50 <b>5.00 dB</b></span> '));
  assert.ok(items[1].includes('Own &lt;b&gt;&quot;cable&quot;&lt;/b&gt; &amp; co <b>0.00 dB</b>'), 'a name as text');
  assert.ok(items[2].endsWith(`MV40P-50 ${texts.statuses['frequency-too-high']}</span>`));
  for (const status of ['connector-not-available', 'no-connector-data']) {
    const item = readoutItems({ frequency: 1000, losses: [{ cable: 1, name: 'SQ10P-50', status }] }, styleOf);
    assert.ok(item.endsWith(`SQ10P-50 ${texts.statuses[status]}</span>`), status);
  }
});
