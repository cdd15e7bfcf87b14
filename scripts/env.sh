# Shared settings of the build scripts; sourced, not run.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/zirvel-runtime-$(id -u)"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
jobs=${ZIRVEL_JOBS:-$(nproc)}

# Stage timing: `stage NAME` ends the stage running before it (printing its time) and starts NAME;
# `stage` alone ends the last one.
stage_name=""
stage_start=$SECONDS
stage() {
    if [ -n "$stage_name" ]; then
        echo "time: $stage_name $((SECONDS - stage_start)) s"
    fi
    stage_name=${1:-}
    stage_start=$SECONDS
}

# The sanitizer build the tests and the fuzz targets share: clang with AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer's coverage, in build/test. It builds no benchmark (they
# run in the optimised build) and only the developer tools a test runs; the optimised build of
# scripts/test_release.sh still compiles them all.
sanitizer_build="$root/build/test"
configure_sanitizer_build() {
    CC=clang CXX=clang++ cmake -S "$root" -B "$sanitizer_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DZIRVEL_SANITIZE=ON -DZIRVEL_BENCH=OFF \
        -DZIRVEL_ALL_TOOLS=OFF "$@" >/dev/null
}

# `checked_build FOLDER COMMAND...` runs a build command. A compiler that cannot write its output
# on a full disk may fail without a word, so low space is named before the build and again when
# the build fails.
disk_free_mib() { df -Pm "$1" | awk 'NR == 2 { print $4 }'; }
checked_build() {
    local folder=$1
    shift
    mkdir -p "$folder"
    local free
    free=$(disk_free_mib "$folder")
    if [ -n "$free" ] && [ "$free" -lt 6144 ]; then
        echo "warning: only $free MiB free on the disk of $folder; a full build needs about 6 GiB" >&2
    fi
    local status=0
    "$@" || status=$?
    if [ "$status" != 0 ]; then
        free=$(disk_free_mib "$folder")
        if [ -n "$free" ] && [ "$free" -lt 2048 ]; then
            echo "error: the build failed with $free MiB free on the disk of $folder; free some space and run again" >&2
        fi
    fi
    return "$status"
}

# `seed_test_costs FOLDER`: on a first run ctest knows no test's time yet; hand it the slow ones
# (tests/slow_tests.txt) so they start first and the run does not end on one long test alone.
seed_test_costs() {
    local costs="$1/Testing/Temporary/CTestCostData.txt"
    if [ ! -f "$costs" ]; then
        mkdir -p "$(dirname "$costs")"
        grep -v '^#' "$root/tests/slow_tests.txt" > "$costs"
    fi
}
