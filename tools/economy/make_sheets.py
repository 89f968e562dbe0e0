#!/usr/bin/env python3
"""Writes the floor and skill sheets from the few numbers that shape the economy.

The sheets are the game's data; this keeps their numbers in one readable place,
and writes the skills' descriptions in Sheet_Language from the same values.
Run it, then tools/economy/simulate.py to see what they make:
  tools/economy/make_sheets.py [--out ASSETS_DIR] [--check ASSETS_DIR]
"""
import argparse
import math
import os
import shutil
import sys
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import simulate  # noqa: E402


class Shape:
    """How the payback of a floor's levels grows along them.

    Early levels pay back `early` times later than the level before; from about
    level `turn` on, only `late` times. The yield behind it is
    B * (Y(L) - Y(0)) / (Y(2) - Y(0)) with Y(L) = e^(a L) + K e^(b L),
    e^a = price factor / late and e^b = price factor / early: the second term
    carries the early levels, the first the late ones, and taking Y(0) away makes a
    new floor's first yield small against what its first level-ups add. Without
    `early` there is no second term.
    """

    def __init__(self, late, early=None, turn=None, reach=simulate.MAX_LEVEL):
        self.late, self.early, self.turn = late, early, turn
        self.reach = reach  # the stored level up to which the exponentials stay exact


# Per floor: the build's price in hours of the exchange at the height below, the
# level multiplier, the cycle in seconds, the hours the first level-up takes to
# earn its price back (this sets B), the shape of its yield, and the exchange's block
# multiplier for a tower of that many floors. The exchange pays a block a second,
# worth EXCHANGE gold times the multiplier. Floor 1 is the exchange; its yield
# columns only tell the hourly income what an hour of exchange pays at a one-floor
# tower, so its yield is B.
FLOORS = [
    (None, "1", 1, None, None, 1),
    (0.08, "1.22", 4, 2.5, Shape(1.02, 1.12, 26, 250), 5),
    (0.1, "1.22", 8, 5, Shape(1.02, 1.12, 26, 250), 150),
    (5, "1.25", 12, 45, Shape(1.02, reach=250), 5000),
    (5, "1.25", 16, 60, Shape(1.02, reach=250), 150000),
    (7, "1.55", 20, 60, Shape(1.001, 1.024, 15), 5000000),
]
EXCHANGE = 68  # the mean block price
FLOOR1_YIELD = EXCHANGE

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
TAYLOR_RANGE = 35  # the degree-60 polynomial follows e^x closely up to about here
EARLY_REACH = 4

# Per group (02 timer seconds, 03 coin factor, 04 bonus blocks, 05 discount, 06 income):
# the floor whose shown levels unlock the tiers, those levels, the tiers' values, and
# what each tier costs in days of the gold the player earns when it unlocks. The
# day's gold at an unlock comes from the simulation (simulate.py), played again
# with the new prices until they settle.
SKILLS = {
    2: (2, [25, 40, 55, 65], ["5", "5", "10", "10"], [0.3, 0.3, 0.3, 0.3]),
    3: (3, [10, 25, 45, 58], ["2", "3", "5", "10"], [0.3, 0.3, 0.3, 0.3]),
    4: (4, [3, 12, 20, 28], ["1", "2", "3", "4"], [0.3, 0.3, 0.3, 0.3]),
    5: (5, [5, 10, 15, 20], ["0.9", "0.8", "0.7", "0.5"], [0.5, 0.5, 0.5, 0.5]),
    6: (6, [16, 17, 19, 22], ["3", "10", "100", "1000"], [1, 1, 1, 1]),
}
PRICE_PASSES = 8


def number(value):
    # Large numbers keep a leading apostrophe so that the reader leaves them text.
    return "'%d" % value if value >= 2 ** 31 else str(value)


class Exponential:
    """e^(rate L) up to level `reach`, as copies of the Taylor polynomial of e^(rate L / copies) in
    product form. Beyond `reach` it grows more slowly, so the floor's paybacks only lengthen."""

    def __init__(self, rate, reach):
        self.copies = max(1, math.ceil(rate * reach / TAYLOR_RANGE))
        s = self.copies / rate
        self.factors = [(round(re * s), round((im * s) ** 2)) for re, im in EXP_ROOTS] * self.copies

    def at(self, level):
        value = 1
        for shift, square in self.factors:
            value *= (level - shift) ** 2 + square
        return value

    def text(self):
        return "*".join(quadratic(shift, square) for shift, square in self.factors)


