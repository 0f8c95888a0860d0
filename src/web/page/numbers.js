// Numbers as the page shows them, where the core hands over a number rather than its text.

// Two decimals, as the tool's tables show dB, percent and VSWR.
export function hundredths(value) {
  return value.toFixed(2);
}

// A fixed loss as the tool's text shows it: two decimals, or more where it has them.
export function lossShown(db) {
  const text = String(db);
  const point = text.indexOf('.');
  return point >= 0 && text.length - point > 3 ? text : db.toFixed(2);
}

// A frequency on the chart: four significant digits at most, in GHz from 1000 MHz up.
export function frequencyLabel(mhz) {
  if (mhz >= 1000) return `${Number((mhz / 1000).toPrecision(4))} GHz`;
  return `${Number(mhz.toPrecision(4))} MHz`;
}

