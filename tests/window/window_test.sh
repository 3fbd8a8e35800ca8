#!/usr/bin/env bash
# Tries the real program as a player would, on the display that xvfb-run provides.
# usage: window_test.sh PROGRAM CASE
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LC_ALL=C
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

fail() {
    echo "$*" >&2
    cat "$scratch/log" >&2
    exit 1
}

# A copy of the program prefers the assets beside it.
use_assets() {
    cp "$program" "$scratch/runvale"
    cp -r "$1" "$scratch/assets"
    program=$scratch/runvale
}

start() {
    "$program" 2>"$scratch/log" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Runvale$') || fail "no window opened"
}

# In pixels from the top left. The button goes down and up at once, well within a frame.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true
}

running() {
    kill -0 "$game" 2>/dev/null
}

# Repeats a command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up on: $*"
        sleep 0.1
    done
}

expect_clean_exit() {
    wait "$game" || fail "the program ended with status $?"
    game=
}

expect_refusal() {
    local reason=$1
    shift
    if timeout 60 "$@" "$program" 2>"$scratch/log"; then fail "the program did not refuse to run"; fi
    [[ $(wc -l <"$scratch/log") == 1 ]] && grep -q "$reason" "$scratch/log" || fail "expected one line about $reason"
}

ButtonsAnswerClicksInAResizedWindow() {
    use_assets "$here/buttons"
    start
    # The window appears before the program is ready for any of this.
    quits() {
        xdotool windowsize "$window" 400 700 2>/dev/null
        click 20 20
        click 380 680
        ! running
    }
    eventually quits
    expect_clean_exit
}

TheGameStartsFromAnyFolderAndClosesCleanly() {
    start
    saved() { compgen -G "$XDG_DATA_HOME/runvale/*" >/dev/null; }
    eventually saved
    kill -TERM "$game"
    expect_clean_exit
}

WhatIsMissingIsSaidInOneLine() {
    expect_refusal "no display" env -u DISPLAY
    expect_refusal "OpenGL ES 3.0" env MESA_GLES_VERSION_OVERRIDE=2.0
    expect_refusal "font" env RUNVALE_FONT=/no/such/font.ttf
    use_assets "$here/buttons"
    echo "Model: empty" >"$scratch/assets/broken.yaml"
    expect_refusal "broken.yaml:1" env
}

"$2"
