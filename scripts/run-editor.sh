#!/usr/bin/env bash
# Installs the dependencies, builds the adventure editor and runs it (it needs
# a display; adventures are saved into ~/grvk).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target Grvk_Editor
exec build/bin/Grvk_Editor
