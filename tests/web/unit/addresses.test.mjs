// The page's addresses: which view an address belongs to, the calculator's job and the Link view's
// link in the address and back, with every part that cannot be read left to the core or defaulted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { jobFragment, jobOfAddress } from '../../../src/web/page/job_address.js';
import { linkArguments, linkFragment, linkOfAddress, lossOfArgument, segmentOfArgument } from '../../../src/web/page/link_address.js';
import { DEFAULT_JOB, DEFAULT_LINK } from '../../../src/web/page/settings.js';
import { viewOfAddress } from '../../../src/web/page/view_address.js';

const connectors = 7;

test('an address belongs to the classic view, the Link view or the calculator', () => {
  const cases = [
    ['', 'calculator'], ['#', 'calculator'], ['#mode=attenuation&frequency=900', 'calculator'],
    ['#classic', 'classic'], ['#classic?usage', 'classic'], ['#classic?colours=07,00,15,04', 'classic'],
    ['#link', 'link'], ['#link?frequency=900', 'link'], ['#linked', 'calculator'], ['#links?x', 'calculator'],
  ];
  for (const [hash, view] of cases) assert.equal(viewOfAddress(hash), view, hash);
});

test("a job's address reads back as the same job, its texts as typed", () => {
  const jobs = [
    { mode: 'insertion-loss', frequency: '2.4G', length: '30m', connector1: 3, connector2: 7 },
    { mode: 'attenuation', frequency: '900 MHz', length: '100', connector1: 1, connector2: 1 },
    { mode: 'insertion-loss', frequency: 'a&b=c#d', length: '50 ft', connector1: 2, connector2: 1 },
  ];
  for (const job of jobs) assert.deepEqual(jobOfAddress(jobFragment(job), DEFAULT_JOB, connectors), job);
  assert.equal(jobFragment(jobs[0]), '#mode=insertion-loss&frequency=2.4G&length=30m&connectors=3%2C7');
  assert.equal(jobFragment(jobs[1]), '#mode=attenuation&frequency=900+MHz&length=100', 'attenuation has no connectors');
});

test('a load SWR and a velocity factor ride in the address as typed, each only when given', () => {
  const job = { mode: 'insertion-loss', frequency: '2400', length: '50', connector1: 1, connector2: 1, power: '5W', loadSwr: '1.5:1', velocityFactor: '0.85' };
  assert.equal(jobFragment(job), '#mode=insertion-loss&frequency=2400&length=50&connectors=1%2C1&power=5W&load-swr=1.5%3A1&velocity-factor=0.85');
  assert.deepEqual(jobOfAddress(jobFragment(job), DEFAULT_JOB, connectors), job);
  assert.equal(jobFragment({ ...job, loadSwr: '', velocityFactor: '' }), '#mode=insertion-loss&frequency=2400&length=50&connectors=1%2C1&power=5W');
  // A refused text is kept for the core to refuse in its words; the Link view's address has none.
  assert.equal(jobOfAddress('#load-swr=lots&velocity-factor=2', DEFAULT_JOB, connectors).loadSwr, 'lots');
  assert.equal(jobOfAddress('#load-swr=lots&velocity-factor=2', DEFAULT_JOB, connectors).velocityFactor, '2');
  assert.equal(jobOfAddress('#frequency=150', DEFAULT_JOB, connectors).loadSwr, undefined);
  assert.equal(jobOfAddress('#link?velocity-factor=0.8', DEFAULT_JOB, connectors).velocityFactor, undefined);
});

test('a power in rides in the address after the job, as typed, and only when given', () => {
  const job = { mode: 'attenuation', frequency: '433', length: '12', connector1: 1, connector2: 1, power: '50 dBm' };
  assert.equal(jobFragment(job), '#mode=attenuation&frequency=433&length=12&power=50+dBm');
  assert.deepEqual(jobOfAddress(jobFragment(job), DEFAULT_JOB, connectors), job);
  assert.equal(jobFragment({ ...job, power: '' }), '#mode=attenuation&frequency=433&length=12');
  assert.equal(jobOfAddress('#power=100W', DEFAULT_JOB, connectors).power, '100W');
  assert.equal(jobOfAddress('#frequency=150', DEFAULT_JOB, connectors).power, undefined);
  assert.equal(jobOfAddress('#link?power=100W', DEFAULT_JOB, connectors).power, undefined);
});

test('each part of a job the address cannot hold is the default job\'s', () => {
  const cases = [
    ['', {}],
    ['#frequency=150', { frequency: '150' }],
    ['#mode=sweep&length=7', { length: '7' }],
    ['#connectors=2,3', { connector1: 2, connector2: 3 }],
    ['#connectors=2', {}],
    ['#connectors=2,3,4', {}],
    ['#connectors=0,3', {}],
    ['#connectors=2,8', {}],
    ['#connectors=1.5,2', {}],
    ['#connectors=,2', {}],
    ['#connectors=x,y', {}],
    ['#frequency=', { frequency: '' }],
  ];
  for (const [hash, parts] of cases) assert.deepEqual(jobOfAddress(hash, DEFAULT_JOB, connectors), { ...DEFAULT_JOB, ...parts }, hash);
  assert.deepEqual(jobOfAddress('#connectors=4,5', DEFAULT_JOB, 4), DEFAULT_JOB, 'the connectors are those the core counts');
});

test("another view's address gives the default job", () => {
  for (const hash of ['#classic?frequency=150', '#link?frequency=150&length=3']) {
    assert.deepEqual(jobOfAddress(hash, DEFAULT_JOB, connectors), DEFAULT_JOB, hash);
  }
});

