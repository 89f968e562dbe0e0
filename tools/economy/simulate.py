#!/usr/bin/env python3
"""Plays the tower's economy for 60 days and writes the gold curve.

The player plays puzzle games for one hour a day (back on the main screen after
each game, so floor 1 exchanges blocks all the while) and is away the other 23
hours, of which the idle clock counts 20. Whenever they are on the main screen
they buy what pays for itself soonest: a level, the next floor or a skill.

Reads the shipped sheets, so the curve is the game's own:
  tools/economy/simulate.py [--assets DIR] [--csv OUT.csv] [--svg OUT.svg]
"""
import argparse
import csv
import math
import os
import struct

BLOCK_COST = [10, 30, 50, 100, 150]
BLOCK_VALUE = sum(BLOCK_COST) / 5  # kinds are drawn uniformly, on the board and at the exchange
GAME_SECONDS = 45
GAME_OVERHEAD = 15      # countdown, the game-over banner, the result popup, loading
SECONDS_PER_GROUP = 1.5  # a steady player pops a group every second and a half
BLOCKS_PER_GROUP = 2     # a group of 5, the commonest size above the minimum of 4
BLOCK_CAP = 99 * 5
SESSION = 3600
AWAY = 23 * 3600
AWAY_CAP = 72000
DAYS = 60
MAX_LEVEL = 501          # stored


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def general_text(value):
    text = ("%.7g" % value)
    if "e" in text:
        raise ValueError("sheet factor %s out of the simple form" % text)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def scale_of(text):
    """The game's fixed-point form of a decimal factor: (f, S)."""
    point = text.find(".")
    digits = len(text) if point < 0 else len(text) - point - 1
    s = int(f32(10.0 ** digits))
    f = int(f32(f32(float(text)) * f32(s)))
    return f, s


def read_sheet(assets, name):
    with open(os.path.join(assets, "Sheet", name + ".csv"), encoding="utf-8-sig") as fh:
        return [r for r in csv.DictReader(fh) if next(iter(r.values()))]


def whole(text):
    return int(text.split("'", 1)[-1])


