// The address written after the frame: a burst of keys writes once, each push keeps its own entry,
// and what the history ends with is what writing every address at once would have left.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { coalescedHistory } from '../../../src/web/page/address_history.js';

// A history of entries with a current one, as the browser keeps it, and a clock of frames run by
// hand.
function fakeBrowser(start = '#a') {
  const entries = [start];
  const location = { hash: start };
  let current = 0;
  const writes = [];
  const history = {
    pushState(_state, _title, hash) {
      entries.splice(current + 1, Infinity, hash);
      current += 1;
      location.hash = hash;
      writes.push(`push ${hash}`);
    },
    replaceState(_state, _title, hash) {
      entries[current] = hash;
      location.hash = hash;
      writes.push(`replace ${hash}`);
    },
  };
  const frames = [];
  const later = (run) => frames.push(run);
  const paint = () => { for (const run of frames.splice(0)) run(); };
  return { history, location, later, paint, writes, entries: () => entries.slice(0, current + 1) };
}

test('keys typed within one frame write the newest address once, after the frame', () => {
  const cases = [
    // [writes within one frame, the history's writes, the entries up to the current one]
    [[['#b', 'push']], ['push #b'], ['#a', '#b']],
    [[['#b', 'push'], ['#bc', 'replace'], ['#bcd', 'replace']], ['push #bcd'], ['#a', '#bcd']],
    [[['#b', 'replace'], ['#bc', 'replace']], ['replace #bc'], ['#bc']],
    // a key and its undoing within the frame: the address is as it was, nothing written
    [[['#b', 'push'], ['#a', 'replace']], [], ['#a']],
    [[['#a', 'push']], [], ['#a']],
    // two pushes keep two entries, the first written at once
    [[['#b', 'push'], ['#c', 'push']], ['push #b', 'push #c'], ['#a', '#b', '#c']],
    [[['#b', 'replace'], ['#c', 'push'], ['#cd', 'replace']], ['replace #b', 'push #cd'], ['#b', '#cd']],
  ];
  for (const [calls, writes, entries] of cases) {
    const browser = fakeBrowser();
    const history = coalescedHistory(browser.history, browser.location, browser.later);
    for (const [hash, how] of calls) history.write(hash, how);
    const early = writes.length > 1 ? writes.slice(0, -1) : [];
    assert.deepEqual(browser.writes, early, `before the frame: ${JSON.stringify(calls)}`);
    browser.paint();
    assert.deepEqual(browser.writes, writes, JSON.stringify(calls));
    assert.deepEqual(browser.entries(), entries, JSON.stringify(calls));
  }
});

test('the keys of later frames replace the entry their first key pushed', () => {
  const browser = fakeBrowser();
  const history = coalescedHistory(browser.history, browser.location, browser.later);
  history.write('#9', 'push');
  browser.paint();
  history.write('#90', 'replace');
  history.write('#900', 'replace');
  browser.paint();
  browser.paint();  // a frame with no key writes nothing
  assert.deepEqual(browser.writes, ['push #9', 'replace #900']);
  assert.deepEqual(browser.entries(), ['#a', '#900']);
});

test('an address that changed under the page, or a view left, is not overwritten', () => {
  const browser = fakeBrowser();
  const history = coalescedHistory(browser.history, browser.location, browser.later);
  history.write('#b', 'push');
  history.cancel();  // Back or a typed address before the frame
  browser.paint();
  assert.deepEqual(browser.writes, []);

  let showsView = true;
  history.write('#c', 'push', () => showsView);
  showsView = false;
  browser.paint();
  assert.deepEqual(browser.writes, [], 'the page went to another view before the frame');
});

test('leaving the page writes the pending address at once, and only once', () => {
  const browser = fakeBrowser();
  const history = coalescedHistory(browser.history, browser.location, browser.later);
  history.write('#b', 'push');
  history.write('#bc', 'replace');
  history.flush();
  assert.deepEqual(browser.writes, ['push #bc']);
  browser.paint();
  history.flush();
  assert.deepEqual(browser.writes, ['push #bc']);
});