def quadratic(shift, square):
    # (L - shift)^2 + square as L * (L - 2 shift) + (shift^2 + square): fewer steps to evaluate
    middle = "(L-%d)" % (2 * shift) if shift > 0 else "(L+%d)" % (-2 * shift)
    return "(L*%s+%d)" % (middle, shift * shift + square)


class Yield:
    """A floor's yield relative to level 2, as a function of the stored level and as sheet text."""

    def __init__(self, factor, shape):
        a = math.log(factor / shape.late)
        self.late = Exponential(a, shape.reach)
        self.early = None
        self.weight = 0
        if shape.early:
            b = math.log(factor / shape.early)
            # Past a few times `turn` the late term carries the yield, so the early one needs no long reach.
            self.early = Exponential(b, min(shape.reach, EARLY_REACH * shape.turn))
            # The two terms raise the yield by the same amount a level at level `turn`.
            rise_late = self.late.at(shape.turn + 1) - self.late.at(shape.turn)
            rise_early = self.early.at(shape.turn + 1) - self.early.at(shape.turn)
            self.weight = max(1, round(Fraction(rise_late, rise_early)))
        self.zero = self.raw(0)

    def raw(self, level):
        return self.late.at(level) + (self.weight * self.early.at(level) if self.early else 0)

    def at(self, level):
        return self.raw(level) - self.zero

    def text(self):
        body = self.late.text()
        if self.early:
            body = "%s+%d*%s" % (body, self.weight, self.early.text())
        return "B*(%s-%d)/%d" % (body, self.zero, self.at(2))


