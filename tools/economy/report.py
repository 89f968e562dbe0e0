"""What the simulated player sees, day by day and session by session, as tables and plots."""
import math
import os

import svgplot

SESSION = 3600
DAY = 86400
BEGIN = "<!-- simulate.py --docs writes from here -->"
END = "<!-- simulate.py --docs writes up to here -->"


def digits(n):
    return len(str(n)) if n > 0 else 0


def log10(n):
    """log10 of a big integer, without overflowing a float."""
    if n <= 0:
        return -math.inf
    d = len(str(n))
    head = int(str(n)[:17])
    return math.log10(head) + d - len(str(head))


def duration(seconds):
    if seconds == math.inf:
        return "none"
    if seconds < 5400:
        return "%.0f min" % (seconds / 60)
    if seconds < 2 * DAY:
        return "%.1f h" % (seconds / 3600)
    return "%.1f d" % (seconds / DAY)


def percent(x):
    if x >= 0.1:
        return "%.0f %%" % (100 * x)
    if x >= 0.001:
        return "%.1f %%" % (100 * x)
    return "1e%d" % math.floor(math.log10(x)) if x > 0 else "0"


class Day:
    def __init__(self, player, d):
        self.day = d
        earned = player.earned[d]
        self.total = sum(earned)
        self.puzzle = earned[0] + earned[1]   # coins and floor 1's exchange of the won blocks
        self.floors = earned[1:]
        self.cumulative = sum(sum(e) for e in player.earned[:d + 1])
        self.purchases = [p for p in player.purchases if p.day == d]
        moments = [m for m in player.moments if m[0] == d]
        self.end_moment = moments[-1] if moments else None
        self.moments = moments

    def share(self, part):
        return part / self.total if self.total else 0.0

    def puzzle_share(self):
        return self.share(self.puzzle)

    def payback(self, floor):
        if not self.end_moment:
            return math.inf
        return self.end_moment[3].get(floor, math.inf)

    def close_floors(self, moment, within=3.0):
        """Floors whose next level (or build) pays back within `within` times the best purchase."""
        _, _, best, floors = moment
        return sorted(f for f, b in floors.items() if b <= within * best)


