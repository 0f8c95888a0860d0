// A frame the program presents, as the classic view draws it. Each cell is one number laid out as
// the module says (layout: foregroundShift, backgroundShift, blinkShift): the character's code point
// below the foreground, then the foreground's bits, the background's and blink.

const characterOf = (cell, layout) => cell & ((1 << layout.foregroundShift) - 1);
const field = (cell, from, to) => (cell >>> from) & ((1 << (to - from)) - 1);

export function colourOf(cell, layout) {
  return {
    foreground: field(cell, layout.foregroundShift, layout.backgroundShift),
    background: field(cell, layout.backgroundShift, layout.blinkShift),
    blink: field(cell, layout.blinkShift, layout.blinkShift + 1) === 1,
  };
}

// A row's cells as runs of one colour each, with their text: one element for each run draws it.
export function runsOf(cells, layout) {
  const runs = [];
  const attribute = (cell) => cell >>> layout.foregroundShift;
  let start = 0;
  while (start < cells.length) {
    let end = start + 1;
    while (end < cells.length && attribute(cells[end]) === attribute(cells[start])) ++end;
    let text = '';
    for (let i = start; i < end; ++i) text += String.fromCodePoint(characterOf(cells[i], layout));
    runs.push({ ...colourOf(cells[start], layout), text });
    start = end;
  }
  return runs;
}

export function anyBlinks(cells, layout) {
  return cells.some((cell) => field(cell, layout.blinkShift, layout.blinkShift + 1) === 1);
}
