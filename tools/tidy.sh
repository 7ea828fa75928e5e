#!/usr/bin/env bash
# Runs clang-tidy over the game's sources, or over those whose path matches the argument.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset dev --log-level=WARNING
run-clang-tidy -quiet -p build/dev -j "${JOBS:-$(nproc)}" "$PWD/src/.*${1:-}"
