#!/usr/bin/env bash
# Builds and runs the benchmarks. Arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${game_packages[@]}" "${developer_packages[@]}"

cmake --preset release -DRUNVALE_DEVELOPER_TARGETS=ON
cmake --build --preset release --target benchmarks
build/release/benchmarks "$@"
