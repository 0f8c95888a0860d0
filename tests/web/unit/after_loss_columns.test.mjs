// The columns the calculator adds after the loss, from the core's answer: which groups stand, in
// which order, and each cell in the tool's form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { afterLossByCable, afterLossCells, afterLossHeadings, ratingMark, shownGroups } from '../../../src/web/page/after_loss_columns.js';
import { texts } from '../../../src/web/page/texts.js';

const answer = (columns, rows = []) => ({ reasons: {}, columns, rows });
const every = { breakdown: true, load: true, loadPowers: true, phase: true, rating: true };

test('the parts stand only when asked for, the other groups once any row has them, in one order', () => {
  const cases = [
    [every, false, ['load', 'loadPowers', 'phase']],
    [every, true, ['parts', 'load', 'loadPowers', 'phase']],
    [{ ...every, breakdown: false }, true, ['load', 'loadPowers', 'phase']],
    [{ breakdown: true, load: false, loadPowers: false, phase: true, rating: false }, false, ['phase']],
    [{}, true, []],
  ];
  for (const [columns, parts, groups] of cases) assert.deepEqual(shownGroups(answer(columns), parts), groups, JSON.stringify([columns, parts]));
  assert.deepEqual(shownGroups(null, true), [], 'no answer: nothing asked for');
});

test('every added column has its heading, and the cells come in the headings\' order', () => {
  const groups = ['parts', 'load', 'loadPowers', 'phase'];
  const headings = afterLossHeadings(groups, texts.afterLossColumns);
  assert.equal(headings.length, 13);
  for (const heading of headings) assert.ok(Array.isArray(heading) && heading[0] && heading[1], String(heading));
  const fields = {
    reflectiveLoss: '0.14', connectorLoss: '0.03', vswr1: '1.15', vswr2: '1.2',
    loadSwr: '1.50', totalLossWithLoad: '3.12', mismatchLoss: '0.10', inputSwr: '1.14',
    powerReflectedWatts: '0.4321', powerToLoadWatts: '48.7654',
    velocityFactor: '0.84', velocityFactorSource: 'catalogue', delayNs: '60.48', electricalLengthDegrees: '52254.72', electricalLengthWavelengths: '145.15',
  };
  assert.deepEqual(afterLossCells(fields, groups, '(own)'), [
    '0.14', '0.03', '1.15', '1.2', '3.12', '0.10', '1.14:1', '0.4321', '48.7654', '0.84 (own)', '60.48', '52254.72', '145.15',
  ]);
  // A factor given in the field is shown bare; a row without a group's figures leaves its cells empty.
  assert.deepEqual(afterLossCells({ ...fields, velocityFactorSource: 'command-line' }, ['phase'], '(own)'), ['0.84', '60.48', '52254.72', '145.15']);
  assert.deepEqual(afterLossCells({ loadSwr: '1.50', totalLossWithLoad: '3.12', mismatchLoss: '0.10', inputSwr: '1.14' }, ['load', 'phase'], '(own)'),
    ['3.12', '0.10', '1.14:1', '', '', '', '']);
  assert.deepEqual(afterLossCells(undefined, ['load'], '(own)'), ['', '', '']);
});

test('a power above the rating is marked over, a rating that does not reach the frequency unrated', () => {
  const cases = [[{ overRating: 'true' }, 'over'], [{ overRating: 'false' }, ''], [{ overRating: 'not-covered' }, 'unrated'], [{}, ''], [undefined, '']];
  for (const [fields, mark] of cases) assert.equal(ratingMark(fields), mark, JSON.stringify(fields));
  for (const mark of ['over', 'unrated']) assert.ok(texts.ratingMarks[mark].sign && texts.ratingMarks[mark].words);
});

test('the rows are found by their cable', () => {
  const rows = [{ cable: 3, fields: { delayNs: '1.00' } }, { cable: 26, fields: { delayNs: '2.00' } }];
  const byCable = afterLossByCable(answer(every, rows));
  assert.equal(byCable.get(26).fields.delayNs, '2.00');
  assert.equal(byCable.get(1), undefined);
  assert.equal(afterLossByCable(null).size, 0);
});
