// The names the page gives the files it saves: the job's words, with only letters, digits and
// points kept, so that any system takes the name as it is.

const kept = (text) => text.replace(/[^0-9A-Za-z.]+/g, '');

// quillons-insertion-loss-2.4G-50m, or quillons when there is no job.
export function jobFileStem(input) {
  if (!input) return 'quillons';
  return `quillons-${input.mode}-${kept(input.frequency)}-${kept(input.length)}`;
}

// quillons-link-2.4G, or across a range quillons-link-100-6G.
export function linkFileStem(link) {
  if (link.across) return `quillons-link-${kept(link.from)}-${kept(link.to)}`;
  return `quillons-link-${kept(link.frequency)}`;
}

// quillons-insertion-loss-2400-50-SQ10P50.s2p: the job's stem and the cable's name.
export function touchstoneFileName(input, cableName) {
  return `${jobFileStem(input)}-${kept(cableName) || 'cable'}.s2p`;
}
