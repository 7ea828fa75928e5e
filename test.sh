#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
tools/format.sh --check
tools/check_includes.py

cmake --preset release
cmake --build --preset release

# The journey is played on an installed copy, as a player would have it, and at the same time once
# more with the window's OpenGL made by EGL, as some players' drivers need it, and once more as a
# native client of a Wayland compositor.
cmake --install build/release --prefix "$PWD/build/release/installed" >/dev/null
tests/window/journey.py build/release/installed/bin/tovalo SDL_VIDEO_X11_FORCE_EGL=1 &
journey_under_egl=$!
tests/window/journey.py build/release/installed/bin/tovalo SDL_VIDEODRIVER=wayland &
journey_under_wayland=$!
tests/window/journey.py build/release/installed/bin/tovalo
wait "$journey_under_egl"
wait "$journey_under_wayland"

cmake --preset sanitize
cmake --build --preset sanitize
xvfb-run --auto-servernum ctest --preset sanitize --parallel "$(nproc)"
