"""The rewarded video's layer: the clip's backdrop and the roof of its tower, the countdown's ring, the progress
bar and the badge of the reward earned. The clip's storeys are the floor panels of the main screen."""
import math
from svg import INK, P, Defs, write, circle, ellipse, rect, path, poly, g, sparkle, star_points, rounded_poly, fmt
from pieces import coin
from make_title import cloud, flower

W, H = 1080, 1920
GROUND_TOP = 1520  # where the clip's tower stands


def backdrop():
    """A bright burst of rays behind the tower, as a game's own trailer would have it."""
    defs = Defs()
    sky = defs.linear([(0, "#5B3FC4"), (0.55, "#8A5CF0"), (1, "#F3A6D8")])
    body = [rect(0, 0, W, H, fill=sky)]
    cx, cy = W / 2, 900
    for k in range(18):
        a0, a1 = math.radians(k * 20), math.radians(k * 20 + 10)
        far = 1700
        pts = [(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)), (cx + far * math.cos(a1), cy + far * math.sin(a1))]
        body.append(poly(pts, fill="#FFFFFF", opacity=0.12))
    glow = defs.radial([(0, "#FFF3C0", 0.7), (1, "#FFF3C0", 0)])
    body.append(circle(cx, cy, 620, fill=glow))
    for i in range(22):
        x = (i * 373) % 1000 + 40
        y = (i * 257) % 1300 + 60
        body.append(sparkle(x, y, 10 + (i % 3) * 6, fill="#FFFFFF" if i % 2 else P["yellow_lt"], stroke=INK, sw=2.5, opacity=0.9))
    body += [cloud(150, 560, 0.7), cloud(940, 760, 0.6, 0.95)]
    grass = defs.linear([(0, P["grass"]), (1, P["grass_dk"])])
    soil = defs.linear([(0, "#B97A45"), (1, "#8A542B")])
    body += [rect(-10, GROUND_TOP + 60, W + 20, H - GROUND_TOP, fill=soil, stroke=INK, sw=7),
             path(f"M-10,{GROUND_TOP} Q{W / 2},{GROUND_TOP - 40} {W + 10},{GROUND_TOP} V{GROUND_TOP + 120} "
                  f"Q{W / 2},{GROUND_TOP + 90} -10,{GROUND_TOP + 120} Z", fill=grass, stroke=INK, sw=7)]
    for x in (90, 200, 880, 990):
        body.append(flower(x, GROUND_TOP + 10, P["pink"] if x % 3 else P["yellow"]))
    write("Common/AdVideo/clip_back.svg", W, H, body, defs)


def roof():
    w, h = 540, 220
    body = [path(rounded_poly([(16, h - 14), (w / 2, 46), (w - 16, h - 14)], 18), fill=P["purple"], stroke=INK, sw=7),
            path(f"M70,{h - 36} L{w / 2 - 14},84", stroke="#FFFFFF", sw=12, opacity=0.35),
            rect(6, h - 30, w - 12, 26, r=12, fill=P["purple_dk"], stroke=INK, sw=6),
            circle(w / 2, 136, 26, fill=P["cream"], stroke=INK, sw=5), path(f"M{w / 2},118 V154 M{w / 2 - 18},136 H{w / 2 + 18}", stroke=INK, sw=4),
            path(f"M{w / 2},50 V4", stroke=INK, sw=6),
            path(f"M{w / 2},4 L{w / 2 + 54},18 L{w / 2},34 Z", fill=P["green"], stroke=INK, sw=5)]
    write("Common/AdVideo/roof.svg", w, h, body)


def countdown_back():
    s = 140
    body = [circle(s / 2, s / 2 + 4, 60, fill=INK, opacity=0.5), circle(s / 2, s / 2, 60, fill="#2B2140", stroke="#FFFFFF", sw=6),
            circle(s / 2, s / 2, 48, stroke=P["yellow"], sw=5, opacity=0.8)]
    write("Common/AdVideo/countdown_back.svg", s, s, body)


def progress():
    w, h = 960, 36
    defs = Defs()
    fill = defs.linear([(0, P["yellow_lt"]), (1, P["yellow"])], x2=0, y2=1)
    write("Common/AdVideo/progress_back.svg", w, h, [rect(3, 3, w - 6, h - 6, r=15, fill="#000000", opacity=0.45)])
    write("Common/AdVideo/progress_fill.svg", w, h, [rect(3, 3, w - 6, h - 6, r=15, fill=fill),
                                                      rect(14, 8, w - 28, 6, r=3, fill="#FFFFFF", opacity=0.6)], defs)


def reward_badge():
    s = 260
    defs = Defs()
    glow = defs.radial([(0, "#FFF3B0", 0.95), (1, "#FFF3B0", 0)])
    body = [circle(s / 2, s / 2, 128, fill=glow)]
    for k in range(8):
        a = math.radians(k * 45 + 22)
        body.append(sparkle(s / 2 + 104 * math.cos(a), s / 2 + 104 * math.sin(a), 12, fill="#FFFFFF", stroke=INK, sw=3))
    body.append(coin(s / 2 - 6, s / 2 - 4, 72, ow=7))
    body += [circle(s / 2 + 56, s / 2 + 56, 38, fill=P["green"], stroke=INK, sw=6),
             path(f"M{s / 2 + 38},{s / 2 + 56} L{s / 2 + 52},{s / 2 + 70} L{s / 2 + 76},{s / 2 + 42}", stroke="#FFFFFF", sw=9)]
    write("Common/AdVideo/reward_badge.svg", s, s, body, defs)


def make():
    backdrop()
    roof()
    countdown_back()
    progress()
    reward_badge()
