// Which packages of a package-lock.json cannot work on a given node: the lock file keeps each
// package's `engines`, so this is known before `npm ci` fetches anything. The ranges are npm's
// (node-semver's grammar); this reader has no packages of its own, as it runs before any are
// installed, and needs nothing newer than node 18.

const operator = /^(<=|>=|<|>|=|~>|~|\^)?(.*)$/;
const partialVersion =
  /^v?(\d+|[xX*])(?:\.(\d+|[xX*])(?:\.(\d+|[xX*])(?:-([0-9A-Za-z.-]+))?(?:\+[0-9A-Za-z.-]+)?)?)?$/;

// A version as [major, minor, patch] with null for each part left open ("18", "18.x"), and its
// pre-release identifiers.
function parsePartial(text) {
  const match = partialVersion.exec(text);
  if (!match) return null;
  const parts = [match[1], match[2], match[3]].map((part) =>
    part === undefined || /^[xX*]$/.test(part) ? null : Number(part));
  for (let i = 1; i < 3; i++) if (parts[i - 1] === null) parts[i] = null;
  return { parts, pre: match[4] ? match[4].split('.') : [] };
}

const isExact = ({ parts }) => parts[2] !== null;
const lowest = ({ parts, pre }) => ({ parts: parts.map((part) => part ?? 0), pre });

// The first version past everything the partial names: 18 -> 19.0.0, 18.2 -> 18.3.0.
function pastPartial({ parts: [major, minor] }) {
  if (minor === null) return { parts: [major + 1, 0, 0], pre: [] };
  return { parts: [major, minor + 1, 0], pre: [] };
}

function compareIdentifiers(a, b) {
  const numeric = (id) => /^\d+$/.test(id);
  if (numeric(a) && numeric(b)) return Number(a) - Number(b);
  if (numeric(a) !== numeric(b)) return numeric(a) ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

function compare(a, b) {
  for (let i = 0; i < 3; i++) if (a.parts[i] !== b.parts[i]) return a.parts[i] - b.parts[i];
  // A pre-release comes before its release.
  if (!a.pre.length || !b.pre.length) return b.pre.length - a.pre.length;
  for (let i = 0; i < Math.min(a.pre.length, b.pre.length); i++) {
    const order = compareIdentifiers(a.pre[i], b.pre[i]);
    if (order) return order;
  }
  return a.pre.length - b.pre.length;
}

const tests = {
  '<': (order) => order < 0,
  '<=': (order) => order <= 0,
  '>': (order) => order > 0,
  '>=': (order) => order >= 0,
  '=': (order) => order === 0,
};
const never = [['<', { parts: [0, 0, 0], pre: ['0'] }]];

// One comparator of a range as plain [operator, version] pairs, all of which must hold.
function comparators(op, partial) {
  if (partial.parts[0] === null) return op === '<' || op === '>' ? never : [];
  const [major, minor, patch] = partial.parts;
  switch (op) {
    case '>=':
      return [['>=', lowest(partial)]];
    case '>':
      return [isExact(partial) ? ['>', partial] : ['>=', pastPartial(partial)]];
    case '<':
      return [['<', lowest(partial)]];
    case '<=':
      return [isExact(partial) ? ['<=', partial] : ['<', pastPartial(partial)]];
    case '~':
    case '~>':
      return [['>=', lowest(partial)], ['<', pastPartial(partial)]];
    case '^': {
      let past;
      if (major > 0 || minor === null) past = { parts: [major + 1, 0, 0], pre: [] };
      else if (minor > 0 || patch === null) past = { parts: [0, minor + 1, 0], pre: [] };
      else past = { parts: [0, 0, patch + 1], pre: [] };
      return [['>=', lowest(partial)], ['<', past]];
    }
    default:
      return isExact(partial) ? [['=', partial]] : [['>=', lowest(partial)], ['<', pastPartial(partial)]];
  }
}

function readPartial(text, range) {
  const partial = parsePartial(text);
  if (!partial) throw new RangeError(`"${range}" is not a version range`);
  return partial;
}

// The alternatives of a range, each a list of comparators that must all hold.
function parseRange(range) {
  return range.split('||').map((alternative) => {
    const text = alternative.trim();
    const hyphen = /^(\S+)\s+-\s+(\S+)$/.exec(text);
    if (hyphen) {
      const from = readPartial(hyphen[1], range);
      const to = readPartial(hyphen[2], range);
      const upper = to.parts[0] === null ? [] : isExact(to) ? [['<=', to]] : [['<', pastPartial(to)]];
      return [['>=', lowest(from)], ...upper];
    }
    if (!text) return [];
    return text.replace(/(<=|>=|<|>|=|~>|~|\^)\s+/g, '$1').split(/\s+/).flatMap((token) => {
      const [, op = '', version] = operator.exec(token);
      return comparators(op, readPartial(version, range));
    });
  });
}

// Whether a version ("18.20.4" or "v18.20.4") lies in an npm range (">=18", "^18.0.0 || >=20").
// A range that cannot be read throws a RangeError that quotes it.
export function satisfies(version, range) {
  const have = parsePartial(version.trim());
  if (!have || !isExact(have)) throw new RangeError(`"${version}" is not a version`);
  return parseRange(range).some((all) => all.every(([op, bound]) => tests[op](compare(have, bound))));
}

function packageName(path, lock) {
  if (path === '') return lock.name || 'the project';
  return path.slice(path.lastIndexOf('node_modules/') + 'node_modules/'.length);
}

// The packages that `npm ci` would install and whose `engines.node` the version does not meet, as
// { name, version, asks }. An optional package that cannot work is left out by npm, so it is no
// obstacle here either; `engines` in the old form of a list of words bind nothing, as for npm.
export function unmetEngines(lock, nodeVersion) {
  satisfies(nodeVersion, '*');  // a version it cannot read is the caller's fault, not a package's
  if (!lock || typeof lock.packages !== 'object') {
    throw new RangeError('it records no packages with their engines (a lock file of lockfileVersion 2 or later does)');
  }
  const unmet = [];
  for (const [path, entry] of Object.entries(lock.packages)) {
    const asks = entry.engines && !Array.isArray(entry.engines) ? entry.engines.node : undefined;
    if (typeof asks !== 'string' || entry.optional) continue;
    const name = packageName(path, lock);
    let met;
    try {
      met = satisfies(nodeVersion, asks);
    } catch {
      throw new RangeError(`${name} ${entry.version} asks for node "${asks}", which is not a version range`);
    }
    if (!met) unmet.push({ name, version: entry.version, asks });
  }
  return unmet;
}
