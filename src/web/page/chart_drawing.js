// The chart as SVG text from the core's points: axes, lines, the job's frequency, the legend.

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
    parts.push(`<text x="${item.x + 28}" y="${ly}" font-size="${fontSize}" fill="${colours.text}">${escapeHtml(item.line.name)}${item.line.source === 'user' ? '*' : ''}</text>`);
  }
  if (!lines.length) {
    parts.push(`<text x="${margin.left + plotWidth / 2}" y="${margin.top + plotHeight / 2}" font-size="${fontSize + 1}" fill="${colours.muted}" text-anchor="middle">Tick cables in the table to draw them</text>`);
  }
  parts.push(`<g class="pointer"></g><rect class="hit" x="${margin.left}" y="${margin.top}" width="${plotWidth}" height="${plotHeight}" fill="transparent"/>`);
  const geometry = { width, height, margin, plotWidth, plotHeight };
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" width="${width}" height="${height}" font-family="${font}">${parts.join('')}</svg>`;
  return { svg, geometry, x, y };
}
