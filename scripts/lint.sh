#!/usr/bin/env bash
# The tree's habits, checked: clang-format's layout (.clang-format) of every C++ file, clang-tidy's
# checks (.clang-tidy) on every C++ source the native build compiles, the tests' too, ESLint
# (web/test/eslint.config.js) on the page's scripts, the build's and the browser test's.
# scripts/test.sh runs it; FIX=1 lays the C++ files out in place instead of checking them.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${FIX:-0}" = 1 ]; then
  git ls-files '*.cpp' '*.h' | xargs clang-format -i
else
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
fi

# a configure of its own: clang's view of the same flags, without the precompiled headers gcc made
cmake -S . -B build-tidy -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DTORVANEL_PREBUILT_ASSETS="$PWD/build/assets" >/dev/null
# every source file the native build compiles, the tests' with them (the page's own need Emscripten)
python3 -c 'import json, os; print("\n".join(sorted({os.path.relpath(e["file"]) for e in json.load(open("build-tidy/compile_commands.json"))})))' |
  grep -v -e '^build' | xargs -P "$(nproc)" -n 8 clang-tidy -p build-tidy --quiet 2>/dev/null

scripts/node_packages.sh
(cd web && test/node_modules/.bin/eslint -c test/eslint.config.js --no-config-lookup .)
