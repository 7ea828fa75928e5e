#!/usr/bin/env bash
# Installs the Debian packages that are missing. This is the project's one list of them.
#
#   tools/setup.sh play    what building and playing the game needs
#   tools/setup.sh         that, and what the tests, benchmarks and resource tools need
set -euo pipefail

play=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libfreetype-dev libharfbuzz-dev libgl1 libgl1-mesa-dri
    libopenal-dev libsndfile1-dev
    nlohmann-json3-dev libfmt-dev libsqlite3-dev libbox2d-dev
    libcurl4-openssl-dev libssl-dev libsecret-1-dev ca-certificates xdg-utils
    fonts-dosis fonts-liberation fonts-dejavu-core
    xfonts-base libdecor-0-plugin-1-cairo
)
develop=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    libegl1 xvfb xauth xdotool weston mesa-vulkan-drivers
    libcairo2-dev
    git clang-format clang-tidy python3
)

wanted=("${play[@]}")
[[ ${1:-} == play ]] || wanted+=("${develop[@]}")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Make sure that it has the equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
