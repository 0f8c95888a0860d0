// The job fields: reading them, the connectors the frequency allows, the refusals beside them.
import { $ } from './dom.js';
import { escapeHtml } from './html.js';
import { state } from './state.js';
import { texts } from './texts.js';
import { frequencyUnitOf, lengthUnitOf } from './units.js';

export function currentInput() {
  return {
    mode: state.mode,
    frequency: $('frequency').value.trim(),
    length: $('length').value.trim(),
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
    });
  }
  state.connectorsFilled = true;
}

export function showRefusals(refusals) {
  for (const field of ['frequency', 'length', 'connector1', 'connector2']) {
    const text = refusals[field] || '';
    $(`${field}-refusal`).textContent = text;
    $(field).setAttribute('aria-invalid', text ? 'true' : 'false');
  }
}

export function showMode() {
  for (const radio of document.querySelectorAll('input[name="mode"]')) radio.checked = radio.value === state.mode;
  const insertionLoss = state.mode === 'insertion-loss';
  $('connector1-field').hidden = !insertionLoss;
  $('connector2-field').hidden = !insertionLoss;
}
