#!/usr/bin/env bash
# Start-up of the game to its first painted board against a bare Qt window of the same size:
# wall time and peak resident memory, median of RUNS runs each, in both layouts, under Xvfb;
# then the resident memory of both once settled, 3 s after start.
#   tools/startbench.sh
# The game starts with an existing configuration, no start picture and the music off, and ends
# after its first paint (KONTORIX_QUIT_AFTER_FIRST_PAINT=1); the bare window ends the same way.
# The runs alternate, so a busy machine slows both alike. Goals: at most 1.5x to the first
# paint, at most 1.3x in memory once settled.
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

# Prints the kilobytes resident 3 s after the start of one run, which is then ended.
settled() {
    KONTORIX_QUIT_AFTER_FIRST_PAINT=0 "$@" >/dev/null 2>&1 &
    local pid=$! kb
    sleep 3
    kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$kb"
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
    : >"$work/bare" && : >"$work/game"
    for ((i = 0; i < runs; ++i)); do
        settled "$bare" "$layout" >>"$work/bare"
        settled "$game" --no-start-picture --layout "$layout" >>"$work/game"
    done
    bare_kb=$(median <"$work/bare")
    game_kb=$(median <"$work/game")
    awk -v bk="$bare_kb" -v gk="$game_kb" 'BEGIN {
        printf "  settled, 3 s after start:\n"
        printf "  bare Qt window  %6.1f MB\n", bk / 1024
        printf "  kontorix        %6.1f MB\n", gk / 1024
        printf "  ratio           %6.2fx   (goal <= 1.3x)\n", gk / bk
        exit (gk / bk > 1.3) }' || status=1
done
exit $status