const link = {
  frequency: '2.4G',
  segments: [
    { cable: 'SQ10P-50', length: '3ft', connector1: 1, connector2: 2 },
    { cable: 'OWN:CABLE', length: '30 m', connector1: 7, connector2: 1 },
  ],
  losses: [{ db: '0.4', label: 'lightning arrester: outdoor' }, { db: '1', label: '' }],
  power: '50dBm',
  loadSwr: '',
  loadReturnLoss: '',
  velocityFactor: '',
  across: false,
  from: DEFAULT_LINK.from,
  to: DEFAULT_LINK.to,
  points: DEFAULT_LINK.points,
  log: false,
};

test("a link's address reads back as the same link, in the tool's option words", () => {
  const hash = linkFragment(link);
  assert.equal(hash, '#link?frequency=2.4G&segment=SQ10P-50%3A3ft%3A1%2C2&segment=OWN%3ACABLE%3A30+m%3A7%2C1' +
    '&loss=0.4%3Alightning+arrester%3A+outdoor&loss=1%3A&power=50dBm');
  const read = linkOfAddress(hash, { defaults: DEFAULT_LINK, connectorCount: connectors, sizeRefusal: () => '' });
  assert.deepEqual(read, { link });
  assert.deepEqual(linkArguments(link).segments, ['SQ10P-50:3ft:1,2', 'OWN:CABLE:30 m:7,1']);
});

test("a link's load, velocity factor and frequency range read back in the tool's option words", () => {
  const across = {
    ...structuredClone(link),
    losses: [{ db: '0.2@100M,0.4@2.4G,0.9@6G', label: 'lightning arrester' }],
    loadSwr: '1.5', velocityFactor: '0.85', across: true, from: '100', to: '6G', points: '50', log: true,
  };
  const hash = linkFragment(across);
  const words = new URLSearchParams(hash.replace(/^#link\?/, ''));
  assert.deepEqual([...words.keys()].slice(-6), ['load-swr', 'velocity-factor', 'from', 'to', 'points', 'log']);
  assert.equal(words.get('loss'), '0.2@100M,0.4@2.4G,0.9@6G:lightning arrester');
  const read = linkOfAddress(hash, { defaults: DEFAULT_LINK, connectorCount: connectors, sizeRefusal: () => '' });
  assert.deepEqual(read, { link: across });
  assert.deepEqual(linkArguments(across).after, { loadSwr: '1.5', loadReturnLoss: '', velocityFactor: '0.85' });
  assert.deepEqual(linkArguments(across).range, { from: '100', to: '6G', points: '50', logarithmic: true });
  // One frequency again: the range leaves the address, and comes back as the default's.
  const single = linkOfAddress(linkFragment({ ...across, across: false }), { defaults: DEFAULT_LINK, connectorCount: connectors, sizeRefusal: () => '' });
  assert.equal(single.link.across, false);
  assert.equal(single.link.to, DEFAULT_LINK.to);
  assert.equal(single.link.loadSwr, '1.5');
});

test('a segment is read from the right, its connectors 1 and 1 unless they are two of the catalogue\'s', () => {
  const cases = [
    ['SQ10P-50:3ft:1,2', { cable: 'SQ10P-50', length: '3ft', connector1: 1, connector2: 2 }],
    ['A:B:C:10m:2,3', { cable: 'A:B:C', length: '10m', connector1: 2, connector2: 3 }],
    ['SQ10P-50:3ft:1,8', { cable: 'SQ10P-50', length: '3ft', connector1: 1, connector2: 1 }],
    ['SQ10P-50:3ft:2,2.5', { cable: 'SQ10P-50', length: '3ft', connector1: 1, connector2: 1 }],
    ['SQ10P-50:3ft:', { cable: 'SQ10P-50', length: '3ft', connector1: 1, connector2: 1 }],
    ['SQ10P-50:3ft', { cable: 'SQ10P-50:3ft', length: '', connector1: 1, connector2: 1 }],
    [':3ft:1,1', { cable: '', length: '3ft', connector1: 1, connector2: 1 }],
    ['SQ10P-50', { cable: 'SQ10P-50', length: '', connector1: 1, connector2: 1 }],
  ];
  for (const [text, segment] of cases) assert.deepEqual(segmentOfArgument(text, connectors), segment, text);
  assert.deepEqual(lossOfArgument('2.5'), { db: '2.5', label: '' });
  assert.deepEqual(lossOfArgument('2.5:a:b'), { db: '2.5', label: 'a:b' });
});

test('a link address of too many parts is refused with the counts it holds, and nothing of it read', () => {
  const asked = [];
  const sizeRefusal = (segments, losses) => {
    asked.push([segments, losses]);
    return segments > 2 ? 'a link has at most 2 segments' : '';
  };
  const hash = '#link?frequency=900&segment=A:1m:1,1&segment=B:1m:1,1&segment=C:1m:1,1&loss=1&loss=2';
  assert.deepEqual(linkOfAddress(hash, { defaults: DEFAULT_LINK, connectorCount: connectors, sizeRefusal }),
    { refusal: 'a link has at most 2 segments' });
  assert.deepEqual(asked, [[3, 2]]);
});

test('a link address without a frequency or a segment is a fresh copy of the default link', () => {
  for (const hash of ['#link', '#link?', '#link?power=5W']) {
    const { link: read } = linkOfAddress(hash, { defaults: DEFAULT_LINK, connectorCount: connectors, sizeRefusal: () => '' });
    assert.deepEqual(read, DEFAULT_LINK, hash);
    read.segments[0].length = '9ft';
    assert.equal(DEFAULT_LINK.segments[0].length, '50ft', 'editing the link leaves the default as it was');
  }
});
