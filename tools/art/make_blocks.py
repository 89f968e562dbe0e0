"""Block tiles A-E: idle, shake and pop frames, and the explosion effect."""
import math
from svg import INK, P, write, circle, path, poly, g, sparkle, star_points, fmt
from pieces import kind_tile, kind_shape_d, KINDS

S = 140
C = S / 2
TILE = 120  # drawn width of a resting tile inside its 140 px cell

IDLE = [("", "normal"), ("translate(0,8) scale(1.08,0.88)", "happy"),
        ("translate(0,-6) scale(0.93,1.08)", "normal"), ("", "blink")]
SHAKE = [("rotate(-12)", "dizzy"), ("rotate(12)", "dizzy")]


def shards(kind, dist, size, opacity, rot):
    colour = P[KINDS[kind][0]]
    d = kind_shape_d(KINDS[kind][1])
    out = []
    for k in range(6):
        a = math.radians(k * 60 + rot)
        x, y = C + dist * math.cos(a), C + dist * math.sin(a)
        out.append(g([path(d, fill=colour, stroke=INK, sw=5 / (size / 100))],
                     transform=f"translate({fmt(x)},{fmt(y)}) rotate({k * 40 + rot}) scale({fmt(size / 100)})"))
    return g(out, opacity=opacity)


def pop_frames(kind):
    colour = P[KINDS[kind][0]]
    lt = P[KINDS[kind][0] + "_lt"]
    frames = [
        [kind_tile(kind, C, C, TILE, mood="happy", transform="scale(1.12)")],
        [kind_tile(kind, C, C, TILE, transform="scale(1.2)", fill="#FFFFFF"),
         g([path(kind_shape_d(KINDS[kind][1]), fill=lt, opacity=0.7)], transform=f"translate({C},{C}) scale(0.9)")],
        [circle(C, C, 40, stroke=INK, sw=16), circle(C, C, 40, stroke=lt, sw=9), shards(kind, 38, 24, 1.0, 0)],
        [circle(C, C, 56, stroke=INK, sw=9, opacity=0.6), circle(C, C, 56, stroke=lt, sw=5, opacity=0.7),
         shards(kind, 52, 18, 0.85, 14)],
        [shards(kind, 60, 11, 0.5, 24)] + [sparkle(C + 50 * math.cos(math.radians(a)), C + 50 * math.sin(math.radians(a)), 8,
                                                   fill="#FFFFFF", stroke=INK, sw=3, opacity=0.6) for a in (30, 150, 270)],
    ]
    for i, body in enumerate(frames):
        write(f"Game/001_Block/Block{kind}/pop_{i:02d}.svg", S, S, body)
    del colour


def tile_frames(kind):
    for i, (t, mood) in enumerate(IDLE):
        # Squash and stretch pivot on the tile's bottom so it stays seated in its cell.
        pivot = f"translate(0,{TILE * 0.42}) {t} translate(0,{-TILE * 0.42})" if t else ""
        write(f"Game/001_Block/Block{kind}/idle_{i:02d}.svg", S, S, [kind_tile(kind, C, C, TILE, mood=mood, transform=pivot)])
    for i, (t, mood) in enumerate(SHAKE):
        write(f"Game/001_Block/Block{kind}/shake_{i:02d}.svg", S, S, [kind_tile(kind, C, C, TILE, mood=mood, transform=t)])
    pop_frames(kind)


# Explosion: (burst radius, inner radius, ray length, opacity)
BURST = [(30, 14, 0, 1.0), (62, 30, 20, 1.0), (84, 44, 40, 1.0), (92, 56, 56, 0.8), (96, 70, 66, 0.55), (98, 86, 72, 0.3)]


def explosion():
    s = 200
    c = s / 2
    for i, (r, inner, ray, op) in enumerate(BURST):
        body = []
        if ray:
            for k in range(8):
                a = math.radians(k * 45 + 22.5)
                x1, y1 = c + (r - ray * 0.9) * math.cos(a), c + (r - ray * 0.9) * math.sin(a)
                x2, y2 = c + r * math.cos(a), c + r * math.sin(a)
                seg = f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}"
                body += [path(seg, stroke=INK, sw=14), path(seg, stroke=P["yellow"], sw=7)]
        star = star_points(c, c, r * 0.8, inner * 0.7, n=8, rot=-90 + i * 6)
        fill_op = 1.0 if i < 3 else 0.0
        if fill_op:
            body.append(poly(star, fill=P["yellow_lt"], stroke=INK, sw=6))
            body.append(circle(c, c, inner * 0.6, fill="#FFFFFF"))
        else:
            body.append(circle(c, c, inner, stroke=INK, sw=10))
            body.append(circle(c, c, inner, stroke=P["yellow_lt"], sw=5))
        write(f"Game/001_Block/Explosion/explosion_{i:02d}.svg", s, s, [g(body, opacity=op)])


def make():
    for kind in KINDS:
        tile_frames(kind)
    explosion()
