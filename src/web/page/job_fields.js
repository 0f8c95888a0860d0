// The job fields: reading them, the connectors the frequency allows, the refusals beside them.
import { $ } from './dom.js';
import { showFieldRefusal } from './field_refusals.js';
import { escapeHtml } from './html.js';
import { state } from './state.js';
import { texts } from './texts.js';
import { frequencyUnitOf, lengthUnitOf } from './units.js';

export function currentInput() {
  return {
    mode: state.mode,
    frequency: $('frequency').value.trim(),
    length: $('length').value.trim(),
    power: $('power').value.trim(),
    loadSwr: $('load-swr').value.trim(),
    velocityFactor: $('velocity-factor').value.trim(),
    connector1: Number($('connector1').value) || 1,
    connector2: Number($('connector2').value) || 1,
  };
}

export function showUnits() {
  const frequencyUnit = frequencyUnitOf($('frequency').value);
  for (const radio of document.querySelectorAll('input[name="frequency-unit"]')) radio.checked = radio.value === frequencyUnit;
  const lengthUnit = lengthUnitOf($('length').value);
  for (const radio of document.querySelectorAll('input[name="length-unit"]')) radio.checked = radio.value === lengthUnit;
}

export function fillConnectors(connectors) {
  for (const id of ['connector1', 'connector2']) {
    const select = $(id);
    if (!state.connectorsFilled) {
      const chosen = select.dataset.initial || '1';
      select.innerHTML = connectors.map((c) => `<option value="${c.number}">${escapeHtml(c.name)}</option>`).join('');
      select.value = chosen;
    }
    connectors.forEach((c, i) => {
      const option = select.options[i];
      option.disabled = !c.offered;
      option.title = texts.connectorLimit(c.maxFrequency);
      // A greyed-out connector says why, for a screen reader too.
      const name = c.offered ? c.name : texts.connectorBelow(c.name, c.maxFrequency);
      if (option.textContent !== name) option.textContent = name;
    });
  }
  state.connectorsFilled = true;
}

// Each refused field in the page's words, from the kind the core gave.
export function showRefusals(view) {
  const reasons = view.reasons || {};
  for (const field of ['frequency', 'length']) {
    const kind = reasons[field];
    showFieldRefusal($(field), $(`${field}-refusal`), kind ? texts.refusal(field, kind, state.rules) : '');
  }
  const offered = view.connectors.find((c) => c.offered);
  for (const [end, field] of [[1, 'connector1'], [2, 'connector2']]) {
    const kind = reasons[field];
    const connector = view.connectors.find((c) => c.number === Number($(field).value));
    const text = kind ? texts.connectorRefusal(end, kind, connector || {}, offered && offered.name) : '';
    showFieldRefusal($(field), $(`${field}-refusal`), text);
  }
}

export function showMode() {
  for (const radio of document.querySelectorAll('input[name="mode"]')) radio.checked = radio.value === state.mode;
  const insertionLoss = state.mode === 'insertion-loss';
  $('connector1-field').hidden = !insertionLoss;
  $('connector2-field').hidden = !insertionLoss;
  $('budget-label').textContent = texts.budgetLabel[state.mode];
}

// The common bands a frequency is often one of, named by their frequency (MHz).
export const BAND_PRESETS = [144, 433, 868, 915, 1296, 2400, 5800, 10368];

// The band list sets the frequency field and goes back to its name: it is a shortcut, not a state.
export function wireBandPresets(onChosen) {
  const select = $('frequency-band');
  select.innerHTML = [`<option value="">${escapeHtml(texts.bandChoice)}</option>`]
    .concat(BAND_PRESETS.map((mhz) => `<option value="${mhz}">${escapeHtml(texts.band(mhz))}</option>`)).join('');
  select.addEventListener('change', () => {
    if (!select.value) return;
    $('frequency').value = select.value;
    select.value = '';
    onChosen();
  });
}
