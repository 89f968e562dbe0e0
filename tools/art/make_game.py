"""Puzzle screen: backdrop, board frame, header band, timer bar, combo and countdown bursts, game-over
banner, the puzzle's button icons and a title ribbon for popups."""
import math
from svg import INK, P, Defs, write, circle, rect, path, poly, g, sparkle, star_points, fmt
from pieces import kind_shape_d, kind_tile, KINDS

W, H = 1080, 1920
COLS, ROWS = 7, 9
# The board's cells on screen (docs/puzzle.md): 1.53 x 1.38 world units at 960 / 10.8 pixels a unit.
PX_PER_UNIT = 960 / 10.8
CELL_W, CELL_H = 1.53 * PX_PER_UNIT, 1.38 * PX_PER_UNIT
BORDER = 24
# The header covers the screen down to the boundary between the board's top row
# and the refill rows above it, and takes their taps.
HEADER_H = 492


def backdrop():
    defs = Defs()
    grad = defs.linear([(0, "#FFD7E6"), (0.5, "#FFE9C9"), (1, "#D9F3E4")])
    body = [rect(0, 0, W, H, fill=grad)]
    kinds = list(KINDS)
    for row in range(12):
        for col in range(7):
            kind = kinds[(row * 3 + col) % 5]
            x = col * 170 + (85 if row % 2 else 0)
            y = row * 170 + 40
            body.append(g([path(kind_shape_d(KINDS[kind][1]), fill="#FFFFFF", opacity=0.35)],
                          transform=f"translate({x},{y}) rotate({(row * 17 + col * 29) % 40 - 20}) scale(0.45)"))
    write("Game/000_UI/game_background.svg", W, H, body, defs)


def board_frame():
    bw, bh = round(COLS * CELL_W) + 2 * BORDER, round(ROWS * CELL_H) + 2 * BORDER
    defs = Defs()
    band = defs.linear([(0, "#FFB35C"), (1, P["orange_dk"])])
    well = defs.linear([(0, "#FFF3DE"), (1, "#FFF9F0")])
    body = [rect(2, 10, bw - 4, bh - 10, r=38, fill=INK),
            rect(3, 3, bw - 6, bh - 12, r=38, fill=band, stroke=INK, sw=6),
            rect(BORDER - 4, BORDER - 4, bw - 2 * BORDER + 8, bh - 2 * BORDER + 8, r=24, fill=well, stroke=INK, sw=6)]
    for r in range(ROWS):
        for c in range(COLS):
            x, y = BORDER + c * CELL_W, BORDER + r * CELL_H
            shade = "#FBE3C2" if (r + c) % 2 == 0 else "#FDEDD6"
            body.append(rect(fmt(x + 5), fmt(y + 5), fmt(CELL_W - 10), fmt(CELL_H - 10), r=22, fill=shade))
    # Rivets on the band, as on the popup frame.
    for x, y in [(12, bh / 2), (bw - 12, bh / 2), (bw / 2, bh - 14)]:
        body.append(circle(fmt(x), fmt(y), 6, fill=P["yellow"], stroke=INK, sw=3))
    write("Game/000_UI/board_frame.svg", bw, bh, body, defs)


def header():
    """The band over the top of the screen: counters, pause, timer and combo sit on it."""
    hh = HEADER_H + 10
    defs = Defs()
    face = defs.linear([(0, "#4A3A7A"), (1, "#2F2556")])
    rim = defs.linear([(0, "#FFB35C"), (1, P["orange_dk"])])
    body = [rect(0, 0, W, HEADER_H, fill=face)]
    # Faint block shapes in the band, as on the backdrop.
    for k in range(9):
        kind = list(KINDS)[k % 5]
        x, y = 60 + k * 120, 150 + (k % 2) * 150
        body.append(g([path(kind_shape_d(KINDS[kind][1]), fill="#FFFFFF", opacity=0.06)],
                      transform=f"translate({x},{y}) rotate({(k * 23) % 40 - 20}) scale(0.7)"))
    body += [rect(-10, HEADER_H - 30, W + 20, 30, fill=rim, stroke=INK, sw=6),
             rect(0, HEADER_H - 24, W, 6, fill="#FFFFFF", opacity=0.35),
             rect(0, HEADER_H + 3, W, 7, fill=INK, opacity=0.35)]
    for x in range(60, W, 160):
        body.append(circle(x, HEADER_H - 15, 6, fill=P["yellow"], stroke=INK, sw=3))
    write("Game/000_UI/header.svg", W, hh, body, defs)


def timer_bar():
    tw, th = 800, 64
    write("Game/000_UI/timer_back.svg", tw, th, [rect(3, 3, tw - 6, th - 6, r=29, fill="#3A3158", stroke=INK, sw=6)])
    for i in range(4):
        defs = Defs()
        fill = defs.linear([(0, P["yellow_lt"]), (1, P["orange"])])
        body = [rect(10, 10, tw - 20, th - 20, r=22, fill=fill), rect(24, 14, tw - 48, 9, r=4.5, fill="#FFFFFF", opacity=0.55)]
        # A glint slides along the bar, so a full bar still looks alive.
        x = 60 + i * 200
        body.append(path(f"M{x},{th - 12} L{x + 24},12 L{x + 48},12 L{x + 24},{th - 12} Z", fill="#FFFFFF", opacity=0.5))
        write(f"Game/000_UI/timer_front_{i:02d}.svg", tw, th, body, defs)


