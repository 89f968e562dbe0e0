"""Tutorial popup: its title ribbon, the burst behind a notice's icon, and the pictures of the tutorial pages.

Each picture is a small scene of the screen its page talks about, with the thing to look at marked by a
pointing hand, a ring or arrows. The screens' own issues redraw them from the real screen later."""
import math
from svg import INK, P, Defs, write, el, circle, ellipse, rect, path, poly, g, sparkle, star_points, fmt
from pieces import coin, kind_tile
from make_title import cloud, sun
from make_game import screen_body, cell_centre, CELL_W, CELL_H, COIN_PILL, COMBO_BURST, TALLY_TRAY, TIMER_BAR
import make_main
from make_main import storey_shell, THEMES, PROPS, ground_body, character_body, FW, FH

PW, PH = 800, 600  # every picture; the popup shows it at this size
CORNER = 40


# ---------------------------------------------------------------- shared marks

def card(rel, body, defs):
    """Writes a picture with rounded corners: the cream of the panel covers the corners, then the rim."""
    inner = (f"M{CORNER},0 H{PW - CORNER} A{CORNER},{CORNER} 0 0 1 {PW},{CORNER} V{PH - CORNER} "
             f"A{CORNER},{CORNER} 0 0 1 {PW - CORNER},{PH} H{CORNER} A{CORNER},{CORNER} 0 0 1 0,{PH - CORNER} "
             f"V{CORNER} A{CORNER},{CORNER} 0 0 1 {CORNER},0 Z")
    corners = el("path", d=f"M-2,-2 H{PW + 2} V{PH + 2} H-2 Z " + inner, fill=P["cream"], fill_rule="evenodd")
    rim = rect(3, 3, PW - 6, PH - 6, r=CORNER - 3, stroke=INK, sw=6)
    write(f"Tutorial/{rel}.svg", PW, PH, body + [corners, rim], defs)


def hand(x, y, s=1.0, rot=-20):
    """A pointing hand whose fingertip is at (x, y); the arm comes from below right."""
    skin, ow = "#FFFFFF", 6 / s
    parts = [rect(-40, 58, 96, 88, r=34, fill=skin, stroke=INK, sw=ow),
             rect(-16, 0, 32, 96, r=16, fill=skin, stroke=INK, sw=ow)]
    for k in range(3):
        parts.append(rect(16, 64 + k * 24, 44, 26, r=13, fill=skin, stroke=INK, sw=ow * 0.8))
    parts += [rect(-62, 80, 34, 56, r=17, fill=skin, stroke=INK, sw=ow * 0.9),
              rect(-36, 140, 88, 46, r=14, fill=P["blue"], stroke=INK, sw=ow),
              path("M-8,14 V40", stroke="#D9DDEF", sw=ow * 0.9)]
    return g(parts, transform=f"translate({fmt(x)},{fmt(y)}) rotate({rot}) scale({fmt(s)})")


def tap_ring(x, y, r=46):
    parts = [circle(x, y, r, stroke=INK, sw=16), circle(x, y, r, stroke=P["yellow_lt"], sw=9)]
    for k in range(4):
        a = math.radians(45 + 90 * k)
        parts.append(sparkle(x + (r + 22) * math.cos(a), y + (r + 22) * math.sin(a), 11, fill="#FFFFFF", stroke=INK, sw=3))
    return g(parts)


def highlight(x, y, w, h, r=24):
    """A bright dashed frame around the thing a page talks about."""
    return g([rect(x, y, w, h, r=r, stroke=INK, sw=16), rect(x, y, w, h, r=r, stroke=P["yellow"], sw=9)])


def arrow(x1, y1, x2, y2, colour=P["yellow"], w=26):
    a = math.atan2(y2 - y1, x2 - x1)
    head = w * 1.5
    bx, by = x2 - head * math.cos(a), y2 - head * math.sin(a)
    nx, ny = -math.sin(a), math.cos(a)
    tip = [(x2, y2), (bx + nx * head * 0.8, by + ny * head * 0.8), (bx - nx * head * 0.8, by - ny * head * 0.8)]
    shaft = f"M{fmt(float(x1))},{fmt(float(y1))} L{fmt(bx)},{fmt(by)}"
    return g([path(shaft, stroke=INK, sw=w + 12), poly(tip, fill=INK, stroke=INK, sw=12),
              path(shaft, stroke=colour, sw=w), poly(tip, fill=colour, stroke=colour, sw=2)])


