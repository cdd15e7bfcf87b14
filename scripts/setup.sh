#!/usr/bin/env bash
# Installs what the build, the app and the tests need. Idempotent and quiet when all is present.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    cmake ninja-build ccache g++ pkg-config
    qt6-base-dev qt6-websockets-dev qt6-svg-dev qt6-multimedia-dev qt6-httpserver-dev
    qt6-image-formats-plugins qcoro-qt6-dev qtkeychain-qt6-dev libsecret-1-0
    libboost-json1.81-dev zlib1g-dev libssl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    # Test clips for the video checks (gst-launch-1.0 with videotestsrc, theora in ogg).
    gstreamer1.0-tools
    fonts-noto-core fonts-noto-color-emoji fonts-dejavu-core
    xvfb xauth x11-utils xdotool imagemagick nodejs npm python3
    # The local server's SQLite module is compiled at install (node-gyp: make and a C++ compiler).
    make
    clang libclang-rt-dev
    # Outside checks: geometry, element data, the name-to-structure reader, equation balancing,
    # a chemistry toolkit and a molecular-biology toolkit; Unicode text segmentation; graphs;
    # interpolation; symbolic algebra (null spaces of the equation matrices).
    python3-shapely python3-periodictable libopsin-java default-jre-headless chemeq python3-rdkit
    python3-biopython python3-icu python3-networkx python3-numpy python3-sympy
    # Arbitrary-precision ODE solutions (the population lab's steppe equations).
    python3-mpmath
    # Colour science: the CIE 1931 observer and colour conversions (python3-colormath), and
    # CIECAM02 with simulated colour blindness (python3-colorspacious).
    python3-colormath python3-colorspacious
    # The time-zone database (exam times checked against Asia/Ulaanbaatar).
    tzdata
    # Unicode transliteration (uconv) for the search ranking check.
    icu-devtools
    # Boost.Math, Boost.Geometry and Boost.Odeint headers for outside checks (root finding,
    # regression, polygons and ODE integration in the model tests).
    libboost1.81-dev
    # The Unicode break tests (first letters of names).
    unicode-data
    # Element and isotope data (the Blue Obelisk data repository).
    bodr
    # Font tables read and written (scripts/fonts/: the handwriting face's «ł» with a slanted bar).
    python3-fonttools
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    # Node.js and npm may come with the machine rather than from Debian; keep those.
    if command -v node >/dev/null && command -v npm >/dev/null; then
        filtered=()
        for p in "${missing[@]}"; do
            case "$p" in nodejs|npm) ;; *) filtered+=("$p") ;; esac
        done
        missing=("${filtered[@]+"${filtered[@]}"}")
    fi
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The local server's SQLite module (better-sqlite3) is built from its source against the
# installed Node's own headers: its install step would otherwise fetch a prebuilt binary, or
# headers, from outside the npm registry.
node_prefix=$(cd "$(dirname "$(command -v node)")/.." && pwd)
if [ -f "$node_prefix/include/node/node.h" ]; then
    export npm_config_nodedir="$node_prefix"
fi
export npm_config_build_from_source=true
export npm_config_jobs=${ZIRVEL_JOBS:-4}
# Its compile goes through the compiler cache when there is one, like the app's.
if command -v ccache >/dev/null; then
    export CC="ccache ${CC:-cc}" CXX="ccache ${CXX:-c++}"
fi

# npm packages of the local server, the test peers and outside checks, pinned by their lockfiles,
# into folders git ignores. The folders install side by side; one that fails shows its log.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for peers in "$root/server" "$root/tests/peers" "$root/tests/app/features/simulators/sims/organic/external" \
    "$root/tests/app/features/simulators/sims/common/external" \
    "$root/tests/app/features/activities/content/external" \
    "$root/tests/app/features/bio_figures/external"; do
    [ -f "$peers/package.json" ] || continue
    stamp="$peers/node_modules/.zirvel-lock"
    if [ ! -f "$stamp" ] || ! cmp -s "$peers/package-lock.json" "$stamp"; then
        echo "setup: installing npm packages in ${peers#$root/}"
        log="$logs/$(echo "${peers#$root/}" | tr / _).log"
        (cd "$peers" && npm ci --no-audit --no-fund >"$log" 2>&1 && cp package-lock.json "$stamp" ||
            { echo "setup: npm ci failed in ${peers#$root/}:"; cat "$log"; exit 1; }) &
        pids+=($!)
    fi
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" = 0 ]
