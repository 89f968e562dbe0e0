"""Twenty skill icons: five groups of four tiers; richer frames and fuller symbols as tiers rise."""
import math
from svg import INK, P, Defs, write, circle, ellipse, rect, path, poly, g, sparkle, star_points, rounded_poly, fmt
from pieces import coin, kind_tile

S = 160
GROUP_BG = [("#6FB8FF", "#2F7BE0"), ("#FFC36E", "#F08A24"), ("#7FE39A", "#2EA95A"),
            ("#FF9BB8", "#E5507A"), ("#C7A2FF", "#8050E0")]
TIER_RIM = ["#D9925A", "#C9D6E6", "#FFC93C", "#FFE066"]


def rim_paint(defs, tier):
    if tier < 3:
        return TIER_RIM[tier]
    return defs.linear([(0, "#FFF6B0"), (0.5, TIER_RIM[3]), (1, P["orange"])], x2=1, y2=1)


def badge(defs, group, tier):
    lt, dk = GROUP_BG[group]
    bg = defs.linear([(0, lt), (1, dk)])
    parts = [rect(6, 12, S - 12, S - 14, r=36, fill=INK),
             rect(6, 6, S - 12, S - 14, r=36, fill=rim_paint(defs, tier), stroke=INK, sw=6),
             rect(18, 18, S - 36, S - 38, r=26, fill=bg, stroke=INK, sw=4)]
    if tier == 3:
        glow = defs.radial([(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0)])
        parts.append(circle(80, 76, 56, fill=glow))
    for i in range(tier + 1):
        x = 80 + (i - tier / 2) * 22
        parts.append(poly(star_points(x, 140, 10, 4.5), fill=P["yellow"], stroke=INK, sw=3))
    return parts


def flourish(tier):
    if tier < 2:
        return []
    out = [sparkle(36, 36, 10, fill="#FFFFFF", stroke=INK, sw=3)]
    if tier == 3:
        out += [sparkle(126, 34, 13, fill=P["yellow_lt"], stroke=INK, sw=3), sparkle(130, 108, 8, fill="#FFFFFF", stroke=INK, sw=3)]
    return out


def plus_badge(x, y, r):
    return [circle(x, y, r, fill=P["green"], stroke=INK, sw=4),
            path(f"M{x - r*0.5},{y} H{x + r*0.5} M{x},{y - r*0.5} V{y + r*0.5}", stroke="#FFFFFF", sw=r * 0.32)]


def up_arrow(x, y, h, w, fill=P["green"]):
    d = (f"M{x},{y - h/2} L{x + w/2},{y} L{x + w/5},{y} L{x + w/5},{y + h/2} L{x - w/5},{y + h/2} L{x - w/5},{y} L{x - w/2},{y} Z")
    return path(d, fill=fill, stroke=INK, sw=4)


def down_arrow(x, y, h, w):
    return g([up_arrow(0, 0, h, w, fill=P["red"])], transform=f"translate({fmt(x)},{fmt(y)}) rotate(180)")


def clock(tier):
    r = 30 + tier * 4
    cx, cy = 76, 80
    out = []
    if tier >= 2:
        for k in range(tier - 1):
            rr = r + 9 + k * 8
            out.append(path(f"M{fmt(cx + rr*math.cos(math.radians(-60)))},{fmt(cy + rr*math.sin(math.radians(-60)))} "
                            f"A{rr},{rr} 0 0 1 {fmt(cx + rr*math.cos(math.radians(20)))},{fmt(cy + rr*math.sin(math.radians(20)))}",
                            stroke="#FFFFFF", sw=5, opacity=0.8))
    out += [circle(cx, cy - r - 4, 7, fill=P["red"], stroke=INK, sw=4),
            circle(cx, cy, r, fill=P["cream"], stroke=INK, sw=5), circle(cx, cy, r * 0.8, stroke=P["blue_lt"], sw=3)]
    for k in range(12):
        a = math.radians(k * 30)
        l = 6 if k % 3 == 0 else 3
        out.append(path(f"M{fmt(cx + (r*0.8 - l)*math.cos(a))},{fmt(cy + (r*0.8 - l)*math.sin(a))} "
                        f"L{fmt(cx + r*0.8*math.cos(a))},{fmt(cy + r*0.8*math.sin(a))}", stroke=INK, sw=3))
    out += [path(f"M{cx},{cy} V{fmt(cy - r*0.6)}", stroke=INK, sw=5), path(f"M{cx},{cy} L{fmt(cx + r*0.45)},{fmt(cy + r*0.2)}", stroke=INK, sw=5),
            circle(cx, cy, 4, fill=INK)]
    if tier >= 1:
        out += plus_badge(112, 108, 11 + tier * 2)
    return out


