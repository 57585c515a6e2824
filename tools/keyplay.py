#!/usr/bin/env python3
"""Writes a keyboard-only script that plays the game from a fresh install.

From the home screen: Arcade, played to game over until the challenge unlocks (1000 points; a game
that ends short of it is retried from the lose dialog), home from the unlock dialog, into the daily
challenge, its guide and the day's first level solved. It drives the headless game through
`--script -`, reading a dump after each step, and keeps every command it sent except the dumps it
read to decide, so the script it writes replays the same run (the seed fixes the pieces) with key
and wait lines only, and ends with a dump of the solved level.

Arcade pieces are picked with their slot's digit, moved cell by cell from where a picked piece
starts (over the middle of the board) to the place a greedy choice finds (the most points, then a
snug fit, then few shut-in holes), and placed with Enter. Challenge pieces are picked with 1 and
taken to the cell the level file gives them. Buttons are pressed with Tab (round the focus ring
until it is on the button, by name) and Enter.

    tools/keyplay.py build/release/blockpuzzle journey.txt --seed 3
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
UNLOCK_SCORE = 1000
MAX_GAMES = 12
MAX_PIECES = 2000

# The button each dialog is left by, on the way to the challenge. A dialog not named here stops
# the run: the game has grown a screen this script does not know.
WAY_ON = {
    "GameOverAdDialog": "BackButton",
    "LoseDialog": "Retry",
    "ChallengeUnlockDialog": "HomeButton",
    "WinGuideDialog": "NextButton",
}


def shapes():
    text = (ROOT / "board" / "WidgetData.cpp").read_text()
    table = re.search(r"kShapes\[[^\]]*\] = \{(.*?)\};", text, re.S).group(1)
    return [[[int(c) for c in row] for row in s.split("/")] for s in re.findall(r'"([01/]+)"', table)]


def covered(shape, row, column):
    """The cells a piece covers with its anchor on (row, column), as the board's fit test has it."""
    cy, cx = len(shape) // 2, len(shape[0]) // 2
    return [(row + i - cy, column + j - cx) for i, r in enumerate(shape) for j, v in enumerate(r) if v]


def fits(cells, shape, row, column):
    n = len(cells)
    return all(0 <= r < n and 0 <= c < n and cells[r][c] == 0 for r, c in covered(shape, row, column))


def place_value(cells, cover):
    """How good a placement is: points now, then contact with blocks and edges, then few holes."""
    n = len(cells)
    after = [row[:] for row in cells]
    for r, c in cover:
        after[r][c] = 1
    full_rows = [r for r in range(n) if all(after[r])]
    full_columns = [c for c in range(n) if all(after[r][c] for r in range(n))]
    lines = len(full_rows) + len(full_columns)
    taken = lambda r, c: not (0 <= r < n and 0 <= c < n) or after[r][c] != 0
    contact = sum(taken(r + dr, c + dc) for r, c in cover for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    for r in full_rows:
        after[r] = [0] * n
    for c in full_columns:
        for r in range(n):
            after[r][c] = 0
    holes = sum(1 for r in range(n) for c in range(n) if after[r][c] == 0 and
                all(taken(r + dr, c + dc) for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))))
    points = len(cover) + lines * (5 * lines + 5)
    return 100 * points + 10 * contact - 40 * holes


def moves(start, target):
    """Arrow keys from one (row, column) to another: across first, then up or down (row 0 is up)."""
    (sr, sc), (tr, tc) = start, target
    return (["right"] * (tc - sc) + ["left"] * (sc - tc) + ["down"] * (tr - sr) + ["up"] * (sr - tr))


