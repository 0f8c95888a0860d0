// The classic view's keys: a browser's key event as the one number the program's module takes,
// the code point of a key with a character or the scan key base plus the scan code of one
// without, as the terminal's decoder gives them. Which browser keys the program reads and their
// numbers are the module's own (its layout: scanKeyBase, characters and scanCodes, each by the
// browser's name of the key; F5 is not among them, it stays the browser's reload).

// The program's code for a key event, or null for a key the program does not know, which is then
// left to the browser: keys with Alt, Ctrl or Meta (AltGr's characters excepted), Shift with a key
// without a character (and Shift+Tab), a key still being composed, and every key before the
// module has given its layout.
export function keyCodeOf(event, layout) {
  if (!layout || event.isComposing) return null;
  const altGraph = event.getModifierState && event.getModifierState('AltGraph');
  if (!altGraph && (event.altKey || event.ctrlKey || event.metaKey)) return null;
  if (Object.hasOwn(layout.characters, event.key)) {
    return event.key === 'Tab' && event.shiftKey ? null : layout.characters[event.key];
  }
  if (Object.hasOwn(layout.scanCodes, event.key)) {
    return event.shiftKey ? null : layout.scanKeyBase + layout.scanCodes[event.key];
  }
  const characters = [...event.key];
  if (characters.length === 1) return characters[0].codePointAt(0);
  return null;
}
