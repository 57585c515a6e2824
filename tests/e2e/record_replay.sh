#!/usr/bin/env bash
# Records a headless session of play and replays the recording in a fresh data folder: the final
# dumps (board, score, coins, settings, dialogs) must be the same line.
set -euo pipefail
game=$1 play=$2
rm -rf rec-live rec-replay rec.txt rec-live.json rec-replay.json
"$game" --headless --scene SandTheme --seed 11 --data-dir rec-live --script "$play" --record rec.txt \
    > rec-live.json 2> rec-live.log
grep -q '^seed 11$' rec.txt
grep -q '^scene SandTheme$' rec.txt
grep -q '^key back$' rec.txt
[ "$(tail -n 1 rec.txt)" = "dump -" ]
# No --seed or --scene: the recording carries both.
"$game" --headless --data-dir rec-replay --script rec.txt > rec-replay.json 2> rec-replay.log
grep -q '"score":[1-9]' rec-live.json
diff <(tail -n 1 rec-live.json) <(tail -n 1 rec-replay.json)
