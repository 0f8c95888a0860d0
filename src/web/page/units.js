// The unit written after a number in the frequency and length fields, which the unit buttons show
// and change. The fields keep the whole text, as the tool's arguments do: a number alone is MHz or
// feet, a G (or GHz) after it means GHz, an M metres.
const FREQUENCY_UNIT = /\s*(ghz|mhz|g)$/i;
const LENGTH_UNIT = /\s*(ft|m)$/i;

export function frequencyUnitOf(text) {
  const typed = text.trim().match(FREQUENCY_UNIT);
  return typed && typed[1].toLowerCase() !== 'mhz' ? 'GHz' : 'MHz';
}

export function lengthUnitOf(text) {
  const typed = text.trim().match(LENGTH_UNIT);
  return typed && typed[1].toLowerCase() === 'm' ? 'm' : 'ft';
}

// The field's text with the letter of the unit chosen in place of the one typed.
export function withUnit(text, unit) {
  const frequency = unit === 'MHz' || unit === 'GHz';
  const number = text.trim().replace(frequency ? FREQUENCY_UNIT : LENGTH_UNIT, '');
  return number + { MHz: '', GHz: 'G', ft: '', m: 'm' }[unit];
}
