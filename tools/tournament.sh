#!/usr/bin/env bash
# The computer strengths against each other, with the seats rotated so that every level sits
# at every seat equally often:
#   1. strong against three normal players,
#   2. normal against three easy players,
#   3. the strong player's decision times at the default thinking budget.
# The first two run side by side (each on a core of its own), then the third.
#   tools/tournament.sh [SIMULATOR]      (default build-rel/tools/sim/kontorix-sim)
# Environment: GAMES (300), THINK_MS (20, for match 1), SEED (1), TIMING_GAMES (20),
# NICE (19). A release build of the simulator plays about three strong games a second.
set -euo pipefail

games=${GAMES:-300}
think=${THINK_MS:-20}
seed=${SEED:-1}
timing_games=${TIMING_GAMES:-20}
niceness=${NICE:-19}
repo=$(cd "$(dirname "$0")/.." && pwd)
sim=${1:-$repo/build-rel/tools/sim/kontorix-sim}
if [[ ! -x $sim ]]; then
    echo "no simulator at $sim; build it with" >&2
    echo "  cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONTORIX_ASSETS=OFF" >&2
    echo "  cmake --build build-rel --target kontorix-sim" >&2
    exit 2
fi

out=$(mktemp -d /tmp/kontorix-tournament.XXXXXX)
trap 'rm -rf "$out"' EXIT

play() { # name, then the simulator's arguments
    local name=$1
    shift
    nice -n "$niceness" "$sim" --seed "$seed" --rotate --check "$@" >"$out/$name.txt" \
        2>"$out/$name.err" || {
        echo "$name failed:" >&2
        cat "$out/$name.err" >&2
        return 1
    }
}

play strong --games "$games" --levels strong,normal,normal,normal --think-ms "$think" &
strong=$!
play normal --games "$games" --levels normal,easy,easy,easy &
normal=$!
status=0
wait $strong || status=1
wait $normal || status=1

table() { # title, name
    echo "== $1"
    grep -E '^(games|finished|unfinished|turns per game)' "$out/$2.txt"
    sed -n '/^level/,$p' "$out/$2.txt"
    echo
}
table "strong against three normal players, $games games, --think-ms $think" strong
table "normal against three easy players, $games games" normal

play timing --games "$timing_games" --levels strong,normal,normal,normal || status=1
table "decision times at the default budget, $timing_games games" timing
exit $status