def counter(x, y, w, digits=4):
    """The dark pill of a gold counter with its coin; the amount is a row of light bars, not figures."""
    parts = [rect(x, y + 6, w, 64, r=32, fill=INK), rect(x, y, w, 64, r=32, fill="#4A4068", stroke=INK, sw=6),
             coin(x + 34, y + 32, 24, ow=4)]
    for k in range(digits):
        parts.append(rect(x + 76 + k * 34, y + 16, 24, 32, r=8, fill="#FFFFFF", opacity=0.85))
    return g(parts)


def gauge(x, y, w, amount):
    fill_w = max(20, (w - 12) * amount)
    return g([rect(x, y, w, 34, r=17, fill="#3A3158", stroke=INK, sw=5), rect(x + 6, y + 6, fill_w, 22, r=11, fill=P["green"]),
                          rect(x + 14, y + 9, max(8, fill_w - 16), 6, r=3, fill="#FFFFFF", opacity=0.5)])


def level_board(x, y):
    """The small sign hanging beside a floor: an up arrow on a yellow board."""
    return g([path(f"M{x + 22},{y - 18} V{y} M{x + 58},{y - 18} V{y}", stroke=INK, sw=5),
              rect(x, y, 80, 56, r=14, fill=P["yellow"], stroke=INK, sw=5),
              path(f"M{x + 40},{y + 10} L{x + 60},{y + 32} H{x + 49} V{y + 46} H{x + 31} V{y + 32} H{x + 20} Z",
                   fill=P["green"], stroke=INK, sw=4)])


def storey(i, x, y, s, defs):
    """Floor i (0 = the block exchange) drawn at (x, y), scaled by s."""
    return g(storey_shell(defs, *THEMES[i], PROPS[i]()), transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(s)})")


def day_sky(defs, sun_at=(690, 90)):
    grad = defs.linear([(0, "#6CCBF5"), (0.7, "#B4E6F5"), (1, "#D8F0F0")])
    return [rect(0, 0, PW, PH, fill=grad), sun(sun_at[0], sun_at[1], 44, defs), cloud(110, 110, 0.55), cloud(600, 250, 0.4, 0.95)]


def grass(defs, top=520):
    return g(ground_body(defs), transform=f"translate(-40,{top - 30}) scale(0.82)")


def puzzle_back(defs):
    grad = defs.linear([(0, "#FFD7E6"), (0.5, "#FFE9C9"), (1, "#D9F3E4")])
    return [rect(0, 0, PW, PH, fill=grad)]


def board(x, y, cell, rows, marked=()):
    """A piece of the puzzle board: cream cells with tiles; `rows` are strings of kinds, '.' for an empty cell."""
    cols = len(rows[0])
    w, h = cols * cell + 24, len(rows) * cell + 24
    parts = [rect(x, y + 8, w, h, r=30, fill=INK), rect(x, y, w, h, r=30, fill=P["orange"], stroke=INK, sw=6),
             rect(x + 12, y + 12, w - 24, h - 24, r=20, fill="#FFF8EC", stroke=INK, sw=5)]
    for r, line in enumerate(rows):
        for c, kind in enumerate(line):
            cx, cy = x + 12 + c * cell + cell / 2, y + 12 + r * cell + cell / 2
            if (r + c) % 2 == 0:
                parts.append(rect(cx - cell / 2 + 4, cy - cell / 2 + 4, cell - 8, cell - 8, r=14, fill="#FCE9CF"))
            if (r, c) in marked:
                parts.append(circle(cx, cy, cell * 0.52, fill=P["yellow_lt"], stroke=P["yellow"], sw=6))
            if kind != ".":
                parts.append(kind_tile(kind, cx, cy, cell * 0.84, ow=4.5, mood="happy" if (r, c) in marked else "normal"))
    return g(parts)


def pop_burst(x, y, r, colour):
    pts = star_points(x, y, r, r * 0.55, n=8, rot=-90)
    return g([poly(pts, fill="#FFFFFF", stroke=INK, sw=5), circle(x, y, r * 0.42, fill=colour, stroke=INK, sw=4),
              sparkle(x + r * 0.9, y - r * 0.8, r * 0.28, fill=P["yellow_lt"], stroke=INK, sw=3)])


