// Writes what the page needs beside it to be installed as an app when it is served: the manifest,
// its icons drawn from the project's own icon.svg (PNG at 192 and 512 pixels, and a maskable one
// whose background fills the square), and the service worker with this build's list of files
// and a cache name from their contents, so that a new page is a new worker.
// node app_files.mjs page.html out_dir
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync } from 'node:zlib';
import { manifestFile, workerFile } from './install.js';

const here = dirname(fileURLToPath(import.meta.url));

function stop(sentence) {
  console.error(`app_files: ${sentence}`);
  process.exit(1);
}

// The part of SVG the icon uses, and nothing else: a viewBox from 0, and rect (with rx) and
// circle elements filled with #rrggbb, drawn in order.
export function parseIcon(svg) {
  const viewBox = svg.match(/<svg[^>]*\bviewBox="0 0 (\d+(?:\.\d+)?) (\d+(?:\.\d+)?)"/);
  if (!viewBox || viewBox[1] !== viewBox[2]) throw new Error('the icon needs a square viewBox from 0 0');
  const shapes = [];
  const body = svg.replace(/<!--[\s\S]*?-->/g, '').replace(/<\/?svg[^>]*>/g, '');
  for (const tag of body.match(/<[^>]+>/g) || []) {
    const name = tag.match(/^<(\w+)/)?.[1];
    const attributes = Object.fromEntries([...tag.matchAll(/(\w+)="([^"]*)"/g)].map((m) => [m[1], m[2]]));
    const fill = attributes.fill?.match(/^#([0-9a-f]{6})$/i);
    if (!fill) throw new Error(`${tag}: a shape of the icon needs a fill of #rrggbb`);
    const colour = [0, 2, 4].map((at) => parseInt(fill[1].slice(at, at + 2), 16));
    const number = (key) => Number(attributes[key] ?? 0);
    if (name === 'rect') {
      shapes.push({ kind: 'rect', x: number('x'), y: number('y'), width: number('width'), height: number('height'),
        rx: number('rx'), colour });
    } else if (name === 'circle') {
      shapes.push({ kind: 'circle', cx: number('cx'), cy: number('cy'), r: number('r'), colour });
    } else {
      throw new Error(`${tag}: the icon may hold only rect and circle`);
    }
  }
  return { size: Number(viewBox[1]), shapes };
}

function inside(shape, x, y, fullBleed) {
  if (shape.kind === 'circle') return (x - shape.cx) ** 2 + (y - shape.cy) ** 2 <= shape.r ** 2;
  if (x < shape.x || y < shape.y || x > shape.x + shape.width || y > shape.y + shape.height) return false;
  const rx = fullBleed ? 0 : Math.min(shape.rx, shape.width / 2, shape.height / 2);
  const cornerX = Math.min(Math.max(x, shape.x + rx), shape.x + shape.width - rx);
  const cornerY = Math.min(Math.max(y, shape.y + rx), shape.y + shape.height - rx);
  return (x - cornerX) ** 2 + (y - cornerY) ** 2 <= rx ** 2;
}

// The icon as RGBA pixels, each the average of 4 x 4 samples. A maskable icon's rectangles lose
// their round corners (a launcher cuts its own shape), and its circles must stand in the middle
// 80 %, the part every mask keeps.
export function drawIcon(icon, pixels, { maskable = false } = {}) {
  if (maskable) {
    for (const shape of icon.shapes.filter((s) => s.kind === 'circle')) {
      const reach = Math.hypot(shape.cx - icon.size / 2, shape.cy - icon.size / 2) + shape.r;
      if (reach > icon.size * 0.4) throw new Error('a circle of the icon reaches out of the maskable safe zone');
    }
  }
  const samples = 4;
  const scale = icon.size / pixels;
  const rgba = new Uint8Array(pixels * pixels * 4);
  for (let row = 0; row < pixels; ++row) {
    for (let column = 0; column < pixels; ++column) {
      const sum = [0, 0, 0, 0];
      for (let i = 0; i < samples; ++i) {
        for (let j = 0; j < samples; ++j) {
          const x = (column + (j + 0.5) / samples) * scale;
          const y = (row + (i + 0.5) / samples) * scale;
          let colour = null;
          for (const shape of icon.shapes) if (inside(shape, x, y, maskable)) colour = shape.colour;
          if (!colour) continue;
          for (let c = 0; c < 3; ++c) sum[c] += colour[c];
          sum[3] += 1;
        }
      }
      const at = (row * pixels + column) * 4;
      for (let c = 0; c < 3; ++c) rgba[at + c] = sum[3] ? Math.round(sum[c] / sum[3]) : 0;
      rgba[at + 3] = Math.round((sum[3] / (samples * samples)) * 255);
    }
  }
  return rgba;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

// An 8-bit RGBA PNG of square pixels, every row unfiltered.
export function encodePng(rgba, pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(pixels, 0);
  header.writeUInt32BE(pixels, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc(pixels * (pixels * 4 + 1));
  for (let row = 0; row < pixels; ++row) {
    rows.set(rgba.subarray(row * pixels * 4, (row + 1) * pixels * 4), row * (pixels * 4 + 1) + 1);
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header), chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

function writeAtomically(file, content) {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(`${file}.part`, content);
  renameSync(`${file}.part`, file);
}

function main([page, out]) {
  const manifestText = readFileSync(join(here, manifestFile), 'utf8');
  const manifest = JSON.parse(manifestText);
  if (manifest.start_url !== basename(page)) stop(`the manifest starts at ${manifest.start_url}, not ${basename(page)}`);
  const icon = parseIcon(readFileSync(join(here, 'icon.svg'), 'utf8'));
  const written = new Map([[basename(page), readFileSync(page)], [manifestFile, Buffer.from(manifestText)]]);
  for (const entry of manifest.icons) {
    if (entry.type === 'image/svg+xml') {
      written.set(entry.src, readFileSync(join(here, 'icon.svg')));
      continue;
    }
    const pixels = Number(entry.sizes.split('x')[0]);
    written.set(entry.src, encodePng(drawIcon(icon, pixels, { maskable: entry.purpose === 'maskable' }), pixels));
  }
  const hash = createHash('sha256');
  for (const [name, content] of written) hash.update(name).update(content);
  const files = [...written.keys()];
  const build = { cache: `quillons-${hash.digest('hex').slice(0, 16)}`, files };
  const worker = readFileSync(join(here, 'worker.js'), 'utf8');
  const line = "const build = { cache: 'quillons', files: ['quillons.html'] };";
  if (worker.split(line).length !== 2) stop(`worker.js must hold its build line once: ${line}`);
  written.delete(basename(page));
  written.set(workerFile, Buffer.from(worker.replace(line, () => `const build = ${JSON.stringify(build)};`)));
  for (const [name, content] of written) writeAtomically(join(out, name), content);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  if (process.argv.length !== 4) {
    console.error('usage: node app_files.mjs page.html out_dir');
    process.exit(2);
  }
  try {
    main(process.argv.slice(2));
  } catch (error) {
    stop(error.message);
  }
}