def floor_rows():
    rows = [{"FLOOR": "1", "BaseCost": "0", "LvUpMultipiler": "1", "Timer(seconds)": "1",
             "GainGold_Base": str(FLOOR1_YIELD), "GainGold_Exp": "B", "BlockMultipiler": "1"}]
    for i, (hours, mult, timer, payback, shape, blocks) in enumerate(FLOORS[1:], start=2):
        f, s = simulate.scale_of(mult)
        shaped = Yield(f / s, shape)
        base = rounded(hours * 3600 * EXCHANGE * FLOORS[i - 2][5])
        rise = Fraction(shaped.at(3), shaped.at(2)) - 1
        gain = max(1, rounded(base * f // s * timer / (payback * 3600 * rise)))
        rows.append({"FLOOR": str(i), "BaseCost": number(base), "LvUpMultipiler": mult,
                     "Timer(seconds)": str(timer), "GainGold_Base": number(gain),
                     "GainGold_Exp": shaped.text(), "BlockMultipiler": number(blocks)})
    return rows


def rounded(x):
    """x to two significant digits, as a whole number."""
    x = int(x)
    digits = len(str(x))
    return x if digits <= 2 else int(str(x)[:2]) * 10 ** (digits - 2)


def skill_rows():
    rows = ["ID,ID_LANG,Value1,Value2"]
    for group in range(2, 7):
        for tier, value in enumerate(SKILLS[group][2]):
            n = (group - 2) * 4 + tier
            rows.append("SKILL_%02d_%03d,LANG_FLOOR_SKILL_%03d,%s,%d" % (group, tier + 1, n + 1, value, tier + 1))
    return rows


def shop_rows(costs):
    rows = ["ID,ICON,FLOOR_NO,FLOOR_LV,COST"]
    for n, cost in enumerate(costs):
        floor_no, levels, _, _ = SKILLS[n // 4 + 2]
        rows.append("%d,skill_%02d,%d,%d,%s" % (n, n + 1, floor_no, levels[n % 4], number(cost)))
    return rows


def skill_costs(assets, floors):
    """Each tier's price: its share of a day's gold when it unlocks, as the simulation plays."""
    # A first guess: the unlocking floor's level price there.
    costs = [floors[SKILLS[n // 4 + 2][0] - 1].price(SKILLS[n // 4 + 2][1][n % 4] + 1) for n in range(20)]
    for _ in range(PRICE_PASSES):
        write(os.path.join(assets, "Sheet", "Sheet_Shop_Skill.csv"), shop_rows(costs))
        unlocks = simulate.run(assets).unlocks
        settled = costs[:]
        for n in range(20):
            name = simulate.name_of(n)
            if name in unlocks:
                days = SKILLS[n // 4 + 2][3][n % 4]
                settled[n] = max(1, rounded(days * unlocks[name][3]))
        if all(abs(a - b) <= a // 50 for a, b in zip(costs, settled)):
            return settled
        costs = settled
    return costs


def grouped(text):
    """A number with thousands marks, written as the sheet's comma escape."""
    whole, _, fraction = text.partition(".")
    if len(whole) > 3:
        whole = "<c>".join(whole[max(0, i - 3):i] for i in range(len(whole), 0, -3)[::-1])
    return whole + ("." + fraction if fraction else "")


def description(group, tier):
    """The skill's text in Korean, English and Japanese, with the sheet's values."""
    values = SKILLS[group][2]
    v = grouped(values[tier])
    if group == 2:
        if tier == 0:
            return "게임 시간 +%s초" % v, "Game time +%s s" % v, "ゲーム時間 +%s秒" % v
        total = sum(int(x) for x in values[:tier + 1])
        return ("게임 시간 +%s초 더 (합계 +%d초)" % (v, total), "Game time +%s s more (+%d s in all)" % (v, total),
                "ゲーム時間 さらに+%s秒(合計+%d秒)" % (v, total))
    if group == 3:
        return "퍼즐 코인 %s배" % v, "Puzzle coins x%s" % v, "パズルのコイン%s倍" % v
    if group == 4:
        blocks = "block" if values[tier] == "1" else "blocks"
        return ("블록을 터뜨릴 때마다 보너스 블록 +%s" % v, "+%s bonus %s for every group you pop" % (v, blocks),
                "ブロックを消すたびにボーナス +%s個" % v)
    if group == 5:
        off = round(100 - 100 * float(values[tier]))
        return ("스킬 가격 %d%% 할인" % off, "Skill prices -%d%%" % off,
                "スキル価格 半額" if off == 50 else "スキル価格 %d%%引き" % off)
    return "모든 골드 수입 %s배" % v, "All gold income x%s" % v, "すべてのゴールド収入 %s倍" % v


def language_lines(lines):
    """The language sheet's lines with the skills' descriptions rewritten, every other line kept."""
    out = []
    for line in lines:
        key = line.split(",", 1)[0]
        if key.startswith("LANG_FLOOR_SKILL_"):
            n = int(key[-3:]) - 1
            line = ",".join([key, *description(n // 4 + 2, n % 4)])
        out.append(line)
    return out


def write(path, lines):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")


MADE = ["Sheet_Floor.csv", "Sheet_Skill.csv", "Sheet_Shop_Skill.csv", "Sheet_Language.csv"]


def make(assets):
    """Writes the sheets under assets/Sheet (the language sheet's skill rows only, if it is there)."""
    out = os.path.join(assets, "Sheet")
    os.makedirs(out, exist_ok=True)
    rows = floor_rows()
    header = list(rows[0])
    write(os.path.join(out, "Sheet_Floor.csv"), [",".join(header)] + [",".join(r[c] for c in header) for r in rows])
    write(os.path.join(out, "Sheet_Skill.csv"), skill_rows())
    costs = skill_costs(assets, [simulate.Floor(r) for r in rows])
    write(os.path.join(out, "Sheet_Shop_Skill.csv"), shop_rows(costs))
    language = os.path.join(out, "Sheet_Language.csv")
    if os.path.exists(language):
        with open(language, encoding="utf-8") as fh:
            write(language, language_lines(fh.read().splitlines()))


def check(assets):
    """The names of the sheets under assets that differ from what make() writes."""
    with tempfile.TemporaryDirectory() as scratch:
        os.makedirs(os.path.join(scratch, "Sheet"))
        for name in ("Sheet_NumberSuffix.csv", "Sheet_Language.csv"):
            shutil.copy(os.path.join(assets, "Sheet", name), os.path.join(scratch, "Sheet", name))
        make(scratch)
        return [name for name in MADE if not same(os.path.join(assets, "Sheet", name),
                                                   os.path.join(scratch, "Sheet", name))]


def same(a, b):
    with open(a, encoding="utf-8") as fa, open(b, encoding="utf-8") as fb:
        return fa.read() == fb.read()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    ap.add_argument("--check", metavar="ASSETS", help="exit with 1 when the sheets under ASSETS are not what "
                    "this writes")
    args = ap.parse_args()
    if args.check:
        differ = check(args.check)
        for name in differ:
            print("Sheet/%s is not what tools/economy/make_sheets.py writes; run it again" % name)
        sys.exit(1 if differ else 0)
    make(args.out)


if __name__ == "__main__":
    main()
