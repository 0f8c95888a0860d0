// Builds the one-file page: the template with its style sheets, the calculator's compiled module
// (WebAssembly inside it) and the page's scripts, joined in the order given into one function's
// scope, and the classic view (its module and its script, each a script of its own since the view
// is reached through the globals they define), put in place of the template's markers, and the
// hash of every script in the policy's place for them, 'script-hashes'.
// node inline_page.mjs page.html page.css module.js classic.css classic_module.js classic.js \
//   out.html script.js...
import { createHash } from 'node:crypto';
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

const [template, css, module, classicCss, classicModule, classicScript, out, ...scripts] =
  process.argv.slice(2);
if (!scripts.length) {
  console.error('usage: node inline_page.mjs page.html page.css module.js classic.css ' +
    'classic_module.js classic.js out.html script.js...');
  process.exit(2);
}

// Inside a script element only "</script" could end it early; "<\/script" means the same in
// every place it can stand in JavaScript (a string, a pattern or a comment). A style sheet has
// no such escape, so one that holds "</style" is refused.
const asScript = (text) => text.replaceAll('</script', '<\\/script');
const asStyle = (file) => {
  const text = readFileSync(file, 'utf8');
  if (/<\/style/i.test(text)) {
    console.error(`inline_page: ${file} holds </style`);
    process.exit(1);
  }
  return `<style>\n${text}</style>`;
};
// Every script of the page is allowed by the hash of its text, and no other script may run: the
// policy stops a script that escaping let through, whatever it is.
const scriptHashes = [];
const script = (text) => {
  const body = `\n${asScript(text)}\n`;
  scriptHashes.push(`'sha256-${createHash('sha256').update(body, 'utf8').digest('base64')}'`);
  return `<script>${body}</script>`;
};

const page = scripts.map((file) => `// ${basename(file)}\n${readFileSync(file, 'utf8')}`).join('\n');
const parts = {
  '<!-- page.css -->': asStyle(css),
  '<!-- classic.css -->': asStyle(classicCss),
  '<!-- classic.js -->': `${script(readFileSync(classicModule, 'utf8'))}\n` +
    script(readFileSync(classicScript, 'utf8')),
  '<!-- page.js -->': `${script(readFileSync(module, 'utf8'))}\n` +
    script(`'use strict';\n(() => {\n${page}})();`),
};
// The policy first: it stands in the head, before the scripts whose hashes it holds.
const markers = { "'script-hashes'": scriptHashes.join(' '), ...parts };
let html = readFileSync(template, 'utf8');
for (const [marker, content] of Object.entries(markers)) {
  if (html.split(marker).length !== 2) {
    console.error(`inline_page: ${template} must hold ${marker} once`);
    process.exit(1);
  }
  html = html.replace(marker, () => content);
}
writeFileSync(`${out}.part`, html);
renameSync(`${out}.part`, out);
