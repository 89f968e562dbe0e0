#!/usr/bin/env python3
"""Plays real puzzle games in the headless game and prints what they paid.

Each game runs in a fresh data folder with its own seed, straight in the puzzle's
scene: the countdown, then a player who taps some group that would pop every
TAP seconds and shakes the board after every SHAKE_EVERY taps, until the result
popup pays. The record then holds the coins (the popped groups times the coin
factor, times the income factor) and each kind's blocks (size - 3 + bonus a group).
  tools/economy/measure_games.py --game build/debug/towerpop [--seeds 8] [--tap 0.5] [--skills]
--skills owns every tier of the time, coin and bonus-block skills first.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import simulate  # noqa: E402

BLOCKS = ["Block_A", "Block_B", "Block_C", "Block_D", "Block_E"]
PUZZLE_SKILLS = ["SKILL_%02d_%03d" % (group, tier) for group in (2, 3, 4) for tier in range(1, 5)]
SHAKE_EVERY = 6


def script(seconds, tap, skills):
    lines = ["record set View_Tutorial_Game int 1"]
    lines += ["record set %s int 1" % name for name in (PUZZLE_SKILLS if skills else [])]
    # The game clock reads the time skills when the scene is made: start again on that record.
    lines += ["restart", "expect scene MainGame", "wait 4.9", "expect puzzle-state PLAY"]
    # Taps and shakes for the whole game clock, then the banner, the last pops and the payout.
    rounds = int(seconds / (SHAKE_EVERY * tap + 0.5)) + 1
    for _ in range(rounds):
        lines += ["tap-group %d %g" % (SHAKE_EVERY, tap), "tap-if-shown Canvas/0_Btn_Shake", "wait 0.5"]
    lines += ["wait 6", "expect puzzle-state OVER", "print record Coin"] + ["print record " + b for b in BLOCKS]
    return "\n".join(lines) + "\n"


def play(game, seed, seconds, tap, skills):
    with tempfile.TemporaryDirectory() as data:
        path = os.path.join(data, "game.scenario")
        with open(path, "w") as fh:
            fh.write(script(seconds, tap, skills))
        out = subprocess.run([game, "--headless", "--scene", "MainGame", "--seed", str(seed), "--data-dir", data,
                              "--script", path], capture_output=True, text=True, timeout=600)
        if out.returncode != 0:
            raise RuntimeError("seed %d: the game ended with %d\n%s%s" % (seed, out.returncode, out.stdout, out.stderr))
        values = dict(re.findall(r"(Coin|Block_[A-E]) = \"?(-?\d+)", out.stdout))
        return int(values["Coin"]), sum(int(values[b]) for b in BLOCKS)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True, help="the towerpop executable")
    ap.add_argument("--seeds", type=int, default=8)
    ap.add_argument("--tap", type=float, default=0.5, help="seconds between taps")
    ap.add_argument("--skills", action="store_true")
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
    args = ap.parse_args()
    skills = simulate.Skills(simulate.read_sheet(args.assets, "Sheet_Skill"), [])
    if args.skills:
        skills.owned = set(PUZZLE_SKILLS)
    seconds = simulate.GAME_SECONDS + skills.timer()
    coin_factor, bonus = skills.coin(), skills.block()
    games = [play(args.game, seed, seconds, args.tap, args.skills) for seed in range(1, args.seeds + 1)]
    groups = [coins / coin_factor for coins, _ in games]
    blocks = [b for _, b in games]
    n = len(games)
    mean_groups, mean_blocks = sum(groups) / n, sum(blocks) / n
    text = "%d games of %d s, a tap every %g s%s: %.1f groups (%.0f to %.0f), %.2f groups a second" % (
        n, seconds, args.tap, " with the puzzle skills" if args.skills else "", mean_groups, min(groups), max(groups),
        mean_groups / seconds)
    if max(blocks) < simulate.BLOCK_CAP:  # the record holds at most 99 of a kind
        text += ", %.1f blocks (%d to %d), %.2f blocks a group before the bonus" % (
            mean_blocks, min(blocks), max(blocks), mean_blocks / mean_groups - bonus)
    print(text)


if __name__ == "__main__":
    main()
