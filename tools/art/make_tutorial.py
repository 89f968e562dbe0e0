"""Tutorial popup: its title ribbon, the burst behind a notice's icon, and the pictures of the tutorial pages.

Each picture is a crop of the screen its page talks about, with the thing to look at marked by a pointing hand,
a ring, a frame or arrows: the main screen's pages are drawn from "Main" as the game lays it out (scene_view),
the puzzle's from make_game's own drawing of "MainGame"."""
import math
from svg import INK, P, Defs, write, el, circle, rect, path, poly, g, sparkle, star_points, fmt
from pieces import coin, kind_tile
from make_title import cloud, sun
from make_game import screen_body, cell_centre, CELL_W, CELL_H, COIN_PILL, COMBO_BURST, TALLY_TRAY, TIMER_BAR
from make_main import storey_shell, THEMES, PROPS, ground_body, FW
from scene_view import SceneView, REF_H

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


def storey(i, x, y, s, defs):
    """Floor i (0 = the block exchange) drawn at (x, y), scaled by s."""
    return g(storey_shell(defs, *THEMES[i], PROPS[i]()), transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(s)})")


def day_sky(defs, sun_at=(690, 90)):
    grad = defs.linear([(0, "#6CCBF5"), (0.7, "#B4E6F5"), (1, "#D8F0F0")])
    return [rect(0, 0, PW, PH, fill=grad), sun(sun_at[0], sun_at[1], 44, defs), cloud(110, 110, 0.55), cloud(600, 250, 0.4, 0.95)]


def grass(defs, top=520):
    return g(ground_body(defs), transform=f"translate(-40,{top - 30}) scale(0.82)")


def go_badge(x, y, r):
    return g([circle(x, y + 6, r, fill=INK), circle(x, y, r, fill=P["green"], stroke=INK, sw=6),
              path(f"M{x - r * 0.3},{y - r * 0.45} L{x + r * 0.5},{y} L{x - r * 0.3},{y + r * 0.45} Z", fill="#FFFFFF",
                   stroke=INK, sw=5)])


# ---------------------------------------------------------------- the main screen's pages

# The main screen's pages are crops of "Main" as the game lays it out (scene_view), in the state its
# code puts it in for a tower of `built` floors: those storeys built, the construction storey above
# them, the day sky, the panels closed, the content as tall as Mgr_Building fits it. Labels are bars
# of their own colour, about as long as the texts they hold.
TOWER = "Canvas/0_Main/Tower"
FLOOR_NAMES = ["Block Exchange", "Tiny Bakery", "Starlight Cafe", "Sparkle Workshop", "Cloud Theatre", "Golden Lookout"]
FLOOR_COSTS = ["20K", "1M", "10M", "100M", "10B"]


def main_view(built, gauges=(0.55, 0.3, 0.8, 0.45, 0.7, 0.2), gains=(), gender=2):
    v = SceneView("Main")
    v.hide("UI/0_Panels", "UI/1_Buttons/1_Shop/On", "UI/1_Buttons/2_Option/On", f"{TOWER}/0_Background/1_Night",
           f"{TOWER}/4_GroundChrs/0_NPC_Ad", f"{TOWER}/4_GroundChrs/1_Male", f"{TOWER}/4_GroundChrs/2_Female")
    v.show(f"{TOWER}/0_Background/0_Morning", f"{TOWER}/4_GroundChrs/{gender}_{('Male', 'Female')[gender - 1]}")
    panels = v.node(f"{TOWER}/3_BuildingAddons").comps["Mgr_Floor_Addon"]["Panels"]
    for n in range(1, 7):
        storey, floor = f"{TOWER}/1_Buildings/{n}_Floor", f"{TOWER}/3_BuildingAddons/{n}_Floor"
        if n <= built:
            v.hide(storey + "/0_Off")
        elif n == built + 1:
            v.hide(storey + "/1_On")
            v.text(storey + "/0_Off/0_BtnReq/0_Cost", FLOOR_COSTS[n - 2])
        else:
            v.hide(storey)
        if n > built:
            v.hide(floor)
            continue
        v.sprite(floor + "/1_Panel/0_Panel", panels[n - 1])
        v.text(floor + "/2_NameBoard/0_FloorName", FLOOR_NAMES[n - 1])
        v.fill(floor + "/3_GoldGauge/0_Gauge", gauges[n - 1])
        if n in gains:
            v.text(floor + "/6_GainEffect/1_Text", f"+{40 * n}")
        if n == 1:
            v.hide(floor + "/0_LvBoard")
        else:
            v.text(floor + "/0_LvBoard/1_Lv", str(12 - 2 * n))
            v.text(floor + "/0_LvBoard/2_Cost", "1.2K")
    v.text("UI/2_Gold/1_Text", "12,345")
    for k, count in zip("ABCDE", (12, 8, 25, 3, 6)):
        v.text(f"UI/Awaning/{'ABCDE'.index(k)}_{k}/0_Count", str(count))
    for button, caption in (("0_Game", "Play"), ("1_Shop", "Shop"), ("2_Option", "Options")):
        v.text(f"UI/1_Buttons/{button}/Label", caption)
    fit_content(v, built)
    return v


