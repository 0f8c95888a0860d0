// What the page writes from the core's numbers and its own choices: numbers, the names of saved
// files, the units of the fields, the table's order, the legend of the groups and the first picks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { jobFileStem, linkFileStem } from '../../../src/web/page/file_names.js';
import { escapeHtml } from '../../../src/web/page/html.js';
import { frequencyLabel, hundredths, lossShown } from '../../../src/web/page/numbers.js';
import { defaultPicks } from '../../../src/web/page/settings.js';
import { nextSort, sortedRows } from '../../../src/web/page/table_order.js';
import { printedDate, texts } from '../../../src/web/page/texts.js';
import { frequencyUnitOf, lengthUnitOf, withUnit } from '../../../src/web/page/units.js';

test('numbers are shown as the tool shows them', () => {
  const cases = [
    [hundredths, 4.825, '4.83'], [hundredths, 0, '0.00'], [hundredths, 32.2149, '32.21'],
    [lossShown, 0.4, '0.40'], [lossShown, 2, '2.00'], [lossShown, 0.125, '0.125'], [lossShown, 1.5, '1.50'],
    [frequencyLabel, 0.5, '0.5 MHz'], [frequencyLabel, 900, '900 MHz'], [frequencyLabel, 2400, '2.4 GHz'],
    [frequencyLabel, 20000, '20 GHz'], [frequencyLabel, 1000, '1 GHz'], [frequencyLabel, 123.456, '123.5 MHz'],
  ];
  for (const [show, value, text] of cases) assert.equal(show(value), text, `${show.name}(${value})`);
});

test('text is put into markup with nothing that could end an attribute or start a tag', () => {
  assert.equal(escapeHtml(`<img src=x onerror="a('b')">&`), '&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt;&amp;');
  assert.equal(escapeHtml(25), '25');
});

test('a saved file is named by the job, with only letters, digits and points kept', () => {
  assert.equal(jobFileStem({ mode: 'attenuation', frequency: '2.4 G', length: '30m' }), 'quillons-attenuation-2.4G-30m');
  assert.equal(jobFileStem({ mode: 'insertion-loss', frequency: '../900/', length: '5 ft' }), 'quillons-insertion-loss-..900-5ft');
  assert.equal(jobFileStem(undefined), 'quillons');
  assert.equal(linkFileStem({ frequency: '2.4 GHz' }), 'quillons-link-2.4GHz');
});

test('the unit buttons show the unit typed and put theirs in its place', () => {
  const frequencies = [['2400', 'MHz'], ['2.4G', 'GHz'], ['2.4 ghz', 'GHz'], ['900MHz', 'MHz'], ['', 'MHz'], ['G', 'GHz']];
  for (const [text, unit] of frequencies) assert.equal(frequencyUnitOf(text), unit, text);
  const lengths = [['50', 'ft'], ['30m', 'm'], ['30 M', 'm'], ['9ft', 'ft'], ['mm', 'm']];
  for (const [text, unit] of lengths) assert.equal(lengthUnitOf(text), unit, text);
  const changes = [['2400', 'GHz', '2400G'], ['2.4G', 'MHz', '2.4'], [' 2.4 GHz ', 'MHz', '2.4'], ['900mhz', 'GHz', '900G'],
    ['50', 'm', '50m'], ['30 m', 'ft', '30'], ['30ft', 'm', '30m']];
  for (const [text, unit, changed] of changes) assert.equal(withUnit(text, unit), changed, `${text} to ${unit}`);
});

const row = (cable, name, values, status = 'ok') => ({ cable, name, values, status });
const rows = [
  row(1, 'B-2', ['9.64', '4.82']), row(2, 'A-1', ['12.50', '6.25']), row(3, 'C-3', [], 'frequency-too-high'),
  row(4, 'a-0', ['9.64', '4.82']), row(5, 'D-4', ['100.00', '50.00']),
];
const order = (sort) => sortedRows(rows, sort).map((r) => r.cable);

test('the table sorts by names or by value, rows without values last and ties by cable', () => {
  assert.deepEqual(order({ column: -1, descending: false }), [1, 2, 3, 4, 5]);
  assert.deepEqual(order({ column: 0, descending: false }), [2, 1, 3, 5, 4], 'every row by its name, in character order');
  assert.deepEqual(order({ column: 0, descending: true }), [4, 5, 3, 1, 2]);
  assert.deepEqual(order({ column: 1, descending: false }), [1, 4, 2, 5, 3], 'values as numbers, not texts');
  assert.deepEqual(order({ column: 1, descending: true }), [5, 2, 1, 4, 3], 'ties by cable and no values last, either way');
  assert.deepEqual(rows.map((r) => r.cable), [1, 2, 3, 4, 5], 'the rows given stay as they were');
});

test('an SWR sorts by its number, and a row with values but an empty cell goes with those without', () => {
  const swrs = [row(1, 'A', ['1.14:1']), row(2, 'B', ['']), row(3, 'C', ['1.05:1']), row(4, 'D', [], 'frequency-too-high'), row(5, 'E', ['2.00:1'])];
  assert.deepEqual(sortedRows(swrs, { column: 1, descending: false }).map((r) => r.cable), [3, 1, 5, 2, 4]);
  assert.deepEqual(sortedRows(swrs, { column: 1, descending: true }).map((r) => r.cable), [5, 1, 3, 2, 4]);
  const factors = [row(1, 'A', ['0.84 (own)']), row(2, 'B', ['0.66'])];
  assert.deepEqual(sortedRows(factors, { column: 1, descending: false }).map((r) => r.cable), [2, 1]);
});

test('a heading clicked sorts up, then down, then back to the catalogue order', () => {
  let sort = { column: -1, descending: false };
  const seen = [];
  for (const column of [2, 2, 2, 1, 3]) {
    sort = nextSort(sort, column);
    seen.push([sort.column, sort.descending]);
  }
  assert.deepEqual(seen, [[2, false], [2, true], [-1, false], [1, false], [3, false]]);
});

const groups = [{ name: 'high-temperature', cables: [17, 21] }, { name: '75-ohm', cables: [22, 25] }];

test("the groups' legend and the first picks follow the core's groups", () => {
  assert.equal(texts.groupsLegend(groups), 'Cables 17 to 21 are the high-temperature cables, 22 to 25 the 75-ohm cables.');
  assert.equal(texts.groupsLegend([{ name: 'odd', cables: [30, 31] }]), 'Cables 30 to 31 are the odd cables.');
  const picks = defaultPicks(groups);
  assert.deepEqual([...picks.attenuation], [1, 3, 17, 22]);
  assert.deepEqual([...picks['insertion-loss']], [1, 2, 5, 8]);
  assert.notEqual(defaultPicks(groups).attenuation, picks.attenuation, 'each session its own picks');
});

test('the printed date reads as a British reader writes it, for every month and both ends of one', () => {
  for (let month = 0; month < 12; month++) {
    for (const day of [1, 28]) {
      const date = new Date(2026, month, day);
      assert.equal(printedDate(date), date.toLocaleDateString('en-GB', { year: 'numeric', month: 'long', day: 'numeric' }));
    }
  }
  assert.equal(printedDate(new Date(2026, 11, 31)), '31 December 2026');
});
