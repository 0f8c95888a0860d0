// Builds the one-file page: the template with its style sheet, the compiled module (WebAssembly
// inside it) and the page script put in place of its two markers.
// node inline_page.mjs page.html page.css page.js module.js out.html
import { readFileSync, renameSync, writeFileSync } from 'node:fs';

const [template, css, script, module, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node inline_page.mjs page.html page.css page.js module.js out.html');
  process.exit(2);
}

// Inside a script element only "</script" could end it early; "<\/script" means the same in
// every place it can stand in JavaScript (a string, a pattern or a comment).
const asScript = (file) => readFileSync(file, 'utf8').replaceAll('</script', '<\\/script');

const html = readFileSync(template, 'utf8');
const parts = {
  '<!-- page.css -->': `<style>\n${readFileSync(css, 'utf8')}</style>`,
  '<!-- page.js -->': `<script>\n${asScript(module)}\n</script>\n<script>\n${asScript(script)}</script>`,
};
let page = html;
for (const [marker, content] of Object.entries(parts)) {
  if (page.split(marker).length !== 2) {
    console.error(`inline_page: ${template} must hold ${marker} once`);
    process.exit(1);
  }
  page = page.replace(marker, () => content);
}
writeFileSync(`${out}.part`, page);
renameSync(`${out}.part`, out);
