// The results table: the screen's columns and values, sortable by any column.

// Each column's heading in the screen's words, and the short form a phone shows.
function columnsOf(job) {
  const names = [['Cable type', 'Cable'], [`Attenuation dB per 100 ${job.lengthUnit}`, `dB/100 ${job.lengthUnit}`],
    ['Attenuation dB total', 'dB total']];
  if (job.mode === 'insertion-loss') names.push(['Insertion loss total dB', 'IL dB']);
  names.push(['Efficiency in percent', 'Eff. %']);
  return names;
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
    return `<tr data-cable="${row.cable}" data-status="${row.status}"${startsGroup ? ' class="group-start"' : ''}><th scope="row"><span class="cell">${box}<span class="name">${escapeHtml(row.name)}</span>${row.source === 'user' ? '<span class="user-mark" title="your own cable">*</span>' : ''}</span>${group}</th>${cells}</tr>`;
  }).join('');
  body.innerHTML = html;
  renderJobLine(job);
  const groups = job.mode === 'attenuation'
    ? 'Cables 17 to 21 are the high-temperature cables, 22 to 25 the 75-ohm cables.' : '';
  $('results-legend').textContent = [groups, view.note].filter(Boolean).join(' ');
}

function renderJobLine(job) {
  const parts = [`FREQUENCY: <b>${escapeHtml(job.frequency)}</b>`, `CABLE LENGTH: <b>${escapeHtml(job.length)}</b>`];
  if (job.mode === 'insertion-loss') {
    parts.push(`CONNECTOR #1: <b>${escapeHtml(job.connector1)}</b>`, `CONNECTOR #2: <b>${escapeHtml(job.connector2)}</b>`);
  }
  const html = `${job.mode === 'insertion-loss' ? 'Insertion loss' : 'Attenuation'} · ${parts.join(' · ')}`;
  if ($('job-line').innerHTML !== html) $('job-line').innerHTML = html;
}
