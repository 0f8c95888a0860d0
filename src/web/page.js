'use strict';
// The page's face over the core: it reads the fields, asks the core for every number and text,
// and draws them. Nothing here computes a loss.
(() => {
  const $ = (id) => document.getElementById(id);

  const CHART_POINTS = 161;  // frequencies per line, spaced by equal ratios over 0.5-20000 MHz
  const LOWEST_MHZ = 0.5;
  const HIGHEST_MHZ = 20000;
  const DEFAULT_JOB = { mode: 'insertion-loss', frequency: '2400', length: '50', connector1: 1, connector2: 1 };
  const FREQUENCY_UNIT = /\s*(ghz|mhz|g)$/i;
  const LENGTH_UNIT = /\s*(ft|m)$/i;
  const GROUP_NAMES = { 'high-temperature': 'high temperature', '75-ohm': '75 ohm' };

  // Line colours with at least 3:1 contrast on the chart's background, light and dark.
  const PALETTE = {
    light: ['#0a58a8', '#c2410c', '#15803d', '#b91c1c', '#7e22ce', '#a16207', '#0e7490',
      '#be185d', '#4d7c0f', '#1e3a8a', '#9a3412', '#52525b', '#0f766e'],
    dark: ['#7cb8ff', '#fb923c', '#4ade80', '#f87171', '#c084fc', '#facc15', '#22d3ee',
      '#f472b6', '#a3e635', '#a5b4fc', '#fdba74', '#d4d4d8', '#5eead4'],
  };
  const LIGHT_CHART = { bg: '#ffffff', text: '#16191d', muted: '#4b5561', grid: '#e1e6eb', axis: '#9aa5b1', marker: '#c2410c' };

  const state = {
    core: null,
    mode: 'insertion-loss',
    connectorsFilled: false,
    accepted: null,  // the last job whose every field was accepted: { input, view }
    picks: { 'insertion-loss': new Set([1, 2, 5, 8]), attenuation: new Set([1, 3, 17, 22]) },
    sort: { column: -1, descending: false },
    scale: 'linear',
    pointerMhz: null,
    typingIn: null,  // the field whose edits replace the newest history entry
    chartKey: null,
    chartData: null,
    budgetKey: null,
    headKey: null,
    tableLayout: null,
  };

  const escapeHtml = (text) => String(text).replace(/[&<>"']/g,
    (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);

  // ---- The job fields ----

  // The fields hold the whole texts, units included, as the tool's arguments do; the unit buttons
  // only show and change the letter after the number.
  function currentInput() {
    return {
      mode: state.mode,
      frequency: $('frequency').value.trim(),
      length: $('length').value.trim(),
      connector1: Number($('connector1').value) || 1,
      connector2: Number($('connector2').value) || 1,
    };
  }

  function call(name, input, ...rest) {
    return state.core[name](input.mode, input.frequency, input.length, input.connector1,
      input.connector2, ...rest);
  }

  function showUnits() {
    const typedFrequency = $('frequency').value.trim().match(FREQUENCY_UNIT);
    const frequencyUnit = typedFrequency && typedFrequency[1].toLowerCase() !== 'mhz' ? 'GHz' : 'MHz';
    for (const radio of document.querySelectorAll('input[name="frequency-unit"]')) radio.checked = radio.value === frequencyUnit;
    const typedLength = $('length').value.trim().match(LENGTH_UNIT);
    const lengthUnit = typedLength && typedLength[1].toLowerCase() === 'm' ? 'm' : 'ft';
    for (const radio of document.querySelectorAll('input[name="length-unit"]')) radio.checked = radio.value === lengthUnit;
  }

  function fillConnectors(connectors) {
    for (const id of ['connector1', 'connector2']) {
      const select = $(id);
      if (!state.connectorsFilled) {
        const chosen = select.dataset.initial || '1';
        select.innerHTML = connectors.map((c) => `<option value="${c.number}">${escapeHtml(c.name)}</option>`).join('');
        select.value = chosen;
      }
      connectors.forEach((c, i) => {
        const option = select.options[i];
        option.disabled = !c.offered;
        option.title = `Up to ${c.maxFrequency} MHz`;
      });
    }
    state.connectorsFilled = true;
  }

  function showRefusals(refusals) {
    for (const field of ['frequency', 'length', 'connector1', 'connector2']) {
      const text = refusals[field] || '';
      $(`${field}-refusal`).textContent = text;
      $(field).setAttribute('aria-invalid', text ? 'true' : 'false');
    }
  }

  function showMode() {
    for (const radio of document.querySelectorAll('input[name="mode"]')) radio.checked = radio.value === state.mode;
    const insertionLoss = state.mode === 'insertion-loss';
    $('connector1-field').hidden = !insertionLoss;
    $('connector2-field').hidden = !insertionLoss;
  }

  // ---- The results table ----

  // Each column's heading in the screen's words, and the short form a phone shows.
  function columnsOf(job) {
    const names = [['Cable type', 'Cable'], [`Attenuation dB per 100 ${job.lengthUnit}`, `dB/100 ${job.lengthUnit}`],
      ['Attenuation dB total', 'dB total']];
    if (job.mode === 'insertion-loss') names.push(['Insertion loss total dB', 'IL dB']);
    names.push(['Efficiency in percent', 'Eff. %']);
    return names;
  }

  function lineColour(cable, theme = currentTheme()) {
    const palette = PALETTE[theme];
    return palette[(cable - 1) % palette.length];
  }

  function currentTheme() {
    return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light';
  }

  function sortedRows(rows) {
    const { column, descending } = state.sort;
    if (column < 0) return rows;
    const sign = descending ? -1 : 1;
    const keyed = rows.map((row) => ({ row, value: column === 0 ? row.name : (row.status === 'ok' ? Number(row.values[column - 1]) : null) }));
    keyed.sort((a, b) => {
      if (a.value === null || b.value === null) {
        if (a.value === b.value) return a.row.cable - b.row.cable;
        return a.value === null ? 1 : -1;  // rows without values stay last either way
      }
      const order = column === 0 ? (a.value < b.value ? -1 : a.value > b.value ? 1 : 0) : a.value - b.value;
      return order !== 0 ? sign * order : a.row.cable - b.row.cable;
    });
    return keyed.map((k) => k.row);
  }

  function renderHead(job) {
    const columns = columnsOf(job);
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

  function renderTable() {
    const accepted = state.accepted;
    if (!accepted) {
      $('results-body').innerHTML = '';
      state.tableLayout = null;
      $('job-line').textContent = 'No accepted job yet.';
      return;
    }
    const { view } = accepted;
    const job = view.job;
    renderHead(job);
    const columns = columnsOf(job).length;
    const picks = state.picks[job.mode];
    const inCatalogueOrder = state.sort.column < 0;
    const rows = sortedRows(view.rows);
    // The same rows in the same order with the same kinds of cells: only the numbers change, and
    // writing just those keeps a keystroke within a frame.
    const layout = JSON.stringify([job.mode, rows.map((row) => [row.cable, row.status, row.message])]);
    const body = $('results-body');
    if (layout === state.tableLayout) {
      rows.forEach((row, i) => {
        if (row.status !== 'ok') return;
        const cells = body.rows[i].cells;
        row.values.forEach((value, j) => {
          const cell = cells[j + 1];
          if (cell.textContent !== value) cell.textContent = value;
        });
      });
      renderJobLine(job);
      return;
    }
    state.tableLayout = layout;
    let previousGroup = '';
    const html = rows.map((row) => {
      const picked = picks.has(row.cable);
      const startsGroup = inCatalogueOrder && row.group && row.group !== previousGroup;
      previousGroup = row.group;
      const group = row.group ? `<span class="group">${GROUP_NAMES[row.group]}</span>` : '';
      const box = `<input type="checkbox" data-cable="${row.cable}" aria-label="Chart ${escapeHtml(row.name)}"${picked ? ` checked style="accent-color:${lineColour(row.cable)}"` : ''}>`;
      const cells = row.status === 'ok'
        ? row.values.map((value) => `<td>${value}</td>`).join('')
        : `<td class="message" colspan="${columns - 1}">${escapeHtml(row.message)}</td>`;
      return `<tr data-cable="${row.cable}" data-status="${row.status}"${startsGroup ? ' class="group-start"' : ''}><th scope="row"><span class="cell">${box}<span class="name">${escapeHtml(row.name)}</span></span>${group}</th>${cells}</tr>`;
    }).join('');
    body.innerHTML = html;
    renderJobLine(job);
    $('results-legend').textContent = job.mode === 'attenuation'
      ? 'Cables 17 to 21 are the high-temperature cables, 22 to 25 the 75-ohm cables.' : '';
  }

  function renderJobLine(job) {
    const parts = [`FREQUENCY: <b>${escapeHtml(job.frequency)}</b>`, `CABLE LENGTH: <b>${escapeHtml(job.length)}</b>`];
    if (job.mode === 'insertion-loss') {
      parts.push(`CONNECTOR #1: <b>${escapeHtml(job.connector1)}</b>`, `CONNECTOR #2: <b>${escapeHtml(job.connector2)}</b>`);
    }
    const html = `${job.mode === 'insertion-loss' ? 'Insertion loss' : 'Attenuation'} · ${parts.join(' · ')}`;
    if ($('job-line').innerHTML !== html) $('job-line').innerHTML = html;
  }

  // ---- The chart ----

  function chartData() {
    const accepted = state.accepted;
    if (!accepted) return null;
    const { input } = accepted;
    const picks = [...state.picks[input.mode]].sort((a, b) => a - b);
    const key = JSON.stringify([input.mode, input.length, input.connector1, input.connector2, picks]);
    if (key !== state.chartKey) {
      state.chartData = JSON.parse(call('chart', input, picks, CHART_POINTS));
      state.chartKey = key;
    }
    return state.chartData;
  }

  function frequencyLabel(mhz) {
    if (mhz >= 1000) return `${Number((mhz / 1000).toPrecision(4))} GHz`;
    return `${Number(mhz.toPrecision(4))} MHz`;
  }

  function niceStep(rough) {
    const power = 10 ** Math.floor(Math.log10(rough));
    for (const factor of [1, 2, 2.5, 5, 10]) if (factor * power >= rough) return factor * power;
    return 10 * power;
  }

  function lossAxis(lines, scale) {
    let highest = 0;
    let lowestPositive = Infinity;
    for (const line of lines) {
      for (const [, db] of line.points) {
        highest = Math.max(highest, db);
        if (db > 0) lowestPositive = Math.min(lowestPositive, db);
      }
    }
    if (scale === 'log') {
      const low = lowestPositive === Infinity ? 0.1 : Math.max(0.01, 10 ** Math.floor(Math.log10(lowestPositive)));
      let high = highest > 0 ? 10 ** Math.ceil(Math.log10(highest)) : 10;
      if (high <= low) high = low * 10;
      const ticks = [];
      for (let decade = low; decade <= high * 1.0001; decade *= 10) {
        for (const factor of [1, 2, 5]) if (decade * factor <= high * 1.0001) ticks.push({ db: decade * factor, major: factor === 1 });
      }
      const span = Math.log10(high / low);
      return { ticks, share: (db) => Math.log10(Math.max(db, low) / low) / span };
    }
    const step = niceStep(Math.max(highest * 1.04, 1) / 5);
    const top = Math.max(step, Math.ceil((highest * 1.04) / step) * step);
    const ticks = [];
    for (let db = 0; db <= top + step / 1000; db += step) ticks.push({ db: Number(db.toPrecision(6)), major: true });
    return { ticks, share: (db) => db / top };
  }

  // The whole chart as SVG text, for the page and for the saved files alike.
  function chartSvg(data, options) {
    const { width, theme, colours, jobMhz, title } = options;
    const lines = data ? data.lines.filter((line) => line.points.length > 0) : [];
    const font = 'system-ui, -apple-system, Segoe UI, Roboto, DejaVu Sans, sans-serif';
    const small = width < 480;
    const fontSize = small ? 11 : 12.5;
    const margin = { left: small ? 44 : 56, right: small ? 10 : 18, top: title ? 34 : 14, bottom: small ? 38 : 44 };
    const plotWidth = width - margin.left - margin.right;
    const plotHeight = Math.round(Math.min(360, Math.max(190, plotWidth * 0.55)));
    // The legend below the plot, wrapped to the width.
    const legend = [];
    let legendX = margin.left;
    let legendRow = 0;
    for (const line of lines) {
      const itemWidth = 30 + line.name.length * fontSize * 0.62;
      if (legendX + itemWidth > width - margin.right && legendX > margin.left) {
        legendRow += 1;
        legendX = margin.left;
      }
      legend.push({ line, x: legendX, row: legendRow });
      legendX += itemWidth + 12;
    }
    const legendHeight = lines.length ? (legendRow + 1) * (fontSize + 8) + 6 : 0;
    const height = margin.top + plotHeight + margin.bottom + legendHeight;
    const x = (mhz) => margin.left + (Math.log(mhz / LOWEST_MHZ) / Math.log(HIGHEST_MHZ / LOWEST_MHZ)) * plotWidth;
    const axis = lossAxis(lines, state.scale);
    const y = (db) => margin.top + plotHeight - axis.share(db) * plotHeight;
    const parts = [];
    parts.push(`<rect x="0" y="0" width="${width}" height="${height}" fill="${colours.bg}"/>`);
    if (title) parts.push(`<text x="${margin.left}" y="20" font-size="${fontSize + 2}" font-weight="600" fill="${colours.text}">${escapeHtml(title)}</text>`);
    // Frequency grid: every 1, 2 and 5, labels on the decades.
    for (let decade = 0.1; decade <= HIGHEST_MHZ; decade *= 10) {
      for (const factor of [1, 2, 5]) {
        const mhz = Number((decade * factor).toPrecision(3));
        if (mhz < LOWEST_MHZ || mhz > HIGHEST_MHZ) continue;
        const px = x(mhz).toFixed(1);
        parts.push(`<line x1="${px}" y1="${margin.top}" x2="${px}" y2="${margin.top + plotHeight}" stroke="${colours.grid}" stroke-width="${factor === 1 ? 1 : 0.6}"/>`);
        if (factor === 1) {
          parts.push(`<text x="${px}" y="${margin.top + plotHeight + fontSize + 6}" font-size="${fontSize}" fill="${colours.muted}" text-anchor="middle">${frequencyLabel(mhz)}</text>`);
        }
      }
    }
    for (const tick of axis.ticks) {
      const py = y(tick.db).toFixed(1);
      parts.push(`<line x1="${margin.left}" y1="${py}" x2="${margin.left + plotWidth}" y2="${py}" stroke="${colours.grid}" stroke-width="${tick.major ? 1 : 0.6}"/>`);
      if (tick.major || axis.ticks.length < 14) {
        parts.push(`<text x="${margin.left - 6}" y="${(Number(py) + fontSize * 0.35).toFixed(1)}" font-size="${fontSize}" fill="${colours.muted}" text-anchor="end">${tick.db.toLocaleString('en-US', { maximumFractionDigits: 2 })}</text>`);
      }
    }
    parts.push(`<rect x="${margin.left}" y="${margin.top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="${colours.axis}"/>`);
    const lossName = state.accepted && state.accepted.input.mode === 'attenuation' ? 'Attenuation' : 'Insertion loss';
    parts.push(`<text transform="translate(${small ? 11 : 14} ${margin.top + plotHeight / 2}) rotate(-90)" font-size="${fontSize}" fill="${colours.muted}" text-anchor="middle">${lossName} (dB)</text>`);
    parts.push(`<text x="${margin.left + plotWidth / 2}" y="${margin.top + plotHeight + fontSize * 2 + 12}" font-size="${fontSize}" fill="${colours.muted}" text-anchor="middle">Frequency</text>`);
    if (jobMhz) {
      const px = x(jobMhz).toFixed(1);
      const anchor = x(jobMhz) > margin.left + plotWidth * 0.8 ? 'end' : 'start';
      parts.push(`<line class="job-frequency" data-mhz="${jobMhz}" x1="${px}" y1="${margin.top}" x2="${px}" y2="${margin.top + plotHeight}" stroke="${colours.marker}" stroke-width="1.5" stroke-dasharray="5 4"/>`);
      parts.push(`<text class="job-label" x="${(Number(px) + (anchor === 'start' ? 5 : -5)).toFixed(1)}" y="${margin.top + fontSize + 2}" font-size="${fontSize}" font-weight="600" fill="${colours.marker}" text-anchor="${anchor}">${frequencyLabel(jobMhz)}</text>`);
    }
    for (const line of lines) {
      const d = line.points.map(([mhz, db], i) => `${i ? 'L' : 'M'}${x(mhz).toFixed(1)} ${y(db).toFixed(1)}`).join('');
      const points = line.points.map(([mhz, db]) => `${mhz},${db}`).join(' ');
      parts.push(`<path class="line" data-cable="${line.cable}" data-name="${escapeHtml(line.name)}" data-points="${points}" d="${d}" fill="none" stroke="${lineColour(line.cable, theme)}" stroke-width="2" stroke-linejoin="round"/>`);
    }
    for (const item of legend) {
      const ly = margin.top + plotHeight + margin.bottom + item.row * (fontSize + 8) + fontSize;
      parts.push(`<line x1="${item.x}" y1="${ly - fontSize * 0.35}" x2="${item.x + 22}" y2="${ly - fontSize * 0.35}" stroke="${lineColour(item.line.cable, theme)}" stroke-width="3"/>`);
      parts.push(`<text x="${item.x + 28}" y="${ly}" font-size="${fontSize}" fill="${colours.text}">${escapeHtml(item.line.name)}</text>`);
    }
    if (!lines.length) {
      parts.push(`<text x="${margin.left + plotWidth / 2}" y="${margin.top + plotHeight / 2}" font-size="${fontSize + 1}" fill="${colours.muted}" text-anchor="middle">Tick cables in the table to draw them</text>`);
    }
    parts.push(`<g class="pointer"></g><rect class="hit" x="${margin.left}" y="${margin.top}" width="${plotWidth}" height="${plotHeight}" fill="transparent"/>`);
    const geometry = { width, height, margin, plotWidth, plotHeight };
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" width="${width}" height="${height}" font-family="${font}">${parts.join('')}</svg>`;
    return { svg, geometry, x, y };
  }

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

  // ---- The budget ----

  function renderBudget(force) {
    const accepted = state.accepted;
    if (!accepted) return;
    const { input } = accepted;
    const limit = $('budget-limit').value.trim();
    const key = JSON.stringify([input.mode, input.frequency, input.connector1, input.connector2, limit]);
    if (key === state.budgetKey && !force) return;
    state.budgetKey = key;
    const result = JSON.parse(call('budget', input, limit, 'json'));
    const refusal = result.refusals ? result.refusals.budget || '' : '';
    $('budget-refusal').textContent = refusal;
    $('budget-limit').setAttribute('aria-invalid', refusal ? 'true' : 'false');
    if (result.refusals) return;
    const { job } = accepted.view;
    const connectors = job.mode === 'insertion-loss' ? `, connectors ${escapeHtml(job.connector1)} and ${escapeHtml(job.connector2)}` : '';
    $('budget-line').innerHTML = `Longest assembly at <b>${escapeHtml(job.frequency)}</b>${connectors}, with at most <b>${escapeHtml(String(result.maxLoss))} dB</b> insertion loss`;
    $('budget-body').innerHTML = result.rows.map((row) => {
      let cells;
      if (row.status === 'frequency-too-high') cells = '<td class="message" colspan="2">FREQUENCY TOO HIGH</td>';
      else if (row.status === 'connector-not-available') cells = '<td class="message" colspan="2">CONNECTOR NOT AVAILABLE</td>';
      else cells = `<td>${row.feet === undefined ? 'none' : row.feet.toFixed(1)}</td><td>${row.metres === undefined ? 'none' : row.metres.toFixed(1)}</td>`;
      return `<tr data-cable="${row.cable}" data-status="${row.status}"><th scope="row">${escapeHtml(row.name)}</th>${cells}</tr>`;
    }).join('');
  }

  // ---- Taking it away ----

  function fileStem() {
    if (!state.accepted) return 'quillons';
    const { input } = state.accepted;
    const clean = (text) => text.replace(/[^0-9A-Za-z.]+/g, '');
    return `quillons-${input.mode}-${clean(input.frequency)}-${clean(input.length)}`;
  }

  function downloadBlob(name, blob) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function download(name, text, type) {
    downloadBlob(name, new Blob([text], { type }));
  }

  function reportBytes() {
    return state.accepted ? call('report', state.accepted.input) : '';
  }

  // The view shows the lines as printed; the CR of each line end and the closing form feed only
  // matter to a printer, and the downloaded text keeps them.
  function fillReport() {
    $('report-text').textContent = reportBytes().replace(/\r\n/g, '\n').replace(/\f/g, '');
  }

  function openReport() {
    if (!state.accepted) return;
    fillReport();
    $('report-view').hidden = false;
    document.body.classList.add('showing-report');
    $('report-heading').focus();
  }

  function closeReport() {
    $('report-view').hidden = true;
    document.body.classList.remove('showing-report');
    $('open-report').focus();
  }

  // ---- The address ----

  function fragmentOf(input) {
    const params = new URLSearchParams();
    params.set('mode', input.mode);
    params.set('frequency', input.frequency);
    params.set('length', input.length);
    if (input.mode === 'insertion-loss') params.set('connectors', `${input.connector1},${input.connector2}`);
    return `#${params.toString()}`;
  }

  function recordHistory(input, how) {
    const hash = fragmentOf(input);
    if (how === 'none' || hash === window.location.hash) return;
    if (how === 'replace') window.history.replaceState(null, '', hash);
    else window.history.pushState(null, '', hash);
  }

  function loadFromAddress() {
    const params = new URLSearchParams(window.location.hash.slice(1));
    const job = { ...DEFAULT_JOB };
    if (params.get('mode') === 'attenuation' || params.get('mode') === 'insertion-loss') job.mode = params.get('mode');
    if (params.has('frequency')) job.frequency = params.get('frequency');
    if (params.has('length')) job.length = params.get('length');
    const connectors = (params.get('connectors') || '').split(',').map(Number);
    if (connectors.length === 2 && connectors.every((c) => c >= 1 && c <= 7)) [job.connector1, job.connector2] = connectors;

    state.mode = job.mode;
    $('frequency').value = job.frequency;
    $('length').value = job.length;
    for (const [id, value] of [['connector1', job.connector1], ['connector2', job.connector2]]) {
      $(id).dataset.initial = String(value);
      if (state.connectorsFilled) $(id).value = String(value);
    }
    showMode();
  }

  // ---- Putting it together ----

  function update(how = 'none') {
    const started = performance.now();
    showUnits();
    // The connectors' list comes from the core; the fields are read once it is there.
    if (!state.connectorsFilled) fillConnectors(JSON.parse(call('table', currentInput())).connectors);
    const input = currentInput();
    const view = JSON.parse(call('table', input));
    fillConnectors(view.connectors);
    const accepted = Array.isArray(view.rows);
    if (accepted) state.accepted = { input, view };
    showRefusals(view.refusals);
    $('stale').hidden = accepted || !state.accepted;
    renderTable();
    renderChart();
    renderBudget();
    for (const id of ['download-csv', 'download-json', 'open-report', 'save-svg', 'save-png', 'download-budget']) $(id).disabled = !state.accepted;
    if (accepted) recordHistory(input, how);
    window.quillonsLastUpdateMs = performance.now() - started;
    return accepted;
  }

  function onTyping(event) {
    const field = event.target.id;
    // The first accepted job of an edit gets its own entry; the keys after it replace that entry.
    const how = state.typingIn === field ? 'replace' : 'push';
    if (update(how)) state.typingIn = field;
  }

  function wire() {
    const form = $('job');
    form.addEventListener('submit', (event) => event.preventDefault());
    for (const id of ['frequency', 'length']) {
      $(id).addEventListener('input', onTyping);
      $(id).addEventListener('change', () => { state.typingIn = null; });
    }
    for (const radio of document.querySelectorAll('input[name="mode"]')) {
      radio.addEventListener('change', () => {
        state.mode = radio.value;
        state.typingIn = null;
        state.sort = { column: -1, descending: false };
        showMode();
        update('push');
      });
    }
    for (const radio of document.querySelectorAll('input[name="frequency-unit"], input[name="length-unit"]')) {
      radio.addEventListener('change', () => {
        const frequency = radio.name === 'frequency-unit';
        const field = $(frequency ? 'frequency' : 'length');
        const number = field.value.trim().replace(frequency ? FREQUENCY_UNIT : LENGTH_UNIT, '');
        const letter = { MHz: '', GHz: 'G', ft: '', m: 'm' }[radio.value];
        field.value = number + letter;
        state.typingIn = null;
        update('push');
      });
    }
    for (const id of ['connector1', 'connector2']) {
      $(id).addEventListener('change', () => { state.typingIn = null; update('push'); });
    }
    $('results-head').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-sort]');
      if (!button) return;
      const column = Number(button.dataset.sort);
      const { sort } = state;
      if (sort.column !== column) state.sort = { column, descending: false };
      else if (!sort.descending) state.sort = { column, descending: true };
      else state.sort = { column: -1, descending: false };
      renderTable();
    });
    $('results-body').addEventListener('change', (event) => {
      const box = event.target.closest('input[type="checkbox"][data-cable]');
      if (!box || !state.accepted) return;
      const picks = state.picks[state.accepted.input.mode];
      const cable = Number(box.dataset.cable);
      if (box.checked) picks.add(cable); else picks.delete(cable);
      box.style.accentColor = box.checked ? lineColour(cable) : '';
      renderChart();
    });
    for (const radio of document.querySelectorAll('input[name="scale"]')) {
      radio.addEventListener('change', () => { state.scale = radio.value; renderChart(); });
    }
    const plot = $('plot');
    plot.addEventListener('pointermove', (event) => {
      const mhz = pointerFrequency(event);
      if (mhz === null) return;
      state.pointerMhz = mhz;
      renderPointer();
    });
    plot.addEventListener('pointerleave', () => {
      if (document.activeElement === plot) return;
      state.pointerMhz = null;
      renderPointer();
    });
    plot.addEventListener('keydown', (event) => {
      if (stepPointer(event.key, event.shiftKey || event.key === 'PageUp' || event.key === 'PageDown')) event.preventDefault();
    });
    plot.addEventListener('focus', () => {
      if (state.pointerMhz === null && state.accepted) { state.pointerMhz = state.accepted.view.job.mhz; renderPointer(); }
    });
    $('budget-limit').addEventListener('input', () => renderBudget());
    $('download-csv').addEventListener('click', () => download(`${fileStem()}.csv`, call('download', state.accepted.input, 'csv'), 'text/csv'));
    $('download-json').addEventListener('click', () => download(`${fileStem()}.json`, call('download', state.accepted.input, 'json'), 'application/json'));
    $('download-budget').addEventListener('click', () => download(`${fileStem()}-budget.csv`, call('budget', state.accepted.input, $('budget-limit').value.trim(), 'csv'), 'text/csv'));
    $('save-svg').addEventListener('click', () => saveChart('svg'));
    $('save-png').addEventListener('click', () => saveChart('png'));
    $('open-report').addEventListener('click', openReport);
    $('close-report').addEventListener('click', closeReport);
    $('print-report').addEventListener('click', () => window.print());
    $('download-report').addEventListener('click', () => download(`${fileStem()}-report.txt`, reportBytes(), 'text/plain'));
    $('report-view').addEventListener('keydown', (event) => { if (event.key === 'Escape') closeReport(); });
    window.addEventListener('beforeprint', fillReport);
    window.addEventListener('popstate', () => { state.typingIn = null; loadFromAddress(); update('none'); });
    window.addEventListener('hashchange', () => { state.typingIn = null; loadFromAddress(); update('none'); });
    if (window.matchMedia) window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => { themeColours = null; renderTable(); renderChart(); });
    if (window.ResizeObserver) {
      let lastWidth = 0;
      new ResizeObserver(() => {
        const width = plot.clientWidth;
        if (width !== lastWidth) { lastWidth = width; plotWidth = Math.max(300, Math.round(width)); renderChart(); }
      }).observe(plot);
    }
  }

  createQuillons().then((core) => {
    state.core = core;
    loadFromAddress();
    wire();
    update('none');
    performance.mark('quillons-first-table');
    document.documentElement.dataset.ready = 'true';
  }, (error) => {
    $('job-line').textContent = `The calculator could not start in this browser: ${error}`;
  });
})();