def fit_content(v, built):
    """The scroll content's height as Mgr_Building fits it: the top storey shown plus the headroom, at
    least the view."""
    headroom = v.node(TOWER).comps["Mgr_Building"].get("headroom", 0)
    x, y, w, h = v.rect(TOWER)
    top = v.rect(f"{TOWER}/1_Buildings/{min(built + 1, 6)}_Floor")[1]
    v.node(TOWER).comps["RectTransform"]["size"] = [w, max(REF_H, y + h - top + headroom)]


def screen_crop(defs, v, left, top, scale):
    """The part of the screen from (left, top) at `scale`, and a function that maps screen points into it."""
    body = v.body(defs, within=(left, top, PW / scale, PH / scale))
    view = g(body, transform=f"scale({fmt(scale)}) translate({fmt(float(-left))},{fmt(float(-top))})")
    return view, lambda x, y: ((x - left) * scale, (y - top) * scale)


def marked(at, rect, pad=10, r=30):
    """A highlight round a screen rectangle, in the picture's coordinates."""
    (x0, y0), (x1, y1) = at(rect[0], rect[1]), at(rect[0] + rect[2], rect[1] + rect[3])
    return highlight(x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad, r=r)


def rising_coins(x, y):
    return [coin(x, y, 20, ow=4), coin(x + 34, y - 30, 16, squeeze=0.5, ow=3.5), coin(x - 26, y - 46, 14, ow=3)]


def main_000():
    # Welcome: floors earn gold as time goes by; a tap on a level board levels the floor up.
    defs = Defs()
    v = main_view(2, gauges=(0.5, 0.95), gains=(1, 2))
    view, at = screen_crop(defs, v, 0, 850, 0.74)
    body = [view]
    for n in (1, 2):
        gx, gy = at(*v.centre(f"{TOWER}/3_BuildingAddons/{n}_Floor/6_GainEffect"))
        body += rising_coins(gx + 130, gy - 10)
    board = v.rect(f"{TOWER}/3_BuildingAddons/2_Floor/0_LvBoard")
    bx, by = at(*v.centre(f"{TOWER}/3_BuildingAddons/2_Floor/0_LvBoard"))
    body += [marked(at, board), tap_ring(bx + 30, by + 26, 26), hand(bx + 40, by + 38, s=0.6, rot=-24)]
    card("Tutorial_Main_000", body, defs)


def main_001():
    # The gauge under a floor fills and its gold comes in; the balance shows at the top.
    defs = Defs()
    v = main_view(6, gauges=(0.5, 0.3, 0.6, 0.93, 0.4, 0.7))
    view, at = screen_crop(defs, v, 0, 0, 0.74)
    gauge = f"{TOWER}/3_BuildingAddons/4_Floor/3_GoldGauge"
    x, y, w, h = v.rect(gauge)
    (gx, gy), (cx, cy) = at(x + w * 0.93, y + h / 2), at(*v.centre("UI/2_Gold"))
    body = [view, marked(at, v.rect(gauge), pad=8, r=26), marked(at, v.rect("UI/2_Gold"), pad=6, r=44),
            arrow(gx + 20, gy - 30, cx + 150, cy + 52, P["yellow"], w=20)]
    body += rising_coins(gx + 40, gy - 70) + [sparkle(cx + 230, cy - 10, 14, fill=P["yellow_lt"], stroke=INK, sw=3)]
    card("Tutorial_Main_001", body, defs)


