// The loss budget: the longest assembly of each cable, as `quillons budget` gives it.

// After a key in the job's fields the budget is drawn once the page is idle: with many cables of
// the user's it costs as much as the table, and a key should not wait for it. Keys that come
// before it is drawn share one drawing.
let budgetScheduled = false;
function scheduleBudget() {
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
    else if (row.status === 'no-connector-data') cells = '<td class="message" colspan="2">NO CONNECTOR DATA</td>';
    else cells = `<td>${row.feet === undefined ? 'none' : row.feet.toFixed(1)}</td><td>${row.metres === undefined ? 'none' : row.metres.toFixed(1)}</td>`;
    const mark = row.source === 'user' ? '<span class="user-mark" title="your own cable">*</span>' : '';
    return `<tr data-cable="${row.cable}" data-status="${row.status}"><th scope="row">${escapeHtml(row.name)}${mark}</th>${cells}</tr>`;
  }).join('');
}
