#!/usr/bin/env python3
"""Plays the tower's economy for 60 days and reports what a player sees.

The player plays puzzle games for one hour a day (back on the main screen after
each game, so floor 1 exchanges blocks all the while) and is away the other 23
hours, of which the idle clock counts 20. The first session opens with the
prologue and tutorials. On the main screen the player buys what earns its price
back soonest, counting the time still needed to afford it (see Player.choose).

Reads the shipped sheets, so the figures are the game's own:
  tools/economy/simulate.py [--assets DIR] [--days] [--purchases N] [--check] [--docs DIR] [--csv OUT.csv]
                            [--pace GROUPS BLOCKS]
--check exits with 1 when a target of targets.py is missed; --docs rewrites the
report's part of DIR/economy.md and its plots.
"""
import argparse
import ast
import csv
import math
import os
import re
import struct
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import report  # noqa: E402
import targets  # noqa: E402

BLOCK_COST = [10, 30, 50, 100, 150]
BLOCK_VALUE = sum(BLOCK_COST) / 5  # kinds are drawn uniformly, on the board and at the exchange
BLOCK_CAP = 99 * 5

# One game, as the real game pays a player who taps a group about once a second
# (tools/economy/measure_games.py; docs/economy.md: what a puzzle game pays).
GAME_SECONDS = 45
GAME_OVERHEAD = 15         # countdown, the last pops, the banner, the result popup, two loads
GROUPS_PER_SECOND = 0.83   # tapped groups and the groups landings pop
BLOCKS_PER_GROUP = 1.82    # size - 3 on average; the bonus skill adds to it
PROLOGUE = 180             # the first session's prologue and tutorials, before the first game

SESSION = 3600
AWAY = 23 * 3600
AWAY_CAP = 72000
COUNTED = SESSION + AWAY_CAP   # the seconds of production in a day
DAY = 86400
DAYS = 60
MAX_LEVEL = 501          # stored


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def general_text(value):
    text = "%.7g" % value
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


def big_multiply(value, factor):
    f, s = scale_of(general_text(f32(factor)))
    return value * f // s


def read_sheet(assets, name):
    with open(os.path.join(assets, "Sheet", name + ".csv"), encoding="utf-8-sig") as fh:
        return [r for r in csv.DictReader(fh) if next(iter(r.values()))]


def whole(text):
    return int(text.split("'", 1)[-1])


class _ExactDivision(ast.NodeTransformer):
    """a / b as Fraction(a, b): whole numbers stay integers until a division needs a fraction."""

    def visit_BinOp(self, node):
        self.generic_visit(node)
        if isinstance(node.op, ast.Div):
            return ast.copy_location(ast.Call(ast.Name("F", ast.Load()), [node.left, node.right], []), node)
        return node


def compile_yield(expression):
    """The yield expression as Python, exact over rationals as the game evaluates it."""
    text = re.sub(r"\d+\.\d*", lambda m: "F('%s')" % m.group(0), expression)
    tree = ast.fix_missing_locations(_ExactDivision().visit(ast.parse(text, mode="eval")))
    return compile(tree, "GainGold_Exp", "eval")


class Floor:
    def __init__(self, row):
        self.base = whole(row["BaseCost"])
        self.f, self.s = scale_of(row["LvUpMultipiler"])
        self.timer = int(row["Timer(seconds)"])
        self.gain_base = whole(row["GainGold_Base"])
        self.code = compile_yield(row["GainGold_Exp"])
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
            value = eval(self.code, {"__builtins__": {}, "F": Fraction}, {"L": level, "B": self.gain_base})
            self.gains[level] = int(value)
        return self.gains[level]


class Skills:
    def __init__(self, skill_rows, shop_rows):
        self.value = {r["ID"]: r["Value1"] for r in skill_rows}
        self.shop = []
        for r in shop_rows:
            n = int(r["ID"])
            self.shop.append((n, name_of(n), int(r["FLOOR_NO"]), int(r["FLOOR_LV"]), whole(r["COST"])))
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

    def with_owned(self, extra):
        """A copy that also owns `extra`, for valuing a purchase."""
        other = Skills.__new__(Skills)
        other.value, other.shop, other.owned = self.value, self.shop, self.owned | {extra}
        return other


