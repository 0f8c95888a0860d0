// The page's face over the core: it reads the fields, asks the core for every number and text
// and draws them; nothing here computes a loss. This file: what every other part shares, the
// settings, the page's state and the colours of the lines.

const $ = (id) => document.getElementById(id);

const CHART_POINTS = 161;  // frequencies per line, spaced by equal ratios over 0.5-20000 MHz
const LOWEST_MHZ = 0.5;
const HIGHEST_MHZ = 20000;
const DEFAULT_JOB = { mode: 'insertion-loss', frequency: '2400', length: '50', connector1: 1, connector2: 1 };
const DEFAULT_LINK = { frequency: '2400', segments: [{ cable: 'SQ10P-50', length: '50ft', connector1: 1, connector2: 1 }], losses: [], power: '' };
const FREQUENCY_UNIT = /\s*(ghz|mhz|g)$/i;
const LENGTH_UNIT = /\s*(ft|m)$/i;
const GROUP_NAMES = { 'high-temperature': 'high temperature', '75-ohm': '75 ohm' };

// Line colours with at least 3:1 contrast on the chart's background, light and dark.
const PALETTE = {
  light: ['#0a58a8', '#c2410c', '#15803d', '#b91c1c', '#7e22ce', '#a16207', '#0e7490',
    '#be185d', '#111827', '#1e3a8a', '#9a3412', '#52525b', '#0f766e'],
  dark: ['#7cb8ff', '#fb923c', '#4ade80', '#f87171', '#c084fc', '#facc15', '#22d3ee',
    '#f472b6', '#f8fafc', '#a5b4fc', '#fdba74', '#d4d4d8', '#5eead4'],
};
const LIGHT_CHART = { bg: '#ffffff', text: '#16191d', muted: '#4b5561', grid: '#e1e6eb', axis: '#9aa5b1', marker: '#c2410c' };

const state = {
  core: null,
  mode: 'insertion-loss',
  connectorsFilled: false,
  accepted: null,  // the last job whose every field was accepted: { input, view }
  picks: { 'insertion-loss': new Set([1, 2, 5, 8]), attenuation: new Set([1, 3, 17, 22]) },
  sort: { column: -1, descending: false },
  scale: 'linear',
  pointerMhz: null,
  typingIn: null,  // the field whose edits replace the newest history entry
  chartKey: null,
  chartData: null,
  budgetKey: null,
  headKey: null,
  tableLayout: null,
  userCatalogue: null,  // the user's cables in use: { source, cables }
  catalogueVersion: 0,  // counts the changes of the cable set, for the caches
  link: null,  // the Link view's fields, as the options of `quillons link`
  linkAccepted: null,  // the last link that was computed without a refusal
  linkChoices: null,
  linkTypingIn: null,
  linkAddress: null,  // the address whose link is shown, so that it is followed once
  limits: null,  // what a file and a link may hold, from the core: { fileBytes, segments, losses, cables }
};

const escapeHtml = (text) => String(text).replace(/[&<>"']/g,
  (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);


function lineColour(cable, theme = currentTheme()) {
  const palette = PALETTE[theme];
  return palette[(cable - 1) % palette.length];
}

function currentTheme() {
  return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light';
}
