// The chart's scales: the logarithmic frequency axis over the core's range, the loss axis's round
// ticks, and the pointer's steps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { frequencyAtShare, frequencyShare, frequencyTicks, lossAxis, niceStep, steppedFrequency } from '../../../src/web/page/chart_scales.js';

const range = [0.5, 20000];
const close = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 1e-9 * Math.max(1, Math.abs(expected)), `${what}: ${actual} against ${expected}`);

test('the frequency axis is logarithmic from the lowest to the highest frequency, and the pointer reads it back', () => {
  close(frequencyShare(0.5, range), 0, 'the lowest');
  close(frequencyShare(20000, range), 1, 'the highest');
  close(frequencyShare(100, range), Math.log(200) / Math.log(40000), '100 MHz');
  close(frequencyShare(10, range) - frequencyShare(1, range), frequencyShare(1000, range) - frequencyShare(100, range), 'every decade as wide');
  for (const mhz of [0.5, 0.77, 2400, 19999]) close(frequencyAtShare(frequencyShare(mhz, range), range), mhz, `${mhz} MHz`);
  close(frequencyShare(2, [1, 4]), 0.5, 'another range');
});

test('the frequency grid has 1, 2 and 5 of each decade within the range, the decades marked', () => {
  const ticks = frequencyTicks(range);
  assert.deepEqual(ticks.slice(0, 4), [{ mhz: 0.5, major: false }, { mhz: 1, major: true }, { mhz: 2, major: false }, { mhz: 5, major: false }]);
  assert.deepEqual(ticks.at(-1), { mhz: 20000, major: false });
  assert.deepEqual(ticks.filter((t) => t.major).map((t) => t.mhz), [1, 10, 100, 1000, 10000]);
  assert.ok(ticks.every((t) => t.mhz >= 0.5 && t.mhz <= 20000));
  assert.deepEqual(frequencyTicks([3, 30]).map((t) => t.mhz), [5, 10, 20]);
});

test('a step is the smallest round number at least as large as asked', () => {
  const cases = [[1, 1], [1.1, 2], [2, 2], [2.1, 2.5], [3, 5], [6, 10], [0.03, 0.05], [140, 200], [0.9, 1]];
  for (const [rough, step] of cases) close(niceStep(rough), step, `${rough}`);
});

const line = (...dbs) => ({ points: dbs.map((db, i) => [i + 1, db]) });

test('the linear loss axis runs from 0 to a round step above the highest loss', () => {
  const axis = lossAxis([line(0.5, 12.3), line(3, 4)], 'linear');
  assert.deepEqual(axis.ticks.map((t) => t.db), [0, 5, 10, 15]);
  close(axis.share(0), 0, '0 dB');
  close(axis.share(15), 1, 'the top');
  assert.ok(axis.share(12.3) < 1, 'the highest loss is below the top');
  assert.deepEqual(lossAxis([line(0.5)], 'linear').ticks.map((t) => t.db), [0, 0.2, 0.4, 0.6], 'small losses in steps of 0.2 dB at least');
  assert.deepEqual(lossAxis([], 'linear').ticks.map((t) => t.db), [0, 0.2], 'no line: one step');
});

test('the logarithmic loss axis spans whole decades around the losses above 0', () => {
  const axis = lossAxis([line(0, 0.3, 42)], 'log');
  assert.deepEqual(axis.ticks.map((t) => t.db), [0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100]);
  assert.deepEqual(axis.ticks.filter((t) => t.major).map((t) => t.db), [0.1, 1, 10, 100]);
  close(axis.share(0.1), 0, 'the lowest decade');
  close(axis.share(100), 1, 'the highest');
  close(axis.share(0), 0, 'a loss of 0 stands at the bottom');
  assert.deepEqual(lossAxis([line(0.001)], 'log').ticks[0].db, 0.01, 'never below 0.01 dB');
  assert.deepEqual(lossAxis([line(1)], 'log').ticks.map((t) => t.db), [1, 2, 5, 10], 'one decade at least');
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
