#!/usr/bin/env bash
# Sets up what the build needs, builds everything once in build/ and runs every test: the
# layers and their tests under AddressSanitizer and UndefinedBehaviorSanitizer, every fuzz
# corpus replayed through its reader, the simulator checks and the asset checks; then checks
# the formatting. Prints the time of each stage at the end.
set -euo pipefail
cd "$(dirname "$0")"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1
jobs=$(nproc)

stage_names=()
stage_ms=()
running=""
report() {
    local status=$?
    echo
    echo "Stage times:"
    if [ -n "$running" ]; then
        stage_names+=("$running (failed)")
        stage_ms+=($((($(date +%s%N) - running_since) / 1000000)))
    fi
    for i in "${!stage_names[@]}"; do
        printf '  %-19s %4d.%d s\n' "${stage_names[$i]}" $((stage_ms[i] / 1000)) \
            $((stage_ms[i] % 1000 / 100))
    done
    [ "$status" -eq 0 ] && echo "All stages passed." || echo "FAILED (exit status $status)."
}
trap report EXIT

# stage NAME COMMAND...: runs the command and notes its wall time.
stage() {
    running=$1
    shift
    running_since=$(date +%s%N)
    "$@"
    stage_names+=("$running")
    stage_ms+=($((($(date +%s%N) - running_since) / 1000000)))
    running=""
}

settings=(-DCMAKE_BUILD_TYPE=Debug -DKONTORIX_SANITIZE=ON -DKONTORIX_ASSETS=ON -DKONTORIX_FUZZ=OFF
          -DKONTORIX_WERROR=ON)

# CMake runs once per build folder; later the build runs it again when a CMake file changed.
configured() {
    [ -f build/build.ninja ] || return 1
    local setting
    for setting in "${settings[@]}"; do
        setting=${setting#-D}
        grep -qx "${setting%%=*}:[A-Z]*=${setting#*=}" build/CMakeCache.txt || return 1
    done
}
configure() {
    configured || cmake -S . -B build -G Ninja "${settings[@]}"
}

# Every C++ file in the tree, formatted as .clang-format says.
check_format() {
    local files
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        files=$(git ls-files '*.cpp' '*.h')
    else
        files=$(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    fi
    echo "$files" | xargs -r -n 40 -P "$jobs" clang-format --dry-run -Werror
}

stage deps tools/deps.sh
stage configure configure
stage build cmake --build build -j "$jobs"
# A test that hangs fails after two minutes instead of holding up the rest.
stage tests ctest --test-dir build --output-on-failure -j "$jobs" --timeout 120
stage format check_format
