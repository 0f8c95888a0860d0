// The chart on the page: drawing it, the values under the pointer, saving it as SVG or PNG.
import { chartSvg } from './chart_drawing.js';
import { frequencyAtShare, steppedFrequency } from './chart_scales.js';
import { call } from './core.js';
import { $, currentTheme } from './dom.js';
import { jobFileStem } from './file_names.js';
import { escapeHtml } from './html.js';
import { frequencyLabel } from './numbers.js';
import { CHART_POINTS, LIGHT_CHART, lineColour } from './settings.js';
import { state } from './state.js';
import { download, downloadBlob } from './take_away.js';
import { texts } from './texts.js';

// The page's own colours, read once per colour scheme: reading styles while the page changes
// would cost a whole style pass on every key.
let themeColours = null;
function pageChartColours() {
  if (themeColours && themeColours.theme === currentTheme()) return themeColours;
  const style = getComputedStyle(document.documentElement);
  const v = (name) => style.getPropertyValue(name).trim();
  themeColours = { theme: currentTheme(), bg: v('--panel'), text: v('--text'), muted: v('--muted'), grid: v('--line'), axis: v('--line-strong'), marker: v('--focus') };
  return themeColours;
}

// The colour scheme changed: the colours are read again at the next drawing.
export function forgetChartColours() {
  themeColours = null;
}

function chartData() {
  const accepted = state.accepted;
  if (!accepted) return null;
  const { input } = accepted;
  const picks = [...state.picks[input.mode]].sort((a, b) => a - b);
  const key = JSON.stringify([input.mode, input.length, input.connector1, input.connector2, picks, state.catalogueVersion]);
  if (key !== state.chartKey) {
    state.chartData = JSON.parse(call('chart', input, picks, CHART_POINTS));
    state.chartKey = key;
  }
  return state.chartData;
}

let chartDrawing = null;
let plotWidth = 0;

// The plot's width on the page changed to width pixels.
export function resizeChart(width) {
  plotWidth = Math.max(300, Math.round(width));
  renderChart();
}

export function renderChart() {
  const plot = $('plot');
  if (!plotWidth) plotWidth = Math.max(300, Math.round(plot.clientWidth || 640));
  const data = chartData();
  const jobMhz = state.accepted ? state.accepted.view.job.mhz : null;
  const key = JSON.stringify([state.chartKey, plotWidth, state.scale, currentTheme()]);
  if (chartDrawing && chartDrawing.key === key) {
    moveJobMarker(jobMhz);
  } else {
    chartDrawing = chartSvg(data, {
      width: plotWidth, theme: currentTheme(), colours: pageChartColours(), jobMhz,
      range: state.rules.frequencyMhz, scale: state.scale, mode: state.accepted?.input.mode,
    });
    chartDrawing.key = key;
    plot.innerHTML = chartDrawing.svg;
    const [lowest, highest] = state.rules.frequencyMhz;
    plot.setAttribute('aria-label', texts.chartLabel(data ? data.lines.length : 0, frequencyLabel(lowest), frequencyLabel(highest)));
  }
  renderPointer();
}

// A new frequency with the same lines: only the marker moves.
function moveJobMarker(mhz) {
  const line = $('plot').querySelector('line.job-frequency');
  const label = $('plot').querySelector('text.job-label');
  if (!line || !label || !mhz) return;
  const { x, geometry } = chartDrawing;
  const px = x(mhz);
  const end = px > geometry.margin.left + geometry.plotWidth * 0.8;
  line.setAttribute('x1', px.toFixed(1));
  line.setAttribute('x2', px.toFixed(1));
  line.dataset.mhz = String(mhz);
  label.setAttribute('x', (px + (end ? -5 : 5)).toFixed(1));
  label.setAttribute('text-anchor', end ? 'end' : 'start');
  label.textContent = frequencyLabel(mhz);
}