def clock(x, y, r):
    return g([circle(x, y + 4, r, fill=INK), circle(x, y, r, fill="#FFFFFF", stroke=INK, sw=6),
              rect(x - 12, y - r - 16, 24, 16, r=5, fill=P["red"], stroke=INK, sw=4),
              path(f"M{x},{y} V{y - r * 0.62} M{x},{y} L{x + r * 0.45},{y + r * 0.2}", stroke=INK, sw=6)])


def go_badge(x, y, r):
    return g([circle(x, y + 6, r, fill=INK), circle(x, y, r, fill=P["green"], stroke=INK, sw=6),
              path(f"M{x - r * 0.3},{y - r * 0.45} L{x + r * 0.5},{y} L{x - r * 0.3},{y + r * 0.45} Z", fill="#FFFFFF",
                   stroke=INK, sw=5)])


def icon_button(x, y, w, colour, icon):
    return g([rect(x, y + 10, w, 110, r=38, fill=INK), rect(x, y, w, 110, r=38, fill=P[colour], stroke=INK, sw=6),
              rect(x + 24, y + 12, w - 48, 14, r=7, fill="#FFFFFF", opacity=0.45), icon])


# ---------------------------------------------------------------- the pictures

def tower_scene(defs, floors, s=0.42):
    """The main screen's tower: `floors` storeys from the exchange up."""
    fw, fh = FW * s, FH * s
    x = (PW - fw) / 2
    base = 526
    body = []
    for i in range(floors):
        body.append(storey(i, x, base - (i + 1) * fh, s, defs))
    return body, x, fw, fh, base


def main_000():
    defs = Defs()
    body = day_sky(defs) + [grass(defs)]
    tower, x, fw, fh, base = tower_scene(defs, 3)
    body += tower
    body.append(g(character_body(False), transform=f"translate(70,{base - 196}) scale(0.62)"))
    for i in range(3):
        y = base - (i + 1) * fh
        body.append(level_board(x + fw + 14, y + 30))
        body += [coin(x + 60 + i * 110, y - 8 - (i % 2) * 14, 20, ow=4), coin(x + fw - 90 - i * 30, y - 20, 17, squeeze=0.5, ow=3.5)]
    board_y = base - 2 * fh + 30
    body += [tap_ring(x + fw + 54, board_y + 28, 40), hand(x + fw + 70, board_y + 44, s=0.72, rot=-24)]
    card("Tutorial_Main_000", body, defs)


def main_001():
    defs = Defs()
    body = day_sky(defs, sun_at=(720, 300))
    s = 0.62
    x, y = (PW - FW * s) / 2, 250
    body.append(storey(1, x, y, s, defs))
    body.append(highlight(x + 40, y + FH * s + 10, FW * s - 80, 58, r=26))
    body.append(gauge(x + 54, y + FH * s + 22, FW * s - 108, 0.86))
    body.append(counter(220, 34, 360))
    body.append(path(f"M{x + FW * s - 60},{y + 40} Q{PW - 80},{150} 590,74", stroke="#FFFFFF", sw=8, opacity=0.8))
    body += [coin(x + FW * s - 56, y + 20, 26, ow=4), coin(680, 150, 22, squeeze=0.5, ow=4), coin(606, 82, 20, ow=4)]
    body += [sparkle(150, 160, 16, fill=P["yellow_lt"], stroke=INK, sw=3), sparkle(640, 40, 12, fill="#FFFFFF", stroke=INK, sw=3)]
    card("Tutorial_Main_001", body, defs)


def main_003():
    defs = Defs()
    body = day_sky(defs, sun_at=(720, 70)) + [grass(defs, top=560)]
    s = 0.7
    x, y = (PW - FW * s) / 2, 290
    body.append(storey(0, x, y, s, defs))
    for i, kind in enumerate("ACE"):
        body.append(kind_tile(kind, 90 + i * 88, 150 - (i % 2) * 26, 76, ow=4.5, mood="happy"))
    body.append(arrow(300, 200, 360, 270, P["blue_lt"]))
    body.append(arrow(450, 270, 520, 200, P["yellow"]))
    body += [coin(600, 150, 34, ow=5), coin(680, 120, 28, squeeze=0.5, ow=4), coin(700, 196, 26, ow=4),
             sparkle(560, 92, 14, fill="#FFFFFF", stroke=INK, sw=3)]
    card("Tutorial_Main_003", body, defs)


