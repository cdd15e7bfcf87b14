#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (clang, the same build the
# fuzz targets link from) and runs them all. Arguments go to ctest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

stage set-up
bash "$root/scripts/setup.sh"

stage configure
configure_sanitizer_build
build="$sanitizer_build"

stage build
checked_build "$build" cmake --build "$build" -j "$jobs"

stage tests
# Leak detection is on: work still waiting when a test ends is cancelled and freed at exit, so a
# leak report is a real fault. Only leaks inside system libraries are suppressed.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
cd "$build"
seed_test_costs "$build"
status=0
ctest --output-on-failure -j "$jobs" --timeout 300 "$@" | tee "$build/ctest.log" || status=$?
stage
# The ten slowest tests of this run, from ctest's own lines ("Test #12: Name ...   Passed   3.21 sec").
echo "slowest tests:"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$build/ctest.log" |
    sort -g -r | awk 'NR <= 10 { printf "  %7.1f s  %s\n", $1, $2 }'
exit "$status"
