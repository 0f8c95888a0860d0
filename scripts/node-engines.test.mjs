// The check install-deps.sh makes before `npm ci`: npm's ranges read as npm reads them, the lock
// file's packages weighed against a node version, and the one sentence the command says.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { satisfies, unmetEngines } from './node-engines.mjs';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));
const fixture = (name) => here(`fixtures/${name}`);
const readLock = (path) => JSON.parse(readFileSync(path, 'utf8'));
// Debian bookworm's node, which the README's commands must work with.
const debianNode = '18.20.4';

test('ranges are read as npm reads them', () => {
  const cases = [
    ['18.20.4', '>=18', true],
    ['18.20.4', '>=20', false],
    ['20.0.0', '>=20', true],
    ['18.20.4', '>18', false],
    ['19.0.0', '>18', true],
    ['18.20.4', '>18.20.3', true],
    ['18.20.4', '<18.20.4', false],
    ['18.20.4', '<=18', true],
    ['19.0.0', '<=18', false],
    ['18.20.4', '<19', true],
    ['18.20.4', '=18.20.4', true],
    ['18.20.5', '18.20.4', false],
    ['18.20.4', '18', true],
    ['19.0.0', '18', false],
    ['18.20.4', '18.x', true],
    ['18.20.4', '18.20.x', true],
    ['18.21.0', '18.20.x', false],
    ['18.20.4', '*', true],
    ['18.20.4', '', true],
    ['18.20.4', 'x', true],
    ['v18.20.4', '>=v18.0.0', true],
    ['18.20.4', '>= 12 < 14', false],
    ['13.9.9', '>= 12 < 14', true],
    ['14.0.0', '>=12 <14', false],
    ['18.20.4', '^18.0.0 || >=20', true],
    ['19.1.0', '^18.0.0 || >=20', false],
    ['22.3.0', '^18.0.0 || >=20', true],
    ['18.20.4', '>=12.22.0 <13 || >=14.17.0', true],
    ['13.1.0', '>=12.22.0 <13 || >=14.17.0', false],
    ['18.20.4', '~18.20', true],
    ['18.21.0', '~18.20', false],
    ['18.20.4', '~18.20.5', false],
    ['18.99.0', '~18', true],
    ['18.20.4', '~>18.20.1', true],
    ['18.20.4', '^18.19', true],
    ['0.2.5', '^0.2.3', true],
    ['0.3.0', '^0.2.3', false],
    ['0.0.3', '^0.0.3', true],
    ['0.0.4', '^0.0.3', false],
    ['0.0.9', '^0.0', true],
    ['0.1.0', '^0.0', false],
    ['0.9.0', '^0.x', true],
    ['18.20.4', '16 - 18', true],
    ['19.0.0', '16 - 18', false],
    ['15.9.9', '16 - 18', false],
    ['18.20.4', '16.0.0 - 18.20.3', false],
    ['18.20.4', '16 - 18.20', true],
    ['18.20.4', '>=18.0.0-rc.1', true],
    ['18.0.0-rc.1', '>=18.0.0', false],
    ['18.0.0-rc.10', '>18.0.0-rc.9', true],
    ['18.20.4', '<*', false],
  ];
  for (const [version, range, expected] of cases) {
    assert.equal(satisfies(version, range), expected, `${version} in "${range}"`);
  }
});

test('a range that is no range is refused, quoted', () => {
  for (const range of ['latest', '>=eighteen', '>>18', '18.20.4.1', '>=18 || lts']) {
    assert.throws(() => satisfies('18.20.4', range), (error) => error instanceof RangeError &&
      error.message.includes(`"${range}"`), range);
  }
});

test('the packages a node cannot run, from the engines the lock file keeps', () => {
  const lock = readLock(fixture('lock-mixed.json'));
  const cases = [
    // Only the package that asks for more: optional packages npm leaves out, and engines of the
    // old list form or naming npm alone bind nothing.
    [debianNode, [{ name: 'tide-gauge', version: '2.1.0', asks: '>=20' }]],
    ['20.11.0', []],
    ['19.9.0', [{ name: 'tide-gauge', version: '2.1.0', asks: '>=20' },
      { name: 'reel-math', version: '0.4.2', asks: '^18.0.0 || >=20' }]],
  ];
  for (const [node, expected] of cases) assert.deepEqual(unmetEngines(lock, node), expected, node);
});

test("the project's own lock file works with Debian bookworm's node", () => {
  assert.deepEqual(unmetEngines(readLock(here('../package-lock.json')), debianNode), []);
});

test('a lock file without the engines, or with a range no one can read, is refused', () => {
  assert.throws(() => unmetEngines(readLock(fixture('lock-version-1.json')), debianNode),
    /records no packages with their engines/);
  assert.throws(() => unmetEngines(readLock(fixture('lock-odd-range.json')), debianNode),
    /odd-range 1\.0\.0 asks for node "latest", which is not a version range/);
});

function check(lockFile) {
  return spawnSync(process.execPath, [here('check-node-engines.mjs'), lockFile], { encoding: 'utf8' });
}

test('the command says in one sentence which packages cannot work, and which node is here', () => {
  const lockFile = fixture('lock-future-node.json');
  const run = check(lockFile);
  assert.equal(run.status, 1);
  assert.equal(run.stdout, '');
  assert.equal(run.stderr,
    `far-horizon 1.0.0 asks for node >=999 and farther-still 4.2.0 asks for node ^1000.1 (${lockFile}), ` +
    `but the node here is ${process.versions.node} (${process.execPath}).\n`);
});

test('the command says nothing when every package can work', () => {
  const run = check(fixture('lock-met.json'));
  assert.deepEqual([run.status, run.stdout, run.stderr], [0, '', '']);
});

test('the command stops with one sentence on a lock file it cannot check', () => {
  const cases = [
    ['lock-odd-range.json', /asks for node "latest", which is not a version range$/],
    ['lock-version-1.json', /records no packages with their engines/],
    ['no-such-lock.json', /no-such-lock\.json cannot be read as a lock file: ENOENT/],
  ];
  for (const [name, sentence] of cases) {
    const run = check(fixture(name));
    assert.equal(run.status, 1, name);
    assert.equal(run.stderr.trim().split('\n').length, 1, `${name}: one line`);
    assert.match(run.stderr.trim(), sentence, name);
  }
});
