#!/usr/bin/env python3
"""Writes a keyboard-only script that plays one Arcade game to its end.

It drives the headless game through `--script -`, reading a dump after each step, and keeps every
command it sent except the dumps it read to decide: the script it writes replays the same game
(the seed fixes the pieces) with key lines only. Each piece is picked with its slot's digit, moved
from where a picked piece starts (over the middle of the board) to a free place chosen at random,
and placed with Enter.

    tools/keyplay.py build/release/blockpuzzle tests/e2e/keyboard_arcade.txt --seed 3
"""
import argparse
import json
import pathlib
import random
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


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


class Game:
    def __init__(self, binary, data):
        self.proc = subprocess.Popen([binary, "--headless", "--data-dir", data, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.lines = []

    def send(self, *commands):
        for c in commands:
            self.lines.append(c)
            self.proc.stdin.write(c + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.proc.stdin.write("dump -\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def close(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("--scene", default="SandTheme")
    args = parser.parse_args()
    pieces = shapes()
    choose = random.Random(args.seed)
    with tempfile.TemporaryDirectory() as data:
        game = Game(args.binary, data)
        game.send(f"seed {args.seed}", f"scene {args.scene}", "wait 0.6")
        placed = 0
        while placed < 500:
            board = game.dump()["board"]
            if board["curState"] != 0:
                break
            cells = board["cells"]
            options = [(t["slot"], r, c) for t in board["tray"] for r in range(len(cells))
                       for c in range(len(cells)) if fits(cells, pieces[t["id"] - 1], r, c)]
            if not options:
                game.send("wait 1")
                continue
            slot, row, column = choose.choice(options)
            game.send(f"key {slot + 1}")
            held = game.dump()["board"]["held"]
            centres = [(r, c) for r, line in enumerate(board["centres"]) for c, p in enumerate(line)
                       if abs(p[0] - held["anchor"][0]) < 1 and abs(p[1] - held["anchor"][1]) < 1]
            start_row, start_column = centres[0]
            moves = (["right"] * (column - start_column) + ["left"] * (start_column - column) +
                     ["down"] * (row - start_row) + ["up"] * (start_row - row))
            game.send(*[f"key {m}" for m in moves], "key enter", "wait 0.6")
            placed += 1
        game.send("wait 3")
        final = game.dump()["board"]
        game.close()
    if final["curState"] == 0:
        sys.exit("the game did not end")
    header = [f"# One Arcade game to its end by keyboard alone ({placed} pieces), written by tools/keyplay.py."]
    pathlib.Path(args.output).write_text("\n".join(header + game.lines + ["dump -"]) + "\n")
    print(f"{placed} pieces, score {final['score']}")


if __name__ == "__main__":
    main()
