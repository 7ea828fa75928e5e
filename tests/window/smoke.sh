#!/usr/bin/env bash
# Starts the real game in a window of a display of its own, sees it draw, and closes it cleanly.
#
#   tests/window/smoke.sh build/release/tovalo
set -euo pipefail

game=$(realpath "${1:?Give the path of the game}")
if [[ -z ${TOVALO_OWN_DISPLAY:-} ]]; then
    TOVALO_OWN_DISPLAY=1 exec xvfb-run --auto-servernum \
        --server-args='-screen 0 1280x720x24 -noreset' "$0" "$game"
fi

scratch=$(mktemp --directory)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data TMPDIR=$scratch/tmp ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
mkdir "$TMPDIR"
# The game must find its resources from any working directory.
cd "$scratch"

fail() {
    echo "Window test failed: $1" >&2
    cat log >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds, for up to a minute.
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

has_ended() {
    ! kill -0 "$pid" 2>/dev/null
}

has_window() {
    has_ended && fail "the game ended by itself"
    window=$(xdotool search --onlyvisible --name '^Tovalo$')
}

# More colours than an empty window, its bars or a plain fill could have.
shows_picture() {
    (($(xwd -silent -id "$window" | convert xwd:- -format %k info:) > 50))
}

play_until() {
    "$game" >log 2>&1 &
    pid=$!
    eventually "no window opened" has_window
    [[ $(xdotool getwindowgeometry "$window") == *1136x640* ]] || fail "the window has the wrong size"
    eventually "nothing was drawn" shows_picture

    "$@"
    eventually "'$*' did not close the game" has_ended
    wait "$pid" || fail "exit status $? after '$*'"
    pid=
    [[ -d $XDG_DATA_HOME/tovalo ]] || fail "there is no documents directory"
    [[ -z $(ls -A "$TMPDIR") ]] || fail "temporary files were left behind"
    ! grep --quiet 'stack traceback' log || fail "an error was not handled"
}

send() {
    kill "-$1" "$pid"
}

play_until send TERM
play_until send INT

env -u DISPLAY "$game" >log 2>&1 && fail "the game claimed to run without a display"
[[ $(<log) == "There is no display"* && $(wc -l <log) == 1 ]] || fail "no clear word of the missing display"

echo "The game opens its window, draws and closes cleanly."
