#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test: the normal build, the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# each fuzzer for a bounded time. FUZZ_SECONDS sets the time per fuzzer;
# CMAKE_BUILD_PARALLEL_LEVEL, when set, the number of build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
fuzz_seconds=${FUZZ_SECONDS:-60}

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$build_jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build and test"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRVK_SANITIZE=ON -DGRVK_BENCH=OFF
cmake --build build-sanitize -j "$build_jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== fuzzers (${fuzz_seconds}s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRVK_FUZZ=ON -DGRVK_SANITIZE=ON -DGRVK_TESTS=OFF -DGRVK_BENCH=OFF -DGRVK_ASSETS=OFF -DGRVK_EDITOR=OFF
cmake --build build-fuzz -j "$build_jobs"
shopt -s nullglob
for fuzzer in build-fuzz/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=tests/fuzz/seeds/$name
  [ -d "$seeds" ] || seeds=
  echo "-- $name"
  "$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "$corpus" $seeds
done
echo "== all tests passed"
