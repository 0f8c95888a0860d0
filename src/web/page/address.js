// The job in the address: links, bookmarks and the back button. An address of the classic view
// (#classic, #classic?usage ...) or of the Link view (#link?...) belongs to that view: it is never
// read as a job nor rewritten.

function isClassicAddress(hash = window.location.hash) {
  return hash.startsWith('#classic');
}

function fragmentOf(input) {
  const params = new URLSearchParams();
  params.set('mode', input.mode);
  params.set('frequency', input.frequency);
  params.set('length', input.length);
  if (input.mode === 'insertion-loss') params.set('connectors', `${input.connector1},${input.connector2}`);
  return `#${params.toString()}`;
}

function recordHistory(input, how) {
  const hash = fragmentOf(input);
  $('calculator-link').href = hash;  // the way back from the classic view keeps the job
  if (how === 'none' || hash === window.location.hash || isClassicAddress() || isLinkAddress()) return;
  if (how === 'replace') window.history.replaceState(null, '', hash);
  else window.history.pushState(null, '', hash);
}

// A page opened at another view starts the calculator with the default job.
function loadFromAddress() {
  const other = isClassicAddress() || isLinkAddress();
  const params = new URLSearchParams(other ? '' : window.location.hash.slice(1));
  const job = { ...DEFAULT_JOB };
  if (params.get('mode') === 'attenuation' || params.get('mode') === 'insertion-loss') job.mode = params.get('mode');
  if (params.has('frequency')) job.frequency = params.get('frequency');
  if (params.has('length')) job.length = params.get('length');
  const connectors = (params.get('connectors') || '').split(',').map(Number);
  if (connectors.length === 2 && connectors.every((c) => c >= 1 && c <= 7)) [job.connector1, job.connector2] = connectors;

  state.mode = job.mode;
  $('frequency').value = job.frequency;
  $('length').value = job.length;
  for (const [id, value] of [['connector1', job.connector1], ['connector2', job.connector2]]) {
    $(id).dataset.initial = String(value);
    if (state.connectorsFilled) $(id).value = String(value);
  }
  showMode();
}
