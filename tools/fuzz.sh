#!/usr/bin/env bash
# tools/fuzz.sh SECONDS [target...]
#
# Builds the libFuzzer targets with clang and runs each named target (default: all of them, one
# after the other) for SECONDS. A target starts from a working copy of its corpus in the build
# folder, so the inputs it finds stay there and fuzz/corpus/ is only read; copy an input into
# fuzz/corpus/<target>/ by hand when it should be replayed by the tests. A crash, a leak, a
# timeout or a broken promise of a reader stops that target and is kept as an artifact.
#
# Targets: konfiguration spielstand fragedatei postkarte rangliste fortsetzung protocol (a "fuzz_" prefix is fine).
# KONTORIX_FUZZ_BUILD names the build folder (default build-fuzz); KONTORIX_FUZZ_JOBS the build
# jobs (default 2). Exit status 1 when any target had a finding, 2 on a usage or build error.
set -uo pipefail

all_targets=(konfiguration spielstand fragedatei postkarte rangliste fortsetzung protocol)

usage() {
    echo "usage: tools/fuzz.sh SECONDS [target...]   targets: ${all_targets[*]}" >&2
    exit 2
}

[ $# -ge 1 ] || usage
seconds=$1
shift
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage

[ $# -ge 1 ] || set -- "${all_targets[@]}"
targets=()
for t in "$@"; do
    t=${t#fuzz_}
    [[ " ${all_targets[*]} " == *" $t "* ]] || { echo "unknown target: $t" >&2; usage; }
    targets+=("$t")
done

root=$(cd "$(dirname "$0")/.." && pwd)
build=${KONTORIX_FUZZ_BUILD:-$root/build-fuzz}
jobs=${KONTORIX_FUZZ_JOBS:-2}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DKONTORIX_FUZZ=ON -DKONTORIX_ASSETS=OFF >/dev/null || exit 2
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}" >"$build/fuzz-build.log" 2>&1 || {
    tail -n 30 "$build/fuzz-build.log" >&2
    echo "the fuzz targets did not build (log: $build/fuzz-build.log)" >&2
    exit 2
}

out=$build/fuzz
mkdir -p "$out/artifacts" "$out/logs"
status=0
summary=()
for t in "${targets[@]}"; do
    work=$out/work/$t
    mkdir -p "$work"
    # The corpus as it is now, beside what earlier runs found.
    cp -n "$root/fuzz/corpus/$t/"* "$work/" 2>/dev/null
    log=$out/logs/$t.log
    before=$(ls "$out/artifacts" | grep "^$t-" | sort)
    echo "fuzzing $t for $seconds s (log: $log)"
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
        -artifact_prefix="$out/artifacts/$t-" "$work" >"$log" 2>&1
    code=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    added=$(sed -n 's/^stat::new_units_added: *//p' "$log" | tail -n 1)
    found=$(comm -13 <(echo "$before") <(ls "$out/artifacts" | grep "^$t-" | sort))
    # An input that once ran longer than ten seconds is kept too, but on a busy machine that is
    # mostly waiting for the processor: it is timed again and counts only when it is slow again.
    slow=$(echo "$found" | grep -- "-slow-unit-")
    found=$(echo "$found" | grep -v -- "-slow-unit-")
    line="$t: ${runs:-?} executions in $seconds s, ${added:-?} new inputs, $(ls "$work" | wc -l) in the working corpus"
    for f in $slow; do
        start=$(date +%s%N)
        "$build/fuzz/fuzz_$t" "$out/artifacts/$f" >/dev/null 2>&1
        ms=$((($(date +%s%N) - start) / 1000000))
        line+=$'\n'"    slow once, ${ms} ms when run again: $out/artifacts/$f"
        [ "$ms" -lt 10000 ] || found+=" $f"
    done
    if [ -n "$found" ] || [ $code -ne 0 ]; then
        status=1
        line+=", FINDING (exit $code)"
        for f in $found; do
            line+=$'\n'"    $out/artifacts/$f"
        done
        reason=$(grep -m 1 -E "^(==[0-9]+==ERROR|SUMMARY|broken:|.*runtime error:|ALARM|.*-timeout)" "$log")
        [ -n "$reason" ] && line+=$'\n'"    $reason"
    else
        line+=", no findings"
    fi
    summary+=("$line")
    echo "$line"
done

echo
echo "summary:"
printf '%s\n' "${summary[@]}"
exit $status
