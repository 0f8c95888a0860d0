// The chart as SVG text from the core's points: axes, lines, the job's frequency, the legend.
import { frequencyShare, frequencyTicks, lossAxis } from './chart_scales.js';
import { escapeHtml } from './html.js';
import { frequencyLabel, tickLabel } from './numbers.js';
import { lineColour } from './settings.js';
import { texts } from './texts.js';

// The whole chart as SVG text, for the page and for the saved files alike. The options: width,
// theme and colours, range (the lowest and highest MHz), scale (linear or log), mode, jobMhz and
// title (either may be left out).
export function chartSvg(data, options) {
  const { width, theme, colours, jobMhz, title, range, scale, mode } = options;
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
  const x = (mhz) => margin.left + frequencyShare(mhz, range) * plotWidth;
  const axis = lossAxis(lines, scale);
  const y = (db) => margin.top + plotHeight - axis.share(db) * plotHeight;
  const parts = [];
  parts.push(`<rect x="0" y="0" width="${width}" height="${height}" fill="${colours.bg}"/>`);
  if (title) parts.push(`<text x="${margin.left}" y="20" font-size="${fontSize + 2}" font-weight="600" fill="${colours.text}">${escapeHtml(title)}</text>`);
  // Frequency grid: every 1, 2 and 5, labels on the decades.
  for (const { mhz, major } of frequencyTicks(range)) {
    const px = x(mhz).toFixed(1);
    parts.push(`<line x1="${px}" y1="${margin.top}" x2="${px}" y2="${margin.top + plotHeight}" stroke="${colours.grid}" stroke-width="${major ? 1 : 0.6}"/>`);
    if (major) {
      parts.push(`<text x="${px}" y="${margin.top + plotHeight + fontSize + 6}" font-size="${fontSize}" fill="${colours.muted}" text-anchor="middle">${frequencyLabel(mhz)}</text>`);
    }
  }
  for (const tick of axis.ticks) {
    const py = y(tick.db).toFixed(1);
    parts.push(`<line x1="${margin.left}" y1="${py}" x2="${margin.left + plotWidth}" y2="${py}" stroke="${colours.grid}" stroke-width="${tick.major ? 1 : 0.6}"/>`);
    if (tick.major || axis.ticks.length < 14) {
      parts.push(`<text x="${margin.left - 6}" y="${(Number(py) + fontSize * 0.35).toFixed(1)}" font-size="${fontSize}" fill="${colours.muted}" text-anchor="end">${tickLabel(tick.db)}</text>`);
    }
  }
  parts.push(`<rect x="${margin.left}" y="${margin.top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="${colours.axis}"/>`);
  parts.push(`<text transform="translate(${small ? 11 : 14} ${margin.top + plotHeight / 2}) rotate(-90)" font-size="${fontSize}" fill="${colours.muted}" text-anchor="middle">${texts.lossAxis(mode)}</text>`);
  parts.push(`<text x="${margin.left + plotWidth / 2}" y="${margin.top + plotHeight + fontSize * 2 + 12}" font-size="${fontSize}" fill="${colours.muted}" text-anchor="middle">${texts.frequencyAxis}</text>`);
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
    parts.push(`<text x="${margin.left + plotWidth / 2}" y="${margin.top + plotHeight / 2}" font-size="${fontSize + 1}" fill="${colours.muted}" text-anchor="middle">${texts.tickCables}</text>`);
  }
  parts.push(`<g class="pointer"></g><rect class="hit" x="${margin.left}" y="${margin.top}" width="${plotWidth}" height="${plotHeight}" fill="transparent"/>`);
  const geometry = { width, height, margin, plotWidth, plotHeight };
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" width="${width}" height="${height}" font-family="${font}">${parts.join('')}</svg>`;
  return { svg, geometry, x, y };
}
