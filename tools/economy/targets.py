"""The balance targets, checked on a simulated run (docs/economy.md: Targets)."""
import math

from report import DAY, duration, percent, log10

CLOSE = 3.0  # a floor counts while its next level pays back within this many times the best purchase


class Target:
    def __init__(self, goal, result, met):
        self.goal, self.result, self.met = goal, result, met


def check(r):
    return [sixth_floor(r), builds_apart(r), puzzle_share(r, 14, 0.10), puzzle_share(r, 30, 0.01), floors_in_play(r),
            skills_unlock(r), skills_cost(r), stretches(r), gold_digits(r), suffixes(r)]


def sixth_floor(r):
    build = r.builds.get(6)
    day = build.clock / DAY if build else math.inf
    return Target("floor 6 built no sooner than day 7", "day %.1f" % day, 7 <= day < math.inf)


def builds_apart(r):
    days = {f: p.clock / DAY for f, p in r.builds.items()}
    gaps = [days[f] - days[f - 1] for f in (4, 5, 6) if f in days and f - 1 in days]
    text = ", ".join("%d: day %.1f" % (f, days[f]) for f in sorted(days))
    met = len(gaps) == 3 and min(gaps) >= 1
    return Target("floors 4, 5 and 6 each at least a day after the one before", text, met)


def puzzle_share(r, last, least):
    days = r.days[:last + 1]
    worst = min(days, key=lambda d: d.puzzle_share())
    return Target("puzzle games at least %s of each day's gold, days 0 to %d" % (percent(least), last),
                  "least %s (day %d)" % (percent(worst.puzzle_share()), worst.day), worst.puzzle_share() >= least)


def floors_in_play(r):
    """Every choice on the main screen from day 0 to 30, once floors 2 and 3 stand."""
    worst, where, failed = 6, None, 0
    for day in r.days[:31]:
        for moment in day.moments:
            if 3 not in r.builds or moment[1] <= r.builds[3].play:
                continue
            n = len(day.close_floors(moment, CLOSE))
            failed += n < 3
            if n < worst:
                worst, where = n, day.day
    return Target("at least three floors with a level (or the next build) paying back within 3 times the best "
                  "level, at every choice from floor 3's build to day 30", "fewest %d (day %s), %d choices short" % (worst, where, failed),
                  worst >= 3)


def skills_unlock(r):
    unlocks = r.skill_unlocks()
    name, day, _, _ = max(unlocks, key=lambda u: u[1])
    return Target("every skill tier unlocks by day 45", "last: %s on day %.1f" % (name, day), day < 45)


def skills_cost(r):
    unlocks = [u for u in r.skill_unlocks() if u[1] < math.inf]
    least = min(unlocks, key=lambda u: u[2] / u[3] if u[3] else math.inf)
    share = least[2] / least[3] if least[3] else math.inf
    return Target("every skill costs at least 5 % of the balance when it unlocks",
                  "least %s (%s)" % (percent(share), least[0]), share >= 0.05)


def stretches(r):
    start, length = r.longest_bare_stretch(3)
    session = int(start // 3600) + 1
    bought_start, bought = r.longest_stretch(3)
    return Target("no stretch over 15 min of play without an affordable purchase in the first three sessions "
                  "(prologue included)",
                  "longest %s (session %d, from minute %.0f); longest without buying %s (session %d)" % (
                      duration(length), session, start % 3600 / 60, duration(bought), int(bought_start // 3600) + 1),
                  length <= 15 * 60)


def gold_digits(r):
    n = log10(r.days[-1].cumulative)
    return Target("gold earned reaches 100 digits by day 60", "%d digits" % (math.floor(n) + 1), n >= 99)


def suffixes(r):
    p = r.player
    largest = max([f.price(501) for f in p.floors] + [f.gain(501) for f in p.floors]
                  + [cost for *_, cost in p.skills.shop]
                  + [150 * f.block_mult * 3600 for f in p.floors])
    covered = 3 * len(p.suffixes)
    return Target("the suffixes name every amount the sheets make (a price, a yield, an hour of blocks)",
                  "largest %d digits, suffixes to %d" % (len(str(largest)), covered),
                  len(str(largest)) <= covered)


def table(results):
    rows = ["| target | result | met |", "|---|---|---|"]
    rows += ["| %s | %s | %s |" % (t.goal, t.result, "yes" if t.met else "**no**") for t in results]
    return "\n".join(rows)
