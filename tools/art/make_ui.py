"""Touch mark frames and the UI kit: buttons, panels, popup frame, close button, coin spin, block icons."""
import math
from svg import INK, P, Defs, write, circle, ellipse, rect, path, g, sparkle, fmt
from pieces import coin, kind_tile, KINDS

# Touch mark: (ring radius, ring width, opacity, spark distance, spark radius, core radius)
TOUCH = [
    (16, 8, 1.0, 0, 0, 12),
    (28, 8, 1.0, 34, 9, 0),
    (40, 7, 0.9, 44, 11, 0),
    (48, 5, 0.65, 51, 8, 0),
    (54, 3, 0.35, 55, 5, 0),
]


def touch_marks():
    c = 60
    for i, (rr, rw, op, sd, sr, core) in enumerate(TOUCH):
        body = [circle(c, c, rr, stroke=INK, sw=rw + 5), circle(c, c, rr, stroke=P["yellow_lt"], sw=rw)]
        if core:
            body.append(circle(c, c, core, fill="#FFFFFF", stroke=INK, sw=4))
        if sd:
            for k in range(4):
                a = math.radians(45 + 90 * k + i * 8)
                body.append(sparkle(c + sd * math.cos(a), c + sd * math.sin(a), sr, fill="#FFFFFF", stroke=INK, sw=3))
        write(f"Common/TouchMark/touch_{i:02d}.svg", 120, 120, [g(body, opacity=op)])


BUTTON_COLOURS = {"": ("orange", "#FFB35C", P["orange"], P["orange_dk"]),
                  "_green": ("green", P["green_lt"], P["green"], P["green_dk"]),
                  "_blue": ("blue", P["blue_lt"], P["blue"], P["blue_dk"])}


def buttons():
    bw, bh = 320, 140
    for suffix, (_, lt, mid, dk) in BUTTON_COLOURS.items():
        for pressed in (False, True):
            defs = Defs()
            top = 14 if pressed else 4
            face = defs.linear([(0, mid if pressed else lt), (1, dk if pressed else mid)])
            body = [rect(4, 18, bw - 8, bh - 22, r=44, fill=INK),
                    rect(6, top, bw - 12, bh - 24, r=42, fill=face, stroke=INK, sw=6)]
            if not pressed:
                body.append(rect(30, top + 12, bw - 60, 18, r=9, fill="#FFFFFF", opacity=0.45))
            write(f"UI/button{suffix}_{'pressed' if pressed else 'normal'}.svg", bw, bh, body, defs)


def panel():
    defs = Defs()
    face = defs.linear([(0, "#FFFDF6"), (1, P["cream"])])
    body = [rect(3, 9, 234, 228, r=40, fill=INK), rect(3, 3, 234, 226, r=40, fill=face, stroke=INK, sw=6)]
    write("UI/panel.svg", 240, 240, body, defs)


def popup_frame():
    defs = Defs()
    band = defs.linear([(0, "#FFB35C"), (1, P["orange_dk"])])
    face = defs.linear([(0, "#FFFDF6"), (1, P["cream"])])
    s = 320
    body = [rect(4, 14, s - 8, s - 18, r=60, fill=INK),
            rect(4, 4, s - 8, s - 12, r=60, fill=band, stroke=INK, sw=7),
            rect(20, 16, s - 40, 16, r=8, fill="#FFFFFF", opacity=0.35),
            rect(36, 72, s - 72, s - 112, r=30, fill=face, stroke=INK, sw=6)]
    for x, y in [(28, 44), (s - 28, 44), (28, s - 32), (s - 28, s - 32)]:
        body.append(circle(x, y, 8, fill=P["yellow"], stroke=INK, sw=4))
    write("UI/popup_frame.svg", s, s, body, defs)


def counter_back():
    defs = Defs()
    face = defs.linear([(0, "#5A4F7A"), (1, "#3A3158")])
    body = [rect(4, 10, 352, 76, r=38, fill=INK),
            rect(4, 4, 352, 76, r=38, fill=face, stroke=INK, sw=6),
            rect(26, 14, 300, 10, r=5, fill="#FFFFFF", opacity=0.2)]
    write("UI/counter_back.svg", 360, 90, body, defs)


