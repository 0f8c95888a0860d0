// What the pointer shows over the core's chart, as markup: its line and a dot on each cable's
// line at the pointed frequency, and the values listed each beside a sample of its cable's line,
// so that a value is found by its line's pattern as well as by its colour.
import { lossPosition } from './chart_scales.js';
import { escapeHtml } from './html.js';
import { texts } from './texts.js';

const number = (value) => Number(value.toFixed(2));

// The marks for the pointer's group of the chart. at: the core's losses at one frequency
// ({frequency, losses: [{cable, name, status, loss}]}); styleOf(cable): the core's line style
// ({colour, dashes, width, sample}). The page's style sheet colours the line and the dots' rims.
export function pointerMarks(geometry, at, styleOf) {
  const x = number(geometry.frequency.position(at.frequency));
  const { plot } = geometry;
  const marks = [`<line class="pointer-line" x1="${x}" y1="${plot.y}" x2="${x}" y2="${plot.y + plot.height}"/>`];
  for (const entry of at.losses) {
    if (entry.status !== 'ok') continue;
    const y = number(lossPosition(geometry, entry.loss));
    marks.push(`<circle class="pointer-dot" data-cable="${entry.cable}" cx="${x}" cy="${y}" r="4" fill="${styleOf(entry.cable).colour}"/>`);
  }
  return marks.join('');
}

// A short piece of a cable's line, as the chart's legend shows it, for beside its value.
export function lineSample(style) {
  const length = style.sample;
  const dashes = style.dashes ? ` stroke-dasharray="${style.dashes}"` : '';
  return `<svg class="sample" viewBox="0 0 ${length} 8" width="${length}" height="8" aria-hidden="true" focusable="false">` +
    `<line x1="0" y1="4" x2="${length}" y2="4" stroke="${style.colour}" stroke-width="${style.width}"${dashes}/></svg>`;
}

// The values under the pointer, one item a cable: its line's sample, its name, and its loss or why
// it has none.
export function readoutItems(at, styleOf) {
  return at.losses.map((entry) => {
    const start = `<span class="item" data-cable="${entry.cable}">${lineSample(styleOf(entry.cable))}${escapeHtml(entry.name)}`;
    if (entry.status === 'ok') return `${start} <b>${entry.loss.toFixed(2)} dB</b></span>`;
    return `${start} ${texts.statuses[entry.status]}</span>`;
  }).join(' ');
}