class Game:
    def __init__(self, binary, data, seed):
        self.proc = subprocess.Popen([binary, "--headless", "--data-dir", data, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.lines = []
        self.send(f"seed {seed}")

    def send(self, *commands):
        for c in commands:
            self.lines.append(c)
            self.proc.stdin.write(c + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.proc.stdin.write("dump -\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            sys.exit("the game ended before the journey did")
        return json.loads(line)

    def wait_for(self, ready, what, seconds=10):
        """Waits a tenth of a second at a time until ready(dump) holds; returns that dump."""
        for _ in range(int(seconds * 10)):
            state = self.dump()
            if ready(state):
                return state
            self.send("wait 0.1")
        sys.exit(f"waited {seconds} s for {what}")

    def press(self, button):
        """Tab round the focus ring until it is on the button, then Enter."""
        for _ in range(30):
            focus = self.dump()["focus"]
            if focus and focus.split("/")[-1] == button:
                self.send("key enter")
                return
            self.send("key tab")
        sys.exit(f"the focus ring never came to {button}")

    def close(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait()


def open_dialog(state):
    return next((d.removesuffix("(Clone)") for d in state["dialogs"]), None)


def play_arcade(game, pieces):
    """Plays games until one ends at UNLOCK_SCORE or more; returns the scores."""
    scores, placed = [], 0
    while len(scores) < MAX_GAMES and placed < MAX_PIECES:
        state = game.wait_for(lambda s: s["board"] and s["board"]["tray"] or open_dialog(s), "the tray")
        board = state["board"]
        if board["curState"] != 0 or open_dialog(state):
            state = game.wait_for(open_dialog, "the game-end dialogs")
            scores.append(board["score"])
            if board["score"] >= UNLOCK_SCORE:
                return scores
            leave_dialogs(game, until=lambda s: s["board"] and s["board"]["curState"] == 0 and
                          s["board"]["score"] == 0 and not open_dialog(s))
            continue
        cells = board["cells"]
        options = [(t["slot"], r, c) for t in board["tray"] for r in range(len(cells))
                   for c in range(len(cells)) if fits(cells, pieces[t["id"] - 1], r, c)]
        if not options:
            game.send("wait 0.5")
            continue
        id_of = {t["slot"]: t["id"] for t in board["tray"]}
        slot, row, column = max(options, key=lambda o: place_value(
            cells, covered(pieces[id_of[o[0]] - 1], o[1], o[2])))
        game.send(f"key {slot + 1}")
        held = game.dump()["board"]["held"]
        if held is None:  # the tray is still sliding in: the piece cannot be picked yet
            game.send("wait 0.3")
            continue
        start = next((r, c) for r, line in enumerate(board["centres"]) for c, p in enumerate(line)
                     if abs(p[0] - held["anchor"][0]) < 1 and abs(p[1] - held["anchor"][1]) < 1)
        game.send(*[f"key {m}" for m in moves(start, (row, column))], "key enter", "wait 0.6")
        placed += 1
    sys.exit(f"no game reached {UNLOCK_SCORE} points: {scores}")


def leave_dialogs(game, until):
    """Leaves each dialog by its way on until `until(dump)` holds."""
    for _ in range(10):
        state = game.dump()
        if until(state):
            return state
        dialog = open_dialog(state)
        if dialog is None:
            game.send("wait 0.3")
            continue
        if dialog not in WAY_ON:
            sys.exit(f"no way on from {dialog}")
        game.press(WAY_ON[dialog])
        game.send("wait 1")
    sys.exit("the dialogs never led on")


def solve_level(game):
    """Solves the challenge level on screen, piece by piece; returns its id."""
    state = game.wait_for(lambda s: s["challenge"] and any(p["inTray"] for p in s["challenge"]["pieces"]),
                          "a challenge level")
    level = state["challenge"]["levelId"]
    for _ in range(len(state["challenge"]["pieces"]) * 3):
        if state["challenge"]["completed"]:
            return level
        game.send("key 1")
        held = game.dump()["challenge"]["held"]
        if held and held["cell"]:
            target = state["challenge"]["pieces"][held["piece"]]["solution"]
            game.send(*[f"key {m}" for m in moves(held["cell"], target)], "key enter")
        game.send("wait 0.6")
        state = game.dump()
    sys.exit(f"challenge level {level} was not solved")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("--seed", type=int, default=3)
    args = parser.parse_args()
    pieces = shapes()
    with tempfile.TemporaryDirectory() as data:
        game = Game(args.binary, data, args.seed)
        game.wait_for(lambda s: s["scene"] == "Main" and not open_dialog(s), "the home screen")
        game.press("ArcadeButton")
        scores = play_arcade(game, pieces)
        leave_dialogs(game, until=lambda s: s["scene"] == "Main" and not open_dialog(s))
        game.send("wait 0.5")
        game.press("ChallengeButton")
        solved = [solve_level(game)]
        leave_dialogs(game, until=lambda s: s["challenge"] and not s["challenge"]["isGuideState"] and
                      not s["challenge"]["completed"] and not open_dialog(s))
        solved.append(solve_level(game))
        game.wait_for(lambda s: open_dialog(s) == "WinDialog", "the win dialog")
        game.close()
    header = [f"# From the home screen by keyboard alone, written by tools/keyplay.py: Arcade games "
              f"scoring {', '.join(map(str, scores))}, then the challenge levels {solved}."]
    pathlib.Path(args.output).write_text("\n".join(header + game.lines + ["dump -"]) + "\n")
    print(f"arcade scores {scores}, challenge levels {solved}, {len(game.lines)} lines")


if __name__ == "__main__":
    main()
