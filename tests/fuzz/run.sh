#!/usr/bin/env bash
# Builds the fuzz targets with clang in build/fuzz and runs one for a while:
#   tests/fuzz/run.sh [target] [seconds]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
target=${1:-fuzz_org_struct}
seconds=${2:-60}
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZIRVEL_BENCH=OFF -DZIRVEL_TOOLS=OFF >/dev/null
cmake --build "$build" --target "$target"
corpus="$build/corpus/$target"
mkdir -p "$corpus"
cp "$root/tests/fuzz/seeds/$target"/* "$corpus/" 2>/dev/null || true
export ASAN_OPTIONS=detect_leaks=0
"$build/tests/fuzz/$target" "$corpus" -max_total_time="$seconds" -max_len=600 -timeout=10 \
    -print_final_stats=1
