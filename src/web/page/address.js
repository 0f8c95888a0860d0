// The job in the address: links, bookmarks and the back button. An address of another view is
// never rewritten, and the address follows the keys once their frame is painted.
import { coalescedHistory } from './address_history.js';
import { afterNextPaint } from './after_paint.js';
import { $ } from './dom.js';
import { jobFragment, jobOfAddress } from './job_address.js';
import { showMode } from './job_fields.js';
import { DEFAULT_JOB } from './settings.js';
import { state } from './state.js';
import { viewOfAddress } from './view_address.js';

const history = coalescedHistory(window.history, window.location, afterNextPaint);
window.addEventListener('pagehide', history.flush);
document.addEventListener('visibilitychange', () => { if (document.hidden) history.flush(); });

const showsCalculator = () => viewOfAddress(window.location.hash) === 'calculator';

export function recordHistory(input, how) {
  const hash = jobFragment(input);
  $('calculator-link').href = hash;  // the way back from the other views keeps the job
  if (how === 'none' || !showsCalculator()) return;
  history.write(hash, how, showsCalculator);
}

// A page opened at another view starts the calculator with the default job.
export function loadFromAddress() {
  history.cancel();
  const job = jobOfAddress(window.location.hash, DEFAULT_JOB, state.rules.connectors);
  state.mode = job.mode;
  $('frequency').value = job.frequency;
  $('length').value = job.length;
  $('power').value = job.power || '';
  $('load-swr').value = job.loadSwr || '';
  $('velocity-factor').value = job.velocityFactor || '';
  // An address that gives them shows them; folding them again is the user's choice.
  if (job.loadSwr || job.velocityFactor) $('after-loss-fields').open = true;
  for (const [id, value] of [['connector1', job.connector1], ['connector2', job.connector2]]) {
    $(id).dataset.initial = String(value);
    if (state.connectorsFilled) $(id).value = String(value);
  }
  showMode();
}
