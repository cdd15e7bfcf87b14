#!/usr/bin/env bash
# app_cpu: starts the built app under a virtual display on a profile that opens on the home page,
# waits for it to settle and reports the share of one core it used over the next 10 s: once
# with the winter theme on (snow falling) and once with it off (nothing should move).
#   tools/app_cpu.sh [build-dir] [seconds]     (default build/release, 10)
# With ZIRVEL_CPU_DISPLAY set (say :27) it uses that display, already running, instead of starting
# an Xvfb of its own on a free number.
# Leaves a screenshot of each state next to the figures, in $ZIRVEL_CPU_OUT (default a temp dir).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
seconds=${2:-10}
app="$build/zirvel_app"
[ -x "$app" ] || { echo "app_cpu: no $app (build the zirvel_app target)" >&2; exit 1; }
out=${ZIRVEL_CPU_OUT:-$(mktemp -d)}
mkdir -p "$out"
ticks=$(getconf CLK_TCK)

display=""
xvfb=""
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
if [ -n "${ZIRVEL_CPU_DISPLAY:-}" ]; then
    display=$ZIRVEL_CPU_DISPLAY
fi
for n in $( [ -z "$display" ] && seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    if kill -0 "$xvfb" 2>/dev/null; then
        display=":$n"
        break
    fi
    xvfb=""
done
[ -n "$display" ] || { echo "app_cpu: no free display for Xvfb" >&2; exit 1; }

cpu_ticks() {
    # utime + stime of the process (fields 14 and 15 after the command name).
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

for state in winter plain; do
    profile=$(mktemp -d)
    mkdir -p "$profile/support" "$profile/home" "$profile/runtime"
    chmod 700 "$profile/runtime"
    off=false
    [ "$state" = plain ] && off=true
    printf '{"app_locale_v1":"mn","onboarding_seen_v1":true,"winter_theme_off_v1":%s}\n' "$off" \
        >"$profile/support/preferences.json"
    HOME="$profile/home" XDG_RUNTIME_DIR="$profile/runtime" ZIRVEL_APP_SUPPORT_DIR="$profile/support" \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb "$app" >"$out/$state.log" 2>&1 &
    pid=$!
    # Start-up, the splash and any outside request that will not be answered offline.
    sleep 12
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "app_cpu: the app ended early (see $out/$state.log)" >&2
        exit 1
    fi
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    DISPLAY="$display" /usr/bin/import -window root "$out/$state.png" 2>/dev/null || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    rm -rf "$profile"
    awk -v s="$state" -v t="$((after - before))" -v hz="$ticks" -v d="$seconds" \
        'BEGIN { printf "%-7s %5.1f %% of one core over %d s\n", s, 100 * t / hz / d, d }'
done
echo "screenshots and logs: $out"
