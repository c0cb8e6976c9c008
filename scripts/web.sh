#!/usr/bin/env bash
# Builds the web version into build-web/web/ (the native build's assets included) and serves it.
#   scripts/web.sh          build, then serve on http://127.0.0.1:8080/ (HOST=… PORT=… to change)
#   scripts/web.sh --build  build only
#   scripts/web.sh --test   build, then play it in headless Chromium with a phone's screen
#                           (screenshots in build-web/screenshots/), and kill the browser
#                           after steps to see them kept
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-serve}
case "$mode" in
  serve | --build | --test) ;;
  *) echo "usage: scripts/web.sh [--build|--test]" >&2; exit 2 ;;
esac
[ "${TORVANEL_SETUP_DONE:-0}" = 1 ] || scripts/setup.sh

emcmake cmake -S . -B build-web -G Ninja -DTORVANEL_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -DTORVANEL_PREBUILT_ASSETS="$PWD/build/assets" -DTORVANEL_NATIVE_GAME="$PWD/build/torvanel" >/dev/null
cmake --build build-web -j3

case "$mode" in
  --build) ;;
  --test)
    scripts/node_packages.sh
    timeout 270 node web/test/browser_test.mjs build-web/web build-web/screenshots
    timeout 180 node web/test/save_code_test.mjs build-web/web build-web/screenshots
    # the browser killed just after a step, five times: the step is kept every time
    timeout 200 node web/test/kill_test.mjs build-web/web
    ;;
  serve)
    echo "phones on the same network: HOST=0.0.0.0 scripts/web.sh (offline play needs https or localhost)"
    exec node web/serve.mjs build-web/web --host "${HOST:-127.0.0.1}" --port "${PORT:-8080}"
    ;;
esac
