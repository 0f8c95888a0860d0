// The job in the address: links, bookmarks and the back button. An address of another view is
// never rewritten.
import { $ } from './dom.js';
import { jobFragment, jobOfAddress } from './job_address.js';
import { showMode } from './job_fields.js';
import { DEFAULT_JOB } from './settings.js';
import { state } from './state.js';
import { viewOfAddress } from './view_address.js';

export function recordHistory(input, how) {
  const hash = jobFragment(input);
  $('calculator-link').href = hash;  // the way back from the other views keeps the job
  if (how === 'none' || hash === window.location.hash || viewOfAddress(window.location.hash) !== 'calculator') return;
  if (how === 'replace') window.history.replaceState(null, '', hash);
  else window.history.pushState(null, '', hash);
}

// A page opened at another view starts the calculator with the default job.
export function loadFromAddress() {
  const job = jobOfAddress(window.location.hash, DEFAULT_JOB, state.rules.connectors);
  state.mode = job.mode;
  $('frequency').value = job.frequency;
  $('length').value = job.length;
  for (const [id, value] of [['connector1', job.connector1], ['connector2', job.connector2]]) {
    $(id).dataset.initial = String(value);
    if (state.connectorsFilled) $(id).value = String(value);
  }
  showMode();
}
