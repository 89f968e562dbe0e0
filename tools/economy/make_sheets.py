#!/usr/bin/env python3
"""Writes the floor and skill sheets from the few numbers that shape the economy.

The sheets are the game's data; this keeps their numbers in one readable place.
Run it, then tools/economy/simulate.py to see the curve they make:
  tools/economy/make_sheets.py [--out ASSETS_DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import simulate  # noqa: E402

# Per floor: base price, level multiplier, cycle seconds, the minutes a newly
# built floor takes to earn its price back (which sets its base yield B), the
# yield's shape B * (L + shift)^power / shift^power, and the exchange's block
# multiplier for a tower of that many floors. Floor 1 pays by exchanging blocks;
# its yield columns only tell the hourly income what an hour of exchange pays.
FLOORS = [
    (0, "1", 1, None, (0, 0), 1),
    (20000, "1.1", 4, 30, (0, 1), 3),
    (1000000, "1.2", 8, 60, (0, 2), 100),
    (10 ** 7, "1.1", 12, 60, (0, 4), 3 * 10 ** 4),
    (10 ** 10, "1.1", 16, 60, (0, 8), 5 * 10 ** 10),
    (10 ** 13, "1.488", 20, 60, (800, 400), 3 * 10 ** 24),
]
FLOOR1_YIELD = 68  # the mean block price: one block per second at a one-floor tower

# Per group (02 timer seconds, 03 coin factor, 04 bonus blocks, 05 discount, 06 income):
# the four tiers' values. Group g unlocks on floor g at the shown levels of LEVELS.
VALUES = {2: ["5", "5", "10", "10"], 3: ["2", "3", "5", "10"], 4: ["1", "2", "3", "4"],
          5: ["0.9", "0.8", "0.7", "0.5"], 6: ["1.2", "1.5", "2", "3"]}
LEVELS = [5, 25, 75, 150]
PRICE_FACTOR = 3  # a skill costs this many of its floor's level prices at its unlock level


def number(value):
    # Large numbers keep a leading apostrophe so that the reader leaves them text.
    return "'%d" % value if value >= 2 ** 31 else str(value)


def yield_expression(shift, power):
    if shift == 0:
        return "B" + "*L" * power
    return "B" + ("*(L+%d)" % shift) * power + "/%d" % shift ** power


def shape_at(shift, power, level):
    if shift == 0:
        return level ** power
    return (level + shift) ** power / shift ** power


def base_yield(price, timer, payback, shape):
    if payback is None:
        return FLOOR1_YIELD
    return max(1, int(price * timer / (payback * 60 * shape_at(*shape, 2))))


def floor_sheet():
    lines = ["FLOOR,BaseCost,LvUpMultipiler,Timer(seconds),GainGold_Base,GainGold_Exp,BlockMultipiler"]
    for i, (base, mult, timer, payback, shape, blocks) in enumerate(FLOORS):
        gain = base_yield(base, timer, payback, shape)
        lines.append(",".join([str(i + 1), number(base), mult, str(timer), number(gain),
                               yield_expression(*shape), number(blocks)]))
    return lines


def skill_sheets(floors):
    skills = ["ID,ID_LANG,Value1,Value2"]
    shop = ["ID,ICON,FLOOR_NO,FLOOR_LV,COST"]
    for group in range(2, 7):
        for tier in range(4):
            n = (group - 2) * 4 + tier
            skills.append("SKILL_%02d_%03d,LANG_FLOOR_SKILL_%03d,%s,%d" % (group, tier + 1, n + 1,
                                                                         VALUES[group][tier], tier + 1))
            cost = floors[group - 1].price(LEVELS[tier] + 1) * PRICE_FACTOR
            shop.append("%d,skill_%02d,%d,%d,'%d" % (n, n + 1, group, LEVELS[tier], cost))
    return skills, shop


def write(path, lines):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    out = os.path.join(ap.parse_args().out, "Sheet")
    os.makedirs(out, exist_ok=True)
    lines = floor_sheet()
    write(os.path.join(out, "Sheet_Floor.csv"), lines)
    floors = [simulate.Floor(row) for row in simulate.read_sheet(os.path.dirname(out), "Sheet_Floor")]
    skills, shop = skill_sheets(floors)
    write(os.path.join(out, "Sheet_Skill.csv"), skills)
    write(os.path.join(out, "Sheet_Shop_Skill.csv"), shop)


if __name__ == "__main__":
    main()
