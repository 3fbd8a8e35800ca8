#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of the game and its tools.
set -euo pipefail
cd "$(dirname "$0")/.."

# Versions before 16 cannot read the standard library's ranges.
# The build's own commands name a precompiled header that only g++ can read.
read -ra flags <<<"-std=c++20 -Isrc -Itools -Itests -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL \
    -DRUNVALE_ASSETS=\"\" -DRUNVALE_VERSION=\"\" $(pkg-config --cflags sdl2)"
(($#)) || set -- src tools
find "$@" -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -I{} clang-tidy-16 --quiet {} -- "${flags[@]}" 2> >(grep -v ' generated\.$' >&2)
