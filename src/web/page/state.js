// The page's state, the one place every view reads it from: each view draws from it, and the
// events change it.
export const state = {
  core: null,  // the calculator's module, once it has started
  rules: null,  // the job's rules from the core: { frequencyMhz, connectors, groups }
  limits: null,  // what a file and a link may hold, from the core: { fileBytes, segments, losses, cables }
  mode: 'insertion-loss',
  connectorsFilled: false,
  accepted: null,  // the last job whose every field was accepted: { input, view, power, afterLoss }
  partsShown: false,  // the parts of the insertion loss shown in the table
  lastAfterLossReasons: {},  // the kinds of the load SWR's and the velocity factor's refusals
  lastView: null,  // the core's answer to the fields as they are, refused or not
  lastPowerReason: null,  // the kind of the power in's refusal, if it is refused
  picks: null,  // the cables the chart draws, by mode
  sort: { column: -1, descending: false },
  scale: 'linear',
  pointerMhz: null,
  typingIn: null,  // the field whose edits replace the newest history entry
  chartKey: null,  // what the chart on the page was drawn for
  chartGeometry: null,  // its scales and plot area, read back from the core's SVG for the pointer
  budgetKey: null,
  headKey: null,
  tableLayout: null,
  userCatalogue: null,  // the user's cables in use: { source, cables }
  catalogueVersion: 0,  // counts the changes of the cable set, for the caches
  link: null,  // the Link view's fields, as the options of `quillons link`
  linkAccepted: null,  // the last link that was computed without a refusal
  linkResult: null,  // the core's answer to the link's fields as they are
  linkChoices: null,
  linkTypingIn: null,
  linkAddress: null,  // the address whose link is shown, so that it is followed once
};
