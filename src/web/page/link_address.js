// The link in the address, in the words of `quillons link`'s options:
// #link?frequency=2.4G&segment=SQ10P-50:3ft:1,1&loss=0.4:lightning arrester&power=50dBm.
// The user's own cables are not in the address, only their names.

function isLinkAddress(hash = window.location.hash) {
  return hash === '#link' || hash.startsWith('#link?');
}

function linkFragment(link) {
  const params = new URLSearchParams();
  params.set('frequency', link.frequency);
  for (const argument of linkArguments(link).segments) params.append('segment', argument);
  for (const argument of linkArguments(link).losses) params.append('loss', argument);
  if (link.power) params.set('power', link.power);
  return `#link?${params.toString()}`;
}

// CABLE:LENGTH:CONN1,CONN2 read from the right, as the tool reads it: a cable's name may hold a
// colon. A part that cannot be read stays as it is, for the tool to refuse in its words.
function segmentOfArgument(text) {
  const last = text.lastIndexOf(':');
  const middle = last > 0 ? text.lastIndexOf(':', last - 1) : -1;
  if (middle < 0) return { cable: text, length: '', connector1: 1, connector2: 1 };
  const ends = text.slice(last + 1).split(',').map(Number);
  const valid = ends.length === 2 && ends.every((c) => Number.isInteger(c) && c >= 1 && c <= 7);
  return {
    cable: text.slice(0, middle),
    length: text.slice(middle + 1, last),
    connector1: valid ? ends[0] : 1,
    connector2: valid ? ends[1] : 1,
  };
}

function lossOfArgument(text) {
  const colon = text.indexOf(':');
  return colon < 0 ? { db: text, label: '' } : { db: text.slice(0, colon), label: text.slice(colon + 1) };
}

// The link of the address, or, for an address of more segments or losses than a link may have,
// the refusal in the tool's words and nothing of it drawn.
function linkFromAddress() {
  const params = new URLSearchParams(window.location.hash.replace(/^#link\??/, ''));
  if (!params.has('frequency') && !params.has('segment')) return { link: structuredClone(DEFAULT_LINK) };
  const segments = params.getAll('segment');
  const losses = params.getAll('loss');
  const refusal = state.core.linkSizeRefusal(segments.length, losses.length);
  if (refusal) return { refusal: `This address is not shown: ${refusal}.` };
  return {
    link: {
      frequency: params.get('frequency') || '',
      segments: segments.map(segmentOfArgument),
      losses: losses.map(lossOfArgument),
      power: params.get('power') || '',
    },
  };
}

function recordLinkHistory(how) {
  const hash = linkFragment(state.link);
  $('link-link').href = hash;  // the way back from the other views keeps the link
  if (hash === window.location.hash) state.linkAddress = hash;
  if (how === 'none' || hash === window.location.hash || !isLinkAddress()) return;
  if (how === 'replace') window.history.replaceState(null, '', hash);
  else window.history.pushState(null, '', hash);
  state.linkAddress = hash;
}
