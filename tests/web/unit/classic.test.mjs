// The classic view's logic that needs no browser: key events as the program's codes, the frames'
// cells as runs of colour, the address's settings and the printed report's pages. The module's
// numbers are a fixture here, unlike the program's own, so that a number typed into the view
// instead of taken from the module shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseClassicAddress, printerConditionOf } from '../../../src/web/classic/classic_address.js';
import { anyBlinks, colourOf, runsOf } from '../../../src/web/classic/classic_frame.js';
import { keyCodeOf } from '../../../src/web/classic/classic_keys.js';
import { reportPages } from '../../../src/web/classic/classic_report.js';

const keys = {
  scanKeyBase: 1000,
  characters: { Enter: 10, Backspace: 20, Escape: 30, Tab: 40 },
  scanCodes: {
    ArrowUp: 1, ArrowDown: 2, ArrowLeft: 3, ArrowRight: 4, Home: 5, End: 6, PageUp: 7, PageDown: 8,
    Insert: 9, Delete: 11, F1: 100, F2: 101, F3: 102, F4: 103, F6: 105, F7: 106, F8: 107, F9: 108,
    F10: 109,
  },
};
const press = (key, modifiers = {}) => ({ key, getModifierState: (name) => name === modifiers.state, ...modifiers });

test('a key is the character it types, the code of a key the program names, or the scan key of one without a character', () => {
  const cases = [
    ['a', 97], ['Z', 90], ['é', 233], [' ', 32], ['€', 0x20ac], ['😀', 0x1f600],
    ['Enter', 10], ['Backspace', 20], ['Escape', 30], ['Tab', 40],
    ['ArrowUp', 1001], ['ArrowDown', 1002], ['ArrowLeft', 1003], ['ArrowRight', 1004],
    ['Home', 1005], ['End', 1006], ['PageUp', 1007], ['PageDown', 1008], ['Insert', 1009], ['Delete', 1011],
    ['F1', 1100], ['F4', 1103], ['F6', 1105], ['F10', 1109],
  ];
  for (const [key, code] of cases) assert.equal(keyCodeOf(press(key), keys), code, key);
});

test('the keys the program has no use for are left to the browser', () => {
  const cases = [
    ['F5 reloads the page', press('F5')], ['F11', press('F11')], ['F12', press('F12')],
    ['Ctrl with a letter', press('c', { ctrlKey: true })], ['Alt with an arrow', press('ArrowLeft', { altKey: true })],
    ['Meta with a letter', press('w', { metaKey: true })], ['Shift+Tab', press('Tab', { shiftKey: true })],
    ['Shift with an arrow', press('ArrowUp', { shiftKey: true })], ['Shift alone', press('Shift', { shiftKey: true })],
    ['Control alone', press('Control', { ctrlKey: true })], ['a dead key', press('Dead')],
    ['a key being composed', press('a', { isComposing: true })], ['Unidentified', press('Unidentified')],
  ];
  for (const [what, event] of cases) assert.equal(keyCodeOf(event, keys), null, what);
  assert.equal(keyCodeOf(press('Enter'), null), null, 'no key before the module has given its keys');
});

test("AltGr's characters are typed, and Shift's characters too", () => {
  assert.equal(keyCodeOf(press('@', { ctrlKey: true, altKey: true, state: 'AltGraph' }), keys), 64);
  assert.equal(keyCodeOf(press('A', { shiftKey: true }), keys), 65);
  assert.equal(keyCodeOf(press('Enter', { shiftKey: true }), keys), 10);
});

// Characters below bit 8, the foreground in bits 8-11, the background in 12-14, blink in 15.
const layout = { foregroundShift: 8, backgroundShift: 12, blinkShift: 15 };
const cell = (character, foreground, background, blink = 0) =>
  character.codePointAt(0) | foreground << 8 | background << 12 | blink << 15;

test("a frame's cells are read by the module's layout", () => {
  assert.deepEqual(colourOf(cell('A', 15, 1), layout), { foreground: 15, background: 1, blink: false });
  assert.deepEqual(colourOf(cell('A', 0, 7, 1), layout), { foreground: 0, background: 7, blink: true });
  const program = { foregroundShift: 21, backgroundShift: 25, blinkShift: 28 };
  assert.deepEqual(colourOf(0x2500 | 14 << 21 | 5 << 25 | 1 << 28, program), { foreground: 14, background: 5, blink: true });
});

test('a row is drawn as runs of one colour each with their text', () => {
  const row = [...'AB'].map((c) => cell(c, 15, 1)).concat([cell('·', 14, 5)], [...'cd'].map((c) => cell(c, 14, 5, 1)), [cell('e', 15, 1)]);
  assert.deepEqual(runsOf(Uint32Array.from(row), layout), [
    { foreground: 15, background: 1, blink: false, text: 'AB' },
    { foreground: 14, background: 5, blink: false, text: '·' },
    { foreground: 14, background: 5, blink: true, text: 'cd' },
    { foreground: 15, background: 1, blink: false, text: 'e' },
  ]);
  assert.equal(anyBlinks(Uint32Array.from(row), layout), true);
  assert.equal(anyBlinks(Uint32Array.from(row.slice(0, 3)), layout), false);
});

test("the address's colours become the program's argument, usage its /?, and the printer a condition", () => {
  const cases = [
    ['#classic', { arguments: [], printer: 'ready' }],
    ['#classic?usage', { arguments: ['/?'], printer: 'ready' }],
    ['#classic?usage&colours=07,00,15,04', { arguments: ['/?'], printer: 'ready' }],
    ['#classic?colours=07,00,15,04&printer=full', { arguments: ['07,00,15,04'], printer: 'full' }],
    ['#classic?colors=07 00 15 04', { arguments: ['07 00 15 04'], printer: 'ready' }],
    ['#classic?colours=', { arguments: [''], printer: 'ready' }],
    ['#classic?printer=', { arguments: [], printer: 'ready' }],
    ['', { arguments: [], printer: 'ready' }],
  ];
  for (const [hash, settings] of cases) assert.deepEqual(parseClassicAddress(hash), settings, hash);
  const conditions = ['ready', 'offline', 'full'];
  assert.equal(printerConditionOf('full', conditions), 'full');
  assert.equal(printerConditionOf('Full', conditions), 'ready', 'the names are the module\'s, case and all');
  assert.equal(printerConditionOf('jammed', conditions), 'ready');
});

test('the printed report is split into pages at its form feeds, its lines ended by CR LF', () => {
  const bytes = (text) => Array.from(text, (c) => c.charCodeAt(0));
  assert.deepEqual(reportPages(bytes('A\r\nB\r\n\f')), ['A\nB\n']);
  assert.deepEqual(reportPages(bytes('A\r\n\fB\r\n\f')), ['A\n', 'B\n']);
  assert.deepEqual(reportPages(bytes('A\r\nB')), ['A\nB'], 'a report still printing');
  assert.deepEqual(reportPages(bytes('\xb3 \xc4')), ['\xb3 \xc4'], 'the bytes above 127 as they came');
  assert.deepEqual(reportPages([]), ['']);
});
