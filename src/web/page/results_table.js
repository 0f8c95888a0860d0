// The results table: the screen's columns and values, sortable by any column.
import { afterLossByCable, afterLossCells, afterLossHeadings, ratingMark, shownGroups } from './after_loss_columns.js';
import { lineStyle } from './chart_styles.js';
import { $, currentTheme } from './dom.js';
import { escapeHtml } from './html.js';
import { state } from './state.js';
import { sortedRows } from './table_order.js';
import { texts } from './texts.js';
import { showWindowTitle } from './window_title.js';

const userMark = `<span class="user-mark" title="${texts.yourOwnCable}">*</span>`;

function renderHead(columns) {
  const key = JSON.stringify([columns, state.sort]);
  if (key === state.headKey) return;
  const focused = document.activeElement && document.activeElement.dataset.sort;
  state.headKey = key;
  const cells = columns.map(([name, short], i) => {
    const sorted = state.sort.column === i;
    const direction = sorted ? (state.sort.descending ? 'descending' : 'ascending') : null;
    const arrow = sorted ? (state.sort.descending ? '▼' : '▲') : '';
    return `<th scope="col"${direction ? ` aria-sort="${direction}"` : ''}><button type="button" data-sort="${i}"><span class="long">${escapeHtml(name)}</span><span class="short" aria-hidden="true">${escapeHtml(short)}</span><span class="arrow" aria-hidden="true">${arrow}</span></button></th>`;
  });
  $('results-head').innerHTML = `<tr>${cells.join('')}</tr>`;
  if (focused !== undefined && focused !== null) {
    const button = $('results-head').querySelector(`[data-sort="${focused}"]`);
    if (button) button.focus();
  }
}

let jobLineHtml = null;  // what the job line shows, so that a key compares it without reading it back

function renderJobLine(job) {
  const { jobLine } = texts;
  const parts = [`${jobLine.frequency}: <b>${escapeHtml(job.frequency)}</b>`, `${jobLine.length}: <b>${escapeHtml(job.length)}</b>`];
  if (job.mode === 'insertion-loss') {
    parts.push(`${jobLine.connector1}: <b>${escapeHtml(job.connector1)}</b>`, `${jobLine.connector2}: <b>${escapeHtml(job.connector2)}</b>`);
  }
  const html = `${texts.modes[job.mode]} · ${parts.join(' · ')}`;
  if (html === jobLineHtml) return;
  jobLineHtml = html;
  $('job-line').innerHTML = html;
  const words = $('job-line').textContent.replace(/^[^·]*· /, '');
  $('results-caption').textContent = texts.resultsCaption(job, words);
  showWindowTitle();
}

// A power above the cable's rating, or a rating that does not reach the frequency: a sign to see
// and its words for a screen reader, which the row's header reads after the name.
function markHtml(cable, mark) {
  if (!mark) return '';
  const { sign, words } = texts.ratingMarks[mark];
  return `<span class="rating-mark ${mark}" id="rating-mark-${cable}" title="${escapeHtml(words)}"><span aria-hidden="true">${sign}</span><span class="sr-only">${escapeHtml(words)}</span></span>`;
}

function rowHtml(row, values, { columns, picked, startsGroup, mark }) {
  const group = row.group ? `<span class="group">${texts.groupMarks[row.group]}</span>` : '';
  const box = `<input type="checkbox" data-cable="${row.cable}" aria-label="${escapeHtml(texts.chartThis(row.name))}"${picked ? ' checked' : ''}>`;
  const cells = row.status === 'ok'
    ? values.map((value) => `<td>${value}</td>`).join('')
    : `<td class="message" colspan="${columns - 1}">${escapeHtml(row.message)}</td>`;
  // The row's header is the cable's name alone; the chart's box has its own label.
  const labelledBy = `cable-name-${row.cable}${mark ? ` rating-mark-${row.cable}` : ''}`;
  return `<tr data-cable="${row.cable}" data-status="${row.status}"${mark ? ` data-rating="${mark}"` : ''}${startsGroup ? ' class="group-start"' : ''}><th scope="row" aria-labelledby="${labelledBy}"><span class="cell">${box}<span class="name" id="cable-name-${row.cable}">${escapeHtml(row.name)}</span>${row.source === 'user' ? userMark : ''}${markHtml(row.cable, mark)}</span>${group}</th>${cells}</tr>`;
}

