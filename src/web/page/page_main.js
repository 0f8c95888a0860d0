// Putting it together: one update for every change, the events that call it, and the start.
import { acceptedAfterLoss, afterLossOf, renderAfterLoss, wireAfterLoss } from './after_loss_view.js';
import { renderBudget, scheduleBudget } from './budget_view.js';
import { pointerFrequency, renderChart, renderPointer, resizeChart, saveChart, scheduleChart, startChart, stepPointer } from './chart_view.js';
import { call, startCore } from './core.js';
import { offerInstalling } from '../app/install.js';
import { $ } from './dom.js';
import { loadFromAddress, recordHistory } from './address.js';
import { afterNextPaint } from './after_paint.js';
import { showFieldRefusal, watchField } from './field_refusals.js';
import { currentInput, fillConnectors, showMode, showRefusals, showUnits, wireBandPresets } from './job_fields.js';
import { computeLinkView, fillLinkPrintLine, refreshLinkChoices, renderLinkForm, startLinkView } from './link_view.js';
import { restoreOwnCables, wireOwnCables } from './own_cables.js';
import { renderTable, showPick } from './results_table.js';
import { defaultPicks } from './settings.js';
import { state } from './state.js';
import { nextSort } from './table_order.js';
import { closeReport, download, fileStem, fillReport, openReport, reportBytes } from './take_away.js';
import { texts } from './texts.js';
import { withUnit } from './units.js';
import { viewOfAddress } from './view_address.js';
import { showView } from './views.js';

function update(how = 'none') {
  showUnits();
  // The connectors' list comes from the core; the fields are read once it is there, and the
  // table asked again only if filling them changed what they say (an address naming connectors).
  let view;
  if (!state.connectorsFilled) {
    const unfilled = currentInput();
    view = JSON.parse(call('table', unfilled));
    fillConnectors(view.connectors);
    if (JSON.stringify(currentInput()) !== JSON.stringify(unfilled)) view = undefined;
  }
  const input = currentInput();
  view ??= JSON.parse(call('table', input));
  const accepted = Array.isArray(view.rows);
  // The address first, while the page is as it was drawn: a new address has the browser match
  // the styles of what changed since, which for a table of a thousand rows is most of a key.
  if (accepted) recordHistory(input, how);
  fillConnectors(view.connectors);
  const power = powerOut(input);
  const afterLoss = afterLossOf(input);
  if (accepted) state.accepted = { input, view, power: power.rows, afterLoss };
  state.lastView = view;
  state.lastPowerReason = power.reason;
  state.lastAfterLossReasons = afterLoss?.reasons || {};
  showJobRefusals();
  $('stale').hidden = accepted || !state.accepted;
  renderTable();
  renderAfterLoss();
  scheduleChart();
  scheduleBudget();
  for (const id of ['download-csv', 'download-json', 'open-report', 'save-svg', 'save-png', 'download-budget']) $(id).disabled = !state.accepted;
  return accepted;
}

function showJobRefusals() {
  showRefusals(state.lastView);
  const reason = state.lastPowerReason;
  showFieldRefusal($('power'), $('power-refusal'), reason ? texts.refusal('power', reason, state.rules) : '');
  for (const [id, field] of [['load-swr', 'loadSwr'], ['velocity-factor', 'velocityFactor']]) {
    const kind = state.lastAfterLossReasons[field];
    showFieldRefusal($(id), $(`${id}-refusal`), kind ? texts.refusal(id, kind, state.rules) : '');
  }
}

// Each cable's power out for the power in, as the tool's --power gives it; none without a power.
function powerOut(input) {
  const power = $('power').value.trim();
  if (!power) return { rows: null };
  const answer = JSON.parse(call('powerOut', input, power));
  if (answer.reason) return { rows: null, reason: answer.reason };
  return { rows: new Map(answer.rows.map((row) => [row.cable, [row.watts, row.dbm]])) };
}

function onTyping(event) {
  const field = event.target.id;
  // The first accepted job of an edit gets its own entry; the keys after it replace that entry.
  const how = state.typingIn === field ? 'replace' : 'push';
  if (update(how)) state.typingIn = field;
}

