#!/usr/bin/env bash
# Installs the dependencies, builds the game, its resource packages and the demo
# adventure, and runs it full screen from its working folder build/run, where
# the demo is "Adventure.txt" (Escape quits).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target Grvk_Game grvk_packages_data grvk_demo_adventure
cd build/run
exec ../bin/Grvk_Game
