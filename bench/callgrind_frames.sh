#!/usr/bin/env bash
# Counts the instructions of each frame of one frame benchmark under callgrind: a figure that
# does not move with the machine's load, to compare a frame before and after a change.
#   bench/callgrind_frames.sh PROGRAM CASE [OUT]
# PROGRAM is the bench without bench_ (kit_cards), CASE its case's exact name; OUT (default
# build/release/callgrind/<program>) keeps one callgrind profile per frame. It prints the median,
# the 99th percentile and the largest frame's count, and the profile files of a median frame and
# of the p99 frame, for callgrind_annotate to show where their instructions go.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/env.sh"

[ $# -ge 2 ] || { sed -n '2,9p' "${BASH_SOURCE[0]}" >&2; exit 2; }
program=$1
name=$2
binary="$root/build/release/bench/bench_$program"
out=${3:-$root/build/release/callgrind/$program}
[ -x "$binary" ] || { echo "callgrind_frames: no $binary (build bench_$program)" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/frames.*
filter="^$(printf '%s' "$name" | sed 's/[].[{}()\*+?^$|]/\\&/g')\$"
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --dump-instr=no --collect-jumps=no \
    --callgrind-out-file="$out/frames.%p" "$binary" --benchmark_filter="$filter" \
    --benchmark_repetitions=1 >"$out/log.txt" 2>&1 || {
    echo "callgrind_frames: the run failed (see $out/log.txt)" >&2
    exit 1
}
python3 - "$out" <<'EOF'
import math
import re
import sys
from pathlib import Path

frames = []
for path in Path(sys.argv[1]).glob("frames.*"):
    text = path.read_text(errors="replace")
    if "Client Request: frame" not in text:
        continue  # the run's last dump, after the frames
    part = int(re.search(r"^part: (\d+)", text, re.M).group(1))
    total = int(re.search(r"^(?:summary|totals): (\d+)", text, re.M).group(1))
    frames.append((part, total, path))
if not frames:
    sys.exit("callgrind_frames: no frame was timed (is the case a frame benchmark?)")
frames.sort()
counts = sorted(f[1] for f in frames)
def rank(p):
    return counts[min(max(math.ceil(p / 100 * len(counts)), 1), len(counts)) - 1]
median, p99 = rank(50), rank(99)
near = lambda c: min(frames, key=lambda f: abs(f[1] - c))[2]
print(f"{len(counts)} frames; instructions a frame: median {median:,}  p99 {p99:,}  "
      f"largest {counts[-1]:,}")
print(f"a median frame: {near(median)}")
print(f"the p99 frame:  {near(p99)}")
EOF
