#!/usr/bin/env bash
# Rebuilds resources/ with the programs in tools/. They are deterministic: unless one of them has
# changed, this leaves the working tree as it was.
#
#   tools/make_resources.sh                  everything
#   tools/make_resources.sh pictures sounds  only these; the kinds are pictures, sounds and levels
set -euo pipefail
cd "$(dirname "$0")/.."

kinds=("$@")
((${#kinds[@]})) || kinds=(pictures sounds levels)

tools/setup.sh
cmake --preset release >/dev/null
for kind in "${kinds[@]}"; do
    cmake --build --preset release --target "make_$kind"
    "build/release/make_$kind" resources
done
