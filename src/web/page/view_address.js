// Which view an address belongs to: #classic and its settings (#classic?usage ...) are the
// classic program's, #link and #link?... the Link view's, every other address the calculator's.

export function isClassicAddress(hash) {
  return hash.startsWith('#classic');
}

export function isLinkAddress(hash) {
  return hash === '#link' || hash.startsWith('#link?');
}

export function viewOfAddress(hash) {
  if (isClassicAddress(hash)) return 'classic';
  return isLinkAddress(hash) ? 'link' : 'calculator';
}