class Report:
    def __init__(self, player):
        self.player = player
        self.days = [Day(player, d) for d in range(len(player.earned))]
        self.builds = {p.what: p for p in player.purchases if p.kind == "build"}

    # -- the figures the targets read ------------------------------------------
    def stretches(self, sessions):
        """Play-time stretches without a purchase in the first `sessions` sessions, as (start, length)."""
        end = sessions * SESSION
        times = [p.play for p in self.player.purchases if p.play <= end]
        marks = [0] + times + [end]
        return [(a, b - a) for a, b in zip(marks, marks[1:])]

    def longest_stretch(self, sessions):
        return max(self.stretches(sessions), key=lambda s: s[1])

    def bare_stretches(self, sessions):
        """Play-time stretches with nothing the balance pays for, in the first `sessions` sessions,
        as (start, length): from a choice that leaves nothing affordable (or the first start) to
        the next choice that finds something."""
        end = sessions * SESSION
        out, start = [], 0
        for play, before, after in self.player.offers:
            if play > end:
                break
            if start is not None and before:
                out.append((start, play - start))
                start = None
            if start is None and not after:
                start = play
        if start is not None:
            out.append((start, end - start))
        return out

    def longest_bare_stretch(self, sessions):
        return max(self.bare_stretches(sessions), key=lambda s: s[1], default=(0, 0))

    def skill_unlocks(self):
        """(skill, day it unlocks, price then, balance then) for every skill, in shop order."""
        out = []
        for n, name, floor_no, floor_lv, cost in self.player.skills.shop:
            if name in self.player.unlocks:
                clock, balance, price, _ = self.player.unlocks[name]
                out.append((name, clock / DAY, price, balance))
            else:
                out.append((name, math.inf, cost, 0))
        return out

    def skill_bought(self, name):
        return next((p for p in self.player.purchases if p.kind == "skill" and p.what == name), None)

    # -- tables -------------------------------------------------------------
    def days_table(self):
        head = ("| day | gold earned | that day | puzzle | floor 1 | floor 2 | floor 3 | floor 4 | floor 5 | floor 6 "
                "| payback 2 | 3 | 4 | 5 | 6 | bought | largest share | longest wait |")
        rows = [head, "|" + "---|" * 18]
        for day in self.days:
            floors = " | ".join(percent(day.share(day.floors[i])) if day.floors[i] else "" for i in range(6))
            paybacks = " | ".join(duration(day.payback(f)) if day.payback(f) < math.inf else "" for f in range(2, 7))
            wait = max(self.stretches_of_day(day.day), default=0)
            largest = max((p.share() for p in day.purchases), default=0)
            rows.append("| %d | 10^%.1f | 10^%.1f | %s | %s | %s | %d | %s | %s |" % (
                day.day, log10(day.cumulative), log10(day.total), percent(day.puzzle_share()), floors, paybacks,
                len(day.purchases), percent(largest) if day.purchases else "", duration(wait)))
        return "\n".join(rows)

    def stretches_of_day(self, d):
        start, end = d * SESSION, (d + 1) * SESSION
        times = [p.play for p in self.player.purchases if start <= p.play <= end]
        marks = [start] + times + [end]
        return [b - a for a, b in zip(marks, marks[1:])]

    def purchases_table(self, sessions):
        rows = ["| session | minute | purchase | price | share of the balance |", "|---|---|---|---|---|"]
        for p in self.player.purchases:
            if p.play <= sessions * SESSION:
                rows.append("| %d | %.1f | %s | %s | %s |" % (
                    p.day + 1, (p.play - p.day * SESSION) / 60, p.label(), short(p.price), percent(p.share())))
        return "\n".join(rows)

    def milestones_table(self):
        rows = ["| day, time into its session | purchase | price | share of the balance |", "|---|---|---|---|"]
        for p in self.player.purchases:
            if p.kind != "level":
                rows.append("| day %d, %s | %s | %s | %s |" % (
                    p.day, clock_text(p.clock), p.label(), short(p.price), percent(p.share())))
        return "\n".join(rows)

    def skills_table(self):
        rows = ["| skill | unlocks | price then | share of the balance then | bought |", "|---|---|---|---|---|"]
        for name, day, price, balance in self.skill_unlocks():
            bought = self.skill_bought(name)
            rows.append("| %s | %s | %s | %s | %s |" % (
                name, "day %.1f" % day if day < math.inf else "never", short(price),
                percent(price / balance) if balance else "all of it",
                "day %.1f" % (bought.clock / DAY) if bought else "no"))
        return "\n".join(rows)

    def write_csv(self, path):
        with open(path, "w") as fh:
            fh.write("day,play_seconds,purchase,price_digits,share_of_balance\n")
            for p in self.player.purchases:
                fh.write("%d,%d,%s,%d,%.6g\n" % (p.day, p.play, p.label(), digits(p.price), p.share()))

    # -- plots --------------------------------------------------------------
    def gold_plot(self):
        top = max(10, math.ceil(log10(self.days[-1].cumulative) / 10) * 10)
        plot = svgplot.Plot("Gold earned and a day's gold", len(self.days), 0, top, "gold (powers of ten)",
                            range(0, top + 1, 20 if top > 100 else 10), svgplot.power_of_ten)
        curve = [(0, 0)] + [(d.day + 1, log10(d.cumulative)) for d in self.days]
        plot.line("gold earned", curve)
        plot.line("that day", [(d.day + 0.5, log10(d.total)) for d in self.days if d.total], dashed=True)
        plot.line("puzzle that day", [(d.day + 0.5, log10(d.puzzle)) for d in self.days if d.puzzle])
        for floor, p in sorted(self.builds.items()):
            plot.marker(p.clock / DAY, "floor %d" % floor)
        for name, day, _, _ in self.skill_unlocks():
            if name.startswith("SKILL_06") and day < math.inf:
                plot.marker(day, "income tier %s" % name[-1])
        return plot.svg()

    def shares_plot(self):
        plot = svgplot.Plot("Each day's gold by source (per cent, log scale)", len(self.days), -4, 2,
                            "share of the day's gold", range(-4, 3), lambda y: "%g %%" % (10 ** y))
        plot.line("puzzle", [(d.day + 0.5, math.log10(max(d.puzzle_share(), 1e-9)) + 2) for d in self.days])
        for f in range(2, 7):
            points = [(d.day + 0.5, math.log10(max(d.share(d.floors[f - 1]), 1e-9)) + 2)
                      for d in self.days if d.floors[f - 1]]
            if points:
                plot.line("floor %d" % f, points)
        plot.level(1, "10 %")
        plot.level(0, "1 %")
        return plot.svg()

    def payback_plot(self):
        plot = svgplot.Plot("Payback of each floor's next level, end of each session", len(self.days), -1, 3,
                            "hours of production", range(-1, 4), lambda y: "%g h" % (10 ** y))
        for f in range(2, 7):
            points = [(d.day + 1, math.log10(d.payback(f) / 3600)) for d in self.days if d.payback(f) < math.inf]
            if points:
                plot.line("floor %d" % f, points)
        best = [(d.day + 1, math.log10(d.end_moment[2] / 3600)) for d in self.days
                if d.end_moment and d.end_moment[2] < math.inf]
        plot.line("best purchase", best, dashed=True, colour="#000000")
        return plot.svg()

    def write_docs(self, docs, targets_table):
        plots = {"economy_gold.svg": self.gold_plot(), "economy_shares.svg": self.shares_plot(),
                 "economy_payback.svg": self.payback_plot()}
        for name, text in plots.items():
            with open(os.path.join(docs, name), "w") as fh:
                fh.write(text)
        self.write_csv(os.path.join(docs, "economy_purchases.csv"))
        path = os.path.join(docs, "economy.md")
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
        head, _, rest = text.partition(BEGIN)
        _, _, tail = rest.partition(END)
        body = "\n\n".join([
            "### Targets\n\n" + targets_table,
            "![Gold earned and a day's gold](economy_gold.svg)\n\n"
            "![Each day's gold by source](economy_shares.svg)\n\n"
            "![Payback of each floor's next level](economy_payback.svg)",
            "### Builds and skills bought\n\n" + self.milestones_table(),
            "### Skills: when they unlock and what they cost then\n\n" + self.skills_table(),
            "### The first three sessions, purchase by purchase\n\nEvery purchase of the 60 days, with its "
            "price's digits and its share of the balance, is in `economy_purchases.csv`.\n\n" + self.purchases_table(3),
            "### Day by day\n\nGold earned by the end of the day, the gold of that day and its shares (puzzle: "
            "coins and floor 1's exchange of the blocks won; floor 1 is the exchange alone), the payback of each "
            "floor's next level at the end of the day's session, the purchases of the day, the largest as a share "
            "of the balance before it, and the day's longest stretch of play without a purchase. The most "
            "purchases after one game (about a minute of play) are %d.\n\n" % self.player.most_after_a_game
            + self.days_table(),
        ])
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(head + BEGIN + "\n\n" + body + "\n\n" + END + tail)


def short(n):
    d = digits(n)
    return str(n) if d <= 7 else "%s.%se%d" % (str(n)[0], str(n)[1:3], d - 1)


def clock_text(seconds):
    day_seconds = seconds % DAY
    return "%d:%02d" % (day_seconds // 3600, day_seconds % 3600 // 60)