def main_004():
    defs = Defs()
    body = day_sky(defs, sun_at=(700, 80))
    tower, x, fw, fh, base = tower_scene(defs, 2, s=0.36)
    body += [g(tower, transform="translate(0,-150)")]
    body.append(rect(0, 380, PW, PH - 380, fill="#4A4068"))
    body.append(path(f"M0,380 H{PW}", stroke=INK, sw=8))
    play = path("M150,414 L194,440 L150,466 Z", fill="#FFFFFF", stroke=INK, sw=6)
    shop = g([path("M352,426 H448 L438,470 H362 Z", fill=P["yellow"], stroke=INK, sw=6),
              path("M376,426 V414 A24,18 0 0 1 424,414 V426", stroke=INK, sw=6)])
    gear = g([circle(600, 440, 30, fill="#E6E9F5", stroke=INK, sw=6), circle(600, 440, 10, fill=P["blue"], stroke=INK, sw=5)])
    body += [icon_button(60, 386, 220, "green", play), icon_button(290, 386, 220, "orange", shop),
             icon_button(520, 386, 220, "blue", gear)]
    body += [highlight(48, 376, 244, 136, r=44), highlight(278, 376, 244, 136, r=44)]
    body += [hand(180, 470, s=0.8, rot=-16), sparkle(300, 350, 14, fill=P["yellow_lt"], stroke=INK, sw=3),
             sparkle(40, 350, 12, fill="#FFFFFF", stroke=INK, sw=3)]
    card("Tutorial_Main_004", body, defs)


# The building pages are crops of the main screen as the game lays it out: the pictures make_main draws,
# placed where "Main" places them (1080 x 1920, y down). Text labels are drawn as light bars.
class MainScreen:
    """make_main's pictures, captured instead of written, to be placed as the scene places them."""

    def __init__(self):
        self.pieces = {}
        real = make_main.write
        make_main.write = lambda rel, w, h, body, defs=None: self.pieces.__setitem__(
            rel.rsplit(".", 1)[0], (w, h, body, defs.items if defs else []))
        try:
            make_main.make()
        finally:
            make_main.write = real
        self.placed = 0

    def place(self, defs, name, x, y, w=None, h=None):
        """The picture `name` with its top left at (x, y), drawn w x h (its own size by default)."""
        pw, ph, body, items = self.pieces[name]
        self.placed += 1
        tag = f"m{self.placed}"
        defs.items += [i.replace('id="g', f'id="{tag}g') for i in items]
        body = [b.replace("url(#g", f"url(#{tag}g") for b in body]
        return g(body, transform=f"translate({fmt(float(x))},{fmt(float(y))}) scale({fmt((w or pw) / pw)},{fmt((h or ph) / ph)})")


SCREEN = None
FLOOR_BOTTOM = 1800  # the tower column stands 120 px above the screen's bottom


def storey_top(n):
    return FLOOR_BOTTOM - FH * n


def label(cx, cy, w, h=None, colour="#FFFFFF"):
    """Where the game draws a text label: a light bar of its width."""
    h = h or w * 0.2
    return rect(cx - w / 2, cy - h / 2, w, h, r=h / 2, fill=colour, opacity=0.85)


