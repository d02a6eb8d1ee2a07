#!/usr/bin/env bash
# Plays the real program with mouse and keyboard, on the display that it is given. It follows the game by its log.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work LARKSPIRE_LOG=1
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED: $1" >&2
    tail -n 20 "$work/log" >&2
    exit 1
}

await() { # WHAT COMMAND...
    for _ in {1..600}; do
        "${@:2}" && return
        sleep 0.05
    done
    fail "$1"
}

# A screen logs one banner line with tag -1 as it is built, and one with tag 100 every second. The leaving screen
# may add one of those, so after two the fade is surely over.
screen_is_up() {
    awk -v wanted="$screens" '/Tag-> -1/ { built++; since = 0 } /Tag-> 100/ { since++ }
        END { exit !(built == wanted && since >= 2) }' "$work/log"
}
next_screen() {
    screens=$((screens + 1))
    await "no $1" screen_is_up
}

point() { echo "mousemove --window $window $(($1 * width / 1024)) $(((768 - $2) * height / 768))"; }
tap() { xdotool $(point "$1" "$2") click 1; }
stroke() { xdotool $(point "$1" "$2") mousedown 1 $(point "$3" "$4") mouseup 1; }
hints_are() { grep --quiet --line-regexp "NumberView int $1" "$work/larkspire/settings"; }

open_numbers() { # WIDTH HEIGHT
    width=$1 height=$2 screens=0
    (cd / && exec "$game") 2>"$work/log" &
    next_screen "splash"
    window=$(xdotool search --onlyvisible --name '^Larkspire$')
    xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height" windowfocus "$window"
    next_screen "title screen"
    tap 205 140
    next_screen "pack screen"
    tap 390 133
    next_screen "level screen"
    tap 195 420
    next_screen "puzzle"
}

DISPLAY=:none "$game" 2>"$work/log" && fail "it ran without a display"
grep --quiet "no display" "$work/log" || fail "it did not say that there is no display"

open_numbers 1024 768
tap 118 143
stroke 511 445 664 445 # ONE
stroke 664 368 511 214 # TWO
stroke 588 214 888 214 # THREE
stroke 818 291 818 522 # FOUR
next_screen "second level"
tap 524 623
await "the hint was not stored" hints_are 2
for screen in "level screen" "pack screen" "title screen"; do
    xdotool key Escape
    next_screen "$screen"
done
xdotool key Escape
wait $! || fail "it quit with status $?"

# Again: through GL this time, and in a window of another shape.
export SDL_RENDER_DRIVER=opengl
open_numbers 1200 500
hints_are 2 || fail "the hint count was not kept"
tap 524 623
await "the kept hint count was not used" hints_are 1
kill $! # SDL takes this as the closing of the window
wait $! || fail "it closed with status $?"
if grep "larkspire: " "$work/log"; then fail "it complained"; fi
