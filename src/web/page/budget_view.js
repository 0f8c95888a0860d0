// The loss budget: the longest assembly of each cable, as `quillons budget` gives it.
import { call } from './core.js';
import { $ } from './dom.js';
import { showFieldRefusal } from './field_refusals.js';
import { escapeHtml } from './html.js';
import { state } from './state.js';
import { texts } from './texts.js';

// After a key in the job's fields the budget is drawn once the page is idle: with many cables of
// the user's it costs as much as the table, and a key should not wait for it. Keys that come
// before it is drawn share one drawing.
let budgetScheduled = false;
export function scheduleBudget() {
  if (budgetScheduled) return;
  budgetScheduled = true;
  const whenIdle = window.requestIdleCallback
    ? (run) => window.requestIdleCallback(run, { timeout: 250 })
    : (run) => window.setTimeout(run, 0);
  whenIdle(() => {
    budgetScheduled = false;
    renderBudget();
  });
}

const lengthShown = (value) => (value === undefined ? texts.noLength : value.toFixed(1));

export function renderBudget(force) {
  const accepted = state.accepted;
  if (!accepted) return;
  const { input } = accepted;
  const limit = $('budget-limit').value.trim();
  const key = JSON.stringify([input.mode, input.frequency, input.connector1, input.connector2, limit]);
  if (key === state.budgetKey && !force) return;
  state.budgetKey = key;
  const result = JSON.parse(call('budget', input, limit, 'json'));
  const kind = result.reasons ? result.reasons.budget || '' : '';
  showFieldRefusal($('budget-limit'), $('budget-refusal'), kind ? texts.refusal('budget', kind, state.rules) : '');
  if (result.refusals) return;
  const { job } = accepted.view;
  const connectors = job.mode === 'insertion-loss' ? [escapeHtml(job.connector1), escapeHtml(job.connector2)] : null;
  $('budget-line').innerHTML = texts.budgetLine(`<b>${escapeHtml(job.frequency)}</b>`, connectors, `<b>${escapeHtml(String(result.maxLoss))} dB</b>`);
  $('budget-body').innerHTML = result.rows.map((row) => {
    const cells = Object.hasOwn(texts.statuses, row.status)
      ? `<td class="message" colspan="2">${texts.statuses[row.status]}</td>`
      : `<td>${lengthShown(row.feet)}</td><td>${lengthShown(row.metres)}</td>`;
    const mark = row.source === 'user' ? `<span class="user-mark" title="${texts.yourOwnCable}">*</span>` : '';
    return `<tr data-cable="${row.cable}" data-status="${row.status}"><th scope="row">${escapeHtml(row.name)}${mark}</th>${cells}</tr>`;
  }).join('');
}
