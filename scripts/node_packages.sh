#!/usr/bin/env bash
# The browser test's and ESLint's packages (web/test/package.json), installed again only when
# their lock file changes.
set -euo pipefail
cd "$(dirname "$0")/../web/test"
if ! cmp -s package-lock.json node_modules/.package-lock.json.installed; then
  npm ci --no-audit --no-fund --loglevel=error >/dev/null
  cp package-lock.json node_modules/.package-lock.json.installed
fi