def close_button():
    for pressed in (False, True):
        defs = Defs()
        dy = 6 if pressed else 0
        face = defs.linear([(0, P["red_dk"] if pressed else P["red_lt"]), (1, P["red_dk"] if pressed else P["red"])])
        body = [circle(50, 54, 44, fill=INK), circle(50, 48 + dy, 43, fill=face, stroke=INK, sw=6)]
        x = f"M34,{32+dy} L66,{64+dy} M66,{32+dy} L34,{64+dy}"
        body += [path(x, stroke=INK, sw=20), path(x, stroke="#FFFFFF", sw=11)]
        write(f"UI/close_{'pressed' if pressed else 'normal'}.svg", 100, 100, body, defs)


def coin_spin():
    for i in range(8):
        sq = math.cos(i * 2 * math.pi / 8)
        write(f"UI/Coin/coin_{i:02d}.svg", 80, 80, [coin(40, 40, 33, squeeze=sq, ow=5)])


def block_icons():
    for kind in KINDS:
        write(f"UI/BlockIcon/block_{kind}.svg", 72, 72, [kind_tile(kind, 36, 37, 66, ow=4.5)])


def gauge():
    defs = Defs()
    fill = defs.linear([(0, P["green_lt"]), (1, P["green"])])
    write("UI/gauge_back.svg", 200, 48, [rect(3, 3, 194, 42, r=21, fill="#3A3158", stroke=INK, sw=6)])
    write("UI/gauge_fill.svg", 200, 48, [rect(9, 9, 182, 30, r=15, fill=fill),
                                         rect(21, 13, 158, 8, r=4, fill="#FFFFFF", opacity=0.5)], defs)


def gear_path(cx, cy, r, teeth=8):
    pts = []
    for k in range(teeth * 2):
        rr = r if k % 2 == 0 else r * 0.74
        for da in (-7, 7):
            a = math.radians(k * 180 / teeth + da)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"


def icons():
    s = 96
    play = [path("M34,22 L76,48 L34,74 Z", fill="#FFFFFF", stroke=INK, sw=7)]
    shop = [path("M18,40 H78 L72,80 H24 Z", fill=P["yellow"], stroke=INK, sw=6),
            path("M34,40 V30 A14,14 0 0 1 62,30 V40", stroke=INK, sw=6),
            path("M30,52 H66", stroke=P["yellow_dk"], sw=5)]
    option = [path(gear_path(48, 48, 36), fill="#E6E9F5", stroke=INK, sw=6), circle(48, 48, 12, fill=P["blue"], stroke=INK, sw=5)]
    pause = [rect(26, 20, 16, 56, r=6, fill="#FFFFFF", stroke=INK, sw=6), rect(54, 20, 16, 56, r=6, fill="#FFFFFF", stroke=INK, sw=6)]
    levelup = [path("M48,14 L80,48 H62 V80 H34 V48 H16 Z", fill=P["green"], stroke=INK, sw=6),
               path("M40,56 V72", stroke="#FFFFFF", sw=5, opacity=0.6)]
    hammer = [g([rect(42, 36, 12, 50, r=5, fill=P["wood"], stroke=INK, sw=5),
                 rect(20, 14, 56, 26, r=8, fill="#C9D6E6", stroke=INK, sw=6)], transform="rotate(-30 48 48)")]
    video = [rect(12, 20, 72, 54, r=12, fill=P["purple"], stroke=INK, sw=6), path("M36,78 H60", stroke=INK, sw=6),
             path("M40,34 L62,47 L40,60 Z", fill="#FFFFFF", stroke=INK, sw=4)]
    for name, body in [("video", video), ("play", play), ("shop", shop), ("option", option), ("pause", pause), ("levelup", levelup), ("build", hammer)]:
        write(f"UI/Icons/icon_{name}.svg", s, s, body)


def spinner():
    for i in range(8):
        body = []
        for k in range(8):
            a = math.radians(k * 45 - 90)
            age = (i - k) % 8
            r = 9 - age * 0.7
            body.append(circle(40 + 26 * math.cos(a), 40 + 26 * math.sin(a), r, fill="#FFFFFF" if age == 0 else "#E6E9F5",
                               stroke=INK, sw=3, opacity=1 - age * 0.1))
        write(f"UI/Loading/loading_{i:02d}.svg", 80, 80, body)


def make():
    spinner()
    gauge()
    icons()
    touch_marks()
    buttons()
    panel()
    popup_frame()
    counter_back()
    close_button()
    coin_spin()
    block_icons()
