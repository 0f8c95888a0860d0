// Builds the one-file page: the template with its style sheet, the compiled module (WebAssembly
// inside it) and the page's scripts, joined in the order given into one function's scope, put in
// place of the template's two markers.
// node inline_page.mjs page.html page.css module.js out.html script.js...
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

const [template, css, module, out, ...scripts] = process.argv.slice(2);
if (!scripts.length) {
  console.error('usage: node inline_page.mjs page.html page.css module.js out.html script.js...');
  process.exit(2);
}

// Inside a script element only "</script" could end it early; "<\/script" means the same in
// every place it can stand in JavaScript (a string, a pattern or a comment).
const asScript = (text) => text.replaceAll('</script', '<\\/script');

const page = scripts.map((file) => `// ${basename(file)}\n${readFileSync(file, 'utf8')}`).join('\n');
const parts = {
  '<!-- page.css -->': `<style>\n${readFileSync(css, 'utf8')}</style>`,
  '<!-- page.js -->': `<script>\n${asScript(readFileSync(module, 'utf8'))}\n</script>\n` +
    `<script>\n'use strict';\n(() => {\n${asScript(page)}})();\n</script>`,
};
let html = readFileSync(template, 'utf8');
for (const [marker, content] of Object.entries(parts)) {
  if (html.split(marker).length !== 2) {
    console.error(`inline_page: ${template} must hold ${marker} once`);
    process.exit(1);
  }
  html = html.replace(marker, () => content);
}
writeFileSync(`${out}.part`, html);
renameSync(`${out}.part`, out);
