// Work that waits for the painted frame: run once, whether the frame comes or only the fallback
// does, and once for all the calls made before it. The browser's frame and timers are stood in for
// while a call is made, so that the test fires them itself, in the order it names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { afterNextPaint, coalescedAfterPaint } from '../../../src/web/page/after_paint.js';

// Calls make() with the frame and the timers recorded, and returns what they were asked to run:
// frames in order, and timeouts with their delays.
function captured(make) {
  const asked = { frames: [], timeouts: [] };
  const saved = { raf: globalThis.requestAnimationFrame, timeout: globalThis.setTimeout };
  globalThis.requestAnimationFrame = (run) => asked.frames.push(run);
  globalThis.setTimeout = (run, ms) => asked.timeouts.push({ run, ms });
  try {
    make();
  } finally {
    globalThis.requestAnimationFrame = saved.raf;
    globalThis.setTimeout = saved.timeout;
  }
  return asked;
}

// The frame comes: its callback asks for the task after it, which runs the work.
function paintFrame(asked) {
  const frames = asked.frames.splice(0);
  const after = captured(() => frames.forEach((run) => run()));
  after.timeouts.forEach(({ run }) => run());
}

const fallbacks = (asked) => asked.timeouts.filter(({ ms }) => ms > 0);

test('the work runs once after the painted frame, and the fallback after it runs nothing', () => {
  let runs = 0;
  const asked = captured(() => afterNextPaint(() => { runs += 1; }));
  assert.equal(runs, 0, 'nothing runs before the frame');
  paintFrame(asked);
  assert.equal(runs, 1);
  fallbacks(asked).forEach(({ run }) => run());
  assert.equal(runs, 1);
});

test('a page that paints no frame runs the work once, from the fallback', () => {
  let runs = 0;
  const asked = captured(() => afterNextPaint(() => { runs += 1; }));
  assert.equal(fallbacks(asked).length, 1);
  fallbacks(asked)[0].run();
  assert.equal(runs, 1);
  paintFrame(asked);
  assert.equal(runs, 1, 'a frame that comes late runs it no second time');
});

test('calls before the frame run the work once; a call after it runs it again', () => {
  let runs = 0;
  const schedule = coalescedAfterPaint(() => { runs += 1; });
  const first = captured(() => { schedule(); schedule(); schedule(); });
  assert.equal(first.frames.length, 1, 'one frame asked for three calls');
  paintFrame(first);
  fallbacks(first).forEach(({ run }) => run());
  assert.equal(runs, 1);
  const second = captured(() => schedule());
  paintFrame(second);
  assert.equal(runs, 2);
});
