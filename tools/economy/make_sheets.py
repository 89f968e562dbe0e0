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
# built floor's first level-up would take to earn back the base price (which sets
# its base yield B, the yield at the first built level), the yield's shape and the
# exchange's block multiplier for a tower of that many floors. Floor 1 pays by
# exchanging blocks; its yield columns only tell the hourly income what an hour of
# exchange pays, so its yield is B alone.
#
# A shape (rate, copies) is B * e^(rate * (L - 2)), written as `copies` copies of
# the degree-60 Taylor polynomial of e^(rate * L / copies) in product form (see
# EXP_ROOTS). Its yield grows by almost exactly e^rate per level wherever
# rate * L / copies stays below about 35, and more slowly beyond, so a price
# factor a little above e^rate makes every level's payback a fixed step longer.
FLOORS = [
    (0, "1", 1, None, None, 1),
    (20000, "1.5", 4, 60, (0.4, 1), 3),
    (1000000, "1.18", 8, 60, (0.15, 1), 600),
    (10 ** 7, "1.3", 12, 40, (0.25, 1), 6000),
    (10 ** 8, "1.51", 16, 30, (0.4, 1), 5 * 10 ** 4),
    (10 ** 10, "1.826", 20, 20, (0.6, 7), 4 * 10 ** 6),
]
FLOOR1_YIELD = 68  # the mean block price: one block per second at a one-floor tower

# The upper half-plane roots of 1 + x + x^2/2! + ... + x^60/60!, computed once
# (mpmath.polyroots at 50 digits); each pair r, conj(r) is the factor
# (x - Re r)^2 + (Im r)^2, so the product has only positive real factors.
EXP_ROOTS = [
    (-17.689780, 0.708546), (-17.601597, 2.124477), (-17.424954, 3.536912), (-17.159287, 4.943482),
    (-16.803744, 6.341754), (-16.357164, 7.729210), (-15.818058, 9.103213), (-15.184581, 10.460978),
    (-14.454501, 11.799530), (-13.625147, 13.115666), (-12.693359, 14.405898), (-11.655413, 15.666393),
    (-10.506933, 16.892899), (-9.242773, 18.080648), (-7.856870, 19.224237), (-6.342055, 20.317481),
    (-4.689794, 21.353210), (-2.889852, 22.323011), (-0.929834, 23.216874), (1.205467, 24.022706),
    (3.534984, 24.725636), (6.082745, 25.307009), (8.879960, 25.742848), (11.968371, 26.001439),
    (15.405949, 26.039283), (19.277297, 25.793888), (23.714623, 25.169649), (28.946252, 24.006539),
    (35.435691, 21.995689), (44.474359, 18.355576),
]

# Per group (02 timer seconds, 03 coin factor, 04 bonus blocks, 05 discount, 06 income):
# the four tiers' values. Group g unlocks on floor g at the shown levels of LEVELS.
VALUES = {2: ["5", "5", "10", "10"], 3: ["2", "3", "5", "10"], 4: ["1", "2", "3", "4"],
          5: ["0.9", "0.8", "0.7", "0.5"], 6: ["1.2", "1.5", "2", "3"]}
LEVELS = [5, 25, 75, 150]
PRICE_FACTOR = 3  # a skill costs this many of its floor's level prices at its unlock level


def number(value):
    # Large numbers keep a leading apostrophe so that the reader leaves them text.
    return "'%d" % value if value >= 2 ** 31 else str(value)


def exp_factors(rate, copies):
    """The quadratic factors (shift, square) of (L - shift)^2 + square, in stored levels."""
    s = copies / rate
    return [(round(re * s), round((im * s) ** 2)) for re, im in EXP_ROOTS] * copies


def quadratic(shift, square):
    # (L - shift)^2 + square as L * (L - 2 shift) + (shift^2 + square): fewer steps to evaluate
    middle = "(L-%d)" % (2 * shift) if shift > 0 else "(L+%d)" % (-2 * shift)
    return "(L*%s+%d)" % (middle, shift * shift + square)


def shape_terms(shape):
    """The factors of the shape as (text, value at stored level L)."""
    if shape is None:
        return []
    rate, copies = shape
    return [(quadratic(c, q), lambda L, c=c, q=q: (L - c) ** 2 + q) for c, q in exp_factors(rate, copies)]


def yield_expression(shape):
    terms = shape_terms(shape)
    if not terms:
        return "B"
    norm = shape_at(shape, 2)
    text = "B*" + "*".join(t for t, _ in terms)
    return text if norm == 1 else text + "/%d" % norm


def shape_at(shape, level):
    value = 1
    for _, term in shape_terms(shape):
        value *= term(level)
    return value


def base_yield(price, timer, payback, shape):
    """B such that the floor's first level-up earns its price back in `payback` minutes."""
    if payback is None:
        return FLOOR1_YIELD
    rise = shape_at(shape, 3) / shape_at(shape, 2) - 1
    return max(1, int(price * timer / (payback * 60 * rise)))


def floor_sheet():
    lines = ["FLOOR,BaseCost,LvUpMultipiler,Timer(seconds),GainGold_Base,GainGold_Exp,BlockMultipiler"]
    for i, (base, mult, timer, payback, shape, blocks) in enumerate(FLOORS):
        gain = base_yield(base, timer, payback, shape)
        lines.append(",".join([str(i + 1), number(base), mult, str(timer), number(gain),
                               yield_expression(shape), number(blocks)]))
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
