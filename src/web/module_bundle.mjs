// Joins the page's ES modules into one classic script, since a page opened from file:// can load
// no module of its own: each module becomes a function of its own scope, run once, in the order
// of its imports, and hands its exports to the modules that import them.
//
// Only the part of module syntax the page uses is taken, and anything else is refused with the
// file and line, never passed through half-understood:
//   import { name, other as alias } from './relative/file.js';
//   export function name() {}   export async function name() {}   export class Name {}
//   export const name = ...;    (one name a statement; a const never changes, so handing its value
//                                over once keeps the binding as live as the module's own)
// Refused: default, namespace and bare imports, export lists, re-exports, export let and var,
// import() and import.meta, a specifier that is not relative, and a cycle of imports.
import { readFileSync } from 'node:fs';
import { dirname, relative, resolve } from 'node:path';
import { Script } from 'node:vm';

export class BundleError extends Error {}

const lineOf = (source, index) => source.slice(0, index).split('\n').length;

// After one of these a slash starts a regular expression; after a value it divides.
const regexAfterWord = new Set(['return', 'typeof', 'case', 'do', 'else', 'in', 'of', 'new',
  'delete', 'void', 'throw', 'instanceof', 'yield', 'await']);
const closers = { ')': '(', ']': '[', '}': '{' };
const wordStart = /[\p{ID_Start}$_\\]/u;
const wordPart = /[\p{ID_Continue}$\\]|\u200c|\u200d/u;

// The words of a module's code outside its strings, template texts, comments and regular
// expressions, each with its place, the depth of brackets it stands in and the code just before
// it. A text the scanner cannot end is refused.
export function codeWords(source, file = 'module') {
  const fail = (why, at) => {
    throw new BundleError(`${file}:${lineOf(source, at)}: ${why}`);
  };
  const found = [];
  const stack = [];
  let i = 0;
  let regexAllowed = true;
  let previous = '';

  const skipQuoted = (quote, start) => {
    let j = start + 1;
    while (j < source.length && source[j] !== quote) {
      if (source[j] === '\n') fail('a string runs past its line', start);
      j += source[j] === '\\' ? 2 : 1;
    }
    if (j >= source.length) fail('a string is not closed', start);
    return j + 1;
  };
  // From inside a template text to its end (the index after the backquote) or to the start of a
  // substitution, whose closing brace resumes the text.
  const skipTemplateText = (start) => {
    let j = start;
    while (j < source.length) {
      if (source[j] === '\\') j += 2;
      else if (source[j] === '`') return j + 1;
      else if (source[j] === '$' && source[j + 1] === '{') {
        stack.push('${');
        return j + 2;
      } else j += 1;
    }
    return fail('a template is not closed', start);
  };
  const skipRegex = (start) => {
    let j = start + 1;
    let inClass = false;
    while (j < source.length && (inClass || source[j] !== '/')) {
      if (source[j] === '\n') fail('a regular expression runs past its line', start);
      if (source[j] === '\\') j += 1;
      else if (source[j] === '[') inClass = true;
      else if (source[j] === ']') inClass = false;
      j += 1;
    }
    if (j >= source.length) fail('a regular expression is not closed', start);
    j += 1;
    while (j < source.length && /[a-z]/.test(source[j])) j += 1;
    return j;
  };

  while (i < source.length) {
    const c = source[i];
    if (/\s/.test(c)) {
      i += 1;
    } else if (c === '/' && source[i + 1] === '/') {
      const end = source.indexOf('\n', i);
      i = end < 0 ? source.length : end;
    } else if (c === '/' && source[i + 1] === '*') {
      const end = source.indexOf('*/', i + 2);
      if (end < 0) fail('a comment is not closed', i);
      i = end + 2;
    } else if (c === '"' || c === "'") {
      i = skipQuoted(c, i);
      regexAllowed = false;
      previous = c;
    } else if (c === '`') {
      i = skipTemplateText(i + 1);
      regexAllowed = stack.at(-1) === '${' && source[i - 1] === '{';
      previous = regexAllowed ? '{' : '`';
    } else if (c === '/' && regexAllowed) {
      i = skipRegex(i);
      regexAllowed = false;
      previous = '/';
    } else if (wordStart.test(c)) {
      let j = i + 1;
      while (j < source.length && wordPart.test(source[j])) j += 1;
      const word = source.slice(i, j);
      found.push({ word, start: i, end: j, depth: stack.length, previous });
      regexAllowed = regexAfterWord.has(word);
      previous = word;
      i = j;
    } else if (/[0-9]/.test(c) || (c === '.' && /[0-9]/.test(source[i + 1] || ''))) {
      let j = i + 1;
      while (j < source.length && /[\w.]/.test(source[j])) j += 1;
      i = j;
      regexAllowed = false;
      previous = '0';
    } else if (c === '(' || c === '[' || c === '{') {
      stack.push(c);
      i += 1;
      regexAllowed = true;
      previous = c;
    } else if (c in closers) {
      const open = stack.pop();
      if (c === '}' && open === '${') {
        i = skipTemplateText(i + 1);
        regexAllowed = stack.at(-1) === '${' && source[i - 1] === '{';
        previous = regexAllowed ? '{' : '`';
        continue;
      }
      if (open !== closers[c]) fail(`a ${c} closes nothing that is open`, i);
      i += 1;
      regexAllowed = false;
      previous = c;
    } else {
      i += 1;
      regexAllowed = true;
      previous = c;
    }
  }
  if (stack.length) fail(`a ${stack.at(-1)} is never closed`, source.length);
  return found;
}

