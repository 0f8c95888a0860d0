// The link in the address, in the words of `quillons link`'s options:
// #link?frequency=2.4G&segment=SQ10P-50:3ft:1,1&loss=0.4:lightning arrester&power=50dBm, with
// load-swr, load-return-loss and velocity-factor when given, and from, to, points and log for a
// link across a frequency range. The user's own cables are not in the address, only their names.
import { isConnector } from './job_address.js';

// The fields that hold a figure after the loss: the link's key and the option's name.
const AFTER_LOSS = [['loadSwr', 'load-swr'], ['loadReturnLoss', 'load-return-loss'], ['velocityFactor', 'velocity-factor']];
// The range's fields, kept while the range is not in use, so that it comes back as it was.
const RANGE = ['from', 'to', 'points'];

// The link as the options of `quillons link`.
export function linkArguments(link) {
  return {
    frequency: link.frequency.trim(),
    segments: link.segments.map((s) => `${s.cable}:${s.length.trim()}:${s.connector1},${s.connector2}`),
    losses: link.losses.map((l) => `${l.db.trim()}:${l.label}`),
    power: link.power.trim(),
    after: Object.fromEntries(AFTER_LOSS.map(([key]) => [key, (link[key] || '').trim()])),
    range: { from: (link.from || '').trim(), to: (link.to || '').trim(), points: (link.points || '').trim(), logarithmic: Boolean(link.log) },
  };
}

export function linkFragment(link) {
  const params = new URLSearchParams();
  const { segments, losses } = linkArguments(link);
  params.set('frequency', link.frequency);
  for (const argument of segments) params.append('segment', argument);
  for (const argument of losses) params.append('loss', argument);
  if (link.power) params.set('power', link.power);
  for (const [key, option] of AFTER_LOSS) if (link[key]) params.set(option, link[key]);
  if (link.across) {
    for (const key of RANGE) params.set(key, link[key] || '');
    if (link.log) params.set('log', '');
  }
  return `#link?${params.toString()}`;
}

// CABLE:LENGTH:CONN1,CONN2 read from the right, as the tool reads it: a cable's name may hold a
// colon. A part that cannot be read stays as it is, for the tool to refuse in its words; connectors
// that are not two of the catalogue's are 1 and 1.
export function segmentOfArgument(text, connectorCount) {
  const last = text.lastIndexOf(':');
  const middle = last > 0 ? text.lastIndexOf(':', last - 1) : -1;
  if (middle < 0) return { cable: text, length: '', connector1: 1, connector2: 1 };
  const ends = text.slice(last + 1).split(',').map(Number);
  const valid = ends.length === 2 && ends.every((c) => isConnector(c, connectorCount));
  return {
    cable: text.slice(0, middle),
    length: text.slice(middle + 1, last),
    connector1: valid ? ends[0] : 1,
    connector2: valid ? ends[1] : 1,
  };
}

// DB:LABEL, the label after the first colon: a loss that changes with frequency
// (0.2@100M,0.4@2.4G:arrester) has no colon before its label.
export function lossOfArgument(text) {
  const colon = text.indexOf(':');
  return colon < 0 ? { db: text, label: '' } : { db: text.slice(0, colon), label: text.slice(colon + 1) };
}

// The link of a #link address: { link }, the defaults for an address without a frequency or a
// segment, or { refusal } in the core's words for one of more segments or losses than a link may
// have (sizeRefusal gives it, or nothing), of which nothing is to be drawn. A range the address
// does not hold is the default's, not in use.
export function linkOfAddress(hash, { defaults, connectorCount, sizeRefusal }) {
  const params = new URLSearchParams(hash.replace(/^#link\??/, ''));
  if (!params.has('frequency') && !params.has('segment')) return { link: structuredClone(defaults) };
  const segments = params.getAll('segment');
  const losses = params.getAll('loss');
  const refusal = sizeRefusal(segments.length, losses.length);
  if (refusal) return { refusal };
  const across = RANGE.some((key) => params.has(key));
  return {
    link: {
      frequency: params.get('frequency') || '',
      segments: segments.map((text) => segmentOfArgument(text, connectorCount)),
      losses: losses.map(lossOfArgument),
      power: params.get('power') || '',
      ...Object.fromEntries(AFTER_LOSS.map(([key, option]) => [key, params.get(option) || ''])),
      across,
      ...Object.fromEntries(RANGE.map((key) => [key, across ? params.get(key) || '' : defaults[key]])),
      log: across ? params.has('log') : defaults.log,
    },
  };
}
