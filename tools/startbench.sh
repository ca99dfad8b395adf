#!/usr/bin/env bash
# Start-up of the game to its first painted board against a bare Qt window of the same size:
# wall time and resident memory, median of RUNS runs each, in both layouts, under Xvfb.
#   tools/startbench.sh
# The game starts with an existing configuration, no start picture and the music off, and ends
# after its first paint (KONTORIX_QUIT_AFTER_FIRST_PAINT=1); the bare window ends the same way.
# The runs alternate, so a busy machine slows both alike. Goal: at most 1.5x in both figures.
# Environment: RUNS (default 10), BUILD_DIR (default build-startbench, a release build; an
# existing build folder of any type is used as it is), JOBS (2).
set -euo pipefail

runs=${RUNS:-10}
jobs=${JOBS:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-startbench}

# One X server for all runs.
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
fi
nice cmake --build "$build" --target kontorix kontorix-bare -j "$jobs" >/dev/null
game=$build/ui/kontorix
bare=$build/tools/startbench/kontorix-bare

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KONTORIX_CONFIG_DIR=$work/config
export KONTORIX_QUIT_AFTER_FIRST_PAINT=1
mkdir -p "$KONTORIX_CONFIG_DIR"
ini=$KONTORIX_CONFIG_DIR/Kontorix32.ini
# A file whose first line is "Init" is written with the defaults at the next start, without the
# first-start dialogs; then line 81 (background music) is switched off.
printf 'Init\r\n' >"$ini"
"$game" --no-start-picture >/dev/null 2>&1
[[ $(wc -l <"$ini") -eq 108 ]] || { echo "startbench: no configuration written" >&2; exit 1; }
sed -i '81s/.*/0\r/' "$ini"

# Prints "milliseconds kilobytes" of one run.
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $(tail -n 1 "$work/rss")"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

status=0
for layout in large small; do
    : >"$work/bare" && : >"$work/game"
    # One run each to warm the caches first.
    measure "$bare" "$layout" >/dev/null
    measure "$game" --no-start-picture --layout "$layout" >/dev/null
    for ((i = 0; i < runs; ++i)); do
        measure "$bare" "$layout" >>"$work/bare"
        measure "$game" --no-start-picture --layout "$layout" >>"$work/game"
    done
    bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
    bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
    game_ms=$(cut -d' ' -f1 "$work/game" | median)
    game_kb=$(cut -d' ' -f2 "$work/game" | median)
    awk -v layout="$layout" -v runs="$runs" -v bm="$bare_ms" -v bk="$bare_kb" -v gm="$game_ms" \
        -v gk="$game_kb" 'BEGIN {
        printf "%s layout, median of %d runs each:\n", layout, runs
        printf "  bare Qt window  %6.0f ms  %6.1f MB\n", bm, bk / 1024
        printf "  kontorix        %6.0f ms  %6.1f MB\n", gm, gk / 1024
        printf "  ratio           %6.2fx     %6.2fx   (goal <= 1.5x)\n", gm / bm, gk / bk
        exit (gm / bm > 1.5 || gk / bk > 1.5) }' || status=1
done
exit $status