def coin_rate(tier):
    out = []
    spots = [[(72, 82)], [(60, 90), (88, 74)], [(52, 96), (80, 84), (66, 62)], [(48, 98), (76, 90), (62, 66), (92, 62)]][tier]
    r = [30, 26, 22, 21][tier]
    for x, y in spots:
        out.append(coin(x, y, r, ow=4))
    out.append(up_arrow(118, 62 - tier * 2, 40 + tier * 6, 30 + tier * 3))
    return out


def bonus_blocks(tier):
    layouts = [[("A", 80, 80, 62)],
               [("A", 58, 86, 50), ("B", 102, 74, 50)],
               [("A", 54, 96, 44), ("B", 100, 96, 44), ("D", 77, 54, 46)],
               [("A", 50, 98, 40), ("B", 88, 98, 40), ("C", 69, 60, 40), ("E", 108, 58, 40)]]
    out = [kind_tile(k, x, y, s, ow=4, mood="happy" if tier >= 2 else "normal") for k, x, y, s in layouts[tier]]
    if tier >= 1:
        out += plus_badge(120, 116, 10 + tier * 2)
    return out


def discount(tier):
    k = 0.8 + tier * 0.08
    tag = rounded_poly([(-40, -22), (22, -22), (44, 0), (22, 22), (-40, 22)], 8)
    body = [path(tag, fill=P["yellow"], stroke=INK, sw=5 / k), circle(24, 0, 6, fill=GROUP_BG[3][1], stroke=INK, sw=3 / k),
            circle(-26, -8, 5, stroke=INK, sw=3.5 / k), circle(-6, 8, 5, stroke=INK, sw=3.5 / k),
            path("M-8,-12 L-24,12", stroke=INK, sw=4 / k)]
    out = [g(body, transform=f"translate(72,70) rotate(-20) scale({fmt(k)})")]
    for i in range(min(tier + 1, 3)):
        out.append(down_arrow(118 - i * 20 + 10 * (tier >= 2), 102 + (i % 2) * 6, 30, 24))
    return out


def income(tier):
    s = 0.78 + tier * 0.08
    bag = ("M-10,-34 Q0,-42 10,-34 L6,-24 Q40,-10 38,18 Q36,40 0,40 Q-36,40 -38,18 Q-40,-10 -6,-24 Z")
    body = [path(bag, fill=P["yellow"], stroke=INK, sw=5 / s), path("M-14,-24 H14", stroke=INK, sw=5 / s),
            path("M-10,4 L10,24 M10,4 L-10,24", stroke=P["yellow_dk"], sw=8 / s),
            path("M-24,-4 Q-28,10 -22,22", stroke="#FFFFFF", sw=4 / s, opacity=0.6)]
    out = [g(body, transform=f"translate(74,80) scale({fmt(s)})")]
    for i in range(tier):
        out.append(coin(118 - (i % 2) * 8, 110 - i * 20, 12, ow=3))
    if tier == 3:
        out.append(g([poly([(-18, 8), (-20, -10), (-9, -2), (0, -14), (9, -2), (20, -10), (18, 8)], fill=P["yellow"], stroke=INK, sw=4)],
                     transform="translate(74,38)"))
    return out


SYMBOLS = [clock, coin_rate, bonus_blocks, discount, income]


def make():
    n = 1
    for group, symbol in enumerate(SYMBOLS):
        for tier in range(4):
            defs = Defs()
            body = badge(defs, group, tier) + symbol(tier) + flourish(tier)
            write(f"Main/002_SkillIcons/skill_{n:02d}.svg", S, S, body, defs)
            n += 1