function wire() {
  const form = $('job');
  watchField(form, () => { if (state.lastView) showJobRefusals(); });
  watchField($('budget-field'), () => renderBudget(true));
  form.addEventListener('submit', (event) => event.preventDefault());
  for (const id of ['frequency', 'length', 'power', 'load-swr', 'velocity-factor']) {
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
      const field = $(radio.name === 'frequency-unit' ? 'frequency' : 'length');
      field.value = withUnit(field.value, radio.value);
      state.typingIn = null;
      update('push');
    });
  }
  for (const id of ['connector1', 'connector2']) {
    $(id).addEventListener('change', () => { state.typingIn = null; update('push'); });
  }
  wireBandPresets(() => { state.typingIn = null; update('push'); });
  wireAfterLoss(() => update('none'));
  $('results-head').addEventListener('click', (event) => {
    const button = event.target.closest('button[data-sort]');
    if (!button) return;
    state.sort = nextSort(state.sort, Number(button.dataset.sort));
    renderTable();
  });
  $('results-body').addEventListener('change', (event) => {
    const box = event.target.closest('input[type="checkbox"][data-cable]');
    if (!box || !state.accepted) return;
    const picks = state.picks[state.accepted.input.mode];
    const cable = Number(box.dataset.cable);
    if (box.checked) picks.add(cable); else picks.delete(cable);
    showPick(box, cable);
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
    if (stepPointer(event.key, event.shiftKey)) event.preventDefault();
  });
  plot.addEventListener('focus', () => {
    if (state.pointerMhz === null && state.accepted) { state.pointerMhz = state.accepted.view.job.mhz; renderPointer(); }
  });
  $('budget-limit').addEventListener('input', () => renderBudget());
  // The power in goes with the table only where the table shows its power out, and so the load and
  // the velocity factor.
  const tableBytes = (format) => {
    const { loadSwr, velocityFactor } = acceptedAfterLoss();
    return call('download', state.accepted.input, format, state.accepted.power ? state.accepted.input.power : '', loadSwr, velocityFactor);
  };
  $('download-csv').addEventListener('click', () => download(`${fileStem()}.csv`, tableBytes('csv'), 'text/csv'));
  $('download-json').addEventListener('click', () => download(`${fileStem()}.json`, tableBytes('json'), 'application/json'));
  $('download-budget').addEventListener('click', () => download(`${fileStem()}-budget.csv`, call('budget', state.accepted.input, $('budget-limit').value.trim(), 'csv'), 'text/csv'));
  $('save-svg').addEventListener('click', () => saveChart('svg'));
  $('save-png').addEventListener('click', () => saveChart('png'));
  $('open-report').addEventListener('click', openReport);
  $('close-report').addEventListener('click', closeReport);
  $('print-report').addEventListener('click', () => window.print());
  $('download-report').addEventListener('click', () => download(`${fileStem()}-report.txt`, reportBytes(), 'text/plain'));
  $('report-view').addEventListener('keydown', (event) => { if (event.key === 'Escape') closeReport(); });
  window.addEventListener('beforeprint', () => { fillReport(); fillLinkPrintLine(); });
  const followAddress = () => {
    if (viewOfAddress(window.location.hash) !== 'calculator') return;
    state.typingIn = null;
    loadFromAddress();
    update('none');
  };
  window.addEventListener('popstate', followAddress);
  window.addEventListener('hashchange', followAddress);
  if (window.matchMedia) window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => {
    // The ticked boxes take their line's colour in the new scheme: every row is drawn afresh.
    state.tableLayout = null;
    renderTable();
    renderChart();
  });
  if (window.ResizeObserver) {
    let lastWidth = 0;
    new ResizeObserver(() => {
      const width = plot.clientWidth;
      if (width !== lastWidth) { lastWidth = width; resizeChart(width); }
    }).observe(plot);
  }
}

// Served over http(s), the page can be installed and opened offline; from a file it asks for nothing.
offerInstalling();

// Everything that lists cables, after the user's catalogue changed.
function redrawCables() {
  update('none');
  refreshLinkChoices();
  renderLinkForm();
  computeLinkView('none');
}

// A browser without WebAssembly can compute nothing: it is told so in one sentence, and no
// control is left to pretend that it works.
function refuseToStart(message) {
  const refusal = $('page-refusal');
  refusal.textContent = message;
  refusal.hidden = false;
  for (const control of document.querySelectorAll('#app :is(input, select, button)')) control.disabled = true;
  for (const id of ['calculator-link', 'link-link', 'classic-link']) $(id).removeAttribute('href');
  document.documentElement.dataset.ready = 'refused';
}

// A page opened at the classic view shows the program first: the calculator's module is made once
// the program has drawn its first frame and waits (or has stopped), or after two seconds all the
// same.
function classicShown() {
  if (viewOfAddress(window.location.hash) !== 'classic') return Promise.resolve();
  return new Promise((resolve) => {
    const settled = () => !['starting', 'running'].includes(document.querySelector('.classic')?.dataset.state);
    if (settled()) { resolve(); return; }
    const observer = new MutationObserver(() => { if (settled()) done(); });
    const timer = setTimeout(() => done(), 2000);
    function done() { observer.disconnect(); clearTimeout(timer); resolve(); }
    observer.observe($('classic-view'), { attributes: true, attributeFilter: ['data-state'], subtree: true });
  });
}

if (typeof WebAssembly !== 'object' || typeof globalThis.createQuillons !== 'function') {
  refuseToStart(texts.noWebAssembly);
} else {
  // The classic view needs nothing of the calculator's module, so it starts at once.
  showView();
  window.addEventListener('hashchange', showView);
  window.addEventListener('popstate', showView);

  classicShown().then(startCore).then(() => {
    state.picks = defaultPicks(state.rules.groups);
    loadFromAddress();
    wire();
    wireOwnCables(redrawCables);
    update('none');
    // The Link view is made before the first paint only for a page opened at it.
    const linkShown = viewOfAddress(window.location.hash) === 'link';
    if (linkShown) startLinkView();
    performance.mark('quillons-first-table');
    // The chart, the Link view (unless the page opened at it) and the cables remembered in this
    // browser in the frame after the first table, so that the answer comes first; the page is
    // ready when all are there.
    afterNextPaint(() => {
      if (!linkShown) startLinkView();
      restoreOwnCables(redrawCables);
      startChart();
      document.documentElement.dataset.ready = 'true';
    });
  }, (error) => {
    refuseToStart(texts.calculatorFailed(error));
  });
}
