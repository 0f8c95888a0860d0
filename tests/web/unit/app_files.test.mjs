// The installable page's icons, drawn at build time from the project's own SVG: the part of SVG
// the drawing takes and what it refuses, the maskable icon's safe zone, and PNGs that decode to
// the pixels drawn.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { drawIcon, encodePng, parseIcon } from '../../../src/web/app/app_files.mjs';

const square = (inner) => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">${inner}</svg>`;

test('the icon takes rect and circle filled with #rrggbb and refuses anything else', () => {
  const icon = parseIcon(square('<!-- a note --><rect x="0" y="0" width="100" height="100" rx="20" fill="#0000aa"/>' +
    '<circle cx="50" cy="50" r="30" fill="#FFFFFF"/>'));
  assert.equal(icon.size, 100);
  assert.deepEqual(icon.shapes.map((shape) => [shape.kind, shape.colour]),
    [['rect', [0, 0, 170]], ['circle', [255, 255, 255]]]);
  const refused = [
    [square('<path d="M0 0L10 10" fill="#000000"/>'), /only rect and circle/],
    [square('<circle cx="5" cy="5" r="5" fill="red"/>'), /#rrggbb/],
    [square('<circle cx="5" cy="5" r="5"/>'), /#rrggbb/],
    ['<svg viewBox="0 0 100 50"><rect width="1" height="1" fill="#000000"/></svg>', /square viewBox/],
  ];
  for (const [svg, why] of refused) assert.throws(() => parseIcon(svg), why, svg);
});

// Pixels of an 8-bit RGBA PNG with unfiltered rows, as encodePng writes them.
function decodePng(png) {
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  let at = 8;
  const chunks = {};
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    chunks[type] = Buffer.concat([chunks[type] || Buffer.alloc(0), png.subarray(at + 8, at + 8 + length)]);
    at += 12 + length;
  }
  const width = chunks.IHDR.readUInt32BE(0);
  const rows = inflateSync(chunks.IDAT);
  const pixel = (x, y) => [...rows.subarray(y * (width * 4 + 1) + 1 + x * 4, y * (width * 4 + 1) + 1 + x * 4 + 4)];
  return { width, height: chunks.IHDR.readUInt32BE(4), depthAndColour: [...chunks.IHDR.subarray(8, 10)], pixel };
}

test('the drawing rounds the corners of the plain icon and fills the square of the maskable one', () => {
  const icon = parseIcon(square('<rect x="0" y="0" width="100" height="100" rx="30" fill="#0000aa"/>' +
    '<circle cx="50" cy="50" r="20" fill="#aa5500"/>'));
  for (const [maskable, corner] of [[false, [0, 0, 0, 0]], [true, [0, 0, 170, 255]]]) {
    const png = decodePng(encodePng(drawIcon(icon, 48, { maskable }), 48));
    assert.deepEqual([png.width, png.height, ...png.depthAndColour], [48, 48, 8, 6]);
    assert.deepEqual(png.pixel(0, 0), corner, maskable ? 'maskable' : 'plain');
    assert.deepEqual(png.pixel(24, 24), [170, 85, 0, 255], 'the centre is the circle');
    assert.deepEqual(png.pixel(24, 4), [0, 0, 170, 255], 'between, the background');
  }
});

test('a maskable icon keeps every circle inside the middle 80 %', () => {
  const reaching = parseIcon(square('<rect width="100" height="100" fill="#000000"/><circle cx="50" cy="50" r="41" fill="#ffffff"/>'));
  assert.throws(() => drawIcon(reaching, 16, { maskable: true }), /safe zone/);
  assert.doesNotThrow(() => drawIcon(reaching, 16));
  const project = parseIcon(readFileSync(new URL('../../../src/web/app/icon.svg', import.meta.url), 'utf8'));
  assert.doesNotThrow(() => drawIcon(project, 32, { maskable: true }), "the project's own icon fits the safe zone");
});
