// The chart's scales: frequency on a logarithmic axis over the core's range, loss on a linear or
// a logarithmic one with round ticks, and the pointer's steps along the frequency axis.

// Where a frequency stands along the axis from range[0] to range[1]: 0 at the lowest, 1 at the
// highest.
export function frequencyShare(mhz, [lowest, highest]) {
  return Math.log(mhz / lowest) / Math.log(highest / lowest);
}

export function frequencyAtShare(share, [lowest, highest]) {
  return lowest * (highest / lowest) ** share;
}

// The frequency grid: 1, 2 and 5 of every decade within the range, the decades marked major.
export function frequencyTicks([lowest, highest]) {
  const ticks = [];
  for (let decade = 10 ** Math.floor(Math.log10(lowest)); decade <= highest; decade *= 10) {
    for (const factor of [1, 2, 5]) {
      const mhz = Number((decade * factor).toPrecision(3));
      if (mhz >= lowest && mhz <= highest) ticks.push({ mhz, major: factor === 1 });
    }
  }
  return ticks;
}

// The smallest of 1, 2, 2.5, 5 and 10 times a power of ten that is at least rough.
export function niceStep(rough) {
  const power = 10 ** Math.floor(Math.log10(rough));
  for (const factor of [1, 2, 2.5, 5, 10]) if (factor * power >= rough) return factor * power;
  return 10 * power;
}

// The loss axis for the lines' points ([mhz, db] each): its ticks and the share of the plot's
// height a loss stands at. Linear: from 0 to a round step above the highest loss, five steps or
// so. Logarithmic: whole decades around the losses above 0, ticks at 1, 2 and 5 of each.
export function lossAxis(lines, scale) {
  let highest = 0;
  let lowestPositive = Infinity;
  for (const line of lines) {
    for (const [, db] of line.points) {
      highest = Math.max(highest, db);
      if (db > 0) lowestPositive = Math.min(lowestPositive, db);
    }
  }
  if (scale === 'log') {
    const low = lowestPositive === Infinity ? 0.1 : Math.max(0.01, 10 ** Math.floor(Math.log10(lowestPositive)));
    let high = highest > 0 ? 10 ** Math.ceil(Math.log10(highest)) : 10;
    if (high <= low) high = low * 10;
    const ticks = [];
    for (let decade = low; decade <= high * 1.0001; decade *= 10) {
      for (const factor of [1, 2, 5]) if (decade * factor <= high * 1.0001) ticks.push({ db: decade * factor, major: factor === 1 });
    }
    const span = Math.log10(high / low);
    return { ticks, share: (db) => Math.log10(Math.max(db, low) / low) / span };
  }
  const step = niceStep(Math.max(highest * 1.04, 1) / 5);
  const top = Math.max(step, Math.ceil((highest * 1.04) / step) * step);
  const ticks = [];
  for (let db = 0; db <= top + step / 1000; db += step) ticks.push({ db: Number(db.toPrecision(6)), major: true });
  return { ticks, share: (db) => db / top };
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
