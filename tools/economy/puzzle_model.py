#!/usr/bin/env python3
"""Plays the block-pop game's board by its rules to see what a game pays.

The board is 7 x 9 tiles of five kinds. A tap on a tile of a connected group of
four or more pops it: the group adds (size - 3 + bonus) blocks of its kind and
raises the combo. Popped tiles play their removal animation, then leave; the
tiles above drop at once and replacements fill the column from the top. Every
tile that lands checks for a group where it lands, so landings pop groups too.
A combo closes when its window passes without a pop; coins are the popped
groups times the coin factor, whatever the combos.

The player taps some poppable group every `tap` seconds and shakes the board
(which re-rolls every tile) when it has settled and shows none. Prints the mean per game:
  tools/economy/puzzle_model.py [--games N] [--seconds S] [--tap T] [--seed N]
"""
import argparse
import random

WIDTH, HEIGHT = 7, 9
FPS = 50           # the engine's fixed step
MIN_GROUP = 4
REMOVING = -1


class Board:
    def __init__(self, rng):
        self.rng = rng
        self.cells = [[rng.randrange(5) for _ in range(HEIGHT)] for _ in range(WIDTH)]

    def group(self, x, y):
        kind = self.cells[x][y]
        if kind == REMOVING:
            return []
        seen = {(x, y)}
        todo = [(x, y)]
        while todo:
            cx, cy = todo.pop()
            for nx, ny in ((cx - 1, cy), (cx + 1, cy), (cx, cy + 1), (cx, cy - 1)):
                if 0 <= nx < WIDTH and 0 <= ny < HEIGHT and (nx, ny) not in seen and self.cells[nx][ny] == kind:
                    seen.add((nx, ny))
                    todo.append((nx, ny))
        return list(seen)

    def poppable(self):
        seen, out = set(), []
        for x in range(WIDTH):
            for y in range(HEIGHT):
                if (x, y) not in seen and self.cells[x][y] != REMOVING:
                    found = self.group(x, y)
                    seen.update(found)
                    if len(found) >= MIN_GROUP:
                        out.append(found)
        return out

    def mark(self, cells):
        for x, y in cells:
            self.cells[x][y] = REMOVING

    def collapse(self, gone):
        """Takes the tiles out, drops the columns and fills them; returns the cells that landed."""
        landed = []
        for x in sorted({x for x, _ in gone}):
            leaving = {y for gx, y in gone if gx == x}
            column = self.cells[x]
            kept = [(y, k) for y, k in enumerate(column) if y not in leaving]
            fresh = [self.rng.randrange(5) for _ in range(HEIGHT - len(kept))]
            self.cells[x] = [k for _, k in kept] + fresh
            landed += [(x, y) for y in range(HEIGHT) if y >= len(kept) or kept[y][0] != y]
        return landed

    def shake(self):
        for column in self.cells:
            for y, kind in enumerate(column):
                if kind != REMOVING:
                    column[y] = self.rng.randrange(5)


# The game's own animations: a tile's removal (5 frames at 12 a second) and the combo
# display, whose end closes the combo; a shake plays 0.375 s and the player looks again.
REMOVAL = 5 / 12
COMBO_WINDOW = 1.2
SHAKE_TIME = 0.6


def play(rng, seconds=45.0, tap=1.0, removal=REMOVAL, combo_window=COMBO_WINDOW, shake_time=SHAKE_TIME, bonus=0):
    """One game; returns its tallies."""
    board = Board(rng)
    out = {"taps": 0, "landing_pops": 0, "blocks": 0, "tiles": 0, "combos": 0, "max_combo": 0, "shakes": 0}
    leaving = []   # (frame the removal animation ends, cells)
    combo, last_pop = 0, 0
    end = int(seconds * FPS)
    next_tap = int(tap * FPS)
    frame = 0

    def pop(cells, by_tap):
        nonlocal combo, last_pop
        board.mark(cells)
        leaving.append((frame + int(removal * FPS), cells))
        out["taps" if by_tap else "landing_pops"] += 1
        out["blocks"] += len(cells) - MIN_GROUP + 1 + bonus
        out["tiles"] += len(cells)
        combo += 1
        last_pop = frame

    def close_combo():
        nonlocal combo
        if combo:
            out["combos"] += 1
            out["max_combo"] = max(out["max_combo"], combo)
            combo = 0

    while frame < end or leaving:
        gone = [c for f, cells in leaving if f <= frame for c in cells]
        leaving = [(f, cells) for f, cells in leaving if f > frame]
        for x, y in board.collapse(gone) if gone else []:
            if board.cells[x][y] != REMOVING:
                found = board.group(x, y)
                if len(found) >= MIN_GROUP:
                    pop(found, False)
        if combo and frame - last_pop > combo_window * FPS:
            close_combo()
        if next_tap <= frame < end:
            groups = board.poppable()
            if groups:
                pop(rng.choice(groups), True)
                next_tap = frame + int(tap * FPS)
            elif not leaving:  # a board still popping may yet show a group
                board.shake()
                out["shakes"] += 1
                next_tap = frame + int(shake_time * FPS)
        frame += 1
    close_combo()
    return out


def mean_game(games, seed, **rules):
    rng = random.Random(seed)
    totals = {}
    for _ in range(games):
        for key, value in play(rng, **rules).items():
            totals[key] = totals.get(key, 0) + value
    return {key: value / games for key, value in totals.items()}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--games", type=int, default=100)
    ap.add_argument("--seconds", type=float, default=45)
    ap.add_argument("--tap", type=float, default=1.0, help="seconds between the player's taps")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    m = mean_game(args.games, args.seed, seconds=args.seconds, tap=args.tap)
    groups = m["taps"] + m["landing_pops"]
    print("per game of %g s, a tap every %g s (%d games): %.1f groups (%.1f tapped, %.1f popped by landings), "
          "%.1f blocks (%.2f a group, mean size %.2f), %.1f combos, longest %.1f, %.1f shakes" % (
              args.seconds, args.tap, args.games, groups, m["taps"], m["landing_pops"], m["blocks"],
              m["blocks"] / max(groups, 1), m["tiles"] / max(groups, 1), m["combos"], m["max_combo"], m["shakes"]))


if __name__ == "__main__":
    main()
