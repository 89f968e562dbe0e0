"""Drawings shared by several files: the little tower, the wordmark, coins and block faces."""
import math
from svg import (INK, P, circle, ellipse, rect, path, poly, rounded_poly, star_points, sparkle, g, fmt)

STOREY_COLOURS = [P["red"], P["blue"], P["yellow"], P["green"], P["purple"], P["orange"]]


def tower(cx, base, s=1.0, storeys=3, ow=6, squash=1.0, roof=True, flag=True, face=True):
    """A cheerful tower standing on `base`, centred on `cx`; `s` scales it, `squash` presses it down."""
    parts = []
    h = 86 * s * squash
    y = base
    for i in range(storeys):
        w = (200 - i * 16) * s
        top = y - h
        col = STOREY_COLOURS[i % len(STOREY_COLOURS)]
        parts.append(rect(cx - w / 2, top, w, h, r=18 * s, fill=col, stroke=INK, sw=ow))
        parts.append(rect(cx - w / 2 + 10 * s, top + 8 * s * squash, w - 20 * s, 10 * s * squash, r=5 * s,
                          fill="#FFFFFF", opacity=0.35))
        if i == 0:
            dw, dh = 48 * s, 56 * s * squash
            parts.append(path(f"M{fmt(cx - dw/2)},{fmt(y)} V{fmt(y - dh + dw/2)} A{fmt(dw/2)},{fmt(dw/2)} 0 0 1 {fmt(cx + dw/2)},{fmt(y - dh + dw/2)} V{fmt(y)} Z",
                              fill=P["wood"], stroke=INK, sw=ow * 0.8))
            for side in (-1, 1):
                parts.append(rect(cx + side * 62 * s - 15 * s, top + 26 * s * squash, 30 * s, 32 * s * squash, r=8 * s,
                                  fill=P["cream"], stroke=INK, sw=ow * 0.7))
        else:
            for side in (-1, 1):
                parts.append(rect(cx + side * 40 * s - 16 * s, top + 26 * s * squash, 32 * s, 36 * s * squash, r=10 * s,
                                  fill=P["cream"], stroke=INK, sw=ow * 0.7))
            if face and i == storeys - 1:
                parts.append(path(f"M{fmt(cx - 12*s)},{fmt(top + 58*s*squash)} Q{fmt(cx)},{fmt(top + 70*s*squash)} {fmt(cx + 12*s)},{fmt(top + 58*s*squash)}",
                                  stroke=INK, sw=ow * 0.8))
        y = top + 4 * s
    if roof:
        w = (200 - storeys * 16 + 24) * s
        apex = y - 110 * s * squash
        pts = [(cx - w / 2, y + 2 * s), (cx, apex), (cx + w / 2, y + 2 * s)]
        parts.append(path(rounded_poly(pts, 14 * s), fill=P["purple"], stroke=INK, sw=ow))
        parts.append(path(f"M{fmt(cx - w/2 + 30*s)},{fmt(y - 10*s)} L{fmt(cx - 8*s)},{fmt(apex + 30*s*squash)}",
                          stroke="#FFFFFF", sw=8 * s, opacity=0.4))
        if flag:
            parts.append(path(f"M{fmt(cx)},{fmt(apex + 6*s)} V{fmt(apex - 60*s)}", stroke=INK, sw=ow))
            parts.append(path(f"M{fmt(cx)},{fmt(apex - 60*s)} L{fmt(cx + 46*s)},{fmt(apex - 46*s)} L{fmt(cx)},{fmt(apex - 30*s)} Z",
                              fill=P["green"], stroke=INK, sw=ow * 0.8))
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
