#!/usr/bin/env bash
# A window session under Xvfb, driven by a real pointer (xdotool): the recording it leaves replays
# headless to the same final dump. Skipped (77) where Xvfb or xdotool is missing.
set -euo pipefail
game=$1
source "$(dirname "$0")/xvfb.sh"
rm -rf win-live win-replay win.txt win-live.json win-replay.json win-ready.json

# Three seconds of game time. The board takes no piece in its first frames, while the tray fills,
# and a busy machine leaves the game's clock far behind the wall clock: so the drag waits until
# the game itself says half a second has passed. The script holds no input of its own, so the
# recording is the pointer's alone.
printf 'wait 0.5\ndump win-ready.json\nwait 2.5\nquit\n' > win-script.txt
SDL_AUDIODRIVER=dummy "$game" --scene SandTheme --seed 3 --data-dir win-live --record win.txt \
    --script win-script.txt > win-live.json 2> win-live.log &
run=$!
stop_at_exit+=("$run")
window=$(game_window "$run" win-live.log)
wait_for_file win-ready.json
# The window is 506 x 900 on this screen: the left tray piece sits near (150, 780).
xdotool mousemove --window "$window" 150 780 mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" 200 $((780 - step * 40))
    sleep 0.03
done
xdotool mouseup 1
wait "$run"

fail() {
    echo "$1; the recording:" >&2
    cat win.txt >&2
    exit 1
}
grep -q '^press ' win.txt || fail "the press is not in the recording"
grep -q '^release$' win.txt || fail "the release is not in the recording"
grep -q '"score":[1-9]' win-live.json || fail "the dragged piece did not score in the live run"
"$game" --headless --data-dir win-replay --script win.txt > win-replay.json 2> win-replay.log
diff <(tail -n 1 win-live.json) <(tail -n 1 win-replay.json) || fail "the replay ends elsewhere than the live run"
