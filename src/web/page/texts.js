// The words the page's scripts write for a person to read, in one table. A text with parts takes
// them as they are to be shown: where it is markup, the view has escaped them.

const count = (n, one, many) => (n === 1 ? `one ${one}` : `${n} ${many}`);
const grouped = (n) => Number(n).toLocaleString('en');
// A date as a British reader writes it, "21 December 2026". Written out, since a browser's first
// toLocaleDateString loads its locale data, some 15 ms of the page's opening.
const months = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September',
  'October', 'November', 'December'];
export const printedDate = (date) => `${date.getDate()} ${months[date.getMonth()]} ${date.getFullYear()}`;

// Each field's refusals, by the kind the core gives, with an example of a value it takes. rules
// are the core's (state.rules), so that no bound is typed twice.
const digits = (what, example) => (rules) => `Write the ${what} with at most ${rules.keptDigits} significant digits, for example ${example}.`;
const refusalWords = {
  frequency: {
    unreadable: () => 'Write the frequency as 2400, 2.4G or 2400 MHz.',
    'too-precise': digits('frequency', '2400.5'),
    'out-of-range': ({ frequencyMhz: [low, high] }) => `The frequency must be from ${low} to ${grouped(high)} MHz, for example 2400.`,
  },
  length: {
    unreadable: () => 'Write the length as 50, 50 ft or 15 m.',
    'too-precise': digits('length', '50.25'),
    'out-of-range': ({ longestLength: most }) => `The length must be above 0 and at most ${grouped(most.ft)} ft (${grouped(most.m)} m), for example 50.`,
  },
  budget: {
    unreadable: () => 'Write the most loss allowed as a number of dB, for example 3 or 3 dB.',
    'too-precise': digits('most loss allowed', '3.5'),
    'out-of-range': ({ largestLossDb }) => `The most loss allowed must be above 0 and at most ${grouped(largestLossDb)} dB, for example 3.`,
  },
  power: {
    unreadable: () => 'Write the power in as 100 W, 500 mW, 1.5 kW or 50 dBm.',
    'too-precise': digits('power in', '100.5 W'),
    'out-of-range': () => 'The power in must be from 0.1 mW (−10 dBm) to below 100 GW (140 dBm), for example 100 W.',
  },
  'loss-db': {
    unreadable: ({ largestLossDb }) => `Write the loss as a number of dB from 0 to ${grouped(largestLossDb)}, for example 0.4, or at frequencies of its own in increasing order, for example 0.2@100M,0.4@2.4G.`,
    'too-precise': digits('loss', '0.45'),
    'out-of-range': ({ largestLossDb }) => `Write the loss as a number of dB from 0 to ${grouped(largestLossDb)}, for example 0.4, or at frequencies of its own in increasing order, for example 0.2@100M,0.4@2.4G.`,
  },
  'load-return-loss': {
    unreadable: () => 'Write the load return loss as a number of dB, for example 14.',
    'too-precise': digits('load return loss', '14.5'),
    'out-of-range': ({ loadReturnLoss: [low, high] }) => `The load return loss must be from ${low} to ${high} dB, for example 14.`,
  },
  'velocity-factor': {
    unreadable: () => 'Write the velocity factor as a number, for example 0.85.',
    'too-precise': digits('velocity factor', '0.85'),
    'out-of-range': ({ velocityFactor: [low, high] }) => `The velocity factor must be from ${low} to ${high}, for example 0.85.`,
  },
  points: {
    unreadable: () => 'Write the number of points as a whole number, for example 50.',
    'out-of-range': ({ linkSweepPoints }) => `The points must be from 1 to ${grouped(linkSweepPoints)}, for example 50.`,
    'more-than-the-page-lists': ({ pageLinkRangePoints, linkSweepPoints }) => `The page lists up to ${grouped(pageLinkRangePoints)} frequencies: give fewer points, or use quillons link --from --to --points for up to ${grouped(linkSweepPoints)}.`,
  },
  to: {
    'below-from': () => 'To must not be below From: give a higher To, or a lower From.',
  },
  'load-swr': {
    unreadable: () => 'Write the load SWR as a number, for example 1.5 or 1.5:1.',
    'too-precise': digits('load SWR', '1.55'),
    'out-of-range': ({ loadSwr: [low, high] }) => `The load SWR must be from ${low} to ${high}, for example 1.5; leave it empty for a matched load.`,
  },
  'loss-label': {
    missing: () => 'Give the loss a label, for example splitter.',
    unusable: () => 'Write the label as one short line of plain text that does not begin with =, +, - or @, for example splitter.',
  },
};

