#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
tools/format.sh --check
tools/check_includes.py

cmake --preset release
cmake --build --preset release
tests/window/smoke.sh build/release/tovalo

cmake --preset sanitize
cmake --build --preset sanitize
xvfb-run --auto-servernum ctest --preset sanitize --parallel "$(nproc)"
