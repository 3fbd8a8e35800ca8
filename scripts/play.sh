#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${game_packages[@]}"

# A build that already has the developer's targets keeps them.
[[ -f build/release/build.ninja ]] || cmake --preset release -DRUNVALE_DEVELOPER_TARGETS=OFF
cmake --build --preset release --target runvale
exec build/release/runvale