export function renderPointer() {
  const plot = $('plot');
  const group = plot.querySelector('g.pointer');
  if (!group || !chartDrawing || !state.accepted) return;
  const mhz = state.pointerMhz;
  if (mhz === null) {
    group.innerHTML = '';
    $('readout').textContent = '';
    delete $('readout').dataset.mhz;
    return;
  }
  const { input } = state.accepted;
  const picks = [...state.picks[input.mode]].sort((a, b) => a - b);
  const at = JSON.parse(call('lossesAt', input, picks, mhz));
  const { geometry, x, y } = chartDrawing;
  const px = x(at.frequency).toFixed(1);
  const theme = currentTheme();
  const marks = [`<line x1="${px}" y1="${geometry.margin.top}" x2="${px}" y2="${geometry.margin.top + geometry.plotHeight}" stroke="${pageChartColours().text}" stroke-width="1"/>`];
  const items = [];
  for (const entry of at.losses) {
    const colour = lineColour(entry.cable, theme);
    const swatch = `<span class="item" data-cable="${entry.cable}"><span class="swatch" style="background:${colour}"></span>${escapeHtml(entry.name)}`;
    if (entry.status === 'ok') {
      marks.push(`<circle cx="${px}" cy="${y(entry.loss).toFixed(1)}" r="4" fill="${colour}" stroke="${pageChartColours().bg}" stroke-width="1.5"/>`);
      items.push(`${swatch} <b>${entry.loss.toFixed(2)} dB</b></span>`);
    } else {
      const status = entry.status === 'frequency-too-high' ? entry.status : 'connector-not-available';
      items.push(`${swatch} ${texts.statuses[status]}</span>`);
    }
  }
  group.innerHTML = marks.join('');
  $('readout').innerHTML = texts.readout(`<b>${frequencyLabel(at.frequency)}</b>`, items.join(' '));
  $('readout').dataset.mhz = String(at.frequency);
}

// The frequency under the pointer, or null beside the plot.
export function pointerFrequency(event) {
  const svg = $('plot').querySelector('svg');
  if (!svg || !chartDrawing) return null;
  const box = svg.getBoundingClientRect();
  const { geometry } = chartDrawing;
  const scale = geometry.width / box.width;
  const share = ((event.clientX - box.left) * scale - geometry.margin.left) / geometry.plotWidth;
  if (share < 0 || share > 1) return null;
  return frequencyAtShare(share, state.rules.frequencyMhz);
}

// A key on the focused chart moves the pointer, or Escape takes it away; whether the key was one.
export function stepPointer(key, large) {
  if (key === 'Escape') {
    state.pointerMhz = null;
    renderPointer();
    return true;
  }
  const from = state.pointerMhz ?? (state.accepted ? state.accepted.view.job.mhz : 1000);
  const mhz = steppedFrequency(from, key, large, state.rules.frequencyMhz);
  if (mhz === null) return false;
  state.pointerMhz = mhz;
  renderPointer();
  return true;
}

function chartTitle() {
  return state.accepted ? texts.chartTitle(state.accepted.view.job) : '';
}

export function saveChart(kind) {
  const width = 960;
  const drawing = chartSvg(chartData(), {
    width, theme: 'light', colours: LIGHT_CHART, jobMhz: state.accepted ? state.accepted.view.job.mhz : null,
    title: chartTitle(), range: state.rules.frequencyMhz, scale: state.scale, mode: state.accepted?.input.mode,
  });
  const svg = drawing.svg.replace(/<g class="pointer"><\/g><rect class="hit"[^>]*\/>/, '');
  const name = `${jobFileStem(state.accepted?.input)}-chart`;
  if (kind === 'svg') {
    download(`${name}.svg`, `<?xml version="1.0" encoding="UTF-8"?>\n${svg}\n`, 'image/svg+xml');
    return;
  }
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement('canvas');
    canvas.width = drawing.geometry.width * 2;
    canvas.height = drawing.geometry.height * 2;
    const context = canvas.getContext('2d');
    context.scale(2, 2);
    context.drawImage(image, 0, 0);
    canvas.toBlob((blob) => downloadBlob(`${name}.png`, blob), 'image/png');
  };
  image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
}
