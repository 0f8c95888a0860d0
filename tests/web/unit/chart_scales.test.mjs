// The chart's scales read back from the core's SVG, the frequency under the pointer, and the
// pointer's steps. The fixtures are the attributes and grid lines of charts `quillons plot` drew.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chartGeometry, frequencyAtPointer, lossPosition, steppedFrequency } from '../../../src/web/page/chart_scales.js';

const range = [0.5, 20000];
const within = (tolerance) => (actual, expected, what) => assert.ok(Math.abs(actual - expected) <= tolerance * Math.max(1, Math.abs(expected)), `${what}: ${actual} against ${expected}`);
const close = within(1e-9);
// The core writes a position to a thousandth: a position within half of one, a value read back
// from it within its share of the axis.
const at = (actual, expected, what) => assert.ok(Math.abs(actual - expected) <= 0.0005 + 1e-9, `${what}: ${actual} against ${expected}`);
const read = within(1e-4);

const area = { x: '80', y: '50', width: '680', height: '480' };
const root = (scales) => ({ width: '960', height: '600', ...scales });
// Each chart with where the core drew its grid lines: [MHz, x] and [dB, y].
const charts = [
  {
    name: 'logarithmic frequency, linear loss',
    root: root({ 'data-frequency-scale': 'log', 'data-from-mhz': '0.5', 'data-to-mhz': '20000', 'data-loss-scale': 'linear', 'data-loss-low': '0', 'data-loss-high': '17.871000480651855' }),
    frequencyGrid: [[0.5, 80], [1, 124.48], [50, 375.52], [1000, 567.76], [20000, 760]],
    lossGrid: [[0, 530], [5, 395.704], [15, 127.113]],
  },
  {
    name: 'linear frequency, logarithmic loss',
    root: root({ 'data-frequency-scale': 'linear', 'data-from-mhz': '100', 'data-to-mhz': '3000', 'data-loss-scale': 'log', 'data-loss-low': '0.01', 'data-loss-high': '100' }),
    frequencyGrid: [[500, 173.793], [1500, 408.276], [3000, 760]],
    lossGrid: [[0.01, 530], [0.1, 410], [10, 170], [100, 50]],
  },
];

test('the scales read from the chart put every grid line where the core drew it, and read positions back', () => {
  for (const chart of charts) {
    const geometry = chartGeometry(chart.root, area);
    assert.equal(geometry.width, 960, chart.name);
    assert.deepEqual(geometry.plot, { x: 80, y: 50, width: 680, height: 480 }, chart.name);
    for (const [mhz, x] of chart.frequencyGrid) {
      at(geometry.frequency.position(mhz), x, `${chart.name}: ${mhz} MHz`);
      read(geometry.frequency.value(x), mhz, `${chart.name}: back from x ${x}`);
    }
    for (const [db, y] of chart.lossGrid) {
      at(geometry.loss.position(db), y, `${chart.name}: ${db} dB`);
      read(geometry.loss.value(y), db, `${chart.name}: back from y ${y}`);
    }
  }
});

test('a chart without its scales or plot area has no geometry', () => {
  const whole = charts[0].root;
  const cases = [
    ['no root attributes', {}, area],
    ['no plot area', whole, {}],
    ['a scale of another kind', { ...whole, 'data-loss-scale': 'square' }, area],
    ['a range that is not a number', { ...whole, 'data-to-mhz': 'high' }, area],
    ['an empty plot area', whole, { ...area, width: '0' }],
  ];
  for (const [name, rootAttributes, areaAttributes] of cases) assert.equal(chartGeometry(rootAttributes, areaAttributes), null, name);
});

test('the pointer reads the frequency under it on the chart as shown, and nothing beside the plot area', () => {
  const geometry = chartGeometry(charts[0].root, area);
  const cases = [
    ['at the full width', 124.48, 960, 1],
    ['shown at half its width', 62.24, 480, 1],
    ['shown wider', 567.76 * 1.5, 1440, 1000],
    ['the left edge', 80, 960, 0.5],
    ['the right edge', 760, 960, 20000],
    ['left of the plot area', 79, 960, null],
    ['right of the plot area', 761, 960, null],
    ['a chart not shown', 100, 0, null],
  ];
  for (const [name, offset, shown, mhz] of cases) {
    const frequency = frequencyAtPointer(geometry, offset, shown);
    if (mhz === null) assert.equal(frequency, null, name);
    else read(frequency, mhz, name);
  }
  assert.equal(frequencyAtPointer(null, 100, 960), null, 'no chart');
  for (let offset = 80; offset <= 760; offset += 0.37) {
    const mhz = frequencyAtPointer(geometry, offset, 960);
    assert.equal(mhz, Number(mhz.toPrecision(6)), `six significant digits at most at ${offset}: ${mhz}`);
    assert.ok(mhz >= 0.5 && mhz <= 20000, `within the range at ${offset}: ${mhz}`);
  }
});

test('a loss beyond the axis stands at its end', () => {
  const linear = chartGeometry(charts[0].root, area);
  at(lossPosition(linear, 5), 395.704, 'within');
  at(lossPosition(linear, 40), 50, 'above the top');
  const logarithmic = chartGeometry(charts[1].root, area);
  at(lossPosition(logarithmic, 0), 530, '0 dB on a logarithmic axis');
  at(lossPosition(logarithmic, 1), 290, 'within');
});

test('the pointer steps 24 to a decade, 4 when large, and stays within the range', () => {
  close(steppedFrequency(100, 'ArrowRight', false, range), Number((100 * 10 ** (1 / 24)).toPrecision(6)), 'right');
  close(steppedFrequency(100, 'ArrowUp', true, range), Number((100 * 10 ** 0.25).toPrecision(6)), 'up, large');
  close(steppedFrequency(100, 'ArrowLeft', false, range), Number((100 / 10 ** (1 / 24)).toPrecision(6)), 'left');
  let mhz = 100;
  for (let i = 0; i < 24; i++) mhz = steppedFrequency(mhz, 'ArrowRight', false, range);
  close(Math.round(mhz), 1000, 'a decade in 24 steps');
  assert.equal(steppedFrequency(19000, 'ArrowRight', true, range), 20000);
  assert.equal(steppedFrequency(0.6, 'ArrowDown', true, range), 0.5);
  assert.equal(steppedFrequency(100, 'Home', false, range), 0.5);
  assert.equal(steppedFrequency(100, 'End', false, range), 20000);
  for (const key of ['PageUp', 'a', 'Enter', 'Escape']) assert.equal(steppedFrequency(100, key, false, range), null, key);
});
