#!/bin/sh
# Runs every benchmark and prints the README's table of figures (markdown), with the date and the
# machine. Build first (cmake --build build). Takes about seven minutes: the windowed walkthrough
# alone plays 330 s. The window runs get a virtual X display of their own.
set -eu
cd "$(dirname "$0")/.."
if [ -z "${TORVANEL_REPORT_DISPLAY:-}" ]; then
  # room for the 1080 x 1920 phone window (it is fitted into 90 % of the desktop)
  exec xvfb-run -a -s "-screen 0 1200x2140x24 -nolisten tcp" env TORVANEL_REPORT_DISPLAY=1 "$0" "$@"
fi

bench=build/torvanel_bench
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# the opening: the walkthrough up to its eighth step
awk '/^## step 8/ { exit } { print }' tests/scripts/walkthrough.txt >"$tmp/opening.txt"
# from the title into the game, then idle on the north wall
printf 'wait 4.5\npress Btn_New\nwait 100\n' >"$tmp/quiet.txt"

run() {  # run NAME ARGS...: the benchmark's line, kept as $tmp/NAME
  name=$1
  shift
  "$bench" --data-dir "$tmp/data-$name" "$@" >"$tmp/$name"
}
field() {  # field NAME PATTERN: the first number after PATTERN in NAME's line
  sed -n "s/.*$2 *\([-0-9.]*\).*/\1/p" "$tmp/$1" | head -n 1
}

run headless --headless-script tests/scripts/walkthrough.txt
run reference --reference 200
run opening --seconds 45 --scene 01_SplashScene --window-script "$tmp/opening.txt"
run title --seconds 20 --scene 02_TitleScene
run wall --seconds 26 --scene 03_GameScene
run shipped --seconds 26 --scene 03_GameScene --shipped 1
run bare --bare-window 1
run quiet --seconds 30 --scene 01_SplashScene --music-off 1 --window-script "$tmp/quiet.txt"
run walk --seconds 330 --scene 01_SplashScene --window-script tests/scripts/walkthrough.txt
run save --saves 200
run load --load-save 1048576

ref=$(field reference "window:")
frame=$(field opening "(")
share=$(awk -v a="$frame" -v b="$ref" 'BEGIN { printf "%.0f", 100 * a / b }')

echo "Figures from \`bench/report.sh\` on $(date -u '+%Y-%m-%d'), $(nproc) cores ($(uname -m)), under a"
echo "virtual X display (Xvfb, 1080 x 1920 window), SDL's software renderer:"
echo
echo "| what | command | figure |"
echo "| --- | --- | --- |"
echo "| CPU of the full headless walkthrough (splash to result and back, 312 s of game time) | \`build/torvanel_bench --headless-script tests/scripts/walkthrough.txt\` | $(field headless "cpu") s CPU, $(field headless "wall") s wall, $(field headless "peak memory") MB peak |"
echo "| reference: one full-screen picture the straightforward way (every frame: the PNG loaded, a texture made, copied scaled to the window, presented) | \`build/torvanel_bench --reference 200\` | $ref ms of CPU a frame; the copy and present alone $(field reference "alone") ms |"
echo "| CPU per drawn frame over the opening (splash, title, first run, the first seven steps) | \`build/torvanel_bench --seconds 45 --scene 01_SplashScene --window-script OPENING\` (OPENING: tests/scripts/walkthrough.txt up to \`## step 8\`) | $frame ms a frame ($share % of the reference); $(field opening "frames") frames, $(field opening "cpu") s CPU in all; first frame $(field opening "first frame") ms |"
echo "| the title, idle for 20 s (silent) | \`build/torvanel_bench --seconds 20 --scene 02_TitleScene\` | first frame $(field title "first frame") ms; $(field title "frames") frames, the last at $(field title "last frame at") s; $(field title "switches [0-9]*,") wake-ups a second over the last 10 s |"
echo "| a wall after a fresh start, idle for 26 s | \`build/torvanel_bench --seconds 26 --scene 03_GameScene\` | first frame $(field wall "first frame") ms; $(field wall "frames") frames, the last at $(field wall "last frame at") s; $(field wall "peak memory") MB peak |"
echo "| the same wall as players' window opens it (no renderer named: the window chooses SDL's software renderer, asking the X server instead of making a GL context) | \`build/torvanel_bench --seconds 26 --scene 03_GameScene --shipped 1\` | renderer $(sed -n 's/.*; renderer \([a-z0-9]*\),.*/\1/p' "$tmp/shipped"); first frame $(field shipped "renderer [a-z0-9]*, first frame") ms after the start (a bare SDL window, \`build/torvanel_bench --bare-window 1\`: $(field bare "first frame") ms with the renderer SDL picks, $(field bare "picks ([a-z0-9]*), ") ms with its software renderer); at 26 s $(field shipped "at the end") MB resident in $(field shipped "resident in") threads |"
echo "| a wall with the music off, idle (silent): from the title into the game, 30 s in all | \`build/torvanel_bench --seconds 30 --scene 01_SplashScene --music-off 1 --window-script QUIET\` (QUIET: \`wait 4.5\`, \`press Btn_New\`, \`wait 100\`) | $(field quiet "frames") frames, the last at $(field quiet "last frame at") s; $(field quiet "switches [0-9]*,") wake-ups a second over the last 15 s |"
echo "| peak memory over a whole playthrough in the window | \`build/torvanel_bench --seconds 330 --scene 01_SplashScene --window-script tests/scripts/walkthrough.txt\` | $(field walk "peak memory") MB peak (sprite cache budget 32 MB); $(field walk "frames") frames; $(field walk "cpu") s CPU over 330 s |"
echo "| one save (144 keys, written to a temporary file, flushed, renamed) | \`build/torvanel_bench --saves 200\` | $(field save "save:") ms each |"
echo "| reading a 1 MB save file (the largest one read) | \`build/torvanel_bench --load-save 1048576\` | $(field load "read in") ms |"
