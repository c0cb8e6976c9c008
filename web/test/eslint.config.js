// ESLint for the page's scripts, the build's and the browser test's (scripts/lint.sh runs it from web/).
import js from '@eslint/js';
import globals from 'globals';

export default [
  // sw.js is a template: the build writes its version and file list in (the browser test plays it)
  { ignores: ['sw.js', 'test/node_modules/**'] },
  js.configs.recommended,
  {
    // the page's modules
    files: ['*.js'],
    languageOptions: {
      sourceType: 'module',
      // the game's own script (torvanel.js, from the wasm build) defines createTorvanel
      globals: { ...globals.browser, createTorvanel: 'readonly' },
    },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node } },
  },
  {
    // the browser test hands functions to the page, which run there
    files: ['test/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      eqeqeq: ['error', 'always'],
      'prefer-const': 'error',
      'no-var': 'error',
    },
  },
];
