// The chart on the page: drawing it, the values under the pointer, saving it as SVG or PNG.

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

let chartDrawing = null;
let plotWidth = 0;

function renderChart() {
  const plot = $('plot');
  if (!plotWidth) plotWidth = Math.max(300, Math.round(plot.clientWidth || 640));
  const data = chartData();
  const jobMhz = state.accepted ? state.accepted.view.job.mhz : null;
  const key = JSON.stringify([state.chartKey, plotWidth, state.scale, currentTheme()]);
  if (chartDrawing && chartDrawing.key === key) {
    moveJobMarker(jobMhz);
  } else {
    chartDrawing = chartSvg(data, { width: plotWidth, theme: currentTheme(), colours: pageChartColours(), jobMhz });
    chartDrawing.key = key;
    plot.innerHTML = chartDrawing.svg;
    const count = data ? data.lines.length : 0;
    plot.setAttribute('aria-label', `Chart of ${count === 1 ? 'one cable' : `${count} cables`} from 0.5 MHz to 20 GHz`);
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

function renderPointer() {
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
    if (entry.status === 'ok') {
      marks.push(`<circle cx="${px}" cy="${y(entry.loss).toFixed(1)}" r="4" fill="${colour}" stroke="${pageChartColours().bg}" stroke-width="1.5"/>`);
      items.push(`<span class="item" data-cable="${entry.cable}"><span class="swatch" style="background:${colour}"></span>${escapeHtml(entry.name)} <b>${entry.loss.toFixed(2)} dB</b></span>`);
    } else {
      items.push(`<span class="item" data-cable="${entry.cable}"><span class="swatch" style="background:${colour}"></span>${escapeHtml(entry.name)} ${entry.status === 'frequency-too-high' ? 'FREQUENCY TOO HIGH' : 'CONNECTOR NOT AVAILABLE'}</span>`);
    }
  }
  group.innerHTML = marks.join('');
  $('readout').innerHTML = `At <b>${frequencyLabel(at.frequency)}</b>: ${items.length ? items.join(' ') : 'no cable ticked'}`;
  $('readout').dataset.mhz = String(at.frequency);
}

function pointerFrequency(event) {
  const svg = $('plot').querySelector('svg');
  if (!svg || !chartDrawing) return null;
  const box = svg.getBoundingClientRect();
  const { geometry } = chartDrawing;
  const scale = geometry.width / box.width;
  const share = ((event.clientX - box.left) * scale - geometry.margin.left) / geometry.plotWidth;
  if (share < 0 || share > 1) return null;
  return LOWEST_MHZ * (HIGHEST_MHZ / LOWEST_MHZ) ** share;
}

function stepPointer(key, large) {
  const ratio = 10 ** ((large ? 1 / 4 : 1 / 24));
  let mhz = state.pointerMhz ?? (state.accepted ? state.accepted.view.job.mhz : 1000);
  if (key === 'ArrowRight' || key === 'ArrowUp') mhz *= ratio;
  else if (key === 'ArrowLeft' || key === 'ArrowDown') mhz /= ratio;
  else if (key === 'Home') mhz = LOWEST_MHZ;
  else if (key === 'End') mhz = HIGHEST_MHZ;
  else if (key === 'Escape') { state.pointerMhz = null; renderPointer(); return true; } else return false;
  state.pointerMhz = Math.min(HIGHEST_MHZ, Math.max(LOWEST_MHZ, Number(mhz.toPrecision(6))));
  renderPointer();
  return true;
}

function saveChart(kind) {
  const width = 960;
  const drawing = chartSvg(chartData(), { width, theme: 'light', colours: LIGHT_CHART, jobMhz: state.accepted ? state.accepted.view.job.mhz : null, title: chartTitle() });
  const svg = drawing.svg.replace(/<g class="pointer"><\/g><rect class="hit"[^>]*\/>/, '');
  const name = `${fileStem()}-chart`;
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

function chartTitle() {
  if (!state.accepted) return '';
  const { job } = state.accepted.view;
  const what = job.mode === 'attenuation' ? 'Attenuation' : `Insertion loss, ${job.connector1} / ${job.connector2}`;
  return `TAVRIN cables, ${job.length} long: ${what}`;
}
