"""Studio logo animation and the app icon."""
from svg import INK, P, Defs, write, circle, ellipse, rect, path, g, sparkle, fmt
from pieces import tower

SIZE = 640
# (badge scale, tower squash or None, big sparkle radius, small twinkles)
FRAMES = [
    (0.55, None, 0, False),
    (1.08, None, 0, False),
    (1.0, 0.35, 0, False),
    (1.0, 1.16, 0, False),
    (1.0, 0.93, 0, False),
    (1.0, 1.0, 34, False),
    (1.0, 1.0, 58, True),
    (1.0, 1.0, 40, True),
]


def badge(defs, scale):
    c = SIZE / 2
    sky = defs.linear([(0, P["sky_top"]), (1, "#BFEFFF")])
    parts = [
        circle(c, c + 8, 262, fill=INK),
        circle(c, c, 262, fill=sky, stroke=INK, sw=10),
        path(f"M{c-233},{c+120} Q{c},{c+40} {c+233},{c+120} A262,262 0 0 1 {c-233},{c+120} Z",
             fill=P["grass"], stroke=INK, sw=8),
        ellipse(c - 130, c - 120, 54, 26, fill="#FFFFFF", opacity=0.9),
        ellipse(c - 92, c - 132, 40, 26, fill="#FFFFFF", opacity=0.9),
        ellipse(c + 140, c - 60, 44, 20, fill="#FFFFFF", opacity=0.9),
    ]
    return g(parts, transform=f"translate({c},{c}) scale({fmt(scale)}) translate({-c},{-c})")


def logo_frame(i, frame):
    scale, squash, spark, twinkles = frame
    defs = Defs()
    body = [badge(defs, scale)]
    c = SIZE / 2
    if squash is not None:
        body.append(tower(c, c + 118, s=0.84, storeys=3, ow=8, squash=squash))
    if spark:
        body.append(sparkle(c + 120, c - 150, spark, fill="#FFFFFF", stroke=INK, sw=7))
    if twinkles:
        body.append(sparkle(c - 150, c - 40, spark * 0.45, fill=P["yellow_lt"], stroke=INK, sw=5))
        body.append(sparkle(c + 170, c + 10, spark * 0.35, fill=P["yellow_lt"], stroke=INK, sw=5))
    write(f"Logo/logo_{i:02d}.svg", SIZE, SIZE, body, defs)


def icon():
    defs = Defs()
    sky = defs.linear([(0, P["sky_top"]), (1, "#C8F2FF")])
    body = [
        rect(6, 6, 244, 244, r=56, fill=sky, stroke=INK, sw=8),
        path("M10,190 Q128,160 246,190 V194 Q246,246 196,246 H60 Q10,246 10,194 Z", fill=P["grass"], stroke=INK, sw=6),
        ellipse(64, 62, 26, 12, fill="#FFFFFF", opacity=0.9),
        ellipse(84, 54, 18, 12, fill="#FFFFFF", opacity=0.9),
        tower(128, 216, s=0.44, storeys=3, ow=6),
        sparkle(196, 66, 20, fill="#FFFFFF", stroke=INK, sw=4),
    ]
    write("Icon/icon.svg", 256, 256, body, defs)


def make():
    for i, frame in enumerate(FRAMES):
        logo_frame(i, frame)
    icon()
