// The page's own choices, the same in every session: the job and the link it opens with, the
// chart's points. What the core rules (ranges, limits, groups) comes from its module.

export const CHART_POINTS = 161;  // frequencies per line, spaced by equal ratios over the range
export const DEFAULT_JOB = Object.freeze({
  mode: 'insertion-loss', frequency: '2400', length: '50', connector1: 1, connector2: 1,
});
export const DEFAULT_LINK = Object.freeze({
  frequency: '2400',
  segments: [{ cable: 'SQ10P-50', length: '50ft', connector1: 1, connector2: 1 }],
  losses: [],
  power: '',
});

// The cables the chart draws before any is ticked: in attenuation mode two standard cables and
// the first of each later group of the catalogue.
export function defaultPicks(groups) {
  return {
    'insertion-loss': new Set([1, 2, 5, 8]),
    attenuation: new Set([1, 3, ...groups.map((group) => group.cables[0])]),
  };
}
