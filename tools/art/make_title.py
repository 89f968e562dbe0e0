"""Title screen: backdrop, title art with the wordmark, and the banner behind the touch prompt."""
import math
from svg import INK, P, Defs, write, circle, ellipse, rect, path, g, sparkle, fmt
from pieces import tower, wordmark, wordmark_layout, kind_tile

W, H = 1080, 1920


def cloud(cx, cy, s, opacity=None):
    # The loader replaces a parent group's opacity rather than multiplying it, so fade here.
    puffs = [(-60, 10, 46), (-18, -18, 58), (38, -8, 50), (78, 14, 38), (10, 20, 50)]
    rim = [circle(cx + x * s, cy + y * s, (r + 6) * s, fill=INK) for x, y, r in puffs]
    body = [circle(cx + x * s, cy + y * s, r * s, fill="#FFFFFF") for x, y, r in puffs]
    base = [rect(cx - 96 * s, cy + 8 * s, 192 * s, 40 * s, r=20 * s, fill="#FFFFFF")]
    rimbase = [rect(cx - 102 * s, cy + 2 * s, 204 * s, 52 * s, r=26 * s, fill=INK)]
    shade = [rect(cx - 86 * s, cy + 28 * s, 172 * s, 14 * s, r=7 * s, fill="#DDEFFA")]
    return g(rimbase + rim + base + body + shade, opacity=opacity)


def sun(cx, cy, r, defs):
    parts = []
    for i in range(12):
        a = math.radians(i * 30)
        x1, y1 = cx + math.cos(a) * (r + 26), cy + math.sin(a) * (r + 26)
        x2, y2 = cx + math.cos(a) * (r + 70), cy + math.sin(a) * (r + 70)
        parts.append(path(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", stroke=P["yellow"], sw=18, opacity=0.8))
    glow = defs.radial([(0, "#FFF3B0", 0.9), (1, "#FFF3B0", 0)])
    parts.insert(0, circle(cx, cy, r * 2.4, fill=glow))
    parts.append(circle(cx, cy, r, fill=P["yellow"], stroke=INK, sw=8))
    parts.append(circle(cx - r * 0.25, cy - r * 0.25, r * 0.55, fill=P["yellow_lt"], opacity=0.7))
    return g(parts)


def hill(d, fill, sw=8):
    return path(d, fill=fill, stroke=INK, sw=sw)


def flower(x, y, col):
    petals = [circle(x + 12 * math.cos(math.radians(a)), y + 12 * math.sin(math.radians(a)), 10, fill=col, stroke=INK, sw=4)
              for a in range(0, 360, 72)]
    return g([path(f"M{x},{y} V{y+40}", stroke=INK, sw=5)] + petals + [circle(x, y, 8, fill=P["yellow"], stroke=INK, sw=4)])


def backdrop():
    defs = Defs()
    sky = defs.linear([(0, "#3FB6F2"), (0.55, "#9EDFFA"), (1, "#E4F7F7")])
    body = [rect(0, 0, W, H, fill=sky)]
    body.append(sun(860, 250, 90, defs))
    body += [cloud(200, 220, 1.1), cloud(700, 620, 0.8, 0.95), cloud(140, 980, 0.7, 0.9), cloud(990, 880, 0.6, 0.9)]
    far = P["green_lt"]
    body.append(hill("M-20,1380 Q180,1180 420,1330 Q640,1160 860,1300 Q980,1220 1100,1280 V1920 H-20 Z", far))
    body.append(tower(790, 1330, s=0.78, storeys=5, ow=6))
    body.append(hill("M-20,1470 Q300,1330 620,1440 Q880,1360 1100,1420 V1920 H-20 Z", P["grass"]))
    body.append(path("M-20,1470 Q300,1330 620,1440 Q880,1360 1100,1420", stroke="#FFFFFF", sw=10, opacity=0.25))
    ground = defs.linear([(0, P["grass"]), (1, P["grass_dk"])])
    body.append(hill("M-20,1640 Q540,1540 1100,1640 V1940 H-20 Z", ground))
    for x, y, c in [(110, 1600, P["pink"]), (250, 1660, P["yellow"]), (860, 1620, P["red"]), (990, 1690, P["purple_lt"]),
                    (420, 1780, P["blue_lt"]), (700, 1820, P["pink"])]:
        body.append(flower(x, y, c))
    body.append(kind_tile("A", 150, 1470, 90, ow=6))
    body.append(kind_tile("D", 930, 1450, 96, ow=6, mood="happy"))
    body.append(kind_tile("B", 80, 1800, 110, ow=6))
    body.append(kind_tile("E", 1000, 1830, 104, ow=6, mood="blink"))
    body.append(kind_tile("C", 560, 1710, 96, ow=6, mood="happy"))
    write("Title/title_background.svg", W, H, body, defs)


def title_art():
    tw, th = 1000, 720
    body = []
    _, w1 = wordmark_layout("Tower")
    s1 = 1.08
    body.append(wordmark("Tower", [P["red"], P["orange"], P["yellow"], P["green"], P["blue"]],
                         (tw - w1 * s1) / 2, 34, s1, core=46, edge=13, depth=14))
    _, w2 = wordmark_layout("Pop")
    s2 = 1.4
    body.append(wordmark("Pop", [P["purple"], P["pink"], P["blue"]], (tw - w2 * s2) / 2 + 20, 272, s2, core=46, edge=12, depth=12))
    body.append(kind_tile("A", 120, 520, 120, ow=6, transform="rotate(-14)", mood="happy"))
    body.append(kind_tile("D", 890, 590, 130, ow=6, transform="rotate(12)"))
    body.append(kind_tile("B", 900, 80, 90, ow=6, transform="rotate(10)", mood="happy"))
    body.append(sparkle(70, 90, 34, fill="#FFFFFF", stroke=INK, sw=6))
    body.append(sparkle(800, 620, 24, fill=P["yellow_lt"], stroke=INK, sw=5))
    body.append(sparkle(200, 330, 20, fill=P["yellow_lt"], stroke=INK, sw=5))
    write("Title/title_logo.svg", tw, th, body)


def touch_banner(name, top, bottom):
    """The touch-to-play plaque. The lit one blinks over the unlit one drawn with the same lines,
    so the blink changes the face's colour and never shows the hills through it."""
    bw, bh = 700, 150
    defs = Defs()
    face = defs.linear([(0, top), (1, bottom)])
    body = []
    for side in (-1, 1):
        x = bw / 2 + side * 300
        tail = (f"M{x},{40} L{x + side*52},{36} L{x + side*34},{82} L{x + side*52},{128} L{x},{124} Z")
        body.append(path(tail, fill=P["orange"], stroke=INK, sw=7))
    body.append(rect(44, 14, bw - 88, 122, r=61, fill=INK))
    body.append(rect(44, 8, bw - 88, 118, r=59, fill=face, stroke=INK, sw=7))
    body.append(rect(80, 22, bw - 160, 14, r=7, fill="#FFFFFF", opacity=0.8))
    body.append(sparkle(98, 68, 16, fill=P["yellow"], stroke=INK, sw=4))
    body.append(sparkle(bw - 98, 68, 16, fill=P["yellow"], stroke=INK, sw=4))
    write(f"Title/{name}.svg", bw, bh, body, defs)


def make():
    backdrop()
    title_art()
    touch_banner("title_touch_back", "#FFFFFF", "#FFE9B8")
    touch_banner("title_touch_base", "#FFD98A", "#FFB84D")
