#!/usr/bin/env bash
# Builds everything and runs every test: the suite, the linters (scripts/lint.sh), the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzz run of the save file's
# readers, and the web build played in headless Chromium with a phone's screen (scripts/web.sh --test).
#   FUZZ_SECONDS=N   how long each fuzz target runs (default 20)
#   QUICK=1          only the plain suite
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"

[ "${QUICK:-0}" = 1 ] && exit 0

echo "== lint"
scripts/lint.sh

echo "== tests under sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVANEL_SANITIZE=ON \
  -DTORVANEL_PREBUILT_ASSETS="$PWD/build/assets" >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzzing"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVANEL_FUZZ=ON -DTORVANEL_PREBUILT_ASSETS="$PWD/build/assets" >/dev/null
targets=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build build-fuzz --target $targets
for t in $targets; do
  corpus=$(mktemp -d)
  seeds="tests/fuzz/corpus/${t#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  "build-fuzz/$t" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=65536 -malloc_limit_mb=512 \
    -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done

echo "== web build and browser test"
TORVANEL_SETUP_DONE=1 scripts/web.sh --test
echo "== all tests passed"
