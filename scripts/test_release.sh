#!/usr/bin/env bash
# Builds every test in the optimised build the app ships (clang, Release, no sanitizers) and runs
# them, as scripts/test.sh does for the sanitizer build. A test that holds only under the
# sanitizers (an address that the optimised allocator gives again, a race the slower build hides)
# fails here. Arguments go to ctest (`-E '^Journey'` leaves the journeys out).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

stage set-up
bash "$root/scripts/setup.sh"

stage configure
build="$root/build/release"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

stage build
checked_build "$build" cmake --build "$build" -j "$jobs"

stage tests
export QT_QPA_PLATFORM=offscreen
cd "$build"
seed_test_costs "$build"
status=0
ctest --output-on-failure -j "$jobs" --timeout 300 "$@" | tee "$build/ctest.log" || status=$?
stage
exit "$status"
