// How the core draws each cable's line, in each colour scheme: the chart's lines, the samples
// beside the values under the pointer and the table's checkboxes all take it from here, so that a
// cable looks the same in all three. A style never changes in a run, so each is asked for once.
import { state } from './state.js';

const known = { light: new Map(), dark: new Map() };

// {colour, dashes, width, sample} of cable's line in the scheme ('light' or 'dark').
export function lineStyle(cable, theme) {
  const styles = known[theme];
  if (!styles.has(cable)) styles.set(cable, JSON.parse(state.core.lineStyle(cable, theme === 'dark')));
  return styles.get(cable);
}
