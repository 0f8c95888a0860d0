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
  loadSwr: '',
  loadReturnLoss: '',
  velocityFactor: '',
  // "Frequency range": the link across From to To at Points frequencies, by equal ratios with log.
  across: false,
  from: '100',
  to: '6000',
  points: '50',
  log: false,
});

// The cables the chart draws before any is ticked: in attenuation mode two standard cables and
// the first of each later group of the catalogue.
export function defaultPicks(groups) {
  return {
    'insertion-loss': new Set([1, 2, 5, 8]),
    attenuation: new Set([1, 3, ...groups.map((group) => group.cables[0])]),
  };
}

// "Download a starting file": the example catalogue of the README, two cables of invented names,
// one sharing a built-in cable's connector table and one without.
export const STARTING_CATALOGUE = `{"cables": [
  {"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
   "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 900, "dbPer100ft": 3.9},
                   {"mhz": 6000, "dbPer100ft": 11.1}]},
  {"name": "SHELF-QX58", "maxFrequencyMhz": 1000,
   "attenuation": [{"mhz": 100, "dbPer100ft": 4.9}, {"mhz": 1000, "dbPer100ft": 17.5}]}]}
`;
export const STARTING_FILE_NAME = 'my-cables.json';
// Where "Remember in this browser" keeps the catalogue: this browser's storage for the page alone.
export const REMEMBERED_CATALOGUE_KEY = 'quillons.catalogue';
