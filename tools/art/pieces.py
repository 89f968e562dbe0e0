"""Drawings shared by several files: the little tower, the wordmark, coins and block faces."""
import math
from svg import (INK, P, circle, ellipse, rect, path, poly, rounded_poly, star_points, sparkle, g, fmt)



# The storeys of the tower, floor 1 first: wall, trim and awning stripe colour. The main screen's
# floors and every small picture of the tower (logo, icon, title, prologue) share them, so the
# game shows one building wherever it appears.
STOREY_THEMES = [
    ("#FFE3A8", P["orange"], P["red"]),
    ("#D9ECFF", P["blue"], P["blue"]),
    ("#E4E2FF", "#5A5FD1", P["yellow"]),
    ("#E6F7D9", P["green_dk"], P["orange"]),
    ("#FFE6E2", P["red_dk"], P["red"]),
    ("#DFF6F5", "#2BB0A8", P["yellow"]),
]


def awning(x, y, w, n, stripe, ow, depth):
    """A row of `n` scallops hanging from `y`, alternately `stripe` and white."""
    sw = w / n
    parts = []
    for k in range(n):
        x0 = x + k * sw
        col = stripe if k % 2 == 0 else "#FFFFFF"
        parts.append(path(f"M{fmt(x0)},{fmt(y)} H{fmt(x0 + sw)} V{fmt(y + depth * 0.4)} "
                          f"A{fmt(sw / 2)},{fmt(depth * 0.6)} 0 0 1 {fmt(x0)},{fmt(y + depth * 0.4)} Z",
                          fill=col, stroke=INK, sw=ow * 0.6))
    return parts


def storey(cx, bottom, w, h, floor, ow):
    """One storey as the main screen draws it, small: wall, window or door, wooden floor strip,
    coloured trim and striped awning."""
    wall, trim, stripe = STOREY_THEMES[floor % len(STOREY_THEMES)]
    x, top = cx - w / 2, bottom - h
    parts = [rect(x, top + h * 0.12, w, h * 0.88, r=h * 0.12, fill=wall, stroke=INK, sw=ow)]
    if floor == 0:
        dw, dh = w * 0.2, h * 0.5
        parts.append(path(f"M{fmt(cx - dw/2)},{fmt(bottom - h*0.16)} V{fmt(bottom - h*0.16 - dh + dw/2)} "
                          f"A{fmt(dw/2)},{fmt(dw/2)} 0 0 1 {fmt(cx + dw/2)},{fmt(bottom - h*0.16 - dh + dw/2)} "
                          f"V{fmt(bottom - h*0.16)} Z", fill=P["wood"], stroke=INK, sw=ow * 0.7))
    for side in ((-1, 1) if floor == 0 else (-1, 0, 1)):
        ww = w * 0.17
        wx = cx + side * w * (0.32 if floor == 0 else 0.3) - ww / 2
        parts.append(rect(wx, top + h * 0.42, ww, h * 0.3, r=ww * 0.25, fill=P["cream"], stroke=INK, sw=ow * 0.6))
    parts.append(rect(x + ow * 0.5, bottom - h * 0.18, w - ow, h * 0.16, r=h * 0.06, fill=P["wood"], stroke=INK, sw=ow * 0.7))
    parts.append(rect(x - w * 0.02, top, w * 1.04, h * 0.16, r=h * 0.08, fill=trim, stroke=INK, sw=ow * 0.8))
    parts += awning(x + w * 0.02, top + h * 0.15, w * 0.96, 8, stripe, ow, h * 0.2)
    return parts


def tower(cx, base, s=1.0, storeys=3, ow=6, squash=1.0, flag=True):
    """The game's tower standing on `base`, centred on `cx`: the main screen's storeys in small,
    floor 1 at the bottom, a flag on the top trim; `s` scales it, `squash` presses it down."""
    parts = []
    w, h = 200 * s, 86 * s * squash
    y = base
    for i in range(storeys):
        parts += storey(cx, y, w, h, i, ow)
        y -= h * 0.9
    top = y + h * 0.9 - h
    if flag:
        pole = top - 70 * s * squash
        parts.append(path(f"M{fmt(cx)},{fmt(top + 2)} V{fmt(pole)}", stroke=INK, sw=ow))
        parts.append(path(f"M{fmt(cx)},{fmt(pole)} L{fmt(cx + 50*s)},{fmt(pole + 15*s*squash)} "
                          f"L{fmt(cx)},{fmt(pole + 32*s*squash)} Z", fill=P["red"], stroke=INK, sw=ow * 0.8))
    return g(parts)


