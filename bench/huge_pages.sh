#!/bin/sh
# What SDL's pictures in huge pages (the build option TORVANEL_HUGE_PAGES) do to the window: two of
# bench/report.sh's rows, the opening and a wall after a fresh start, each played ROUNDS times
# (default 6) by build/ (the option as configured there) and by build-huge-pages-off/ (configured
# here with the option off, reusing build/'s assets), the two builds in turn so that a loaded
# machine weighs on both alike. Prints the medians. Build first (cmake --build build).
set -eu
cd "$(dirname "$0")/.."
if [ -z "${TORVANEL_REPORT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1200x2140x24 -nolisten tcp" env TORVANEL_REPORT_DISPLAY=1 "$0" "$@"
fi
rounds=${1:-6}
off=build-huge-pages-off
cmake -S . -B "$off" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANEL_HUGE_PAGES=OFF \
  -DTORVANEL_PREBUILT_ASSETS="$PWD/build/assets" >/dev/null
cmake --build "$off" --target torvanel torvanel_bench >/dev/null
on=$(sed -n 's/^TORVANEL_HUGE_PAGES:BOOL=//p' build/CMakeCache.txt)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk '/^## step 8/ { exit } { print }' tests/scripts/walkthrough.txt >"$tmp/opening.txt"
i=0
while [ "$i" -lt "$rounds" ]; do
  i=$((i + 1))
  for build in build "$off"; do
    "$build/torvanel_bench" --data-dir "$tmp/data-$i-opening-$build" --seconds 45 --scene 01_SplashScene \
      --window-script "$tmp/opening.txt" >>"$tmp/$build-opening"
    "$build/torvanel_bench" --data-dir "$tmp/data-$i-wall-$build" --seconds 26 --scene 03_GameScene >>"$tmp/$build-wall"
  done
done

median() {  # median FILE PATTERN: the median of the first number after PATTERN in FILE's lines
  sed -n "s/.*$2 *\([-0-9.]*\).*/\1/p" "$1" | sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
row() {  # row BUILD WHAT
  echo "$2, $(median "$tmp/$1-opening" "(") ms of CPU a frame over the opening, $(median "$tmp/$1-opening" "peak memory") MB peak;" \
    "a wall: first frame $(median "$tmp/$1-wall" "first frame") ms, $(median "$tmp/$1-wall" "(") ms of CPU a frame, $(median "$tmp/$1-wall" "peak memory") MB peak"
}
echo "medians of $rounds runs each, the two builds in turn:"
row build "huge pages ${on:-ON} (build/)"
row "$off" "huge pages OFF ($off/)"
