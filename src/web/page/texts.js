// The words the page's scripts write for a person to read, in one table. A text with parts takes
// them as they are to be shown: where it is markup, the view has escaped them.

const count = (n, one, many) => (n === 1 ? `one ${one}` : `${n} ${many}`);

export const texts = Object.freeze({
  modes: { 'insertion-loss': 'Insertion loss', attenuation: 'Attenuation' },
  statuses: {
    'frequency-too-high': 'FREQUENCY TOO HIGH',
    'connector-not-available': 'CONNECTOR NOT AVAILABLE',
    'no-connector-data': 'NO CONNECTOR DATA',
  },
  yourOwnCable: 'your own cable',
  calculatorFailed: (error) => `The calculator could not start in this browser: ${error}`,

  // The job's fields and the results table.
  connectorLimit: (mhz) => `Up to ${mhz} MHz`,
  noJob: 'No accepted job yet.',
  // Each column's heading in the screen's words, and the short form a phone shows.
  columns: (job) => {
    const names = [['Cable type', 'Cable'], [`Attenuation dB per 100 ${job.lengthUnit}`, `dB/100 ${job.lengthUnit}`],
      ['Attenuation dB total', 'dB total']];
    if (job.mode === 'insertion-loss') names.push(['Insertion loss total dB', 'IL dB']);
    names.push(['Efficiency in percent', 'Eff. %']);
    return names;
  },
  chartThis: (name) => `Chart ${name}`,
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
  },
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
