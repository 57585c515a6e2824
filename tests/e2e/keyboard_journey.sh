#!/usr/bin/env bash
# The whole game by keyboard, from a fresh install: tools/keyplay.py plays from the home screen
# (Arcade to game over until the challenge unlocks, home, the challenge's guide and first level)
# and writes what it pressed as a script of key and wait lines only. That script, replayed in a
# fresh data folder, must end on the solved level.
set -euo pipefail
game=$1 tool=$2
rm -rf data-journey journey.txt journey.json journey.log
python3 "$tool" "$game" journey.txt --seed 3
if grep -Evn '^(#.*|key [a-z0-9]+|wait [0-9.]+|seed [0-9]+|dump -)$' journey.txt; then
    echo "the script holds more than keys and waits"
    exit 1
fi
"$game" --headless --data-dir data-journey --script journey.txt 2> journey.log | tail -n 1 > journey.json
if grep 'script line' journey.log; then exit 1; fi
python3 - journey.json <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
challenge = dump["challenge"] or {}
checks = {
    "on the challenge screen": dump["scene"] == "Game",
    "the win dialog is up": "WinDialog(Clone)" in dump["dialogs"],
    "a daily level, not the guide": challenge.get("levelId", 0) >= 1 and not challenge.get("isGuideState"),
    "the level is solved": challenge.get("completed") is True,
    "it counts for today": challenge.get("challengeCount") == 1,
    "an Arcade game unlocked the challenge": dump["settings"].get("LockChallenge") == 0 and
                                              dump["settings"].get("HigherScore", 0) >= 1000,
}
failed = [what for what, ok in checks.items() if not ok]
if failed:
    sys.exit("the replayed journey did not end as it should: " + "; ".join(failed))
PY
