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

# The game queues touches, so a slow one must not be showered with them.
press() {
    click "$@"
    sleep 1
}

# From the middle of the play field.
swipe_up() {
    xdotool mousemove --window "$window" 270 560 mousedown 1 mousemove --window "$window" 270 460 mouseup 1
}

tap() {
    click 270 520
}

back() {
    xdotool key Escape
}

# Whether the game has noted an event that matches the pattern, at least so many times.
noted() {
    local count
    count=$(grep -cs "$1" "$XDG_DATA_HOME/runvale/analytics.jsonl") || true
    ((count >= ${2:-1}))
}

running() {
    kill -0 "$game" 2>/dev/null
}

# Repeats a command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 120))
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

# Each press is repeated until the files that the game keeps show its effect. The points are the middles of "Guest" and
# "Start" in a window of 540 x 960.
play_a_run_by() {
    local gesture=$1
    rm -rf "$XDG_DATA_HOME"
    start
    xdotool windowfocus "$window"

    is_guest() { press 270 698 && grep -qs Guest "$XDG_DATA_HOME/runvale/preferences.json"; }
    eventually is_guest
    started() { press 270 768 && noted '"GameStart"' "$1"; }
    eventually started 1
    for _ in {1..12}; do
        "$gesture"
        sleep 0.3
    done
    eventually noted '"GameOver"'
    noted '"GameOver".*"Distance":[1-9]' || fail "the player did not move on $gesture"

    # Only the scoreboard, where the back key means "run again", leads to a second start.
    restarted() { back && started 2; }
    eventually restarted
    kill -TERM "$game"
    expect_clean_exit
}

AGuestPlaysFromTheLoginToTheScoreboard() {
    play_a_run_by swipe_up
    play_a_run_by tap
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
