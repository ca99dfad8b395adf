#!/usr/bin/env bash
# Turns per second of the simulator, release build, for one commit or two side by side.
#   tools/bench.sh [COMMIT [OTHER_COMMIT]]      (default HEAD)
# Each commit is exported and built in a scratch folder; the checkout is not touched. With two
# commits the runs alternate, so a busy machine slows both alike. Prints the median of RUNS.
# Environment: RUNS (default 7), GAMES (1000), SEED (7), BENCH_DIR (/tmp/kontorix-bench), JOBS (2),
# LOG (1: each commit that has the game log also runs with it written to a file, a "+log" row).
set -euo pipefail

runs=${RUNS:-7}
games=${GAMES:-1000}
seed=${SEED:-7}
root=${BENCH_DIR:-/tmp/kontorix-bench}
jobs=${JOBS:-2}
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)

if [[ $# -gt 2 ]]; then
    echo "usage: tools/bench.sh [COMMIT [OTHER_COMMIT]]" >&2
    exit 2
fi
commits=("${@:-HEAD}")

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# Builds the simulator of a commit once; later calls reuse the build.
build() {
    local sha=$1 dir=$root/$1
    if [[ ! -x $dir/build/tools/sim/kontorix-sim ]]; then
        rm -rf "$dir"
        mkdir -p "$dir/src"
        git -C "$repo" archive "$sha" | tar -x -C "$dir/src"
        nice cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DKONTORIX_ASSETS=OFF "${launcher[@]}" >"$dir/configure.log" ||
            { cat "$dir/configure.log" >&2; return 1; }
        nice cmake --build "$dir/build" --target kontorix-sim -j "$jobs" >"$dir/build.log" ||
            { cat "$dir/build.log" >&2; return 1; }
    fi
}

shas=()
for commit in "${commits[@]}"; do
    sha=$(git -C "$repo" rev-parse --verify "$commit^{commit}")
    echo "building $commit ($(git -C "$repo" log -1 --format='%h %s' "$sha"))" >&2
    build "$sha"
    shas+=("$sha")
done

# The simulator looks for question and mail files in the current folder first: an empty one
# keeps the folder's size out of the figures.
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# Two figures per run: the simulator's own (turns per second of wall time), and turns per
# second of the processor time the run used, which other work on the machine barely changes.
declare -A speeds cpuSpeeds summaries
TIMEFORMAT='%3U %3S'
# measure KEY SHA [ARGUMENTS...]: one run of the commit's simulator, its figures under KEY.
measure() {
    local key=$1 sha=$2
    shift 2
    { time (cd "$workdir" && "$root/$sha/build/tools/sim/kontorix-sim" --games "$games" \
        --seed "$seed" --json "$@" >"$workdir/summary" 2>"$workdir/speed"); } 2>"$workdir/cpu"
    summaries[$key]=$(<"$workdir/summary")
    speeds[$key]+="$(sed -n 's/^turns per second: \([0-9]*\).*/\1/p' "$workdir/speed") "
    turns=$(sed -n 's/.*"turns": \([0-9]*\).*/\1/p' "$workdir/summary")
    cpuSpeeds[$key]+="$(awk -v t="$turns" '{ print int(t / ($1 + $2)) }' "$workdir/cpu") "
}
logs=()
for sha in "${shas[@]}"; do
    if [[ ${LOG:-0} == 1 ]] && "$root/$sha/build/tools/sim/kontorix-sim" --log-kinds >/dev/null 2>&1; then
        logs+=("$sha")
    fi
done
for ((r = 1; r <= runs; r++)); do
    for sha in "${shas[@]}"; do
        measure "$sha" "$sha"
    done
    for sha in "${logs[@]}"; do
        measure "$sha+log" "$sha" --log "$workdir/log.jsonl"
    done
done

median() {
    tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

echo "turns per second, median of $runs runs of $games games:"
printf '%-12s %-8s %12s %12s\n' commit "" "wall time" "cpu time"
for i in "${!shas[@]}"; do
    sha=${shas[$i]}
    printf '%-12s %-8s %12s %12s\n' "${commits[$i]}" "${sha:0:7}" \
        "$(median <<<"${speeds[$sha]}")" "$(median <<<"${cpuSpeeds[$sha]}")"
done
for i in "${!shas[@]}"; do
    sha=${shas[$i]}
    [[ -n ${speeds[$sha+log]:-} ]] || continue
    printf '%-12s %-8s %12s %12s\n' "${commits[$i]}" "+log" \
        "$(median <<<"${speeds[$sha+log]}")" "$(median <<<"${cpuSpeeds[$sha+log]}")"
    [[ ${summaries[$sha+log]} == "${summaries[$sha]}" ]] ||
        echo "  the log changed the summary of ${commits[$i]} for seed $seed"
done
if [[ ${#shas[@]} -eq 2 ]]; then
    if [[ ${summaries[${shas[0]}]} == "${summaries[${shas[1]}]}" ]]; then
        echo "same summary for seed $seed"
    else
        echo "the summaries for seed $seed differ:"
        printf '  %s: %s\n' "${shas[0]:0:7}" "${summaries[${shas[0]}]}" \
            "${shas[1]:0:7}" "${summaries[${shas[1]}]}"
    fi
fi
