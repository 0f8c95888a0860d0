// Builds the one-file page: the template with its style sheets, the two compiled modules (the
// calculator's and the classic program's, each a script and its WebAssembly) and the page's ES
// modules bundled from their entry into one script, put in place of the template's markers, and
// the hash of every script and style sheet in the policy's places for them, 'script-hashes' and
// 'style-hashes'. Each WebAssembly travels compressed, in base64, in a data block the page decodes
// when it first calls that module's factory: a visit that never shows the classic view never
// decodes or compiles it.
// node inline_page.mjs page.html page.css classic.css module.js module.wasm classic_module.js
//   classic_module.wasm entry.js out.html
import { createHash } from 'node:crypto';
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { BundleError, bundle } from './module_bundle.mjs';

const files = process.argv.slice(2);
if (files.length !== 9) {
  console.error('usage: node inline_page.mjs page.html page.css classic.css module.js module.wasm ' +
    'classic_module.js classic_module.wasm entry.js out.html');
  process.exit(2);
}
const [template, css, classicCss, module, moduleWasm, classicModule, classicWasm, entry, out] = files;

function stop(sentence) {
  console.error(`inline_page: ${sentence}`);
  process.exit(1);
}

// The page is all ASCII, each other character written as an escape of the language it stands in:
// the browser reads a document with none as one-byte text from the start, and a page opened in a
// tenth less time (the two data blocks' text included, which would otherwise be read as two-byte).
const hasNonAscii = (text) => /[\u0080-\uffff]/.test(text);
const escapedForScript = (text) => text.replace(/[\u0080-\uffff]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
const escapedForMarkup = (text) => text.replace(/[\u{80}-\u{10ffff}]/gu, (c) => `&#x${c.codePointAt(0).toString(16)};`);
// Inside a script element only "</script" could end it early; "<\/script" means the same in
// every place it can stand in JavaScript (a string, a pattern or a comment), as a \u escape means
// its character (the page's scripts read no raw template text, where neither would). A style
// sheet has no such escapes here, so one that holds "</style" or a character other than ASCII
// is refused.
const asScript = (text) => escapedForScript(text.replaceAll('</script', '<\\/script'));
const hashOf = (body) => `'sha256-${createHash('sha256').update(body, 'utf8').digest('base64')}'`;
// Every script and style sheet of the page is allowed by the hash of its text, and no other may
// run or apply: the policy stops a script that escaping let through, and a style element or
// attribute that markup from elsewhere (a name, an SVG) might carry in.
const scriptHashes = [];
const styleHashes = [];
const asStyle = (file) => {
  const text = readFileSync(file, 'utf8');
  if (/<\/style/i.test(text)) stop(`${file} holds </style`);
  if (hasNonAscii(text)) stop(`${file} holds a character other than ASCII: write it as a CSS escape`);
  const body = `\n${text}`;
  styleHashes.push(hashOf(body));
  return `<style>${body}</style>`;
};
const script = (text) => {
  const body = `\n${asScript(text)}\n`;
  scriptHashes.push(hashOf(body));
  return `<script>${body}</script>`;
};
// A script carried as a block of text, run only when the page first asks for it by putting its
// text in a script element: the policy allows it by the hash of that text.
const scriptData = (name, text) => {
  const body = `\n${asScript(text)}\n`;
  scriptHashes.push(hashOf(body));
  return `<script type="text/plain" id="${name}-js">${body}</script>`;
};
// A data block is never run, so the policy need not allow it; base64 holds no "<".
const wasmData = (name, file) => {
  const packed = gzipSync(readFileSync(file), { level: 9 }).toString('base64');
  return `<script type="application/octet-stream" id="${name}-wasm">${packed}</script>`;
};

let pageScript;
try {
  // Each module is named in the bundle by its path from this folder.
  pageScript = bundle(entry, { root: dirname(fileURLToPath(import.meta.url)) }).text;
} catch (error) {
  if (error instanceof BundleError) stop(error.message);
  throw error;
}
// Each compiled module defines the one global its factory is (createQuillons, QuillonsClassic),
// which the page's modules call with the WebAssembly of its data block. The calculator's comes
// before the page's script, which runs as soon as it is read; the classic program's after it, its
// script as a block too, so that the first table waits neither for the browser to read nor to
// compile a module most visits never use (the classic view waits for the whole document).
const parts = {
  '<!-- page.css -->': asStyle(css),
  '<!-- classic.css -->': asStyle(classicCss),
  '<!-- modules.js -->': `${script(readFileSync(module, 'utf8'))}\n${wasmData('calculator', moduleWasm)}`,
  '<!-- page.js -->': `${script(pageScript)}\n${scriptData('classic', readFileSync(classicModule, 'utf8'))}\n` +
    wasmData('classic', classicWasm),
};
// The policy first: it stands in the head, before the scripts whose hashes it holds.
const markers = { "'script-hashes'": scriptHashes.join(' '), "'style-hashes'": styleHashes.join(' '), ...parts };
let html = escapedForMarkup(readFileSync(template, 'utf8'));
for (const [marker, content] of Object.entries(markers)) {
  if (html.split(marker).length !== 2) stop(`${template} must hold ${marker} once`);
  html = html.replace(marker, () => content);
}
if (hasNonAscii(html)) stop('the page holds a character other than ASCII');
writeFileSync(`${out}.part`, html);
renameSync(`${out}.part`, out);
