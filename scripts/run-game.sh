#!/usr/bin/env bash
# Installs the dependencies, builds the game and its resource packages, and runs
# it full screen from its working folder build/run (Escape quits).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target Grvk_Game grvk_packages_data
cd build/run
exec ../bin/Grvk_Game
