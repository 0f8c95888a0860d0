// The chart on the page: the core's drawing set into it, the values under the pointer, saving it
// as SVG or PNG.
import { chartGeometry, frequencyAtPointer, steppedFrequency } from './chart_scales.js';
import { pointerMarks, readoutItems } from './chart_pointer.js';
import { lineStyle } from './chart_styles.js';
import { coalescedAfterPaint } from './after_paint.js';
import { call } from './core.js';
import { $, currentTheme } from './dom.js';
import { jobFileStem } from './file_names.js';
import { frequencyLabel } from './numbers.js';
import { CHART_POINTS } from './settings.js';
import { state } from './state.js';
import { download, downloadBlob } from './take_away.js';
import { texts } from './texts.js';

const SAVED_WIDTH = 960;  // a saved chart's width, whatever the page's

let started = false;
let plotWidth = 0;

function pickedCables(input) {
  return [...state.picks[input.mode]].sort((a, b) => a - b);
}

// The core's SVG of the last accepted job with the cables picked for its mode.
function coreChart(view) {
  const { input } = state.accepted;
  return call('chartSvg', input, pickedCables(input), CHART_POINTS, {
    logarithmicLoss: state.scale === 'log', emptyNote: texts.tickCables, title: '', file: false, ...view,
  });
}

// The core's SVG as an element of this document, or null for a text that is not one. It is
// parsed by this document, on an element of its own that is in no page yet, so that the page's
// policy judges it as it judges the page: a script in it would not run, nor a handler, and only
// the page's own style sheets apply, while what the core draws, it draws by attributes. (A tree
// parsed apart by DOMParser and imported would bring its style attributes in unjudged.)
export function svgElement(text) {
  if (!text) return null;
  const holder = document.createElement('div');
  holder.innerHTML = text;
  const root = holder.firstElementChild;
  if (holder.childElementCount !== 1 || root.namespaceURI !== 'http://www.w3.org/2000/svg' || root.localName !== 'svg') return null;
  return root;
}

const attributesOf = (element) => Object.fromEntries([...(element ? element.attributes : [])].map((a) => [a.name, a.value]));

// The first chart is drawn once the first table is on the screen; until then a request to draw
// one only notes that it is due.
export function startChart() {
  started = true;
  renderChart();
}

// The plot's width on the page changed to width pixels.
export function resizeChart(width) {
  plotWidth = Math.max(300, Math.round(width));
  renderChart();
}

// Drawn once the frame a key changed is painted, and once for the keys typed before that: the
// table answers the key at once, the chart (the core's drawing and its parsing, most of a key's
// work) a frame later.
export const scheduleChart = coalescedAfterPaint(() => renderChart());

export function renderChart() {
  if (!started) return;
  const plot = $('plot');
  if (!plotWidth) plotWidth = Math.max(300, Math.round(plot.clientWidth || 640));
  if (!state.accepted) {
    plot.replaceChildren();
    state.chartKey = null;
    state.chartGeometry = null;
    renderPointer();
    return;
  }
  const theme = currentTheme();
  const view = { width: plotWidth, dark: theme === 'dark' };
  const { input } = state.accepted;
  const key = JSON.stringify([input, pickedCables(input), state.catalogueVersion, state.scale, view]);
  if (key !== state.chartKey) {
    const svg = svgElement(coreChart(view));
    plot.replaceChildren(...(svg ? [svg] : []));
    state.chartKey = key;
    state.chartGeometry = svg ? chartGeometry(attributesOf(svg), attributesOf(svg.querySelector('rect.plot-area'))) : null;
    const [lowest, highest] = state.rules.frequencyMhz;
    const lines = svg ? svg.querySelectorAll('path.line').length : 0;
    plot.setAttribute('aria-label', texts.chartLabel(lines, frequencyLabel(lowest), frequencyLabel(highest)));
  }
  renderPointer();
}

export function renderPointer() {
  const group = $('plot').querySelector('g.pointer');
  const readout = $('readout');
  const geometry = state.chartGeometry;
  if (!group || !geometry || !state.accepted || state.pointerMhz === null) {
    if (group) group.replaceChildren();
    readout.textContent = '';
    delete readout.dataset.mhz;
    return;
  }
  const { input } = state.accepted;
  const at = JSON.parse(call('lossesAt', input, pickedCables(input), state.pointerMhz));
  const theme = currentTheme();
  const styleOf = (cable) => lineStyle(cable, theme);
  group.innerHTML = pointerMarks(geometry, at, styleOf);
  readout.innerHTML = texts.readout(`<b>${frequencyLabel(at.frequency)}</b>`, readoutItems(at, styleOf));
  readout.dataset.mhz = String(at.frequency);
}

// The frequency under the pointer, or null beside the plot area.
export function pointerFrequency(event) {
  const svg = $('plot').querySelector('svg');
  if (!svg) return null;
  const box = svg.getBoundingClientRect();
  return frequencyAtPointer(state.chartGeometry, event.clientX - box.left, box.width);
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

// The saved chart is the core's file, in the light scheme: a file is read away from the page,
// on white.
export function saveChart(kind) {
  if (!state.accepted) return;
  const title = texts.chartTitle(state.accepted.view.job);
  const svg = coreChart({ width: SAVED_WIDTH, dark: false, title, file: true });
  const name = `${jobFileStem(state.accepted.input)}-chart`;
  if (kind === 'svg') {
    download(`${name}.svg`, svg, 'image/svg+xml');
    return;
  }
  const drawing = svgElement(svg);
  if (!drawing) return;
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement('canvas');
    canvas.width = Number(drawing.getAttribute('width')) * 2;
    canvas.height = Number(drawing.getAttribute('height')) * 2;
    const context = canvas.getContext('2d');
    context.scale(2, 2);
    context.drawImage(image, 0, 0);
    canvas.toBlob((blob) => downloadBlob(`${name}.png`, blob), 'image/png');
  };
  image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
}