def main_003():
    # Floor 1's exchange turns the blocks counted under the awning into gold, one by one. The
    # screen's middle is folded away: its top (the gold and the block counts) over floor 1.
    defs = Defs()
    v = main_view(3, gauges=(0.65, 0.4, 0.7))
    s = 0.74
    lower, at = screen_crop(defs, v, 0, 823, s)
    v.hide("Canvas")
    upper, top_at = screen_crop(defs, v, 0, 0, s)
    seam = 300 * s
    teeth = " ".join(f"L{fmt(x - 20.0)},{fmt(seam + 16)} L{fmt(x - 40.0)},{fmt(seam)}" for x in range(PW, 0, -40))
    fold = path(f"M-10,-10 H{PW + 10} V{fmt(seam)} H{PW} {teeth} H-10 Z", fill=P["cream"], stroke=INK, sw=6)
    body = [lower, fold, upper]
    floor = f"{TOWER}/3_BuildingAddons/1_Floor"
    fx, fy = at(*v.centre(floor))
    body.append(marked(at, v.rect(floor), pad=6, r=30))
    for k in (0, 2):
        sx, sy = top_at(*v.centre(f"UI/Awaning/{k}_{'ABCDE'[k]}"))
        body.append(arrow(sx - 10, sy + 40, fx - 250 + k * 80, fy - 20, P["blue_lt"], w=16))
    body.append(marked(top_at, v.rect("UI/Awaning/0_A"), pad=4, r=26))
    gx, gy = top_at(*v.centre("UI/2_Gold"))
    body += [arrow(fx + 200, fy - 40, gx + 190, gy + 48, P["yellow"], w=18)] + rising_coins(fx + 240, fy - 90)
    card("Tutorial_Main_003", body, defs)


def main_004():
    # The button bar: the game button for puzzles, the shop for skills.
    defs = Defs()
    v = main_view(2)
    view, at = screen_crop(defs, v, 0, 1110, 0.74)
    game, shop = v.rect("UI/1_Buttons/0_Game"), v.rect("UI/1_Buttons/1_Shop")
    gx, gy = at(*v.centre("UI/1_Buttons/0_Game"))
    body = [view, marked(at, game, pad=8, r=44), marked(at, shop, pad=8, r=44),
            tap_ring(gx - 6, gy - 10, 40), hand(gx + 10, gy + 6, s=0.78, rot=-18),
            sparkle(gx - 150, gy - 120, 14, fill=P["yellow_lt"], stroke=INK, sw=3)]
    card("Tutorial_Main_004", body, defs)


def building_000():
    # The construction storey above a tower of two: tap its sign.
    defs = Defs()
    v = main_view(2)
    view, at = screen_crop(defs, v, 0, 600, 0.74)
    sign = f"{TOWER}/1_Buildings/3_Floor/0_Off/0_BtnReq"
    sx, sy = at(*v.centre(sign))
    body = [view, marked(at, v.rect(sign), pad=12, r=34), tap_ring(sx - 40, sy + 6, 36), hand(sx - 28, sy + 22, s=0.72, rot=-24)]
    card("Tutorial_Building_000", body, defs)


def building_001():
    # Close to the sign: the amount on it is what the floor costs.
    defs = Defs()
    v = main_view(2)
    sign = f"{TOWER}/1_Buildings/3_Floor/0_Off/0_BtnReq"
    x, y, w, h = v.rect(sign)
    view, at = screen_crop(defs, v, x + w / 2 - PW / 3, y + h / 2 - PH / 2.6, 1.5)
    price = v.rect(sign + "/0_Cost")
    px, py = at(*v.centre(sign + "/0_Cost"))
    body = [view, marked(at, price, pad=8, r=40)]
    for k in range(3):
        body.append(coin(110, 550 - k * 22, 30, squeeze=0.3, ow=4))
    body += [coin(112, 472, 30, ow=4), arrow(160, 470, px - 100, py + 64, P["yellow"], w=22),
             sparkle(px + 200, py - 80, 16, fill=P["yellow_lt"], stroke=INK, sw=3)]
    card("Tutorial_Building_001", body, defs)


def building_002():
    # The exchange on floor 1 under a taller tower: a block there pays more for every floor built.
    defs = Defs()
    v = main_view(3, gauges=(0.7, 0.4, 0.6))
    view, at = screen_crop(defs, v, 0, 1000, 0.74)
    floor = f"{TOWER}/3_BuildingAddons/1_Floor"
    fx, fy = at(*v.centre(floor))
    tx, ty = at(*v.centre(f"{TOWER}/3_BuildingAddons/3_Floor"))
    body = [view, marked(at, v.rect(floor), pad=6, r=30),
            sparkle(tx - 200, ty + 60, 18, fill=P["yellow_lt"], stroke=INK, sw=3),
            sparkle(tx + 210, ty + 80, 14, fill="#FFFFFF", stroke=INK, sw=3),
            kind_tile("D", 96, fy - 150, 76, ow=4.5, mood="happy"), arrow(150, fy - 150, 250, fy - 150, P["blue_lt"], w=20),
            coin(300, fy - 156, 30, ow=4), coin(350, fy - 170, 26, squeeze=0.5, ow=4), coin(392, fy - 150, 28, ow=4),
            arrow(460, fy - 120, 460, fy - 210, P["green"], w=22)]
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
