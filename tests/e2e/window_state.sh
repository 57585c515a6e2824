#!/usr/bin/env bash
# The window under Xvfb, with no window manager: a size and place given to it are there again in
# the next run, and F11 makes it cover the screen and then puts it back. Skipped (77) where Xvfb or
# xdotool is missing.
set -euo pipefail
game=$1
source "$(dirname "$0")/xvfb.sh"
export SDL_AUDIODRIVER=dummy
rm -rf winstate-data winstate-*.png
size() { od -An -tu4 --endian=big -j16 -N8 "$1" | tr -s ' '; }

# First run: the player makes the window 400 x 720 at (30, 40).
"$game" --data-dir winstate-data --seconds 4 --log 2> winstate-1.log &
run=$!
stop_at_exit+=("$run")
window=$(game_window "$run" winstate-1.log)
xdotool windowsize "$window" 400 720 windowmove "$window" 30 40
wait "$run"
grep -q '"width": 400' winstate-data/window.json
grep -q '"x": 30' winstate-data/window.json
# Xvfb has no GPU: its OpenGL would be a rasteriser on the CPU, far slower than drawing in software.
grep -q '^\[run\] video x11, renderer software' winstate-1.log ||
    { echo "a window without a GPU does not draw in software:"; grep '^\[run\] video' winstate-1.log; exit 1; }

# Second run: it opens that way; F11 covers the 800 x 1000 screen; F11 again gives it back. Each F11
# goes in once the shot before it is written, and the game takes 1.2 s of its own time before the next.
(sleep 0.5; printf 'screenshot winstate-1.png\nwait 1.2\nscreenshot winstate-2.png\nwait 1.2\nscreenshot winstate-3.png\nwait 0.2\nquit\n') |
    "$game" --data-dir winstate-data --script - 2> winstate-2.log &
run=$!
stop_at_exit+=("$run")
window=$(game_window "$run" winstate-2.log)
wait_for_file winstate-1.png
xdotool mousemove --window "$window" 50 50 key F11
wait_for_file winstate-2.png
xdotool key F11
wait "$run"
[ "$(size winstate-1.png)" = " 400 720" ]
[ "$(size winstate-2.png)" = " 800 1000" ]
[ "$(size winstate-3.png)" = " 400 720" ]
grep -q '"fullscreen": false' winstate-data/window.json