export const texts = Object.freeze({
  modes: { 'insertion-loss': 'Insertion loss', attenuation: 'Attenuation' },
  statuses: {
    'frequency-too-high': 'FREQUENCY TOO HIGH',
    'connector-not-available': 'CONNECTOR NOT AVAILABLE',
    'no-connector-data': 'NO CONNECTOR DATA',
  },
  yourOwnCable: 'your own cable',
  calculatorFailed: (error) => `The calculator could not start in this browser: ${error}`,
  noWebAssembly: 'This browser is too old to run the calculator: open the page in a current Firefox, Chrome, Edge or Safari.',

  // A refused value, in the words of its field: field is frequency, length, budget, power,
  // loss-db or loss-label, kind the core's.
  refusal: (field, kind, rules) => (refusalWords[field]?.[kind] || refusalWords[field]?.['out-of-range'] || (() => 'Check this value.'))(rules),
  connectorRefusal: (end, kind, connector, offered) => (kind === 'rated-below-frequency'
    ? `Connector ${end}, ${connector.name}, is rated only up to ${connector.maxFrequency} MHz, below this frequency: choose one rated higher${offered ? `, for example ${offered}` : ''}.`
    : `Choose connector ${end} from the list.`),
  budgetLabel: { 'insertion-loss': 'Most insertion loss allowed (dB)', attenuation: 'Most attenuation allowed (dB)' },
  // The link's refusals that stand beside a segment, by the core's reason.
  segmentRefusal: (n, reason) => ({
    'cable-rated-below': `Segment ${n}'s cable is rated below the link frequency: choose a cable rated for it, or a lower frequency.`,
    'connector-rated-below': `A connector of segment ${n} is rated below the link frequency: choose connectors rated for it, for example N.`,
    'no-connector-data': `Segment ${n}'s cable has no mismatch data for its connectors: choose another cable.`,
    'unknown-cable': `Choose segment ${n}'s cable from the list.`,
  }[reason] || `Segment ${n} cannot be computed: check its cable, length and connectors.`),
  linkTooLarge: "The link's total loss is too large to show to the hundredth: remove a segment or a loss.",
  // A part without a value at a frequency of the range, by the core's reason.
  segmentRangeRefusal: (n, reason, mhz) => ({
    'cable-rated-below': `Segment ${n}'s cable is rated below ${mhz} MHz, within the range: choose a cable rated for it, or a lower To.`,
    'connector-rated-below': `A connector of segment ${n} is rated below ${mhz} MHz, within the range: choose connectors rated for it, for example N, or a lower To.`,
    'no-connector-data': `Segment ${n}'s cable has no mismatch data for its connectors at ${mhz} MHz: choose another cable, or another range.`,
  }[reason] || `Segment ${n} cannot be computed at ${mhz} MHz: check its cable, length and connectors, or the range.`),
  lossRangeRefusal: (mhz) => `This loss has no value at ${mhz} MHz, within the range: give it a point at or beyond ${mhz} MHz, or narrow the range.`,
  loadTwice: 'Give the load by its SWR or by its return loss, not both: clear one of them.',

  // The job's fields and the results table.
  connectorLimit: (mhz) => `Up to ${mhz} MHz`,
  bandChoice: 'Band',
  band: (mhz) => `${mhz} MHz`,
  connectorBelow: (name, mhz) => `${name} (rated up to ${mhz} MHz, below this frequency)`,
  noJob: 'No accepted job yet.',
  // Each column's heading in the screen's words, and the short form a phone shows.
  columns: (job, power = false, after = []) => {
    const names = [['Cable type', 'Cable'], [`Attenuation dB per 100 ${job.lengthUnit}`, `dB/100 ${job.lengthUnit}`],
      ['Attenuation dB total', 'dB total']];
    if (job.mode === 'insertion-loss') names.push(['Insertion loss total dB', 'IL dB']);
    names.push(['Efficiency in percent', 'Eff. %']);
    if (power) names.push(['Power out W', 'Out W'], ['Power out dBm', 'Out dBm']);
    return names.concat(after);
  },
  // The columns after the loss, by the core's field, each with the short form a phone shows.
  afterLossColumns: {
    reflectiveLoss: ['Reflective loss dB', 'Refl. dB'],
    connectorLoss: ['Connector loss dB', 'Conn. dB'],
    vswr1: ['VSWR connector 1', 'VSWR 1'],
    vswr2: ['VSWR connector 2', 'VSWR 2'],
    totalLossWithLoad: ['Loss with the load dB', 'Load dB'],
    mismatchLoss: ['Mismatch loss dB', 'Mism. dB'],
    inputSwr: ['SWR at the input', 'In SWR'],
    powerReflectedWatts: ['Power reflected W', 'Refl. W'],
    powerToLoadWatts: ['Power to the load W', 'Load W'],
    velocityFactor: ['Velocity factor', 'VF'],
    delayNs: ['Delay ns', 'ns'],
    electricalLengthDegrees: ['Electrical length degrees', 'Deg.'],
    electricalLengthWavelengths: ['Electrical length wavelengths', 'λ'],
  },
  ownFactorMark: '(own)',
  showParts: 'Show the parts of the loss',
  ratingMarks: {
    over: { sign: '!', words: 'power in above its rating' },
    unrated: { sign: '?', words: 'not rated at this frequency' },
  },
  afterLossLegend: {
    over: '! The power in is above the cable\'s average power rating at this frequency: a warning, the figures stand.',
    unrated: '? The cable\'s power rating does not reach this frequency: unchecked.',
    parts: 'The insertion loss is the total attenuation plus the reflective loss and the connector loss.',
    load: (swr) => `With a load of SWR ${swr}:1 at the far end: the total loss, the mismatch loss it adds to the loss shown and the SWR the input sees.`,
    given: (vf) => `Delay and electrical length at the velocity factor you gave, ${vf}.`,
    own: '(own) marks a velocity factor from your catalogue file, which your cable brings and the field does not replace.',
  },
  touchstone: {
    save: 'Save .s2p',
    // The file's sweep, said beside the button.
    sweep: (points, from, to, connectors) => `${points} frequencies spaced by equal ratios from ${from} to ${grouped(to)} MHz, the highest the cable${connectors ? ' and its connectors take' : ' takes'}: the file quillons sweep --format touchstone --from ${from} --to ${to} --points ${points} --log writes for this job.`,
    none: 'Give a velocity factor for a Touchstone file of a cable (S-parameters with its delay).',
    refusals: {
      'no-values': 'This cable has no value at some frequency of the file: choose another cable.',
      'velocity-factor': 'This cable needs a velocity factor for its file: give one above.',
      job: 'Correct the job above first.',
    },
  },
  chartThis: (name) => `Show ${name} in the chart`,
  resultsCaption: (job, parts) => `${texts.modes[job.mode]} of every cable: ${parts}`,
  windowTitle: { calculator: (job) => `QUILLONS — Calculator${job ? `: ${job}` : ''}`, link: (link) => `QUILLONS — Link${link ? `: ${link}` : ''}`, classic: () => 'QUILLONS — Classic' },
  linkTitle: (frequency, segments) => `${frequency}, ${count(segments, 'segment', 'segments')}`,
  groupMarks: { 'high-temperature': 'high temperature', '75-ohm': '75 ohm' },
  groupAdjectives: { 'high-temperature': 'high-temperature', '75-ohm': '75-ohm' },
  // Cables 17 to 21 are the high-temperature cables, 22 to 25 the 75-ohm cables.
  groupsLegend: (groups) => `${groups.map(({ name, cables: [first, last] }, i) =>
    `${i ? '' : 'Cables '}${first} to ${last} ${i ? 'the' : 'are the'} ${texts.groupAdjectives[name] || name} cables`).join(', ')}.`,
  jobLine: { frequency: 'FREQUENCY', length: 'CABLE LENGTH', connector1: 'CONNECTOR #1', connector2: 'CONNECTOR #2' },

  // The chart.
  tickCables: 'Tick cables in the table to draw them',
  chartLabel: (cables, from, to) => `Chart of ${count(cables, 'cable', 'cables')} from ${from} to ${to}`,
  readout: (frequency, items) => `At ${frequency}: ${items || 'no cable ticked'}`,
  chartTitle: (job) => `TAVRIN cables, ${job.length} long: ${job.mode === 'attenuation'
    ? texts.modes.attenuation : `${texts.modes['insertion-loss']}, ${job.connector1} / ${job.connector2}`}`,

  // The budget.
  noLength: 'none',
  budgetLine: (frequency, connectors, maxLoss) =>
    `Longest assembly at ${frequency}${connectors ? `, connectors ${connectors[0]} and ${connectors[1]}` : ''}, with at most ${maxLoss} insertion loss`,

  // Files of the user's.
  couldNotRead: (file, error) => `${file}: could not be read: ${error}`,
  noConnectorData: ', no connector data',
  catalogueInUse: (file, cables) =>
    `${count(cables.length, 'cable', 'cables')} of your own from ${file}, marked * in the tables: ${cables.join(', ') || 'none'}.`,
  catalogueStillInUse: (file) => ` Still in use: ${file}.`,
  catalogueRefused: (file, why, still) => `Nothing of ${file} is used: ${why}.${still}`,
  tooLargeToRead: 'it is too large to read',
  couldNotBeRead: 'it could not be read',
  hasProblems: (problems) => `it has ${count(problems, 'problem', 'problems')}`,
  couldNotRemember: 'This browser refused to keep your cables: they stay until the page is closed.',
  fileInUse: (file) => `In use: ${file}`,
  noFileInUse: 'No file in use: the built-in catalogue alone.',
  ownCablesSummary: (n) => `${count(n, 'cable', 'cables')} in use`,
  reportLeavesOut: (names) => `Left out of this report, which lists the built-in cables only: your own ${names.length === 1 ? 'cable' : 'cables'} ${names.join(', ')}.`,
  linkRangeShown: (from, to, points) => `from ${from} to ${to} (${points} points)`,
  // where is "at 900" or linkRangeShown's.
  linkPrintLine: (where, power, date) => `Link ${where}${power ? `, power in ${power}` : ''}. Printed ${date}.`,
  catalogueRemoved: 'Your cables are removed: the built-in catalogue alone is in use.',

  // The Link view.
  yourOwnChoice: ' * (your own)',
  notInCatalogue: (name) => `${name} (not in the catalogue)`,
  segment: (n) => `Segment ${n}`,
  loss: (n) => `Loss ${n}`,
  segmentFields: { cable: 'Cable', length: 'Length', connector1: 'Connector 1', connector2: 'Connector 2' },
  lengthExample: '3ft or 30m',
  lossFields: { db: 'Loss dB', label: 'Label' },
  labelExample: 'splitter',
  moveUp: 'Up',
  moveDown: 'Down',
  remove: 'Remove',
  moveSegmentUp: (n) => `Move segment ${n} up`,
  moveSegmentDown: (n) => `Move segment ${n} down`,
  removeSegment: (n) => `Remove segment ${n}`,
  removeLoss: (n) => `Remove loss ${n}`,
  totals: {
    insertionLoss: 'Total insertion loss',
    efficiency: 'Total efficiency',
    range: (junctions) => `With the mismatch at ${count(junctions, 'junction', 'junctions')}`,
    powerIn: 'Power in',
    powerOut: 'Power out',
    powerOutRange: 'Power out with the mismatch',
    totalLossWithLoad: (swr) => `With the load of SWR ${swr}:1`,
    mismatchLoss: 'Added by the load',
    inputSwr: 'SWR at the input',
    powerReflected: 'Power reflected at the input',
    powerToLoad: 'Power to the load',
    delay: 'Delay',
  },
  noDbm: 'none',
  delayShown: (ns, degrees, wavelengths) => `${ns} ns (${degrees}°, ${wavelengths} wavelengths)`,
  // The link across its range: each column's heading and its decimals, by the tool's field.
  rangeColumns: {
    frequencyMhz: ['Frequency MHz', null],
    insertionLoss: ['Insertion loss dB', 2],
    efficiency: ['Efficiency %', 2],
    lowestLoss: ['Lowest with the mismatch dB', 2],
    highestLoss: ['Highest with the mismatch dB', 2],
    powerOutWatts: ['Power out W', 4],
    powerOutDbm: ['Power out dBm', 2],
    powerOutWattsLowest: ['Power out lowest W', 4],
    powerOutWattsHighest: ['Power out highest W', 4],
    loadSwr: ['Load SWR', 2],
    totalLossWithLoad: ['With the load dB', 2],
    mismatchLoss: ['Added by the load dB', 2],
    inputSwr: ['Input SWR', 2],
    powerReflectedWatts: ['Reflected W', 4],
    powerReflectedDbm: ['Reflected dBm', 2],
    powerToLoadWatts: ['To the load W', 4],
    powerToLoadDbm: ['To the load dBm', 2],
    delayNs: ['Delay ns', 2],
    electricalLengthDegrees: ['Electrical length °', 2],
    electricalLengthWavelengths: ['Wavelengths', 2],
  },
  rangeChartEmpty: 'A chart needs two frequencies or more.',
  linkChartTitle: 'Insertion loss of the link across frequency',
  noJunction: 'A link of one segment has no junction.',
  linkLegend: (file) => `* your own cable, from ${file}: not TAVRIN catalogue data`,
  addressNotShown: (refusal) => `This address is not shown: ${refusal}.`,

  // The classic view.
  classic: {
    program: 'QUILLONS classic program',
    startAgain: 'Start again',
    downloadReport: 'Download report',
    printReport: 'Print report',
    printer: 'Printer ',
    printerConditions: {
      ready: 'Ready', offline: 'Off line', full: 'Out of paper', fault: 'Device fault',
      timeout: 'Device timeout', ioerror: 'Device I/O error',
    },
    screen: 'QUILLONS screen, 80 by 25',
    screenRole: 'text screen',
    pagerHelp: 'README.DOC - Space, PgDn: next page - q, Esc: back to QUILLONS',
    printedReport: 'Printed report',
    endedWith: (report) => `The program has ended: ${report}`,
    ended: 'The program has ended. Start again to run it once more.',
    pauseBlinking: 'Pause blinking',
    turnHint: 'The screen is wider than the window: drag it to see the rest, or turn the phone on its side.',
    typing: 'Type to the program ',
    keysLabel: 'Keys',
    // A key's button shows its name, or a sign named for those who cannot see it.
    keyNames: {
      Escape: { shown: 'Esc' },
      Enter: { shown: 'Enter' },
      Backspace: { shown: '\u232b', name: 'Backspace' },
      ArrowLeft: { shown: '\u2190', name: 'Left arrow' },
      ArrowUp: { shown: '\u2191', name: 'Up arrow' },
      ArrowDown: { shown: '\u2193', name: 'Down arrow' },
      ArrowRight: { shown: '\u2192', name: 'Right arrow' },
      PageUp: { shown: 'PgUp' },
      PageDown: { shown: 'PgDn' },
    },
  },
});
