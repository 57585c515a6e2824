#!/usr/bin/env bash
# A window session under Xvfb, driven by a real pointer (xdotool): the recording it leaves replays
# headless to the same final dump. Skipped (77) where Xvfb or xdotool is missing.
set -euo pipefail
game=$1
source "$(dirname "$0")/xvfb.sh"
rm -rf win-live win-replay win.txt win-live.json win-replay.json

# Three seconds of game time: time enough for the drags below, which land a piece on the board.
SDL_AUDIODRIVER=dummy "$game" --scene SandTheme --seed 3 --seconds 3 --data-dir win-live --record win.txt \
    > win-live.json 2> win-live.log &
run=$!
stop_at_exit+=("$run")
window=$(game_window "$run" win-live.log)
sleep 0.5
# The window is 506 x 900 on this screen: the left tray piece sits near (150, 780).
xdotool mousemove --window "$window" 150 780 mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" 200 $((780 - step * 40))
    sleep 0.03
done
xdotool mouseup 1
wait "$run"

grep -q '^press ' win.txt
grep -q '^release$' win.txt
"$game" --headless --data-dir win-replay --script win.txt > win-replay.json 2> win-replay.log
grep -q '"score":[1-9]' win-live.json
diff <(tail -n 1 win-live.json) <(tail -n 1 win-replay.json)
