"""Puzzle screen: backdrop, board frame, header band, timer bar, combo and countdown bursts, game-over
banner, the puzzle's button icons and a title ribbon for popups."""
import math
from svg import INK, P, Defs, write, circle, rect, path, poly, g, sparkle, star_points, fmt
from pieces import coin, kind_shape_d, kind_tile, KINDS

W, H = 1080, 1920
COLS, ROWS = 7, 9
# The board's cells on screen (docs/puzzle.md): 1.53 x 1.38 world units at 960 / 10.8 pixels a unit.
PX_PER_UNIT = 960 / 10.8
CELL_W, CELL_H = 1.53 * PX_PER_UNIT, 1.38 * PX_PER_UNIT
BORDER = 24
# The header covers the screen down to the boundary between the board's top row
# and the refill rows above it, and takes their taps.
HEADER_H = 492


def backdrop_body(defs):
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
    return body


def backdrop():
    defs = Defs()
    write("Game/000_UI/game_background.svg", W, H, backdrop_body(defs), defs)


FRAME_W, FRAME_H = round(COLS * CELL_W) + 2 * BORDER, round(ROWS * CELL_H) + 2 * BORDER


def board_frame_body(defs):
    bw, bh = FRAME_W, FRAME_H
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
    return body


def board_frame():
    defs = Defs()
    write("Game/000_UI/board_frame.svg", FRAME_W, FRAME_H, board_frame_body(defs), defs)


def header_body(defs):
    """The band over the top of the screen: counters, pause, timer and combo sit on it."""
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
    return body


def header():
    defs = Defs()
    write("Game/000_UI/header.svg", W, HEADER_H + 10, header_body(defs), defs)


TIMER_W, TIMER_H = 800, 64


def timer_back_body():
    return [rect(3, 3, TIMER_W - 6, TIMER_H - 6, r=29, fill="#3A3158", stroke=INK, sw=6)]


def timer_front_body(defs, glint):
    tw, th = TIMER_W, TIMER_H
    fill = defs.linear([(0, P["yellow_lt"]), (1, P["orange"])])
    body = [rect(10, 10, tw - 20, th - 20, r=22, fill=fill), rect(24, 14, tw - 48, 9, r=4.5, fill="#FFFFFF", opacity=0.55)]
    # A glint slides along the bar, so a full bar still looks alive.
    x = 60 + glint * 200
    body.append(path(f"M{x},{th - 12} L{x + 24},12 L{x + 48},12 L{x + 24},{th - 12} Z", fill="#FFFFFF", opacity=0.5))
    return body


def timer_bar():
    write("Game/000_UI/timer_back.svg", TIMER_W, TIMER_H, timer_back_body())
    for i in range(4):
        defs = Defs()
        write(f"Game/000_UI/timer_front_{i:02d}.svg", TIMER_W, TIMER_H, timer_front_body(defs, i), defs)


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


def burst_body(size, points=12, colour=P["yellow"], light=P["yellow_lt"], inner=0.72):
    """A spiky badge, for the combo count."""
    c = size / 2
    pts = star_points(c, c, c - 8, (c - 8) * inner, n=points, rot=-90)
    return [poly([(x, y + 8) for x, y in pts], fill=INK),
            poly(pts, fill=colour, stroke=INK, sw=7),
            poly(star_points(c, c, (c - 8) * 0.8, (c - 8) * inner * 0.8, n=points, rot=-90), fill=light)]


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


def icon_bodies():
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
    return {"home": home, "retry": retry, "shake": shake}


def icons():
    for name, body in icon_bodies().items():
        write(f"Game/000_UI/icon_{name}.svg", 96, 96, body)


# Where the pieces of the puzzle screen sit, as assets/Scenes/MainGame.scene.json places them (centres
# and sizes in screen pixels, y down), so pictures of the screen can be drawn from the same pieces.
BOARD_CENTRE = (540, 1040)
COIN_PILL = (250, 92, 400, 90)
PAUSE_BUTTON = (975, 92, 140, 140)
TIMER_BAR = (470, 222)
COMBO_BURST = (400, 372, 190)
TALLY_TRAY = (390, 1765, 720, 170)
SHAKE_BUTTON = (915, 1765, 260, 170)
TILE_SIZE = 120 * 960 / 10.8 / 100  # a tile's drawn width on screen: 120 art pixels at the camera's scale


def cell_centre(col, row):
    """Screen centre of a board cell, row 0 at the bottom."""
    return BOARD_CENTRE[0] + CELL_W * (col - 3), BOARD_CENTRE[1] - CELL_H * (row - 4)


