#!/usr/bin/env bash
# Sets up what the build needs, builds the game and starts it. Arguments go to the program
# (for example --layout small, --no-start-picture).
set -euo pipefail
cd "$(dirname "$0")"

tools/deps.sh
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build-play --target kontorix kontorix-sim -j "$(nproc)"
exec build-play/ui/kontorix "$@"