def ribbon(rel, rw, rh, colour, dark):
    body = []
    fold = rh * 0.3
    for side in (-1, 1):
        x = rw / 2 + side * (rw / 2 - 70)
        body.append(path(f"M{x},{fold + 10} L{x + side * 70},{fold} L{x + side * 44},{(fold + rh) / 2 + 6} "
                         f"L{x + side * 70},{rh - 6} L{x},{rh - 6} Z", fill=dark, stroke=INK, sw=7))
    body += [rect(60, 10, rw - 120, rh - 34, r=26, fill=INK),
             rect(60, 4, rw - 120, rh - 36, r=26, fill=colour, stroke=INK, sw=7),
             rect(86, 16, rw - 172, 12, r=6, fill="#FFFFFF", opacity=0.4)]
    write(rel, rw, rh, body)


def gameover_banner():
    bw, bh = 1000, 360
    defs = Defs()
    face = defs.linear([(0, "#FFFDF6"), (1, P["cream"])])
    body = [rect(40, 40, bw - 80, bh - 60, r=40, fill=INK),
            rect(40, 30, bw - 80, bh - 64, r=40, fill=face, stroke=INK, sw=8)]
    for x in (0, bw - 70):
        body += [rect(x + 4, 14, 66, bh - 34, r=30, fill=P["wood_dk"], stroke=INK, sw=7),
                 rect(x + 18, 24, 14, bh - 56, r=7, fill="#FFFFFF", opacity=0.25)]
    for k in range(6):
        body.append(sparkle(160 + k * 136, 64 + (k % 2) * 226, 12, fill=P["yellow"], stroke=INK, sw=3))
    write("Game/000_UI/gameover_banner.svg", bw, bh, body, defs)


def burst(rel, size, points, colour, light, inner=0.72):
    """A spiky badge, for the combo count and the countdown."""
    c = size / 2
    pts = star_points(c, c, c - 8, (c - 8) * inner, n=points, rot=-90)
    body = [poly([(x, y + 8) for x, y in pts], fill=INK),
            poly(pts, fill=colour, stroke=INK, sw=7),
            poly(star_points(c, c, (c - 8) * 0.8, (c - 8) * inner * 0.8, n=points, rot=-90), fill=light)]
    write(rel, size, size, body)


def sunburst():
    """Slow rays behind the countdown numbers."""
    s = 900
    c = s / 2
    body = []
    for k in range(16):
        a0, a1 = math.radians(k * 22.5 - 5), math.radians(k * 22.5 + 5)
        body.append(path(f"M{c},{c} L{fmt(c + c * math.cos(a0))},{fmt(c + c * math.sin(a0))} "
                         f"L{fmt(c + c * math.cos(a1))},{fmt(c + c * math.sin(a1))} Z", fill=P["yellow_lt"], opacity=0.1))
    body.append(circle(c, c, 230, fill=P["yellow_lt"], opacity=0.08))
    write("Game/000_UI/count_rays.svg", s, s, body)


def icons():
    s = 96
    home = [path("M14,48 L48,18 L82,48", stroke=INK, sw=16), path("M14,48 L48,18 L82,48", stroke="#FFFFFF", sw=7),
            path("M24,48 V80 H72 V48", fill="#FFFFFF", stroke=INK, sw=6),
            rect(40, 58, 16, 22, r=4, fill=P["wood"], stroke=INK, sw=4)]
    arc = "M70,30 A28,28 0 1 0 76,54"
    retry = [path(arc, stroke=INK, sw=17), path(arc, stroke="#FFFFFF", sw=8),
             path("M58,14 L80,30 L56,40 Z", fill="#FFFFFF", stroke=INK, sw=5)]
    shake = [g([rect(-20, -20, 40, 40, r=10, fill=P["blue"], stroke=INK, sw=5)], transform="translate(34,56) rotate(-12)"),
             g([path(kind_shape_d("circle"), fill=P["red"], stroke=INK, sw=12)], transform="translate(64,40) scale(0.4)"),
             path("M14,30 Q22,12 40,12", stroke=INK, sw=11), path("M14,30 Q22,12 40,12", stroke="#FFFFFF", sw=5),
             path("M82,66 Q74,84 56,84", stroke=INK, sw=11), path("M82,66 Q74,84 56,84", stroke="#FFFFFF", sw=5)]
    for name, body in [("home", home), ("retry", retry), ("shake", shake)]:
        write(f"Game/000_UI/icon_{name}.svg", s, s, body)


def make():
    backdrop()
    board_frame()
    header()
    burst("Game/000_UI/combo_burst.svg", 300, 12, P["yellow"], P["yellow_lt"])
    sunburst()
    icons()
    timer_bar()
    gameover_banner()
    ribbon("UI/ribbon.svg", 640, 150, P["red"], P["red_dk"])
