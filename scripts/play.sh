#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCH=OFF > /dev/null
cmake --build build -j"$(nproc)" --target all
exec ./build/quillmoor "$@"
