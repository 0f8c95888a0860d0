// The Link view across a frequency range: the core's table of the link at each frequency, and its
// chart drawn by the core as `quillons link ... --format svg` draws it.
import { coalescedAfterPaint } from './after_paint.js';
import { svgElement } from './chart_view.js';
import { callLinkRange } from './core.js';
import { $, currentTheme } from './dom.js';
import { state } from './state.js';
import { texts } from './texts.js';

// A cell as the tool's JSON gives it, with the decimals its column shows; a power of no level in
// dBm (none reflected by a matched load) is null.
function cell(key, value) {
  if (value === null || value === undefined) return texts.noDbm;
  const decimals = texts.rangeColumns[key]?.[1];
  return decimals === null || decimals === undefined ? String(value) : value.toFixed(decimals);
}

// The columns are the fields of the rows, in the tool's order: a power, a load or a velocity
// factor adds its own.
function columnsOf(rows) {
  return rows.length ? Object.keys(rows[0]) : ['frequencyMhz'];
}

// The chart follows its place's width and the colour scheme, as the Calculator's does.
let watching = false;
function watchChartPlace() {
  if (watching) return;
  watching = true;
  if (window.ResizeObserver) new ResizeObserver(() => scheduleLinkChart()).observe($('link-plot'));
  if (window.matchMedia) window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => scheduleLinkChart());
}

let drawnHead = '';
let drawnBody = '';
export function renderLinkRange(result) {
  watchChartPlace();
  const columns = columnsOf(result.rows);
  const head = `<tr>${columns.map((key) => `<th scope="col" data-field="${key}">${texts.rangeColumns[key]?.[0] || key}</th>`).join('')}</tr>`;
  if (head !== drawnHead) {
    $('link-range-head').innerHTML = head;
    drawnHead = head;
  }
  const body = result.rows.map((row) => `<tr data-mhz="${row.frequencyMhz}"><th scope="row">${cell('frequencyMhz', row.frequencyMhz)}</th>`
    + columns.slice(1).map((key) => `<td data-field="${key}">${cell(key, row[key])}</td>`).join('')
    + '</tr>').join('');
  if (body !== drawnBody) {
    $('link-range-body').innerHTML = body;
    drawnBody = body;
  }
  scheduleLinkChart();
}

// The chart of the accepted link as the core draws it: to set into the page, or as a file.
export function linkChartSvg(file) {
  const plot = $('link-plot');
  const width = file ? 960 : Math.max(300, Math.round(plot.clientWidth || 640));
  return callLinkRange('linkSweepChart', state.linkAccepted, {
    width, logarithmicLoss: false, dark: !file && currentTheme() === 'dark', title: file ? texts.linkChartTitle : '',
    emptyNote: texts.rangeChartEmpty, file,
  });
}

// Drawn once the table's frame is painted, and only for the link last accepted: keys typed
// before that draw the chart once.
let drawnChart = null;
const scheduleLinkChart = coalescedAfterPaint(() => {
  const link = state.linkAccepted;
  if (!link || !link.across) return;
  const key = JSON.stringify([link, state.catalogueVersion, currentTheme(), $('link-plot').clientWidth]);
  if (key === drawnChart) return;
  const svg = svgElement(linkChartSvg(false));
  $('link-plot').replaceChildren(...(svg ? [svg] : []));
  drawnChart = key;
});