// Writes the numbers that changed into a row drawn for the same cable, status and message: a
// cell whose text stays keeps its node, so a key touches only what it changed.
function writeValues(element, row, values) {
  if (row.status !== 'ok') return;
  const cells = element.cells;
  values.forEach((value, j) => {
    const cell = cells[j + 1];
    if (cell.textContent !== value) cell.textContent = value;
  });
}

export function renderTable() {
  const accepted = state.accepted;
  const body = $('results-body');
  if (!accepted) {
    body.innerHTML = '';
    state.tableLayout = null;
    jobLineHtml = null;
    $('job-line').textContent = texts.noJob;
    return;
  }
  const { view } = accepted;
  const job = view.job;
  const power = accepted.power;  // each cable's power out, by cable, when a power is given
  const afterGroups = shownGroups(accepted.afterLoss, state.partsShown);
  const after = afterLossByCable(accepted.afterLoss);
  const headings = texts.columns(job, Boolean(power), afterLossHeadings(afterGroups, texts.afterLossColumns));
  renderHead(headings);
  const columns = headings.length;
  const valuesOf = (row) => [
    ...row.values,
    ...(power ? power.get(row.cable) || ['', ''] : []),
    ...afterLossCells(after.get(row.cable)?.fields, afterGroups, texts.ownFactorMark),
  ];
  const picks = state.picks[job.mode];
  const inCatalogueOrder = state.sort.column < 0;
  // Sorted by every value shown, those after the loss too.
  const rows = sortedRows(view.rows.map((row) => (row.status === 'ok' ? { ...row, values: valuesOf(row) } : row)), state.sort);
  // Each row's kind: a row of the same kind is drawn the same but for its numbers. Its box needs
  // no part in it, as a tick draws the box itself (showPick).
  let previousGroup = '';
  const drawn = rows.map((row) => {
    const startsGroup = Boolean(inCatalogueOrder && row.group && row.group !== previousGroup);
    previousGroup = row.group;
    const picked = picks.has(row.cable);
    const mark = ratingMark(after.get(row.cable)?.fields);
    const key = JSON.stringify([job.mode, columns, row.cable, row.status, row.message, row.name, row.source, row.group, startsGroup, mark]);
    return { row, key, picked, startsGroup, mark };
  });
  const keys = drawn.map((d) => d.key);
  const before = state.tableLayout;
  state.tableLayout = keys;
  if (before && before.length === keys.length && before.every((key, i) => key === keys[i])) {
    drawn.forEach(({ row }, i) => writeValues(body.rows[i], row, row.values));
    renderJobLine(job);
    return;
  }
  // Another set or order of rows: the rows of the same kind as before are kept and moved, the
  // others drawn afresh.
  const kept = new Map();
  if (before) before.forEach((key, i) => kept.set(key, body.rows[i]));
  const theme = currentTheme();
  const fresh = drawn.filter((d) => !kept.has(d.key));
  const scratch = document.createElement('tbody');
  scratch.innerHTML = fresh.map((d) => rowHtml(d.row, d.row.values, { columns, ...d })).join('');
  for (const box of scratch.querySelectorAll('input[type="checkbox"]:checked')) showPick(box, Number(box.dataset.cable), theme);
  const made = [...scratch.rows];
  drawn.forEach((d, i) => {
    let element = kept.get(d.key);
    if (element) writeValues(element, d.row, d.row.values);
    else element = made.shift();
    if (body.rows[i] !== element) body.insertBefore(element, body.rows[i] || null);
  });
  while (body.rows.length > drawn.length) body.rows[drawn.length].remove();
  renderJobLine(job);
  const groups = job.mode === 'attenuation' ? texts.groupsLegend(state.rules.groups) : '';
  const legend = [groups, view.note].filter(Boolean).join(' ');
  if ($('results-legend').textContent !== legend) $('results-legend').textContent = legend;
}

// A cable ticked for the chart takes its line's colour, set through the box's style object rather
// than a style attribute in the markup, which a policy against inline styles would refuse.
export function showPick(box, cable, theme = currentTheme()) {
  box.style.accentColor = box.checked ? lineStyle(cable, theme).colour : '';
}
