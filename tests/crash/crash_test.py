#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments and checks that nothing it had committed is lost.

One data folder for the whole run. Each round starts the game headless on it: most rounds play
Arcade games with the bot and are killed mid-play; every third round plays one short game to its
end and is killed at a random moment around the quit (the save, the settings close and checkpoint).
After each kill the files must be whole: the settings database passes SQLite's integrity check, the
saved game is a readable record, nothing was set aside as damaged. The best score and the coins
must never go down (the bot spends nothing). Then the game is started again on the board of the
saved game and must show exactly that game: the same blocks, tray and score; its clean quit must
leave no temporary files behind.

Usage: crash_test.py GAME_BINARY WORK_FOLDER [KILLS] [SEED]
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

BOARDS = ["SandTheme", "GrassTheme", "IceTheme", "SpaceTheme"]
BOARD_OF_MODEL = {1: "SandTheme", 2: "GrassTheme"}
RECORD_KEYS = ["Score", "AllBlock", "widgets", "Version", "Mode", "Model", "Level"]


class Broken(Exception):
    pass


def settings(data):
    """HigherScore and Money as stored, after SQLite's own integrity check."""
    path = data / "settings.sqlite"
    if not path.exists():
        return {}
    db = sqlite3.connect(path)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        if verdict != "ok":
            raise Broken(f"settings database fails its integrity check: {verdict}")
        return dict(db.execute("SELECT key, value FROM settings WHERE key IN ('HigherScore', 'Money')"))
    finally:
        db.close()


def saved_game(data):
    path = data / "GameDataSaved.json"
    if not path.exists():
        return None
    text = path.read_text()
    try:
        record = json.loads(text)
    except ValueError as error:
        raise Broken(f"saved game is not JSON ({error}): {text[:80]!r}")
    if list(record.keys()) != RECORD_KEYS:
        raise Broken(f"saved game has the keys {list(record.keys())}")
    return record


def check_nothing_set_aside(data):
    aside = [p.name for p in data.iterdir() if ".bad-" in p.name]
    if aside:
        raise Broken(f"files were set aside as damaged: {aside}")


def resumed_board(game, data, scene):
    """The board the game shows when it starts again on scene, from a clean run that quits."""
    run = subprocess.run([game, "--headless", "--data-dir", str(data), "--scene", scene, "--script", "-"],
                         input="dump -\nquit\n", capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise Broken(f"restart on {scene} ended with status {run.returncode}: {run.stderr[-400:]}")
    return json.loads(run.stdout.splitlines()[0])["board"]


def check_resume(game, data, record):
    scene = BOARD_OF_MODEL[record["Model"]]
    board = resumed_board(game, data, scene)
    want_blocks = sorted((b["RowNum"], b["ColumnNum"]) for b in record["AllBlock"])
    got_blocks = sorted((b["row"], b["column"]) for b in board["blocks"])
    want_tray = sorted((w["Index"], w["Id"]) for w in record["widgets"])
    got_tray = sorted((w["slot"], w["id"]) for w in board["tray"])
    if board["score"] != record["Score"] or got_blocks != want_blocks or got_tray != want_tray:
        raise Broken(f"{scene} resumed score {board['score']}, {len(got_blocks)} blocks, tray {got_tray}; "
                     f"the save holds score {record['Score']}, {len(want_blocks)} blocks, tray {want_tray}")
    leftovers = [p.name for p in data.iterdir() if ".tmp-" in p.name]
    if leftovers:
        raise Broken(f"temporary files left after a clean run: {leftovers}")


def main():
    game, work = sys.argv[1], Path(sys.argv[2])
    wanted_kills = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 12)
    data = work / "crash-data"
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    started = time.monotonic()
    # A player's first start opens the home screen, which writes the first-run values; the board
    # runs below start on a board scene directly, so the install is made first, as a player's is.
    subprocess.run([game, "--headless", "--data-dir", str(data), "--scene", "Main", "--frames", "2"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=60)
    best = money = 0
    kills = restarts = resumed = rounds = 0
    # A round near the quit may end by itself before its kill comes; the rounds go on to the kills.
    for round_number in range(2 * wanted_kills):
        if kills == wanted_kills:
            break
        rounds += 1
        scene = rng.choice(BOARDS)
        near_quit = round_number % 3 == 2
        games = "1" if near_quit else "1000"
        process = subprocess.Popen([game, "--headless", "--data-dir", str(data), "--scene", scene,
                                    "--autoplay", games, "--seed", str(rng.randrange(1 << 32))],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.3, 1.6) if near_quit else rng.uniform(0.05, 1.2))
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
            kills += 1
        process.wait()
        try:
            check_nothing_set_aside(data)
            stored = settings(data)
            if stored.get("HigherScore", 0) < best or stored.get("Money", 0) < money:
                raise Broken(f"a committed value went back: best {best} -> {stored.get('HigherScore')}, "
                             f"coins {money} -> {stored.get('Money')}")
            best, money = stored.get("HigherScore", 0), stored.get("Money", 0)
            record = saved_game(data)
            if record is not None:
                check_resume(game, data, record)
                resumed += 1
            restarts += 1
        except Broken as problem:
            print(f"crash test: round {round_number + 1} ({scene}): {problem}", file=sys.stderr)
            return 1
    seconds = time.monotonic() - started
    print(f"crash test: {rounds} rounds, {kills} kills, {restarts} restarts, {resumed} games resumed, "
          f"files intact, values lost 0 (best {best}, coins {money}), {seconds:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
