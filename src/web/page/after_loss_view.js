// What the calculator adds after the loss: asking the core for it, its legend, the parts' toggle
// and the Touchstone file of a picked cable.
import { shownGroups } from './after_loss_columns.js';
import { call } from './core.js';
import { $ } from './dom.js';
import { escapeHtml } from './html.js';
import { touchstoneFileName } from './file_names.js';
import { state } from './state.js';
import { download } from './take_away.js';
import { texts } from './texts.js';

// The core's answer for the fields as they are (see afterLossJson), or null when nothing after the
// loss is asked for: no load, no velocity factor, the parts hidden and no cable of the user's,
// which may bring a factor or a rating of its own.
export function afterLossOf(input) {
  if (!input.loadSwr && !input.velocityFactor && !state.partsShown && !state.userCatalogue) return null;
  return JSON.parse(call('afterLoss', input, input.power, input.loadSwr, input.velocityFactor));
}

// The after-loss fields of the accepted job as the tool takes them: a refused one is left out,
// as the table leaves it out.
export function acceptedAfterLoss() {
  const accepted = state.accepted;
  if (!accepted) return { loadSwr: '', velocityFactor: '' };
  const reasons = accepted.afterLoss?.reasons || {};
  return {
    loadSwr: reasons.loadSwr ? '' : accepted.input.loadSwr,
    velocityFactor: reasons.velocityFactor ? '' : accepted.input.velocityFactor,
  };
}

function legendLines(answer, groups) {
  const rows = answer?.rows || [];
  const lines = [];
  const marks = new Set(rows.map((row) => row.fields.overRating));
  if (marks.has('true')) lines.push(texts.afterLossLegend.over);
  if (marks.has('not-covered')) lines.push(texts.afterLossLegend.unrated);
  if (groups.includes('parts')) lines.push(texts.afterLossLegend.parts);
  const load = rows.find((row) => row.fields.loadSwr);
  if (groups.includes('load') && load) lines.push(texts.afterLossLegend.load(load.fields.loadSwr));
  const given = rows.find((row) => row.fields.velocityFactorSource === 'command-line');
  if (given) lines.push(texts.afterLossLegend.given(given.fields.velocityFactor));
  if (rows.some((row) => row.fields.velocityFactorSource === 'catalogue')) lines.push(texts.afterLossLegend.own);
  return lines;
}

function touchstoneRows(view, answer) {
  const names = new Map((view?.rows || []).map((row) => [row.cable, row.name]));
  return (answer?.rows || []).filter((row) => row.touchstone).map((row) => ({ ...row, name: names.get(row.cable) }));
}

function showTouchstoneNote() {
  const select = $('touchstone-cable');
  const row = touchstoneRows(state.accepted?.view, state.accepted?.afterLoss).find((r) => String(r.cable) === select.value);
  const note = row
    ? texts.touchstone.sweep(row.touchstone.points, row.touchstone.fromMhz, row.touchstone.toMhz, state.accepted.input.mode === 'insertion-loss')
    : texts.touchstone.none;
  if ($('touchstone-note').textContent !== note) $('touchstone-note').textContent = note;
  $('save-touchstone').disabled = !row;
  select.disabled = !row;
}

function renderTouchstone() {
  const select = $('touchstone-cable');
  const rows = touchstoneRows(state.accepted?.view, state.accepted?.afterLoss);
  const options = rows.map((row) => `<option value="${row.cable}">${escapeHtml(row.name)}</option>`).join('');
  if (select.dataset.options !== options) {
    const chosen = select.value;
    select.innerHTML = options;
    select.dataset.options = options;
    if (rows.some((row) => String(row.cable) === chosen)) select.value = chosen;
    $('touchstone-refusal').textContent = '';
  }
  showTouchstoneNote();
}

export function renderAfterLoss() {
  const accepted = state.accepted;
  const answer = accepted?.afterLoss;
  const groups = shownGroups(answer, state.partsShown);
  const lines = accepted ? legendLines(answer, groups) : [];
  const html = lines.map((line) => `<li>${escapeHtml(line)}</li>`).join('');
  const legend = $('after-loss-legend');
  if (legend.dataset.html !== html) { legend.innerHTML = html; legend.dataset.html = html; }
  const parts = $('show-parts');
  parts.hidden = !accepted || accepted.input.mode !== 'insertion-loss';
  parts.setAttribute('aria-pressed', String(state.partsShown));
  renderTouchstone();
}

// The browser's clock in the form the tool dates its files: 2026-12-21T12:00:00Z.
function fileDate() {
  return new Date().toISOString().replace(/\.\d+Z$/, 'Z');
}

function saveTouchstone() {
  const accepted = state.accepted;
  const cable = Number($('touchstone-cable').value);
  if (!accepted || !cable) return;
  const answer = JSON.parse(call('touchstone', accepted.input, cable, acceptedAfterLoss().velocityFactor, fileDate()));
  $('touchstone-refusal').textContent = answer.refusal ? texts.touchstone.refusals[answer.refusal] : '';
  if (answer.file === undefined) return;
  const name = $('touchstone-cable').selectedOptions[0].textContent;
  download(touchstoneFileName(accepted.input, name), answer.file, 'text/plain');
}

// onParts recomputes the table, which asks the core for the parts only once they are shown.
export function wireAfterLoss(onParts) {
  $('show-parts').addEventListener('click', () => {
    state.partsShown = !state.partsShown;
    onParts();
  });
  $('touchstone-cable').addEventListener('change', () => {
    $('touchstone-refusal').textContent = '';
    showTouchstoneNote();
  });
  $('save-touchstone').addEventListener('click', saveTouchstone);
}