def main_screen(defs, built, gauges=(0.6, 0.3, 0.8, 0.45, 0.7, 0.2), character="female"):
    """The main screen with `built` floors, the construction storey above them and the character on the ground."""
    global SCREEN
    SCREEN = SCREEN or MainScreen()
    place = SCREEN.place
    body = [place(defs, "Main/001_Background/sky_morning", 0, 0)]
    for n in range(1, built + 1):
        body.append(place(defs, f"Main/003_Floors/storey_{n}", 30, storey_top(n)))
    if built < 6:
        top = storey_top(built + 1)
        body += [place(defs, "Main/003_Floors/floor_placeholder", 30, top),
                 place(defs, "Main/003_Floors/build_sign_normal", 320, top + FH / 2 - 34 - 90),
                 label(616, top + FH / 2 - 40, 150, 30, colour=INK)]
    body.append(place(defs, "Main/004_Ground/ground", 0, 1775))
    for n in range(1, built + 1):
        top = storey_top(n)
        cy = top + FH / 2
        body += [place(defs, f"Main/003_Floors/floor_{n}", 90, top),
                 place(defs, "Main/003_Floors/nameboard", 125, cy - 52 - 35), label(290, cy - 50, 190, 26, P["cream"]),
                 place(defs, "Main/003_Floors/gauge_back", 150, cy + 114 - 24),
                 place(defs, "Main/003_Floors/gauge_fill", 150, cy + 114 - 24, 400 * max(0.12, gauges[n - 1]), 48),
                 coin(126, cy + 114, 28, ow=4)]
        if n > 1:
            body += [place(defs, "Main/003_Floors/lvboard", 730, cy + 8 - 75), label(868, cy - 22, 60, 34, INK),
                     label(872, cy + 44, 110, 26, INK), coin(808, cy + 44, 17, ow=3),
                     place(defs, "Main/003_Floors/lvup_mark", 912, cy - 88)]
    body.append(place(defs, f"Main/005_Characters/{character}", 890, 1906 - 256, 160, 256))
    return body


def screen_crop(defs, body, left, top, scale):
    """The part of the screen from (left, top) at `scale`, and a function that maps screen points into it."""
    view = g(body, transform=f"scale({fmt(scale)}) translate({fmt(float(-left))},{fmt(float(-top))})")
    return view, lambda x, y: ((x - left) * scale, (y - top) * scale)


def building_000():
    # The construction storey above a tower of two: tap its sign.
    defs = Defs()
    view, at = screen_crop(defs, main_screen(defs, 2), 6, 760, 0.74)
    sx, sy = at(540, storey_top(3) + FH / 2 - 34)
    w, h = 440 * 0.74, 180 * 0.74
    body = [view, highlight(sx - w / 2 - 12, sy - h / 2 - 12, w + 24, h + 24, r=34),
            tap_ring(sx - 40, sy + 6, 36), hand(sx - 28, sy + 22, s=0.72, rot=-24)]
    card("Tutorial_Building_000", body, defs)


def building_001():
    # Close to the sign: the amount on it is what the floor costs.
    defs = Defs()
    view, at = screen_crop(defs, main_screen(defs, 2), 210, storey_top(3) - 20, 1.5)
    px, py = at(616, storey_top(3) + FH / 2 - 40)
    body = [view, highlight(px - 140, py - 56, 280, 112, r=40)]
    for k in range(3):
        body.append(coin(110, 540 - k * 22, 30, squeeze=0.3, ow=4))
    body += [coin(112, 462, 30, ow=4), arrow(170, 470, px - 160, py + 30, P["yellow"], w=22),
             sparkle(px + 160, py - 70, 16, fill=P["yellow_lt"], stroke=INK, sw=3)]
    card("Tutorial_Building_001", body, defs)


def building_002():
    # The exchange on floor 1 under a taller tower: a block there pays more for every floor built.
    defs = Defs()
    view, at = screen_crop(defs, main_screen(defs, 3), 6, 1108, 0.74)
    fx, fy = at(540, storey_top(1) + FH / 2)
    body = [view, highlight(fx - 900 * 0.37 - 8, fy - 300 * 0.37 - 8, 900 * 0.74 + 16, 300 * 0.74 + 16, r=30)]
    tx, ty = at(540, storey_top(3) + 40)
    body += [sparkle(tx - 200, ty, 18, fill=P["yellow_lt"], stroke=INK, sw=3), sparkle(tx + 210, ty + 20, 14, fill="#FFFFFF", stroke=INK, sw=3),
             kind_tile("D", 96, fy - 140, 76, ow=4.5, mood="happy"), arrow(150, fy - 140, 250, fy - 140, P["blue_lt"], w=20),
             coin(300, fy - 146, 30, ow=4), coin(350, fy - 160, 26, squeeze=0.5, ow=4), coin(392, fy - 140, 28, ow=4),
             arrow(460, fy - 110, 460, fy - 200, P["green"], w=22)]
    card("Tutorial_Building_002", body, defs)


# The puzzle's pages are crops of the puzzle screen as the game draws it (make_game.screen_body), at
# three quarters of its size: 800 x 600 of the page is 1067 x 800 of the screen.
PUZZLE_SCALE = 0.75


