#!/usr/bin/env bash
# Plays the walkthrough in the window, in real time, on a fresh save: the game's demo.
# Extra arguments go to the game (for example --screen 720x1280).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/torvanel ] || scripts/setup.sh
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/torvanel --script tests/scripts/walkthrough.txt --data-dir "$data" "$@"
