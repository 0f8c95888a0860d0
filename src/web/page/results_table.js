// The results table: the screen's columns and values, sortable by any column.
import { $, currentTheme } from './dom.js';
import { escapeHtml } from './html.js';
import { lineColour } from './settings.js';
import { state } from './state.js';
import { sortedRows } from './table_order.js';
import { texts } from './texts.js';
import { showWindowTitle } from './window_title.js';

const userMark = `<span class="user-mark" title="${texts.yourOwnCable}">*</span>`;

function renderHead(job, power) {
  const columns = texts.columns(job, power);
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

function renderJobLine(job) {
  const { jobLine } = texts;
  const parts = [`${jobLine.frequency}: <b>${escapeHtml(job.frequency)}</b>`, `${jobLine.length}: <b>${escapeHtml(job.length)}</b>`];
  if (job.mode === 'insertion-loss') {
    parts.push(`${jobLine.connector1}: <b>${escapeHtml(job.connector1)}</b>`, `${jobLine.connector2}: <b>${escapeHtml(job.connector2)}</b>`);
  }
  const html = `${texts.modes[job.mode]} · ${parts.join(' · ')}`;
  if ($('job-line').innerHTML !== html) {
    $('job-line').innerHTML = html;
    const words = $('job-line').textContent.replace(/^[^·]*· /, '');
    $('results-caption').textContent = texts.resultsCaption(job, words);
    showWindowTitle();
  }
}

export function renderTable() {
  const accepted = state.accepted;
  if (!accepted) {
    $('results-body').innerHTML = '';
    state.tableLayout = null;
    $('job-line').textContent = texts.noJob;
    return;
  }
  const { view } = accepted;
  const job = view.job;
  const power = accepted.power;  // each cable's power out, by cable, when a power is given
  renderHead(job, Boolean(power));
  const columns = texts.columns(job, Boolean(power)).length;
  const valuesOf = (row) => (power ? [...row.values, ...(power.get(row.cable) || ['', ''])] : row.values);
  const picks = state.picks[job.mode];
  const inCatalogueOrder = state.sort.column < 0;
  const rows = sortedRows(view.rows, state.sort);
  // The same rows in the same order with the same kinds of cells: only the numbers change, and
  // writing just those keeps a keystroke within a frame.
  const layout = JSON.stringify([job.mode, Boolean(power), rows.map((row) => [row.cable, row.status, row.message])]);
  const body = $('results-body');
  if (layout === state.tableLayout) {
    rows.forEach((row, i) => {
      if (row.status !== 'ok') return;
      const cells = body.rows[i].cells;
      valuesOf(row).forEach((value, j) => {
        const cell = cells[j + 1];
        if (cell.textContent !== value) cell.textContent = value;
      });
    });
    renderJobLine(job);
    return;
  }
  state.tableLayout = layout;
  const theme = currentTheme();
  let previousGroup = '';
  const html = rows.map((row) => {
    const picked = picks.has(row.cable);
    const startsGroup = inCatalogueOrder && row.group && row.group !== previousGroup;
    previousGroup = row.group;
    const group = row.group ? `<span class="group">${texts.groupMarks[row.group]}</span>` : '';
    const box = `<input type="checkbox" data-cable="${row.cable}" aria-label="${escapeHtml(texts.chartThis(row.name))}"${picked ? ` checked style="accent-color:${lineColour(row.cable, theme)}"` : ''}>`;
    const cells = row.status === 'ok'
      ? valuesOf(row).map((value) => `<td>${value}</td>`).join('')
      : `<td class="message" colspan="${columns - 1}">${escapeHtml(row.message)}</td>`;
    // The row's header is the cable's name alone; the chart's box has its own label.
    return `<tr data-cable="${row.cable}" data-status="${row.status}"${startsGroup ? ' class="group-start"' : ''}><th scope="row" aria-labelledby="cable-name-${row.cable}"><span class="cell">${box}<span class="name" id="cable-name-${row.cable}">${escapeHtml(row.name)}</span>${row.source === 'user' ? userMark : ''}</span>${group}</th>${cells}</tr>`;
  }).join('');
  body.innerHTML = html;
  renderJobLine(job);
  const groups = job.mode === 'attenuation' ? texts.groupsLegend(state.rules.groups) : '';
  $('results-legend').textContent = [groups, view.note].filter(Boolean).join(' ');
}

// A cable ticked for the chart or no longer.
export function showPick(box, cable) {
  box.style.accentColor = box.checked ? lineColour(cable, currentTheme()) : '';
}