def name_of(n):
    return "SKILL_%02d_%03d" % (n // 4 + 2, n % 4 + 1)


def game_length(skills):
    return GAME_SECONDS + skills.timer() + GAME_OVERHEAD


def game_groups(skills):
    return int((GAME_SECONDS + skills.timer()) * GROUPS_PER_SECOND)


def game_blocks(skills):
    return int(game_groups(skills) * (BLOCKS_PER_GROUP + skills.block()))


def game_coins(skills):
    return int(skills.coin() * game_groups(skills))


class Purchase:
    def __init__(self, player, kind, what, price, balance):
        self.clock = player.clock
        self.play = player.play
        self.day = player.day
        self.kind = kind      # "level", "build" or "skill"
        self.what = what      # floor number (1..6) or skill name
        self.price = price
        self.balance = balance  # before paying
        self.level = player.level[what - 1] if kind == "level" else None

    def share(self):
        return self.price / self.balance if self.balance else 1.0

    def label(self):
        if self.kind == "level":
            return "floor %d level %d" % (self.what, self.level)  # the shown level it reaches
        if self.kind == "build":
            return "floor %d built" % self.what
        return "skill " + self.what


class Candidate:
    def __init__(self, kind, what, price, gain, floor=None):
        self.kind, self.what, self.price, self.gain, self.floor = kind, what, price, gain, floor

    def payback(self):
        """Seconds of production the purchase takes to earn its price back."""
        return self.price / self.gain if self.gain > 0 else math.inf


class Player:
    def __init__(self, assets):
        self.floors = [Floor(r) for r in read_sheet(assets, "Sheet_Floor")]
        self.skills = Skills(read_sheet(assets, "Sheet_Skill"), read_sheet(assets, "Sheet_Shop_Skill"))
        self.suffixes = read_sheet(assets, "Sheet_NumberSuffix")
        self.level = [1] * 6
        self.built = 1
        self.gold = 0
        self.blocks = 0
        self.gauges = [0.0] * 6
        self.clock = 0      # wall-clock seconds since the first start
        self.play = 0       # seconds of sessions played
        self.day = 0
        self.purchases = []
        self.moments = []   # (day, play, best payback, paybacks by floor) at every choice on the main screen
        self.earned = [[0] * 7 for _ in range(DAYS)]  # per day: coins, then floors 1..6
        self.unlocks = {}   # skill name -> (clock, balance, price, a day's gold) when it unlocked
        self.most_after_a_game = 0
        self.levels_by_day = []  # shown levels at the end of each day's session
        self.offers = []    # (play, anything affordable on arriving, anything affordable after buying)

    # -- income -----------------------------------------------------------
    def pay(self, source, amount):
        self.gold += amount
        self.earned[self.day][source] += amount

    def play_game(self):
        self.pay(0, big_multiply(game_coins(self.skills), self.skills.income()))
        self.blocks = min(BLOCK_CAP, self.blocks + game_blocks(self.skills))

    def block_price(self, height=None):
        """What floor 1 pays for a block (before the income bonus) at a tower of `height` floors."""
        return int(BLOCK_VALUE * self.floors[(height or self.built) - 1].block_mult)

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
            else:
                paid = big_multiply(floor.gain(self.level[i]) * cycles, self.skills.income())
            self.pay(i + 1, paid)
        self.clock += seconds

    def tower_rate(self, skills=None):
        """Gold a second of production from floors 2 and up."""
        skills = skills or self.skills
        rate = sum(self.floors[i].gain(self.level[i]) / self.floors[i].timer for i in range(1, self.built))
        return rate * skills.income()

    def puzzle_daily(self, skills, height=None):
        """A day's gold from the puzzle: coins, and the blocks floor 1 exchanges (one a cycle)."""
        games = SESSION // game_length(skills)
        won = games * game_blocks(skills)
        exchange = self.floors[0].timer
        taken = min(won, SESSION // exchange) + min(BLOCK_CAP, max(0, won - SESSION // exchange))
        gold = games * game_coins(skills) + taken * self.block_price(height)
        return gold * skills.income()

    def daily(self, skills=None):
        skills = skills or self.skills
        return self.tower_rate(skills) * COUNTED + self.puzzle_daily(skills)

    # -- choosing -----------------------------------------------------------
    def candidates(self):
        out = []
        for i in range(1, self.built):
            if self.level[i] < MAX_LEVEL:
                floor = self.floors[i]
                rise = (floor.gain(self.level[i] + 1) - floor.gain(self.level[i])) / floor.timer
                out.append(Candidate("level", i + 1, floor.price(self.level[i]), rise * self.skills.income(), i + 1))
        if self.built < 6:
            floor = self.floors[self.built]
            first = floor.gain(2) / floor.timer * self.skills.income()
            # A new floor also raises the exchange's multiplier.
            first += (self.puzzle_daily(self.skills, self.built + 1) - self.puzzle_daily(self.skills)) / COUNTED
            out.append(Candidate("build", self.built + 1, floor.price(1), first, self.built + 1))
        out.extend(self.skill_candidates())
        return out

    def skill_candidates(self):
        out = []
        now = None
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
                gain = self.discount_gain(name) / COUNTED
            else:
                now = self.daily() if now is None else now
                gain = (self.daily(self.skills.with_owned(name)) - now) / COUNTED
            out.append(Candidate("skill", name, price, gain))
        return out

    def discount_gain(self, name):
        """A discount is worth what it saves on the skills still to buy, spread over five days."""
        other = self.skills.with_owned(name)
        saved = 0
        for _, skill, _, _, cost in self.skills.shop:
            if skill not in self.skills.owned and skill != name:
                saved += big_multiply(cost, self.skills.discount()) - big_multiply(cost, other.discount())
        return saved / 5

    def choose(self, options):
        """The option that pays back soonest, counting the wait until it is affordable."""
        rate = self.daily() / COUNTED
        def score(c):
            wait = max(0, c.price - self.gold) / rate if rate > 0 else (0 if c.price <= self.gold else math.inf)
            return wait + c.payback()
        return min(options, key=score, default=None)

    def note_moment(self, options):
        """What the main screen offers: each floor's next level (or the next floor's build),
        against the best level the balance pays for (the best of all when it pays for none).
        Builds and skills come once; the levels are what the floors offer again and again."""
        floors = {c.floor: c.payback() for c in options if c.floor is not None}
        ranked = [c for c in options if c.kind == "level"]
        affordable = [c for c in ranked if self.affordable(c)] or ranked
        best = min((c.payback() for c in affordable), default=math.inf)
        self.moments.append((self.day, self.play, best, floors))

    def affordable(self, c):
        # A level needs more gold than its price; a build or a skill takes an equal balance.
        return self.gold > c.price if c.kind == "level" else self.gold >= c.price

    def spend(self, after_game=False):
        bought = 0
        options = self.candidates()
        self.note_moment(options)
        before = any(self.affordable(c) for c in options)
        while True:
            best = self.choose(options)
            if best is None or not self.affordable(best):
                break
            self.buy(best)
            bought += 1
            options = self.candidates()
        self.offers.append((self.play, before, any(self.affordable(c) for c in options)))
        if after_game:
            self.most_after_a_game = max(self.most_after_a_game, bought)

    def buy(self, c):
        self.purchases.append(Purchase(self, c.kind, c.what, c.price, self.gold))
        self.gold -= c.price
        if c.kind == "level":
            self.level[c.what - 1] += 1
        elif c.kind == "build":
            self.built += 1
            self.level[c.what - 1] = 2
        else:
            self.skills.owned.add(c.what)
        self.note_unlocks(self.purchases[-1].balance)

    def note_unlocks(self, balance):
        for _, name, floor_no, floor_lv, cost in self.skills.shop:
            if name not in self.unlocks and self.level[floor_no - 1] > floor_lv:
                self.unlocks[name] = (self.clock, balance, big_multiply(cost, self.skills.discount()), self.daily())

    # -- a day --------------------------------------------------------------
    def session(self):
        end = self.play + SESSION
        if self.play == 0:
            self.advance(PROLOGUE)
            self.play += PROLOGUE
        self.spend()
        while self.play + game_length(self.skills) <= end:
            length = game_length(self.skills)
            self.play_game()
            self.advance(length)
            self.play += length
            self.spend(after_game=True)
        rest = end - self.play
        self.advance(rest)
        self.play = end
        self.spend()

    def away(self):
        start = self.clock
        self.advance(AWAY_CAP)
        self.clock = start + AWAY


def run(assets):
    p = Player(assets)
    p.note_unlocks(0)
    for day in range(DAYS):
        p.day = day
        p.session()
        p.levels_by_day.append([level - 1 for level in p.level])
        p.away()
    return p


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    ap.add_argument("--days", action="store_true", help="print the table of days")
    ap.add_argument("--purchases", type=int, metavar="N", help="print every purchase of the first N sessions")
    ap.add_argument("--check", action="store_true", help="exit with 1 when a target is missed")
    ap.add_argument("--docs", metavar="DIR", help="rewrite the report in DIR/economy.md and its plots")
    ap.add_argument("--csv", metavar="FILE", help="write every purchase")
    ap.add_argument("--pace", nargs=2, type=float, metavar=("GROUPS", "BLOCKS"),
                    help="another player: groups popped a second of play, blocks a group before the bonus")
    args = ap.parse_args()
    if args.pace:
        global GROUPS_PER_SECOND, BLOCKS_PER_GROUP
        GROUPS_PER_SECOND, BLOCKS_PER_GROUP = args.pace
    player = run(args.assets)
    r = report.Report(player)
    results = targets.check(r)
    print(targets.table(results))
    if args.days:
        print(r.days_table())
    if args.purchases:
        print(r.purchases_table(args.purchases))
    if args.csv:
        r.write_csv(args.csv)
    if args.docs:
        r.write_docs(args.docs, targets.table(results))
    if args.check and not all(t.met for t in results):
        sys.exit(1)


if __name__ == "__main__":
    main()
