// The classic view's keys: a browser's key event as the one number the program's module takes,
// the code point of a key with a character or the scan key base plus the scan code of one
// without, as the terminal's decoder gives them. The numbers are the module's own (keys: its
// scanKeyBase, its character codes and its scan codes); only the browser's names are this file's.

const characterKeys = { Enter: 'enter', Backspace: 'backspace', Escape: 'escape' };
const scanKeys = {
  ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right', Home: 'home',
  End: 'end', PageUp: 'pageUp', PageDown: 'pageDown', Insert: 'insert', Delete: 'delete',
};

// F1 to F10 follow each other from the module's F1; F5 is left out on purpose: it reloads the page,
// as a browser user expects, and the program has no use for it.
function functionKeyScan(key, scanCodes) {
  const number = /^F([1-9][0-9]*)$/.exec(key);
  if (!number || number[1] === '5') return null;
  const scan = scanCodes.f1 + Number(number[1]) - 1;
  return scan <= scanCodes.f10 ? scan : null;
}

// The program's code for a key event, or null for a key the program does not know, which is then
// left to the browser: keys with Alt, Ctrl or Meta (AltGr's characters excepted), Shift with a key
// without a character, a key still being composed, and every key before the module has given its
// keys.
export function keyCodeOf(event, keys) {
  if (!keys || event.isComposing) return null;
  const altGraph = event.getModifierState && event.getModifierState('AltGraph');
  if (!altGraph && (event.altKey || event.ctrlKey || event.metaKey)) return null;
  if (Object.hasOwn(characterKeys, event.key)) return keys.characters[characterKeys[event.key]];
  if (event.key === 'Tab') return event.shiftKey ? null : keys.characters.tab;
  const scan = Object.hasOwn(scanKeys, event.key)
    ? keys.scanCodes[scanKeys[event.key]] : functionKeyScan(event.key, keys.scanCodes);
  if (scan !== null) return event.shiftKey ? null : keys.scanKeyBase + scan;
  const characters = [...event.key];
  if (characters.length === 1) return characters[0].codePointAt(0);
  return null;
}