def puzzle_view(defs, rows, top, left=6, **kw):
    """The part of the puzzle screen from (left, top), and a function that maps screen points into it."""
    s = PUZZLE_SCALE
    view = g(screen_body(defs, rows, **kw), transform=f"scale({s}) translate({-left},{-top})")
    return view, lambda x, y: ((x - left) * s, (y - top) * s)


# One board for every puzzle page: no group of four anywhere but the ones each page marks.
PUZZLE_ROWS = ["DEBCDEB", "BCDEBCD", "DEBCDEB", "BCAAECD", "DEAABEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB"]


def ingame_000():
    defs = Defs()
    view, at = puzzle_view(defs, PUZZLE_ROWS, top=600)
    body = [view]
    # The four red tiles in the middle of the board make a group: a tap pops them.
    (x0, y0), (x1, y1) = at(*cell_centre(2, 5)), at(*cell_centre(3, 4))
    half_w, half_h = CELL_W * PUZZLE_SCALE / 2, CELL_H * PUZZLE_SCALE / 2
    body.append(highlight(x0 - half_w, y0 - half_h, x1 - x0 + 2 * half_w, y1 - y0 + 2 * half_h, r=30))
    tx, ty = at(*cell_centre(3, 4))
    body += [tap_ring(tx, ty, 40), hand(tx + 8, ty + 22, s=0.8, rot=-22)]
    card("Tutorial_Ingame_000", body, defs)


def ingame_001():
    defs = Defs()
    rows = PUZZLE_ROWS[:7] + ["AACBBBB", "AAEBDBC"]
    popping = {(0, 0), (1, 0), (0, 1), (1, 1), (3, 1), (4, 1), (5, 1), (6, 1), (3, 0), (5, 0)}
    view, at = puzzle_view(defs, rows, top=1120, popping=popping)
    body = [view]
    # A group of four pays one block, a group of six pays three: they fly into the tally.
    tray_x, tray_y = TALLY_TRAY[0], TALLY_TRAY[1] - 22
    for kind, src, n in (("A", cell_centre(0.5, 1.5), 1), ("B", cell_centre(4.5, 1), 3)):
        sx, sy = at(*src)
        dx, dy = at(tray_x + ("ABCDE".index(kind) - 2) * 134, tray_y)
        body.append(arrow(sx, sy + 40, dx, dy - 52, P["yellow"], w=20))
        for k in range(n):
            t = 0.3 + 0.22 * k
            body.append(kind_tile(kind, sx + (dx - sx) * t + 44, sy + 40 + (dy - 52 - sy - 40) * t, 48, ow=4, mood="happy"))
        body.append(highlight(dx - 48, dy - 48, 96, 96, r=26))
    card("Tutorial_Ingame_001", body, defs)


def ingame_002():
    defs = Defs()
    rows = ["DEBCDEB", "BCDEBCD", "DEBCDEB"] + PUZZLE_ROWS[3:]
    popping = {(1, 8), (4, 8), (5, 7)}
    view, at = puzzle_view(defs, rows, top=0, combo=True, popping=popping)
    body = [view]
    # Pops in quick succession feed the combo; each group pays coins into the counter.
    bx, by = at(COMBO_BURST[0], COMBO_BURST[1])
    for col, row in sorted(popping):
        px, py = at(*cell_centre(col, row))
        body.append(arrow(px, py - 36, bx + (px - bx) * 0.3, by + 60, P["yellow"], w=16))
    body.append(highlight(bx - 90, by - 90, 180, 180, r=60))
    cx, cy = at(COIN_PILL[0], COIN_PILL[1])
    body += [coin(cx + 60, cy + 70, 20, ow=4), coin(cx + 130, cy + 100, 16, squeeze=0.5, ow=4),
             coin(cx + 190, cy + 140, 18, ow=4), highlight(cx - 158, cy - 38, 316, 76, r=36)]
    card("Tutorial_Ingame_002", body, defs)


def ingame_003():
    defs = Defs()
    view, at = puzzle_view(defs, PUZZLE_ROWS, top=0, timer_left=0.4)
    body = [view]
    # The bar in the header empties as the time runs out.
    tx, ty = at(*TIMER_BAR)
    w, h = 800 * PUZZLE_SCALE, 64 * PUZZLE_SCALE
    body += [highlight(tx - w / 2 - 12, ty - h / 2 - 12, w + 24, h + 24, r=34),
             hand(tx - w / 2 + 0.4 * w, ty + 22, s=0.8, rot=-22)]
    card("Tutorial_Ingame_003", body, defs)