# Wordmark "Tower Pop": each letter is a thick stroked centre line on a 200-unit cap height grid.
# Letters are listed with their advance width; y runs down, baseline at 200, x-height at 70.
LETTERS = {
    "T": (150, ["M10,20 H140", "M75,20 V200"]),
    "o": (140, ["M70,80 A55,60 0 1 1 69.9,80 Z"]),
    "w": (190, ["M10,82 L50,200 L95,110 L140,200 L180,82"]),
    "e": (140, ["M20,138 H120 A52,58 0 1 0 104,182"]),
    "r": (110, ["M22,200 V82", "M22,140 Q30,84 96,86"]),
    "P": (140, ["M24,200 V20 H70 A52,52 0 0 1 70,124 H24"]),
    "p": (140, ["M24,250 V82", "M78,80 A50,58 0 1 1 77.9,80 Z"]),
    " ": (60, []),
}


def wordmark_layout(text, tracking=8):
    x = 0
    placed = []
    for ch in text:
        adv, strokes = LETTERS[ch]
        placed.append((x, ch, strokes))
        x += adv + tracking
    return placed, x - tracking


def wordmark(text, colours, x0, y0, scale, core=46, edge=14, depth=14):
    """Chunky outlined letters: a dark extruded shadow, a dark rim, the colour, then a shine."""
    placed, _ = wordmark_layout(text)
    layers = {"shadow": [], "rim": [], "fill": [], "shine": []}
    ci = 0
    for x, ch, strokes in placed:
        if not strokes:
            continue
        col = colours[ci % len(colours)]
        ci += 1
        t = f"translate({fmt(x0 + x * scale)},{fmt(y0)}) scale({fmt(scale)})"
        for d in strokes:
            layers["shadow"].append(g([path(d, stroke=INK, sw=core + edge * 2)], transform=f"translate(0,{fmt(depth)}) " + t))
            layers["rim"].append(g([path(d, stroke=INK, sw=core + edge * 2)], transform=t))
            layers["fill"].append(g([path(d, stroke=col, sw=core)], transform=t))
            layers["shine"].append(g([path(d, stroke="#FFFFFF", sw=core * 0.22, opacity=0.45)],
                                     transform=f"translate({fmt(-core*0.18*scale)},{fmt(-core*0.2*scale)}) " + t))
    return g(layers["shadow"] + layers["rim"] + layers["fill"] + layers["shine"])


def coin(cx, cy, r, squeeze=1.0, ow=5):
    """A gold coin turned so that its face is `squeeze` wide (1 faces the viewer, 0 edge on)."""
    rx = max(r * abs(squeeze), r * 0.12)
    parts = []
    edge = r * 0.16 * (1 - abs(squeeze)) + 2
    parts.append(ellipse(cx + edge * 0.5, cy, rx + edge * 0.6, r, fill=P["yellow_dk"], stroke=INK, sw=ow))
    parts.append(ellipse(cx - edge * 0.3, cy, rx, r, fill=P["yellow"], stroke=INK, sw=ow))
    if abs(squeeze) > 0.3:
        parts.append(ellipse(cx - edge * 0.3, cy, rx * 0.68, r * 0.68, stroke=P["yellow_dk"], sw=ow * 0.9))
        k = abs(squeeze)
        pts = star_points(0, 0, r * 0.36, r * 0.16)
        parts.append(g([poly(pts, fill=P["yellow_lt"], stroke=P["yellow_dk"], sw=ow * 0.5)],
                       transform=f"translate({fmt(cx - edge * 0.3)},{fmt(cy)}) scale({fmt(k)},1)"))
        parts.append(path(f"M{fmt(cx - edge*0.3 - rx*0.55)},{fmt(cy - r*0.35)} Q{fmt(cx - edge*0.3 - rx*0.45)},{fmt(cy - r*0.62)} {fmt(cx - edge*0.3 - rx*0.15)},{fmt(cy - r*0.72)}",
                          stroke="#FFFFFF", sw=ow * 0.9, opacity=0.7))
    return g(parts)


# The five block kinds: colour, the outline of their body in a 100-unit box centred on 0,0, and a face.
KINDS = {
    "A": ("red", "circle"),
    "B": ("blue", "square"),
    "C": ("green", "triangle"),
    "D": ("yellow", "star"),
    "E": ("purple", "diamond"),
}


