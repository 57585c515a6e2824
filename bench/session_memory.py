#!/usr/bin/env python3
"""Peak memory of the 70 s session against the floor, both measured in the same run.

    bench/session_memory.py [--runs N] [--build build/release] [--game PATH] [--session FILE]

Each round plays the session through the challenge driver (as the session's header says) under
GNU time, then runs the floor (`tools/blanksdl --software`: SDL's software renderer offscreen with
nothing drawn) under GNU time, so the two are measured side by side in the same minute. It prints
each round's maximum resident set sizes, the game's frame statistics, and the medians. Peak memory
is what the kernel reports (`Maximum resident set size`), libraries' pages included.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAX_RSS = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")


def timed(command):
    """Runs the command under GNU time: its standard error and its peak resident set in MB."""
    result = subprocess.run(["/usr/bin/time", "-v", *command], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, cwd=ROOT)
    found = MAX_RSS.search(result.stderr)
    if result.returncode != 0 or not found:
        sys.exit(f"{command[0]} failed ({result.returncode}):\n{result.stderr[-2000:]}")
    return result.stderr, int(found.group(1)) / 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--game", help="the game binary (default: BUILD/blockpuzzle), to compare two builds")
    parser.add_argument("--session", default="bench/sessions/play70.txt")
    args = parser.parse_args()
    game = args.game or os.path.join(args.build, "blockpuzzle")
    floor = os.path.join(args.build, "tools", "blanksdl")
    games, floors = [], []
    for run in range(1, args.runs + 1):
        with tempfile.TemporaryDirectory() as data:
            log, game_mb = timed([sys.executable, "tests/e2e/challenge_drive.py", game, args.session,
                                  "--offscreen", "--scene", "Game", "--seed", "1", "--log",
                                  "--data-dir", data])
        problems = re.search(r"(\d+) script problems", log)
        frames = re.search(r"frame times: (.*)", log)
        _, floor_mb = timed([floor, "--software"])
        games.append(game_mb)
        floors.append(floor_mb)
        print(f"run {run}: game {game_mb:.1f} MB, floor {floor_mb:.1f} MB, "
              f"above the floor {game_mb - floor_mb:+.1f} MB; "
              f"frames {frames.group(1) if frames else '?'}; "
              f"{problems.group(1) if problems else 0} script problems", flush=True)
    game_mb, floor_mb = statistics.median(games), statistics.median(floors)
    print(f"median: game {game_mb:.1f} MB, floor {floor_mb:.1f} MB, above the floor "
          f"{game_mb - floor_mb:+.1f} MB ({os.getloadavg()[0]:.1f} load)")


if __name__ == "__main__":
    main()
