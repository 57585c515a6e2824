#!/usr/bin/env bash
# A board game minimised under Xvfb: it comes back under the pause window, and while the window is
# away the game uses no CPU at all. There is no window manager here, so the window is unmapped and
# mapped again the way a window manager iconifies and restores it (SDL reports that as minimised
# and restored). Skipped (77) where Xvfb or xdotool is missing.
set -euo pipefail
game=$1
source "$(dirname "$0")/xvfb.sh"
export SDL_AUDIODRIVER=dummy
rm -rf minimise-data minimise-replay minimise.json minimise-ready.json minimise-rec.txt

# Three seconds of play; the time away is no play time, so the dump comes after the return. The
# window goes away once the game's own clock says the board has been up for half a second: a busy
# machine leaves that clock far behind the wall clock.
printf 'wait 0.5\ndump minimise-ready.json\nwait 2.5\ndump minimise.json\nquit\n' > minimise-script.txt
"$game" --data-dir minimise-data --scene SandTheme --seed 5 --script minimise-script.txt --record minimise-rec.txt \
    > minimise-live.json 2> minimise-game.log &
run=$!
stop_at_exit+=("$run")
window=$(game_window "$run" minimise-game.log)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$run/stat"; }
wait_for_file minimise-ready.json
xdotool windowunmap "$window"
# A busy machine may take a moment to deliver the event; once the clock stands still, measure.
before=$(cpu_ticks)
for _ in $(seq 50); do
    sleep 0.2
    now=$(cpu_ticks)
    [ "$now" = "$before" ] && break
    before=$now
done
sleep 1.5
after=$(cpu_ticks)
xdotool windowmap "$window"
wait "$run"

# Clock ticks are hundredths of a second: two at most in a second and a half away.
used=$((after - before))
[ "$used" -le 2 ] || { echo "the minimised game used $used clock ticks of CPU"; exit 1; }
grep -q '"PauseDialog(Clone)"' minimise.json || { echo "no pause window after the return"; exit 1; }
grep -q '"curState": 0' minimise.json || { echo "the board is not paused after the return"; exit 1; }

# The recording holds the time away where it happened: replayed headless, the board pauses too.
grep -q '^minimise$' minimise-rec.txt || { echo "the time away is not in the recording"; exit 1; }
"$game" --headless --data-dir minimise-replay --script minimise-rec.txt > minimise-replay.json 2> minimise-replay.log
diff <(tail -n 1 minimise-live.json) <(tail -n 1 minimise-replay.json) > /dev/null ||
    { echo "the recording of the time away does not replay to the same end"; exit 1; }