def button_body(cx, cy, w, h, colour, icon, icon_size=96):
    lt, mid, dk = P[colour + "_lt"], P[colour], P[colour + "_dk"]
    x, y = cx - w / 2, cy - h / 2
    return [rect(fmt(x + 2), fmt(y + 12), w - 4, h - 10, r=40, fill=INK),
            rect(fmt(x + 2), fmt(y + 2), w - 4, h - 14, r=40, fill=mid, stroke=INK, sw=6),
            rect(fmt(x + 24), fmt(y + 14), w - 48, 16, r=8, fill=lt, opacity=0.8),
            rect(fmt(x + 10), fmt(y + h / 2), w - 20, h / 2 - 18, r=30, fill=dk, opacity=0.25),
            g(icon, transform=f"translate({fmt(cx - icon_size / 2)},{fmt(cy - icon_size / 2 - 4)}) scale({fmt(icon_size / 96)})")]


def screen_body(defs, rows, timer_left=1.0, combo=False, popping=()):
    """The puzzle screen in play: `rows` are the board's nine rows of kinds, top first ('.' an empty
    cell); `popping` lists (col, row) cells drawn mid-pop; no labels, since the art carries no words."""
    body = backdrop_body(defs)
    fx, fy = BOARD_CENTRE[0] - FRAME_W / 2, BOARD_CENTRE[1] - FRAME_H / 2
    body.append(g(board_frame_body(defs), transform=f"translate({fmt(fx)},{fmt(fy)})"))
    for r, line in enumerate(rows):
        for c, kind in enumerate(line):
            x, y = cell_centre(c, ROWS - 1 - r)
            if (c, ROWS - 1 - r) in popping:
                body.append(pop_ring(x, y, kind))
            elif kind != ".":
                body.append(kind_tile(kind, x, y, TILE_SIZE, ow=5))
    body += header_body(defs)
    cx, cy, w, h = COIN_PILL
    body += [rect(cx - w / 2, cy - h / 2 + 6, w, h - 6, r=38, fill=INK),
             rect(cx - w / 2, cy - h / 2, w, h - 6, r=38, fill="#4A3F6B", stroke=INK, sw=6),
             coin(cx - 160, cy, 40, ow=5)]
    cx, cy, w, h = PAUSE_BUTTON
    pause = [rect(26, 20, 16, 56, r=6, fill="#FFFFFF", stroke=INK, sw=6), rect(54, 20, 16, 56, r=6, fill="#FFFFFF", stroke=INK, sw=6)]
    body += button_body(cx, cy, w, h, "blue", pause, 84)
    tx, ty = TIMER_BAR
    left = tx - TIMER_W / 2
    body.append(g(timer_back_body(), transform=f"translate({left},{ty - TIMER_H / 2})"))
    if timer_left > 0:
        body.append(g(timer_front_body(defs, 0)[:2], transform=f"translate({left},{ty - TIMER_H / 2}) "
                      f"translate(10,0) scale({fmt(timer_left)},1) translate(-10,0)"))
    if combo:
        cx, cy, size = COMBO_BURST
        body.append(g(burst_body(300), transform=f"translate({cx - size / 2},{cy - size / 2}) scale({fmt(size / 300)})"))
    cx, cy, w, h = TALLY_TRAY
    body += [rect(cx - w / 2, cy - h / 2 + 8, w, h - 8, r=44, fill=INK),
             rect(cx - w / 2, cy - h / 2, w, h - 8, r=44, fill=P["cream"], stroke=INK, sw=6)]
    for i, kind in enumerate(KINDS):
        body.append(kind_tile(kind, cx + (i - 2) * 134, cy - 22, 66, ow=4.5))
    cx, cy, w, h = SHAKE_BUTTON
    body += button_body(cx, cy, w, h, "green", icon_bodies()["shake"], 120)
    return body


def pop_ring(x, y, kind):
    """A tile mid-pop, as its removal's third frame draws it."""
    lt = P[KINDS[kind][0] + "_lt"]
    k = TILE_SIZE / 120
    parts = [circle(0, 0, 40, stroke=INK, sw=16), circle(0, 0, 40, stroke=lt, sw=9)]
    d = kind_shape_d(KINDS[kind][1])
    for n in range(6):
        a = math.radians(n * 60)
        parts.append(g([path(d, fill=P[KINDS[kind][0]], stroke=INK, sw=5 / 0.24)],
                       transform=f"translate({fmt(38 * math.cos(a))},{fmt(38 * math.sin(a))}) rotate({n * 40}) scale(0.24)"))
    return g(parts, transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(k)})")


def make():
    backdrop()
    board_frame()
    header()
    write("Game/000_UI/combo_burst.svg", 300, 300, burst_body(300))
    sunburst()
    icons()
    timer_bar()
    gameover_banner()
    ribbon("UI/ribbon.svg", 640, 150, P["red"], P["red_dk"])
