#!/usr/bin/env bash
# Formats the C++ sources that git knows of.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files '*.cpp' '*.h' | xargs -r clang-format -i
