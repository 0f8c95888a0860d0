// The chart's scales as the core drew them, read back from its SVG, for the pointer: which
// frequency stands under it, and where a loss stands on the drawing. The arrow keys' steps along
// the frequency axis.

// A scale between values (MHz or dB) and positions, as the core's ChartScale: low is drawn at
// lowAt and high at highAt, linearly or ("log") by equal ratios.
export function chartScale(kind, low, high, lowAt, highAt) {
  const logarithmic = kind === 'log';
  return {
    position(value) {
      const share = logarithmic ? Math.log(value / low) / Math.log(high / low) : (value - low) / (high - low);
      return lowAt + share * (highAt - lowAt);
    },
    value(position) {
      const share = (position - lowAt) / (highAt - lowAt);
      return logarithmic ? low * (high / low) ** share : low + share * (high - low);
    },
    low,
    high,
  };
}

// The geometry of a chart from the attributes (name to text) of the core's SVG root and of its
// plot area: the drawing's width, the plot area, and its frequency and loss scales; null when
// they are not all there, so that a pointer over such a chart reads nothing.
export function chartGeometry(root, area) {
  const plot = { x: Number(area.x), y: Number(area.y), width: Number(area.width), height: Number(area.height) };
  const numbers = [root.width, root['data-from-mhz'], root['data-to-mhz'], root['data-loss-low'], root['data-loss-high']].map(Number);
  const scales = [root['data-frequency-scale'], root['data-loss-scale']];
  if (![...numbers, ...Object.values(plot)].every(Number.isFinite) || !scales.every((kind) => kind === 'log' || kind === 'linear')) return null;
  if (!(plot.width > 0 && plot.height > 0)) return null;
  const [width, fromMhz, toMhz, lossLow, lossHigh] = numbers;
  return {
    width,
    plot,
    frequency: chartScale(scales[0], fromMhz, toMhz, plot.x, plot.x + plot.width),
    loss: chartScale(scales[1], lossLow, lossHigh, plot.y + plot.height, plot.y),
  };
}

// The frequency under a pointer `offset` pixels from the left of the chart as shown `shownWidth`
// pixels wide, or null beside the plot area. It keeps six significant digits, as the arrow keys'
// steps do: a frequency the tool reads as it is shown, within the range.
export function frequencyAtPointer(geometry, offset, shownWidth) {
  if (!geometry || !(shownWidth > 0)) return null;
  const x = (offset * geometry.width) / shownWidth;
  const { plot, frequency } = geometry;
  if (x < plot.x || x > plot.x + plot.width) return null;
  const [lowest, highest] = [frequency.low, frequency.high];
  return Math.min(highest, Math.max(lowest, Number(frequency.value(x).toPrecision(6))));
}

// Where a loss stands on the drawing: a loss beyond the axis (0 dB on a logarithmic one) at its end.
export function lossPosition(geometry, db) {
  const { loss } = geometry;
  return loss.position(Math.min(loss.high, Math.max(loss.low, db)));
}

// The pointer's frequency after a key: the arrows step by equal ratios, 24 to a decade or 4 when
// large, Home and End go to the range's ends; null for any other key. The result keeps six
// significant digits and stays within the range.
export function steppedFrequency(mhz, key, large, [lowest, highest]) {
  const ratio = 10 ** (large ? 1 / 4 : 1 / 24);
  let next;
  if (key === 'ArrowRight' || key === 'ArrowUp') next = mhz * ratio;
  else if (key === 'ArrowLeft' || key === 'ArrowDown') next = mhz / ratio;
  else if (key === 'Home') next = lowest;
  else if (key === 'End') next = highest;
  else return null;
  return Math.min(highest, Math.max(lowest, Number(next.toPrecision(6))));
}
