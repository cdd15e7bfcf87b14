#!/usr/bin/env bash
# Runs the benchmarks that bench/goals.tsv names, holds each figure to its goal, prints one table
# and exits 1 when a goal is missed (see bench/README.md).
#   bench/run.sh [filter]      filter: a regular expression on "bench/case" (say kit_cards or
#                              '^startup/'); without one every row runs.
# Settings (environment):
#   ZIRVEL_BENCH_REPETITIONS   repetitions of each case (default 10)
#   ZIRVEL_BENCH_GOALS         the table of goals (default bench/goals.tsv)
#   ZIRVEL_BENCH_OUT           where the results go (default build/release/bench-runs/<time>)
#   ZIRVEL_BENCH_JUDGE         a folder of an earlier run: judge its figures again, run nothing
#   ZIRVEL_BENCH_PIN=0         do not pin the benchmarks to one core
#   ZIRVEL_JOBS                build jobs (default all cores)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/env.sh"

filter=${1:-}
goals=${ZIRVEL_BENCH_GOALS:-$root/bench/goals.tsv}
repetitions=${ZIRVEL_BENCH_REPETITIONS:-10}
build="$root/build/release"
judge="$root/bench/judge.py"

if [ -n "${ZIRVEL_BENCH_JUDGE:-}" ]; then
    python3 "$judge" "$goals" "$ZIRVEL_BENCH_JUDGE" "$ZIRVEL_BENCH_JUDGE/table.rejudged.json" "$filter"
    exit $?
fi

plan=$(python3 "$judge" plan "$goals" "$filter")
[ -n "$plan" ] || { echo "bench: no row of $goals matches '$filter'" >&2; exit 2; }

out=${ZIRVEL_BENCH_OUT:-$build/bench-runs/$(date -u +%Y%m%dT%H%M%SZ)}
mkdir -p "$out"

# The same configuration as scripts/run.sh, so the figures are those of the app users run.
targets=()
while IFS=$'\t' read -r program _; do
    if [ "$program" = app_cpu ]; then
        targets+=(zirvel_app)
    else
        targets+=("bench_$program")
    fi
done <<<"$plan"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# One core for every benchmark (the last one this process may use), so a run does not move between
# cores and their caches; the app's own painting keeps to one thread (bench/app_setup.h).
pin=()
if [ "${ZIRVEL_BENCH_PIN:-1}" != 0 ] && command -v taskset >/dev/null; then
    core=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | tail -n 1 | sed 's/.*-//')
    if taskset -c "$core" true 2>/dev/null; then
        pin=(taskset -c "$core")
    fi
fi

load_start=$(cut -d' ' -f1-3 /proc/loadavg)
echo "bench: $(nproc) cores, load average $load_start at the start; ${pin[*]:-not pinned}; $repetitions repetitions; results in $out"

status=0
while IFS=$'\t' read -r program cases; do
    case "$program" in
    app_cpu)
        # Idle CPU of the whole app on home, with and without snow, as tools/app_cpu.sh measures.
        echo "bench: app_cpu (tools/app_cpu.sh, about 45 s)"
        if ZIRVEL_CPU_OUT="$out/app_cpu" bash "$root/tools/app_cpu.sh" "$build" 10 >"$out/app_cpu.log" 2>&1; then
            awk '/% of one core/ { printf "%s\"%s\": %s", n++ ? ", " : "{", $1, $2 } END { print "}" }' \
                "$out/app_cpu.log" >"$out/app_cpu.json"
        else
            echo "bench: tools/app_cpu.sh failed (see $out/app_cpu.log)" >&2
        fi
        ;;
    *)
        binary="$build/bench/bench_$program"
        echo "bench: $program"
        if ! QT_QPA_PLATFORM=offscreen "${pin[@]}" "$binary" --benchmark_filter="$cases" \
            --benchmark_repetitions="$repetitions" --benchmark_out="$out/$program.json" \
            --benchmark_out_format=json >"$out/$program.log" 2>&1; then
            echo "bench: bench_$program failed (see $out/$program.log)" >&2
            status=1
        fi
        ;;
    esac
done <<<"$plan"

# Rates measured beside the app's: libcrypto's SHA-256 through openssl's own loop, on 16 KiB
# blocks, so a hashing goal is a share of what this machine's library does.
if grep -q $'\tratio:[^\t]*/openssl-sha256\t' "$goals" && command -v openssl >/dev/null; then
    "${pin[@]}" openssl speed -evp sha256 -bytes 16384 -seconds 2 2>/dev/null | tail -n 1 |
        awk '{ v = $NF; sub(/k$/, "", v); printf "{\"openssl-sha256\": %.0f}\n", v * 1000 }' \
            >"$out/references.json"
fi

echo "bench: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end ($load_start at the start)"
echo
python3 "$judge" "$goals" "$out" "$out/table.json" "$filter" | tee "$out/table.txt" || status=1
echo "bench: the table as JSON in $out/table.json"
exit "$status"
