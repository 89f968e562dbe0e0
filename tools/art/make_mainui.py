"""The main screen's controls over the tower: the gold counter, the awning with the five block
counts and the button bar with its three buttons."""
from svg import INK, P, Defs, write, circle, ellipse, rect, path, g, sparkle, fmt
from pieces import coin, kind_tile, awning

W = 1080


def gold_counter():
    w, h = 560, 110
    defs = Defs()
    face = defs.linear([(0, "#4A3F6B"), (1, "#2F2750")])
    body = [rect(6, 12, w - 12, h - 14, r=48, fill=INK),
            rect(6, 6, w - 12, h - 14, r=48, fill=face, stroke=INK, sw=6),
            rect(70, 16, w - 140, 12, r=6, fill="#FFFFFF", opacity=0.18),
            coin(58, 52, 40, ow=5)]
    write("Main/008_MainUI/gold_counter.svg", w, h, body, defs)


def awaning():
    """A striped canopy across the top of the screen with a shelf of five slots under it; each
    slot shows its kind as the board draws it, the count is a label to its right."""
    h = 300
    defs = Defs()
    shelf = defs.linear([(0, P["cream"]), (1, "#F3E2BE")])
    body = [rect(-10, -10, W + 20, 92, fill=P["red"], stroke=INK, sw=6)]
    for k in range(0, 12, 2):
        body.append(rect(k * 90, -10, 90, 92, fill="#FFFFFF", stroke=INK, sw=4))
    body += awning(0, 76, W, 12, P["red"], 7, 70)
    body += [rect(24, 150, W - 48, 136, r=40, fill=INK),
             rect(24, 144, W - 48, 136, r=40, fill=shelf, stroke=INK, sw=6),
             rect(60, 156, W - 120, 10, r=5, fill="#FFFFFF", opacity=0.6)]
    for i, kind in enumerate("ABCDE"):
        cx = 60 + i * 192 + 96
        body.append(rect(cx - 86, 168, 172, 92, r=30, fill="#FFFFFF", stroke=INK, sw=4, opacity=0.85))
        body.append(kind_tile(kind, cx - 44, 214, 72, ow=4.5))
    write("Main/008_MainUI/awaning.svg", W, h, body, defs)


def button_bar():
    h = 250
    defs = Defs()
    wood = defs.linear([(0, P["wood"]), (1, P["wood_dk"])])
    body = [path(f"M-10,70 Q{W/2},30 {W+10},70 V{h+10} H-10 Z", fill=INK),
            path(f"M-10,60 Q{W/2},20 {W+10},60 V{h+10} H-10 Z", fill=wood, stroke=INK, sw=7),
            path(f"M40,78 Q{W/2},44 {W-40},78", stroke="#FFFFFF", sw=8, opacity=0.3)]
    for x in (360, 720):
        body.append(path(f"M{x},90 V{h}", stroke=P["wood_dk"], sw=6, opacity=0.7))
    for x in (30, 1050):
        body.append(circle(x, 110, 8, fill=P["yellow"], stroke=INK, sw=3))
    write("Main/008_MainUI/button_bar.svg", W, h, body, defs)


def toggle_glow():
    """The lit ring a toggle shows while its panel is open (the toggle's graphic)."""
    w, h = 320, 180
    body = [rect(6, 6, w - 12, h - 12, r=56, fill="none", stroke=P["yellow"], sw=14),
            rect(6, 6, w - 12, h - 12, r=56, fill="none", stroke=INK, sw=4),
            sparkle(26, 24, 18, fill=P["yellow_lt"], stroke=INK, sw=3.5),
            sparkle(w - 24, h - 26, 16, fill=P["yellow_lt"], stroke=INK, sw=3.5)]
    write("Main/008_MainUI/toggle_on.svg", w, h, body)


def make():
    gold_counter()
    awaning()
    button_bar()
    toggle_glow()
