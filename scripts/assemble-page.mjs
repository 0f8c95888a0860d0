// Puts files into an HTML template where it says /*@NAME@*/ (NAME is a file's base name), so the
// page needs no other file at run time.  node scripts/assemble-page.mjs TEMPLATE OUT FILE...
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { basename, dirname } from "node:path";

const [template, out, ...files] = process.argv.slice(2);
let page = readFileSync(template, "utf8");
for (const file of files) {
  const marker = `/*@${basename(file)}@*/`;
  if (!page.includes(marker)) throw new Error(`${template} has no place for ${file}`);
  const text = readFileSync(file, "utf8");
  // Inside a script or style element only its own end tag would end it early.
  if (/<\/(script|style)/i.test(text)) throw new Error(`${file} holds an end tag`);
  page = page.replace(marker, () => text);
}
const left = page.match(/\/\*@[\w.-]+@\*\//);
if (left) throw new Error(`${template} still waits for ${left[0]}`);
mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, page);
