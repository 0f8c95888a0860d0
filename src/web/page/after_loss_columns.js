// What the table shows after the loss, from the core's answer (afterLoss): the columns it adds, each
// row's cells in the tool's digits and its power rating's mark. Free of the DOM, for node's tests.

// The core's fields of each group of columns, in the order the table shows them.
const PARTS = ['reflectiveLoss', 'connectorLoss', 'vswr1', 'vswr2'];
const LOAD = ['totalLossWithLoad', 'mismatchLoss', 'inputSwr'];
const LOAD_POWERS = ['powerReflectedWatts', 'powerToLoadWatts'];
const PHASE = ['velocityFactor', 'delayNs', 'electricalLengthDegrees', 'electricalLengthWavelengths'];

// The groups a table shows: the parts only when asked for, and each other group once any row has it.
export function shownGroups(answer, partsShown) {
  const columns = answer?.columns || {};
  const groups = [];
  if (partsShown && columns.breakdown) groups.push('parts');
  if (columns.load) groups.push('load');
  if (columns.loadPowers) groups.push('loadPowers');
  if (columns.phase) groups.push('phase');
  return groups;
}

const FIELDS = { parts: PARTS, load: LOAD, loadPowers: LOAD_POWERS, phase: PHASE };

// The headings of the groups, from the words of texts.afterLossColumns.
export function afterLossHeadings(groups, words) {
  return groups.flatMap((group) => FIELDS[group].map((field) => words[field]));
}

// A row's cells for the groups: an SWR as the tool's text writes it ("1.14:1"), a velocity factor
// from the cable's own file marked by ownMark; empty where the row has none.
export function afterLossCells(fields, groups, ownMark) {
  return groups.flatMap((group) => FIELDS[group].map((field) => {
    const value = fields?.[field];
    if (value === undefined || value === '') return '';
    if (field === 'inputSwr') return `${value}:1`;
    if (field === 'velocityFactor' && fields.velocityFactorSource === 'catalogue') return `${value} ${ownMark}`;
    return value;
  }));
}

// "over" for a power above the cable's rating at the frequency, "unrated" where its rating does
// not reach the frequency, "" otherwise.
export function ratingMark(fields) {
  if (fields?.overRating === 'true') return 'over';
  if (fields?.overRating === 'not-covered') return 'unrated';
  return '';
}

// The rows' answers by cable.
export function afterLossByCable(answer) {
  return new Map((answer?.rows || []).map((row) => [row.cable, row]));
}
