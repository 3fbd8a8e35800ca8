#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs all tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${game_packages[@]}" "${developer_packages[@]}"

scripts/format.sh --check
cmake --preset debug
cmake --build --preset debug
ctest --preset debug -j "$(nproc)"
