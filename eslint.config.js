// ESLint's checks of the page's scripts, the inliner, the browser tests and the benchmarks
// (`make test` runs them as the ctest test lint_scripts; `npx eslint .` runs them by hand): the
// recommended rules and a few of the house's, each file with the globals of the place it runs in.
// CommonJS, as the root package is: the em++ builds below it run in node as CommonJS too.
const js = require('@eslint/js');
const globals = require('globals');

// The factory the calculator's compiled module defines in the page, which tests call there.
const pageFactories = { createQuillons: 'readonly' };

module.exports = [
  { ignores: ['build/', 'build-*/', 'node_modules/', 'scripts/', 'fuzz/'] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      eqeqeq: ['error', 'always'],
      'no-var': 'error',
      'prefer-const': 'error',
      'no-shadow': 'error',
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      'no-implicit-coercion': ['error', { allow: ['!!'] }],
      'no-useless-concat': 'error',
      'object-shorthand': 'error',
    },
  },
  // The page's modules run in the browser and share nothing through its global object: each
  // takes what it needs by its imports.
  {
    files: ['src/web/page/**/*.js', 'src/web/classic/**/*.js', 'src/web/app/install.js'],
    languageOptions: { globals: globals.browser },
    rules: {
      'no-restricted-syntax': ['error', {
        selector: 'AssignmentExpression > MemberExpression.left[object.name=/^(window|globalThis|self)$/]',
        message: 'The page sets no globals: export the value from its module.',
      }],
    },
  },
  { files: ['src/web/*.mjs', 'src/web/app/*.mjs'], languageOptions: { globals: globals.node } },
  // The installed page's service worker runs in its own global scope, beside the page.
  { files: ['src/web/app/worker.js'], languageOptions: { globals: globals.serviceworker } },
  { files: ['eslint.config.js'], languageOptions: { sourceType: 'commonjs', globals: globals.node } },
  // The tests and benchmarks run in node and hand functions to the page, which run there.
  {
    files: ['tests/web/**/*.mjs', 'bench/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser, ...pageFactories } },
  },
];
