#!/usr/bin/env bash
# The long forms of the endurance tests, under the sanitizers: a million frames of random and automatic play, kills
# while saving, and damaged data files, assets and partner answers.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${game_packages[@]}" "${developer_packages[@]}"

cmake --preset debug
cmake --build --preset debug
export RUNVALE_SOAK=1
build/debug/platform_tests --gtest_brief=1 --gtest_filter='*AKillWhileSaving*'
build/debug/services_tests --gtest_brief=1 --gtest_filter='*UnreadableAnswer*'
# CTest only knows the seeds of the short form, so the cores share the long one here.
seq 0 $(($(nproc) - 1)) | GTEST_TOTAL_SHARDS=$(nproc) xargs -P 0 -I{} \
    env GTEST_SHARD_INDEX={} build/debug/play_tests --gtest_brief=1 --gtest_filter='*Endurance*'
