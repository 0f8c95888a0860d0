// The job fields: reading them, the connectors the frequency allows, the refusals beside them.

// The fields hold the whole texts, units included, as the tool's arguments do; the unit buttons
// only show and change the letter after the number.
function currentInput() {
  return {
    mode: state.mode,
    frequency: $('frequency').value.trim(),
    length: $('length').value.trim(),
    connector1: Number($('connector1').value) || 1,
    connector2: Number($('connector2').value) || 1,
  };
}

function call(name, input, ...rest) {
  return state.core[name](input.mode, input.frequency, input.length, input.connector1,
    input.connector2, ...rest);
}

function showUnits() {
  const typedFrequency = $('frequency').value.trim().match(FREQUENCY_UNIT);
  const frequencyUnit = typedFrequency && typedFrequency[1].toLowerCase() !== 'mhz' ? 'GHz' : 'MHz';
  for (const radio of document.querySelectorAll('input[name="frequency-unit"]')) radio.checked = radio.value === frequencyUnit;
  const typedLength = $('length').value.trim().match(LENGTH_UNIT);
  const lengthUnit = typedLength && typedLength[1].toLowerCase() === 'm' ? 'm' : 'ft';
  for (const radio of document.querySelectorAll('input[name="length-unit"]')) radio.checked = radio.value === lengthUnit;
}

function fillConnectors(connectors) {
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
      option.title = `Up to ${c.maxFrequency} MHz`;
    });
  }
  state.connectorsFilled = true;
}

function showRefusals(refusals) {
  for (const field of ['frequency', 'length', 'connector1', 'connector2']) {
    const text = refusals[field] || '';
    $(`${field}-refusal`).textContent = text;
    $(field).setAttribute('aria-invalid', text ? 'true' : 'false');
  }
}

function showMode() {
  for (const radio of document.querySelectorAll('input[name="mode"]')) radio.checked = radio.value === state.mode;
  const insertionLoss = state.mode === 'insertion-loss';
  $('connector1-field').hidden = !insertionLoss;
  $('connector2-field').hidden = !insertionLoss;
}
