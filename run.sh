#!/usr/bin/env bash
# Sets up what the build needs, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

# The window front end is not built yet; until it is, the game plays itself in the terminal.
exec build/tools/sim/kontorix-sim --games "${GAMES:-10}" --seed "${SEED:-$RANDOM}" --check "$@"
