#!/usr/bin/env python3
"""Plays a script through the game's `--script -`, dragging challenge pieces by what is drawn.

Every line of the script goes to the game as it stands, except `place N`: drag the challenge piece N
(level-file order) from where the tray draws it onto its solution cell. The driver asks the game for
a dump, presses on the centre of the piece's tray `rect`, asks again once the piece has lifted (its
`anchor` is then the point that picks the landing cell), moves the finger so that the anchor ends on
the centre of the solution cell within the figure's `rect`, lets go, and checks that the piece lies
on the board. So the scripts hold no screen positions, and moving the figure or the tray changes
nothing in them.

    challenge_drive.py GAME SCRIPT [GAME OPTIONS...]

The game runs with the options given plus `--script -`. A `dump -` line of the script is printed on
standard output. The exit status is the game's, or 1 when a piece did not land.
"""
import json
import subprocess
import sys

LIFT_SECONDS = 0.15  # the piece's lift above the finger takes 0.1 s
MOVE_STEPS = 4


class Game:
    def __init__(self, binary, options):
        self.process = subprocess.Popen([binary, *options, "--script", "-"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def send(self, *lines):
        for line in lines:
            self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def dump(self):
        self.send("dump -")
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the game ended before answering a dump")
        return json.loads(line)

    def finish(self):
        self.process.stdin.close()
        return self.process.wait()


def challenge_piece(state, index):
    challenge = state.get("challenge") or {}
    pieces = challenge.get("pieces") or []
    if index >= len(pieces):
        raise RuntimeError(f"there is no challenge piece {index} on screen")
    return challenge, pieces[index]


def cell_centre(figure, row, column):
    x, y, w, h = figure["rect"]
    columns = len(figure["codes"][0])
    rows = len(figure["codes"])
    return x + (column + 0.5) * w / columns, y + h - (row + 0.5) * h / rows


def place(game, index, seconds):
    challenge, piece = challenge_piece(game.dump(), index)
    x, y, w, h = piece["rect"]
    finger = (x + w / 2, y + h / 2)
    target = cell_centre(challenge["figure"], *piece["solution"])
    game.send(f"press {finger[0]} {finger[1]}", f"wait {LIFT_SECONDS}")
    _, held = challenge_piece(game.dump(), index)
    if held["anchor"] == piece["anchor"]:
        raise RuntimeError(f"piece {index} did not lift when pressed at {finger}")
    offset = (held["anchor"][0] - finger[0], held["anchor"][1] - finger[1])
    end = (target[0] - offset[0], target[1] - offset[1])
    for step in range(1, MOVE_STEPS + 1):
        t = step / MOVE_STEPS
        game.send(f"move {finger[0] + (end[0] - finger[0]) * t} {finger[1] + (end[1] - finger[1]) * t}",
                  f"wait {seconds / MOVE_STEPS}")
    game.send("release", "wait 0.2")
    _, landed = challenge_piece(game.dump(), index)
    if not landed["onBoard"]:
        raise RuntimeError(f"piece {index} did not land on its solution cell {piece['solution']}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    binary, script, options = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(script, encoding="utf-8") as f:
        lines = [line.strip() for line in f]
    game = Game(binary, options)
    try:
        for number, line in enumerate(lines, 1):
            words = line.split()
            if words and words[0] == "place":
                place(game, int(words[1]), float(words[2]) if len(words) > 2 else 0.4)
            elif line == "dump -":
                print(json.dumps(game.dump()), flush=True)
            else:
                game.send(line)
    except (RuntimeError, KeyError, ValueError, IndexError) as error:
        print(f"{script} line {number}: {error}", file=sys.stderr)
        game.process.kill()
        sys.exit(1)
    sys.exit(game.finish())


if __name__ == "__main__":
    main()