def ingame_004():
    defs = Defs()
    body = day_sky(defs, sun_at=(720, 70)) + [grass(defs, top=560)]
    s = 0.56
    x, y = 250, 330
    body.append(storey(0, x, y, s, defs))
    for i, kind in enumerate("BDE"):
        body.append(kind_tile(kind, 80 + i * 70, 240 - (i % 2) * 30, 66, ow=4.5, mood="happy"))
    body.append(arrow(180, 300, 260, 360, P["blue_lt"], w=22))
    body += [coin(x + FW * s - 40, y - 30, 30, ow=4), coin(x + FW * s + 20, y - 60, 24, squeeze=0.5, ow=4)]
    body.append(go_badge(640, 150, 74))
    card("Tutorial_Ingame_004", body, defs)


# ---------------------------------------------------------------- the popup's own pieces

def title_ribbon():
    """Red ribbon over the panel's top edge with a lit bulb: the sign of a tutorial page."""
    rw, rh = 640, 150
    body = []
    fold = rh * 0.3
    for side in (-1, 1):
        x0 = rw / 2 + side * (rw / 2 - 70)
        body.append(path(f"M{x0},{fold + 10} L{x0 + side * 70},{fold} L{x0 + side * 44},{(fold + rh) / 2 + 6} "
                         f"L{x0 + side * 70},{rh - 6} L{x0},{rh - 6} Z", fill=P["red_dk"], stroke=INK, sw=7))
    body += [rect(60, 10, rw - 120, rh - 34, r=26, fill=INK),
             rect(60, 4, rw - 120, rh - 36, r=26, fill=P["red"], stroke=INK, sw=7),
             rect(86, 16, rw - 172, 12, r=6, fill="#FFFFFF", opacity=0.4)]
    cx, cy = rw / 2, 56
    body += [circle(cx, cy, 30, fill=P["yellow_lt"], stroke=INK, sw=6),
             rect(cx - 16, cy + 24, 32, 22, r=6, fill="#C9D6E6", stroke=INK, sw=5),
             path(f"M{cx - 9},{cy + 6} Q{cx},{cy - 10} {cx + 9},{cy + 6}", stroke=P["orange"], sw=5)]
    for k, a in enumerate((-150, -110, -70, -30)):
        r1, r2 = 40, 54
        x1, y1 = cx + r1 * math.cos(math.radians(a)), cy + r1 * math.sin(math.radians(a))
        x2, y2 = cx + r2 * math.cos(math.radians(a)), cy + r2 * math.sin(math.radians(a))
        body.append(path(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", stroke="#FFFFFF", sw=6))
    for x in (150, 214, rw - 214, rw - 150):
        body.append(poly(star_points(x, 56, 16, 7), fill=P["yellow"], stroke=INK, sw=4))
    write("UI/tutorial_title.svg", rw, rh, body)


def notice_burst():
    """Soft rays behind a notice's small icon."""
    s = 600
    c = s / 2
    defs = Defs()
    glow = defs.radial([(0, "#FFF3B0", 1), (0.6, "#FFE49A", 0.6), (1, "#FFE49A", 0)])
    body = [circle(c, c, c, fill=glow)]
    for k in range(12):
        a1, a2 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
        pts = [(c + 90 * math.cos(a1), c + 90 * math.sin(a1)), (c + 270 * math.cos(a1), c + 270 * math.sin(a1)),
               (c + 270 * math.cos(a2), c + 270 * math.sin(a2)), (c + 90 * math.cos(a2), c + 90 * math.sin(a2))]
        body.append(poly(pts, fill="#FFFFFF", opacity=0.55))
    for k in range(6):
        a = math.radians(k * 60 + 15)
        body.append(sparkle(c + 230 * math.cos(a), c + 230 * math.sin(a), 18, fill="#FFFFFF", stroke=INK, sw=3))
    write("UI/notice_burst.svg", s, s, body, defs)


def make():
    title_ribbon()
    notice_burst()
    main_000()
    main_001()
    main_003()
    main_004()
    building_000()
    building_001()
    building_002()
    ingame_000()
    ingame_001()
    ingame_002()
    ingame_003()
    ingame_004()
