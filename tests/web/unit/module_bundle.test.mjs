// The page's bundler: modules joined into one script that runs as the modules would, and every
// piece of module syntax outside the part it takes refused with the file and line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { runInNewContext } from 'node:vm';
import { BundleError, bundle, parseModule } from '../../../src/web/module_bundle.mjs';

// Modules held in memory under /page, the first named the entry.
function bundled(files, entry = Object.keys(files)[0]) {
  const read = (path) => {
    const name = path.replace(/^\/page\//, '');
    if (!(name in files)) throw new Error('no such file');
    return files[name];
  };
  return bundle(`/page/${entry}`, { read, root: '/page' });
}

// What the bundle's entry leaves in `seen`, run in a context of its own.
function run(files) {
  const seen = [];
  runInNewContext(bundled(files).text, { seen });
  return seen;
}

test('imports reach the exports of the modules they name, each module run once before its importers', () => {
  const seen = run({
    'main.js': "import { total, count as howMany } from './parts/sum.js';\nimport { log } from './log.js';\n" +
      "log(`total ${total([1, 2, 3])}, ${howMany()} calls`);\n",
    'parts/sum.js': "import { log } from '../log.js';\nlet calls = 0;\nlog('sum runs');\n" +
      'export function total(values) { calls += 1; return values.reduce((a, b) => a + b, 0); }\n' +
      'export const count = () => calls;\n',
    'log.js': "export function log(line) { seen.push(line); }\nseen.push('log runs');\n",
  });
  assert.deepEqual(seen, ['log runs', 'sum runs', 'total 6, 1 calls']);
});

test('each module has its own scope, strict as a module is, and state shared through an exported object', () => {
  const seen = run({
    'main.js': "import { state } from './state.js';\nimport { bump } from './bump.js';\nconst name = 'main';\n" +
      "bump();\nbump();\nseen.push(name, state.count, typeof this, (function () { return this; })() === undefined);\n",
    'bump.js': "import { state } from './state.js';\nconst name = 'bump';\nexport function bump() { state.count += 1; }\nseen.push(name);\n",
    'state.js': 'export const state = { count: 0 };\n',
  });
  assert.deepEqual(seen, ['bump', 'main', 2, 'undefined', true]);
});

test('module syntax inside strings, templates, comments and regular expressions is left as it is', () => {
  const seen = run({
    'main.js': [
      "// import { nothing } from './missing.js';",
      "/* export default 1; */",
      "const text = 'import { a } from \"./b.js\"';",
      'const template = `export ${"default"} ${`import(${1})`}`;',
      "const pattern = /import\\(|export \\{/;",
      "const object = { import: 1, export: 2 };",
      "seen.push(text, template, pattern.test('export {'), object.import + object.export, 6 / 2 / 3);",
    ].join('\n'),
  });
  assert.deepEqual(seen, ['import { a } from "./b.js"', 'export default import(1)', true, 3, 1]);
});

test('a module keeps its line breaks where its import statements stood', () => {
  const { code } = parseModule("import {\n  a,\n  b,\n} from './x.js';\nexport const c = a + b;\n");
  assert.equal(code, '\n\n\n\nconst c = a + b;\n');
});

// Each form the bundler does not take, refused with the file and the line it stands on.
const refused = [
  ['a default import', "\nimport main from './b.js';", /main\.js:2: only import \{ name, \.\.\. \} from/],
  ['a namespace import', "import * as b from './b.js';", /only import \{ name/],
  ['an import for its side effects', "import './b.js';", /only import \{ name/],
  ['a bare specifier', "import { a } from 'lodash';", /"lodash" is not a relative file/],
  ['an import naming nothing', "import {} from './b.js';", /an import names nothing/],
  ['an import of a name that is not one', "import { a-b } from './b.js';", /"a-b" is not a name to import/],
  ['a default export', 'export default 1;', /only export function, export class and export const NAME/],
  ['an export list', 'const a = 1;\nexport { a };', /main\.js:2: only export function/],
  ['a re-export', "export * from './b.js';", /only export function/],
  ['an export of a let', 'export let a = 1;', /only export function/],
  ['a destructuring export', 'export const { a } = { a: 1 };', /only export function/],
  ['a name exported twice', 'export const a = 1;\nexport function a() {}', /main\.js:2: a is exported twice/],
  ['a dynamic import', "const b = import('./b.js');", /import\(\) and import\.meta are not bundled/],
  ['import.meta', 'const here = import.meta.url;', /import\(\) and import\.meta are not bundled/],
  ['an export inside a block', 'if (true) {\n  export const a = 1;\n}', /main\.js:2: export stands only at a module's top level/],
  ['a string that is not closed', "const a = 'open;\n", /main\.js:1: a string runs past its line/],
  ['a template that is not closed', 'const a = `open;\n', /a template is not closed/],
  ['a comment that is not closed', '/* open\n', /a comment is not closed/],
  ['a bracket that is not closed', 'function f() {\n', /a \{ is never closed/],
];
for (const [what, source, message] of refused) {
  test(`refuses ${what}`, () => {
    assert.throws(() => bundled({ 'main.js': source, 'b.js': 'export const a = 1;\n' }), (error) =>
      error instanceof BundleError && message.test(error.message));
  });
}

test('refuses an import of a name the module does not export, naming both files', () => {
  assert.throws(() => bundled({ 'main.js': "\n\nimport { b } from './parts/a.js';\n", 'parts/a.js': 'export const a = 1;\n' }),
    { message: 'main.js:3: parts/a.js does not export b' });
});

test('refuses imports that run in a circle, naming the circle', () => {
  assert.throws(() => bundled({
    'main.js': "import { a } from './a.js';\n",
    'a.js': "import { b } from './b.js';\nexport const a = b;\n",
    'b.js': "import { a } from './a.js';\nexport const b = a;\n",
  }), { message: 'the imports run in a circle: a.js -> b.js -> a.js' });
});

test('refuses a file it cannot read, naming the module that imports it', () => {
  assert.throws(() => bundled({ 'main.js': "import { a } from './gone.js';\n" }),
    (error) => error instanceof BundleError && /^gone\.js cannot be read \(imported by main\.js\)/.test(error.message));
});

test('refuses a bundle that would not parse, before any browser sees it', () => {
  assert.throws(() => bundled({ 'main.js': "import { a } from './b.js';\nconst a = 2;\n", 'b.js': 'export const a = 1;\n' }),
    (error) => error instanceof BundleError && /^the bundle does not parse: .*a/.test(error.message));
});

test("the page's own modules are all in the part of module syntax the bundler takes", () => {
  const entry = fileURLToPath(new URL('../../../src/web/page/page_main.js', import.meta.url));
  const { modules } = bundle(entry);
  const names = modules.map((path) => path.split('/src/web/')[1]);
  assert.equal(names.at(-1), 'page/page_main.js', 'the entry runs last');
  for (const part of ['page/state.js', 'page/texts.js', 'classic/classic.js', 'classic/classic_keys.js', 'page/link_view.js']) {
    assert.ok(names.includes(part), `${part} is in the bundle`);
  }
  assert.ok(names.indexOf('page/state.js') < names.indexOf('page/results_table.js'), 'a module runs before its importers');
});
