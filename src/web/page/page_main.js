// Putting it together: one update for every change, the events that call it, and the start.

function update(how = 'none') {
  const started = performance.now();
  showUnits();
  // The connectors' list comes from the core; the fields are read once it is there.
  if (!state.connectorsFilled) fillConnectors(JSON.parse(call('table', currentInput())).connectors);
  const input = currentInput();
  const view = JSON.parse(call('table', input));
  const accepted = Array.isArray(view.rows);
  // The address first, while the page is as it was drawn: a new address has the browser match
  // the styles of what changed since, which for a table of a thousand rows is most of a key.
  if (accepted) recordHistory(input, how);
  fillConnectors(view.connectors);
  if (accepted) state.accepted = { input, view };
  showRefusals(view.refusals);
  $('stale').hidden = accepted || !state.accepted;
  renderTable();
  renderChart();
  scheduleBudget();
  for (const id of ['download-csv', 'download-json', 'open-report', 'save-svg', 'save-png', 'download-budget']) $(id).disabled = !state.accepted;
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
  const followAddress = () => {
    if (isClassicAddress() || isLinkAddress()) return;
    state.typingIn = null;
    loadFromAddress();
    update('none');
  };
  window.addEventListener('popstate', followAddress);
  window.addEventListener('hashchange', followAddress);
  if (window.matchMedia) window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => { themeColours = null; renderTable(); renderChart(); });
  if (window.ResizeObserver) {
    let lastWidth = 0;
    new ResizeObserver(() => {
      const width = plot.clientWidth;
      if (width !== lastWidth) { lastWidth = width; plotWidth = Math.max(300, Math.round(width)); renderChart(); }
    }).observe(plot);
  }
}

// The classic view needs nothing of the calculator's module, so it starts at once.
showView();
window.addEventListener('hashchange', showView);
window.addEventListener('popstate', showView);

createQuillons().then((core) => {
  state.core = core;
  state.limits = JSON.parse(core.limits());
  loadFromAddress();
  wire();
  wireOwnCables();
  update('none');
  startLinkView();
  performance.mark('quillons-first-table');
  document.documentElement.dataset.ready = 'true';
}, (error) => {
  $('job-line').textContent = `The calculator could not start in this browser: ${error}`;
});
