#!/usr/bin/env bash
# Builds an optimised app and starts it (under a virtual display when there is none), with the
# local server (server/) on 127.0.0.1 as its API server, realtime channel and content CDN; the
# server stops when the app exits. `--offline` starts the app alone, with no server. With
# ZIRVEL_BACKEND_URL set, the app goes to that server and none is started here.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$root/scripts/setup.sh"

offline=false
args=()
for arg in "$@"; do
    if [ "$arg" = "--offline" ]; then
        offline=true
    else
        args+=("$arg")
    fi
done

build="$root/build/release"
# The same compiler as the tests and the fuzz targets, so what users run is what CI checked.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
checked_build "$build" cmake --build "$build" -j "$jobs" --target zirvel_app

server_pid=""
server_errors=""
stop_server() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill -TERM "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    if [ -n "$server_errors" ]; then
        cat "$server_errors" >>"$log" 2>/dev/null || true
        rm -f "$server_errors"
    fi
}
trap stop_server EXIT

if ! $offline && [ -z "${ZIRVEL_BACKEND_URL:-}" ]; then
    data=${ZIRVEL_SERVER_DATA:-$root/server/data}
    port=${ZIRVEL_SERVER_PORT:-47210}
    # A folder that cannot be made or written is the server's to name (it says why in one line).
    mkdir -p "$data" 2>/dev/null || true
    log="$data/server.log"
    if ! { : >"$log"; } 2>/dev/null; then
        log=$(mktemp "${TMPDIR:-/tmp}/zirvel-server.XXXXXX.log")
    fi
    # What the server says on stderr goes beside the data folder, so that a full or read-only
    # folder does not swallow the line that tells why the server stopped.
    server_errors=$(mktemp "${TMPDIR:-/tmp}/zirvel-server-errors.XXXXXX")
    node "$root/server/main.js" --port "$port" --data "$data" >>"$log" 2>"$server_errors" &
    server_pid=$!
    # Ready once it says where it listens; a server that stops first could not start, and its
    # own line says why (the folder, the port or a fault of its own).
    until grep -q "listening on" "$log"; do
        if ! kill -0 "$server_pid" 2>/dev/null; then
            wait "$server_pid" 2>/dev/null || true
            cat "$server_errors" >&2
            echo "run: the local server did not start (its log: $log)" >&2
            exit 1
        fi
        sleep 0.1
    done
    head -n 1 "$log"
    echo "run: server log (password-reset codes included) in $log"
    export ZIRVEL_BACKEND_URL="http://127.0.0.1:$port"
    export ZIRVEL_CONTENT_CDN="http://127.0.0.1:$port/content/"
fi

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1920x1080x24" "$build/zirvel_app" "${args[@]+"${args[@]}"}" || status=$?
else
    "$build/zirvel_app" "${args[@]+"${args[@]}"}" || status=$?
fi
exit "$status"