def kind_shape_d(shape):
    if shape == "circle":
        return "M0,-46 A46,46 0 1 1 -0.1,-46 Z"
    if shape == "square":
        return rounded_poly([(-42, -42), (42, -42), (42, 42), (-42, 42)], 16)
    if shape == "triangle":
        return rounded_poly([(0, -48), (50, 40), (-50, 40)], 14)
    if shape == "star":
        return rounded_poly(star_points(0, 4, 52, 26), 5)
    if shape == "diamond":
        return rounded_poly([(0, -50), (44, 0), (0, 50), (-44, 0)], 12)
    raise ValueError(shape)


def kind_face(kind, mood="normal", ow=5):
    """Each kind wears its own face, so a tile reads without its colour."""
    parts = []
    eye_y = {"A": -6, "B": -8, "C": 6, "D": 2, "E": -6}[kind]
    mouth_y = eye_y + 16
    spread = {"A": 14, "B": 16, "C": 12, "D": 11, "E": 12}[kind]
    if mood in ("blink", "happy"):
        for sx in (-1, 1):
            x = sx * spread
            parts.append(path(f"M{x-6},{eye_y+1} Q{x},{eye_y-7} {x+6},{eye_y+1}", stroke=INK, sw=ow * 0.9))
    elif mood == "dizzy":
        for sx in (-1, 1):
            x = sx * spread
            parts.append(path(f"M{x-5},{eye_y-5} L{x+5},{eye_y+5} M{x+5},{eye_y-5} L{x-5},{eye_y+5}", stroke=INK, sw=ow * 0.8))
    else:
        if kind == "B":
            for sx in (-1, 1):
                parts.append(circle(sx * spread, eye_y, 8, fill="#FFFFFF", stroke=INK, sw=ow * 0.6))
                parts.append(circle(sx * spread + 1.5, eye_y + 1, 4, fill=INK))
        elif kind == "E":
            for sx in (-1, 1):
                parts.append(ellipse(sx * spread, eye_y, 4.5, 7, fill=INK))
                parts.append(circle(sx * spread + 1.5, eye_y - 2.5, 1.8, fill="#FFFFFF"))
        else:
            for sx in (-1, 1):
                parts.append(circle(sx * spread, eye_y, 5.5, fill=INK))
                parts.append(circle(sx * spread + 2, eye_y - 2, 2, fill="#FFFFFF"))
    if mood == "dizzy":
        parts.append(ellipse(0, mouth_y + 2, 5, 4, fill=INK))
    elif kind == "A":
        parts.append(path(f"M-13,{mouth_y-2} Q0,{mouth_y+14} 13,{mouth_y-2} Z", fill=INK, stroke=INK, sw=ow * 0.6))
        parts.append(ellipse(0, mouth_y + 5, 5, 2.5, fill=P["pink"]))
    elif kind == "B":
        parts.append(path(f"M-9,{mouth_y} H9", stroke=INK, sw=ow * 0.9))
    elif kind == "C":
        parts.append(ellipse(0, mouth_y + 1, 5, 5.5, fill=INK))
    elif kind == "D":
        parts.append(path(f"M-9,{mouth_y-2} Q-4.5,{mouth_y+4} 0,{mouth_y-2} Q4.5,{mouth_y+4} 9,{mouth_y-2}", stroke=INK, sw=ow * 0.8))
    elif kind == "E":
        parts.append(path(f"M-8,{mouth_y} Q0,{mouth_y+8} 8,{mouth_y}", stroke=INK, sw=ow * 0.9))
    if kind in ("A", "D", "E") and mood != "dizzy":
        for sx in (-1, 1):
            parts.append(ellipse(sx * (spread + 11), mouth_y - 3, 6, 3.5, fill=P["pink"], opacity=0.6))
    return parts


def kind_body(kind, ow=5, fill=None, shine=True):
    colour, shape = KINDS[kind]
    d = kind_shape_d(shape)
    parts = [path(d, fill=fill or P[colour], stroke=INK, sw=ow)]
    if shine and fill is None:
        parts.append(g([path(d, fill=P[colour + "_lt"], opacity=0.55)], transform="translate(-4,-5) scale(0.72)"))
        parts.append(g([path(d, fill=P[colour], opacity=1)], transform="translate(1,2) scale(0.66)"))
    return parts


def kind_tile(kind, cx, cy, size, mood="normal", ow=5, transform="", fill=None):
    """A block tile: body plus face; `size` is the tile's drawn width in pixels."""
    k = size / 110.0
    parts = kind_body(kind, ow=ow / k, fill=fill)
    if fill is None:
        parts += kind_face(kind, mood, ow=ow / k)
    return g(parts, transform=f"translate({fmt(cx)},{fmt(cy)}) {transform} scale({fmt(k)})")
