// When a field shows its refusal: once it is left, or after a pause in typing, never while it is
// empty and focused; a new empty row shows none until it is edited. A shown refusal marks its
// field aria-invalid, and the field is described by it.

// Long enough for a person to finish a number, short enough to be told before moving on.
const PAUSE_MS = 900;
// By the field's id, so that a row drawn again keeps it: a field being typed in, or one of a new
// empty row that has not been edited, shows no refusal.
const unsettled = new Set();
const timers = new Map();

export function markUntouched(id) {
  unsettled.add(id);
}

function settle(field, redraw) {
  clearTimeout(timers.get(field.id));
  timers.delete(field.id);
  field.dataset.settled = 'true';  // for the tests: the pause has passed
  if (!unsettled.delete(field.id)) return;
  redraw();
}

// Typing hides the field's refusal until the pause or the leaving; redraw shows it then.
export function watchField(root, redraw) {
  root.addEventListener('input', (event) => {
    const field = event.target;
    if (field.tagName !== 'INPUT' || field.type !== 'text') return;
    unsettled.add(field.id);
    field.dataset.settled = 'false';
    clearTimeout(timers.get(field.id));
    timers.set(field.id, setTimeout(() => settle(field, redraw), PAUSE_MS));
  });
  root.addEventListener('focusout', (event) => {
    const field = event.target;
    if (field.tagName === 'INPUT' && field.type === 'text' && timers.has(field.id)) settle(field, redraw);
  });
}

function shown(field, message) {
  if (!message || unsettled.has(field.id)) return '';
  if (document.activeElement === field && field.value.trim() === '') return '';
  return message;
}

// The refusal beside its field, and the field marked by it; the refusal's element describes the
// field with whatever else already does. A refusal shared by several fields (a segment's) is
// written by its owner: markOnly marks one of the others.
export function showFieldRefusal(field, refusal, message, markOnly = false) {
  const text = shown(field, message);
  if (!markOnly && refusal.textContent !== text) refusal.textContent = text;
  const invalid = text ? 'true' : 'false';
  if (field.getAttribute('aria-invalid') !== invalid) field.setAttribute('aria-invalid', invalid);
  const described = (field.getAttribute('aria-describedby') || '').split(' ').filter(Boolean);
  if (!described.includes(refusal.id)) field.setAttribute('aria-describedby', [...described, refusal.id].join(' '));
}