class Floor:
    def __init__(self, row):
        self.base = whole(row["BaseCost"])
        self.f, self.s = scale_of(row["LvUpMultipiler"])
        self.timer = int(row["Timer(seconds)"])
        self.gain_base = whole(row["GainGold_Base"])
        self.exp = row["GainGold_Exp"]
        self.block_mult = whole(row["BlockMultipiler"])
        self.prices = [self.base]
        self.gains = {}

    def price(self, level):
        i = max(level, 1) - 1
        while len(self.prices) <= i:
            self.prices.append(self.prices[-1] * self.f // self.s)
        return self.prices[i]

    def gain(self, level):
        if level not in self.gains:
            from fractions import Fraction
            text = self.exp.replace("L", str(level)).replace("B", str(self.gain_base))
            value = eval(text, {"__builtins__": {}}, {}) if "/" not in text else eval(
                _rational(text), {"__builtins__": {}, "F": Fraction}, {})
            self.gains[level] = int(value)
        return self.gains[level]


def _rational(text):
    out, num = [], ""
    for c in text + " ":
        if c.isdigit():
            num += c
            continue
        if num:
            out.append("F(%s)" % num)
            num = ""
        out.append(c)
    return "".join(out)


class Skills:
    def __init__(self, skill_rows, shop_rows):
        self.value = {}
        for r in skill_rows:
            self.value[r["ID"]] = r["Value1"]
        self.shop = []
        for r in shop_rows:
            n = int(r["ID"])
            name = "SKILL_%02d_%03d" % (n // 4 + 2, n % 4 + 1)
            self.shop.append((n, name, int(r["FLOOR_NO"]), int(r["FLOOR_LV"]), whole(r["COST"])))
        self.owned = set()

    def prefix(self, group):
        tiers = 0
        while tiers < 4 and "SKILL_%02d_%03d" % (group, tiers + 1) in self.owned:
            tiers += 1
        return tiers

    def last(self, group, none, kind):
        t = self.prefix(group)
        return none if t == 0 else kind(self.value["SKILL_%02d_%03d" % (group, t)])

    def timer(self):
        return sum(int(self.value["SKILL_02_%03d" % t]) for t in range(1, self.prefix(2) + 1))

    def coin(self):
        return self.last(3, 1.0, float)

    def block(self):
        return self.last(4, 0, int)

    def discount(self):
        return self.last(5, 1.0, float)

    def income(self):
        return self.last(6, 1.0, float)


def big_multiply(value, factor):
    f, s = scale_of(general_text(f32(factor)))
    return value * f // s


class Player:
    def __init__(self, assets):
        self.floors = [Floor(r) for r in read_sheet(assets, "Sheet_Floor")]
        self.skills = Skills(read_sheet(assets, "Sheet_Skill"), read_sheet(assets, "Sheet_Shop_Skill"))
        self.level = [1] * 6
        self.built = 1
        self.gold = 0
        self.blocks = 0
        self.gauges = [0.0] * 6
        self.clock = 0
        self.puzzle_gold = 0
        self.tower_gold = 0
        self.events = []
        self.days = []
        self.curve = []
        self.earned = []  # gold earned by the end of each day
        self.most_in_a_game = 0  # the most items bought on returning from one puzzle game

    # -- income -----------------------------------------------------------
    def game_length(self):
        return GAME_SECONDS + self.skills.timer() + GAME_OVERHEAD

    def play_game(self):
        groups = int((GAME_SECONDS + self.skills.timer()) / SECONDS_PER_GROUP)
        coins = int(self.skills.coin() * groups)
        paid = big_multiply(coins, self.skills.income())
        self.gold += paid
        self.puzzle_gold += paid
        self.blocks = min(BLOCK_CAP, self.blocks + groups * (BLOCKS_PER_GROUP + self.skills.block()))

    def block_price(self):
        return int(BLOCK_VALUE * self.floors[self.built - 1].block_mult)

    def advance(self, seconds):
        for i in range(self.built):
            self.gauges[i] += seconds
            floor = self.floors[i]
            cycles = int(self.gauges[i] // floor.timer)
            if cycles <= 0:
                continue
            self.gauges[i] -= cycles * floor.timer
            if i == 0:
                used = min(cycles, self.blocks)
                self.blocks -= used
                paid = big_multiply(used * self.block_price(), self.skills.income())
                self.puzzle_gold += paid
            else:
                paid = big_multiply(floor.gain(self.level[i]) * cycles, self.skills.income())
                self.tower_gold += paid
            self.gold += paid
        self.clock += seconds

    def tower_rate(self, levels=None):
        levels = levels or self.level
        rate = 0.0
        for i in range(1, self.built):
            rate += self.floors[i].gain(levels[i]) / self.floors[i].timer
        return rate * self.skills.income()

    def hourly(self):
        """GainGoldInOneHour: the built floors' yield columns, floor 1 included."""
        return sum(self.floors[i].gain(self.level[i]) * (3600 // self.floors[i].timer) for i in range(self.built))

    # -- spending ---------------------------------------------------------
    def candidates(self):
        out = []
        for i in range(1, self.built):
            if self.level[i] < MAX_LEVEL:
                floor = self.floors[i]
                delta = (floor.gain(self.level[i] + 1) - floor.gain(self.level[i])) / floor.timer
                out.append((floor.price(self.level[i]), delta * self.skills.income(), ("level", i)))
        if self.built < 6:
            floor = self.floors[self.built]
            out.append((floor.price(1), floor.gain(2) / floor.timer * self.skills.income() + 1e-300,
                        ("build", self.built)))
        out.extend(self.skill_candidates())
        return out

    def daily(self, extra=None):
        """A day's gold with the skills owned (and `extra`): tower and puzzle."""
        owned = self.skills.owned
        if extra:
            self.skills.owned = owned | {extra}
        length = self.game_length()
        games = SESSION // length
        groups = int((GAME_SECONDS + self.skills.timer()) / SECONDS_PER_GROUP)
        blocks = min(games * groups * (BLOCKS_PER_GROUP + self.skills.block()), SESSION + AWAY_CAP)
        puzzle = games * int(self.skills.coin() * groups) + blocks * self.block_price()
        value = (self.tower_rate() * (SESSION + AWAY_CAP) / self.skills.income() + puzzle) * self.skills.income()
        self.skills.owned = owned
        return value

    def skill_candidates(self):
        out = []
        now = self.daily()
        for group in range(2, 7):
            tier = self.skills.prefix(group)
            if tier == 4:
                continue
            n = (group - 2) * 4 + tier
            _, name, floor_no, floor_lv, cost = self.skills.shop[n]
            if self.level[floor_no - 1] <= floor_lv:
                continue  # locked: the floor must show the level
            price = big_multiply(cost, self.skills.discount())
            if group == 5:
                gain = price / 5  # a discount is worth buying once it pays back within five days
            else:
                gain = self.daily(name) - now
            out.append((price, max(gain, 1e-9) / 86400, ("skill", name)))
        return out

    def spend(self, playing=False):
        bought = 0
        while True:
            if playing:
                self.most_in_a_game = max(self.most_in_a_game, bought)
            bought += 1
            best = min(self.candidates(), key=lambda c: c[0] / c[1], default=None)
            if best is None:
                return
            price, _, (kind, what) = best
            if kind == "level" and self.gold > price:
                self.gold -= price
                self.level[what] += 1
                if self.level[what] == MAX_LEVEL:
                    self.events.append((self.clock, "floor %d at level 500" % (what + 1)))
            elif kind == "build" and self.gold >= price:
                self.gold -= price
                self.built += 1
                self.level[what] = 2
                self.events.append((self.clock, "floor %d built" % (what + 1), self.tower_rate() * 600,
                                    30 * BLOCKS_PER_GROUP * self.block_price()))
            elif kind == "skill" and self.gold >= price:
                self.gold -= price
                self.skills.owned.add(what)
                self.events.append((self.clock, "skill " + what))
            else:
                return

    # -- a day --------------------------------------------------------------
    def session(self):
        end = self.clock + SESSION
        while self.clock + self.game_length() <= end:
            self.advance(self.game_length())
            self.play_game()
            self.spend(playing=True)
            self.curve.append((self.clock, self.gold, self.puzzle_gold + self.tower_gold))
        self.advance(end - self.clock)
        self.spend()

    def away(self):
        start = self.clock
        self.advance(AWAY_CAP)
        self.clock = start + AWAY
        self.curve.append((self.clock, self.gold, self.puzzle_gold + self.tower_gold))
        self.spend()


def run(assets):
    p = Player(assets)
    day1 = None
    for day in range(DAYS):
        p.session()
        p.days.append((day, len(str(p.gold)), p.built, [l - 1 for l in p.level]))
        p.away()
        p.earned.append(p.puzzle_gold + p.tower_gold)
        if day == 0:
            day1 = (p.puzzle_gold, p.tower_gold)
    return p, day1


def write_svg(curve, events, path):
    """Gold earned so far (log scale) against days; dashed lines mark the floors
    built and the day the whole tower reaches level 500."""
    w, h, left, bottom = 900, 420, 70, 50
    xs = [t / 86400 for t, _, _ in curve]
    ys = [math.log10(e) if e > 0 else 0 for _, _, e in curve]
    ymax = max(ys) * 1.05 or 1
    def px(x): return left + x / DAYS * (w - left - 20)
    def py(y): return h - bottom - y / ymax * (h - bottom - 20)
    pts = " ".join("%.1f,%.1f" % (px(x), py(y)) for x, y in zip(xs, ys))
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="12">' % (w, h),
           '<rect width="100%" height="100%" fill="white"/>']
    for d in range(0, DAYS + 1, 5):
        out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#ddd"/>' % (px(d), 20, px(d), h - bottom))
        out.append('<text x="%.1f" y="%d" text-anchor="middle">%d</text>' % (px(d), h - bottom + 18, d))
    step = 20 if ymax > 100 else 10
    for y in range(0, int(ymax) + 1, step):
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ddd"/>' % (left, py(y), w - 20, py(y)))
        out.append('<text x="%d" y="%.1f" text-anchor="end">10^%d</text>' % (left - 6, py(y) + 4, y))
    out.append('<polyline fill="none" stroke="#d08000" stroke-width="2" points="%s"/>' % pts)
    for e in events:
        if "built" in e[1] or "level 500" in e[1]:
            x = px(e[0] / 86400)
            out.append('<line x1="%.1f" y1="20" x2="%.1f" y2="%d" stroke="#4060c0" stroke-dasharray="3,3"/>' % (x, x, h - bottom))
    out.append('<text x="%d" y="%d" text-anchor="middle">days</text>' % (w // 2, h - 10))
    out.append('<text x="16" y="%d" transform="rotate(-90 16 %d)" text-anchor="middle">gold earned (log scale)</text>' % (h // 2, h // 2))
    out.append('</svg>')
    with open(path, "w") as fh:
        fh.write("\n".join(out) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    ap.add_argument("--csv")
    ap.add_argument("--svg")
    ap.add_argument("--days", action="store_true", help="print the state after each day's session")
    args = ap.parse_args()
    p, (puzzle, tower) = run(args.assets)
    for e in p.events:
        line = "day %2d %5.1f h  %s" % (e[0] // 86400, e[0] % 86400 / 3600, e[1])
        if len(e) > 2:
            line += "  (10 min of tower income %s, one game's blocks %s)" % (
                "%.3g" % e[2], "%.3g" % e[3])
        print(line)
    if args.days:
        for d in p.days:
            print("end of session %2d: gold %3d digits, %d floors, levels %s" % d)
    gains = [math.log10(b / a) for a, b in zip(p.earned, p.earned[1:])]
    if args.days:
        print("orders of magnitude gained per day, days 1 to %d: " % len(gains) + " ".join("%.1f" % g for g in gains))
    done = next((i + 1 for i, (d, _, _, levels) in enumerate(p.days) if levels[5] == 500), len(p.days))
    growing = gains[3:done - 1] or [0]
    print("largest day after the first: %.1f; smallest from day 4 until floor 6 is done: %.2f" % (
        max(gains), min(growing)))
    print("most items bought after one puzzle game (about a minute of play): %d" % p.most_in_a_game)
    print("first day: puzzle %d, tower %d, puzzle share %.0f %%" % (puzzle, tower, 100 * puzzle / max(1, puzzle + tower)))
    print("final gold: %d digits; levels %s" % (len(str(p.gold)), [l - 1 for l in p.level]))
    if args.csv:
        with open(args.csv, "w") as fh:
            fh.write("seconds,gold_held_digits,gold_earned_digits\n")
            for t, g, e in p.curve:
                fh.write("%d,%d,%d\n" % (t, len(str(g)), len(str(e))))
    if args.svg:
        write_svg(p.curve, p.events, args.svg)


if __name__ == "__main__":
    main()