const identifier = /^[\p{ID_Start}$_](?:[\p{ID_Continue}$]|\u200c|\u200d)*$/u;
const importStatement = /import\s*\{([^}]*)\}\s*from\s*(['"])([^'"\n]*)\2[ \t]*;?/y;
const exportDeclaration = /export\s+((?:async\s+)?function\s*\*?|class|const)\s*([\p{ID_Start}$_](?:[\p{ID_Continue}$]|\u200c|\u200d)*)/uy;

// A module's imports, exports and its code without its module syntax.
export function parseModule(source, file = 'module') {
  const fail = (why, at) => {
    throw new BundleError(`${file}:${lineOf(source, at)}: ${why}`);
  };
  const imports = [];
  const exports = [];
  const edits = [];
  for (const { word, start, depth, previous } of codeWords(source, file)) {
    if (word !== 'import' && word !== 'export') continue;
    const after = source.slice(start + word.length).trimStart()[0];
    if (previous === '.' || after === ':') continue;  // a property's name
    if (word === 'import' && (after === '(' || after === '.')) {
      fail('import() and import.meta are not bundled', start);
    }
    if (depth > 0) fail(`${word} stands only at a module's top level`, start);
    if (word === 'import') {
      importStatement.lastIndex = start;
      const match = importStatement.exec(source);
      if (!match) fail("only import { name, ... } from './file.js' is bundled", start);
      const names = match[1].split(',').map((part) => part.trim()).filter(Boolean).map((part) => {
        const [name, alias = name, ...rest] = part.split(/\s+as\s+/);
        if (rest.length || !identifier.test(name) || !identifier.test(alias)) {
          fail(`"${part}" is not a name to import`, start);
        }
        return { name, alias };
      });
      if (!names.length) fail('an import names nothing', start);
      const specifier = match[3];
      if (!/^\.\.?\//.test(specifier)) fail(`"${specifier}" is not a relative file`, start);
      imports.push({ specifier, names, line: lineOf(source, start) });
      // Its line breaks stay, so that each line of a module stands at a fixed distance from its
      // line in the bundle.
      edits.push({ start, end: start + match[0].length, text: match[0].replace(/[^\n]/g, '') });
    } else {
      exportDeclaration.lastIndex = start;
      const match = exportDeclaration.exec(source);
      if (!match) {
        fail('only export function, export class and export const NAME are bundled', start);
      }
      if (exports.includes(match[2])) fail(`${match[2]} is exported twice`, start);
      exports.push(match[2]);
      edits.push({ start, end: start + match[0].indexOf(match[1]), text: '' });
    }
  }
  let code = '';
  let from = 0;
  for (const edit of edits) {
    code += source.slice(from, edit.start) + edit.text;
    from = edit.end;
  }
  code += source.slice(from);
  return { imports, exports, code };
}

// The modules reached from the entry, each after every module it imports.
function orderModules(entry, read, root) {
  const modules = new Map();
  const done = [];
  const visit = (path, chain) => {
    const name = relative(root, path);
    if (chain.includes(path)) {
      const cycle = [...chain.slice(chain.indexOf(path)), path].map((p) => relative(root, p));
      throw new BundleError(`the imports run in a circle: ${cycle.join(' -> ')}`);
    }
    if (modules.has(path)) return;
    let source;
    try {
      source = read(path);
    } catch (error) {
      const by = chain.length ? ` (imported by ${relative(root, chain.at(-1))})` : '';
      throw new BundleError(`${name} cannot be read${by}: ${error.message}`);
    }
    const parsed = parseModule(source, name);
    parsed.path = path;
    parsed.name = name;
    parsed.imports.forEach((item) => { item.path = resolve(dirname(path), item.specifier); });
    modules.set(path, parsed);
    for (const item of parsed.imports) visit(item.path, [...chain, path]);
    done.push(parsed);
  };
  visit(entry, []);
  return done;
}

// The whole page's script from its entry module, as the text of one classic script.
export function bundle(entry, { read = (path) => readFileSync(path, 'utf8'), root } = {}) {
  const entryPath = resolve(entry);
  const base = root ? resolve(root) : dirname(entryPath);
  const modules = orderModules(entryPath, read, base);
  const handle = new Map(modules.map((m, i) => [m.path, `module${i + 1}$`]));
  const byPath = new Map(modules.map((m) => [m.path, m]));
  const parts = modules.map((m) => {
    const bindings = m.imports.map((item) => {
      const from = byPath.get(item.path);
      for (const { name } of item.names) {
        if (!from.exports.includes(name)) {
          throw new BundleError(`${m.name}:${item.line}: ${from.name} does not export ${name}`);
        }
      }
      const names = item.names.map(({ name, alias }) => (name === alias ? name : `${name}: ${alias}`));
      return `const { ${names.join(', ')} } = ${handle.get(item.path)};\n`;
    });
    const exported = `return Object.freeze({ ${m.exports.join(', ')} });`;
    return `// ${m.name}\nconst ${handle.get(m.path)} = (function () {\n'use strict';\n` +
      `${bindings.join('')}${m.code}\n${exported}\n})();\n`;
  });
  const text = `'use strict';\n${parts.join('')}`;
  // A module the steps above misread would make a script that does not parse: it is refused
  // here, not in a user's browser. Parsing compiles nothing and runs nothing.
  try {
    new Script(text, { filename: 'bundle.js' });
  } catch (error) {
    throw new BundleError(`the bundle does not parse: ${error.message}`);
  }
  return { text, modules: modules.map((m) => m.path) };
}
