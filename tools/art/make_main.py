"""Main screen: day and night skies, six floor panels with their name plate, level board and gauge, the
building's outer walls, the construction storey and its sign, the ground, two characters, the visitor and the
floor effects."""
import math
from svg import INK, P, Defs, write, circle, ellipse, rect, path, poly, g, sparkle, star_points, rounded_poly, fmt
from pieces import coin, kind_tile, STOREY_THEMES
from make_title import cloud, sun, flower

W, H = 1080, 1920
FW, FH = 900, 300


SKY_H = 2880  # hung from the top of the scroll content, which is at most 2460 tall (six floors and their headroom)


def sky(night):
    defs = Defs()
    if night:
        grad = defs.linear([(0, "#1E1B3C"), (0.6, "#34315A"), (1, "#474563")])
    else:
        grad = defs.linear([(0, "#6CCBF5"), (0.6, "#B4E6F5"), (1, "#D8F0F0")])
    body = [rect(0, 0, W, SKY_H, fill=grad)]
    if night:
        glow = defs.radial([(0, "#FFF6C8", 0.5), (1, "#FFF6C8", 0)])
        body += [circle(830, 420, 200, fill=glow), circle(830, 420, 84, fill="#FFF3B8", stroke=INK, sw=8),
                 circle(800, 400, 16, fill="#EBDD9A"), circle(860, 450, 11, fill="#EBDD9A"), circle(850, 382, 8, fill="#EBDD9A")]
        for i in range(52):
            x = (i * 367) % 1040 + 20
            y = (i * 211) % 2300 + 40
            if abs(x - 830) < 140 and abs(y - 420) < 140:
                continue
            r = 8 + (i % 3) * 5
            body.append(sparkle(x, y, r, fill="#FFF6C8" if i % 2 else "#FFFFFF", stroke=INK, sw=2.5, opacity=0.9))
    else:
        body.append(sun(840, 420, 80, defs))
        body += [cloud(180, 300, 1.0), cloud(720, 900, 0.75, 0.95), cloud(160, 1400, 0.6, 0.9), cloud(940, 1760, 0.8, 0.9),
                 cloud(300, 2200, 0.7, 0.9)]
    write(f"Main/001_Background/sky_{'night' if night else 'morning'}.svg", W, SKY_H, body, defs)


THEMES = STOREY_THEMES

# Each storey keeps its props clear of the overlays drawn on it: the name plate at the top left
# (x 35..365, y 63..133), the level board on the right (x 640..880, y 62..233) and the gauge on
# the wooden floor strip; the open stage is x 380..630 and, below the plate, x 40..370.
FLOOR_TOP = FH - 62


def storey_shell(defs, wall, trim, stripe, props):
    floor_grad = defs.linear([(0, P["wood"]), (1, P["wood_dk"])])
    body = [rect(10, 40, FW - 20, FH - 44, r=26, fill=wall, stroke=INK, sw=7),
            rect(40, 92, FW - 80, FH - 150, r=18, fill="#FFFFFF", opacity=0.45),
            rect(16, FH - 62, FW - 32, 52, r=14, fill=floor_grad, stroke=INK, sw=6)]
    for k in range(1, 8):
        body.append(path(f"M{fmt(16 + k * (FW - 32) / 8)},{FH - 56} V{FH - 16}", stroke=P["wood_dk"], sw=4, opacity=0.6))
    body += props
    n = 12
    w = (FW - 20) / n
    body.append(rect(4, 10, FW - 8, 40, r=14, fill=trim, stroke=INK, sw=6))
    for k in range(n):
        x = 10 + k * w
        col = stripe if k % 2 == 0 else "#FFFFFF"
        body.append(path(f"M{fmt(x)},46 H{fmt(x + w)} V62 A{fmt(w/2)},{fmt(w/2 * 0.7)} 0 0 1 {fmt(x)},62 Z", fill=col, stroke=INK, sw=5))
    body.append(rect(24, 18, FW - 48, 10, r=5, fill="#FFFFFF", opacity=0.4))
    return body


def shelf(x, y, w):
    return [rect(x, y, w, 14, r=6, fill=P["wood"], stroke=INK, sw=5)]


def counter(x0, x1, top, face=P["cream"], front=P["wood"]):
    """A shop counter standing on the floor strip."""
    return [rect(x0, top + 14, x1 - x0, FLOOR_TOP - top - 14, r=8, fill=front, stroke=INK, sw=5),
            path(f"M{x0 + 20},{top + 30} V{FLOOR_TOP - 8} M{x1 - 20},{top + 30} V{FLOOR_TOP - 8}", stroke=P["wood_dk"], sw=4, opacity=0.6),
            rect(x0 - 8, top, x1 - x0 + 16, 18, r=8, fill=face, stroke=INK, sw=5)]


def props_exchange():
    out = []
    kinds = "ABCDE"
    out += [rect(60, 200, 780, 30, r=15, fill="#8C8FA8", stroke=INK, sw=6)]
    for k in range(8):
        out.append(circle(90 + k * 103, 215, 9, fill="#C9CBDA", stroke=INK, sw=4))
    for i, kd in enumerate(kinds):
        out.append(kind_tile(kd, 130 + i * 150, 166, 62, ow=4.5, mood="happy" if i % 2 else "normal"))
    out += shelf(80, 128, 300)
    out += [coin(610, 124, 26, ow=4), coin(660, 130, 22, squeeze=0.5, ow=4), coin(720, 122, 24, ow=4)]
    return out


def loaf(x, y, w=36, h=20):
    return [ellipse(x, y, w, h, fill="#E9A55B", stroke=INK, sw=5),
            path(f"M{x - w * 0.4},{y - 6} L{x - w * 0.2},{y + 6} M{x},{y - 8} L{x + w * 0.2},{y + 4} M{x + w * 0.4},{y - 6} L{x + w * 0.55},{y + 2}",
                 stroke=P["wood_dk"], sw=4)]


def props_bakery():
    # A brick oven with its fire, a counter of loaves and a cake on a stand.
    oven = [path(f"M60,{FLOOR_TOP} V190 Q60,132 150,132 Q240,132 240,190 V{FLOOR_TOP} Z", fill="#D9795B", stroke=INK, sw=6),
            path("M92,162 H128 M170,150 H208 M80,196 H116 M186,190 H222", stroke="#B85A40", sw=5),
            path(f"M104,{FLOOR_TOP} V210 Q104,178 150,178 Q196,178 196,210 V{FLOOR_TOP} Z", fill=INK),
            path(f"M118,{FLOOR_TOP} Q112,212 132,196 Q134,212 150,190 Q160,210 168,198 Q186,214 182,{FLOOR_TOP} Z",
                 fill=P["orange"], stroke=INK, sw=4),
            path(f"M138,{FLOOR_TOP} Q136,220 150,208 Q164,222 162,{FLOOR_TOP} Z", fill=P["yellow"])]
    out = oven + counter(280, 620, 186)
    for i, x in enumerate((322, 392, 462)):
        out += loaf(x, 166 - (i % 2) * 4)
    out += [rect(538, 176, 64, 10, r=5, fill=P["cream"], stroke=INK, sw=4), path("M570,186 V176", stroke=INK, sw=5),
            rect(540, 132, 60, 44, r=10, fill=P["pink"], stroke=INK, sw=5), rect(540, 132, 60, 14, r=7, fill="#FFFFFF", stroke=INK, sw=4),
            circle(570, 122, 10, fill=P["red"], stroke=INK, sw=4)]
    out += [path("M420,96 Q446,74 474,96 Q500,74 526,96", stroke=P["wood"], sw=6), sparkle(600, 96, 12, fill=P["yellow_lt"], stroke=INK, sw=3)]
    return out


def cup(x, y, col):
    return [path(f"M{x-30},{y} H{x+30} Q{x+28},{y+50} {x},{y+52} Q{x-28},{y+50} {x-30},{y} Z", fill=col, stroke=INK, sw=5),
            path(f"M{x+28},{y+12} Q{x+48},{y+14} {x+28},{y+34}", stroke=INK, sw=5),
            path(f"M{x-8},{y-10} Q{x-16},{y-26} {x-6},{y-40} M{x+8},{y-10} Q{x},{y-26} {x+10},{y-40}", stroke="#FFFFFF", sw=5, opacity=0.9)]


def props_starlight_cafe():
    # Night-blue window with stars, a hanging star lamp, a coffee machine and cups on the counter.
    out = [rect(400, 76, 220, 96, r=14, fill="#34315A", stroke=INK, sw=5)]
    for x, y, r in [(430, 100, 9), (478, 124, 6), (540, 96, 8), (590, 130, 10), (600, 92, 5), (452, 150, 5)]:
        out.append(sparkle(x, y, r, fill="#FFF6C8", stroke=INK, sw=2.5))
    out += [circle(560, 112, 16, fill="#FFF3B8", stroke=INK, sw=4), circle(566, 106, 14, fill="#34315A")]
    out += counter(60, 620, 200, face="#C9C6F5", front="#8E86D9")
    out += [path("M510,62 V84", stroke=INK, sw=4),
            path(rounded_poly(star_points(510, 108, 24, 11), 4), fill=P["yellow"], stroke=INK, sw=4)]
    out += [rect(80, 142, 100, 58, r=12, fill="#B9BCCF", stroke=INK, sw=5), rect(96, 154, 68, 16, r=6, fill=INK),
            circle(110, 162, 4, fill=P["red"]), circle(126, 162, 4, fill=P["green"]), path("M120,180 V192", stroke=INK, sw=6)]
    for i, col in enumerate([P["cream"], P["pink"], P["yellow_lt"]]):
        out += cup(250 + i * 110, 150, col)
    return out


def gear(cx, cy, r, col):
    pts = []
    for k in range(16):
        rr = r if k % 2 == 0 else r * 0.78
        a1 = math.radians(k * 22.5 - 6)
        a2 = math.radians(k * 22.5 + 6)
        pts += [(cx + rr * math.cos(a1), cy + rr * math.sin(a1)), (cx + rr * math.cos(a2), cy + rr * math.sin(a2))]
    return [poly(pts, fill=col, stroke=INK, sw=5), circle(cx, cy, r * 0.32, fill=P["cream"], stroke=INK, sw=5)]


def props_workshop():
    # Gears turning, a workbench with a little robot being finished, and sparkles.
    out = gear(120, 186, 50, P["yellow"]) + gear(206, 158, 32, P["blue_lt"]) + gear(250, 206, 26, P["red_lt"])
    out += counter(300, 620, 196, face=P["wood"], front=P["wood_dk"])
    out += [rect(400, 128, 80, 62, r=14, fill=P["blue"], stroke=INK, sw=5), rect(414, 96, 52, 36, r=10, fill=P["blue_lt"], stroke=INK, sw=5),
            circle(430, 113, 6, fill=INK), circle(450, 113, 6, fill=INK), path("M440,96 V82", stroke=INK, sw=4),
            circle(440, 78, 7, fill=P["red"], stroke=INK, sw=3), rect(416, 146, 48, 14, r=7, fill="#FFFFFF", opacity=0.5)]
    out += [path("M520,188 L560,150", stroke=P["wood_dk"], sw=10), rect(548, 130, 40, 24, r=6, fill="#B9BCCF", stroke=INK, sw=5),
            path("M340,190 Q350,170 372,176", stroke=P["green"], sw=8)]
    for x, y, r in [(520, 100, 14), (590, 80, 10), (360, 120, 10)]:
        out.append(sparkle(x, y, r, fill=P["yellow_lt"], stroke=INK, sw=3))
    return out


def props_theatre():
    # A little stage in the clouds: curtains, a painted sky, a star performer and two rows of seats.
    sky = [rect(396, 72, 228, 132, r=10, fill="#9EDFFA", stroke=INK, sw=5), cloud(470, 128, 0.32), cloud(570, 104, 0.26)]
    curtains = []
    for x0, x1, side in ((390, 440, 1), (580, 630, -1)):
        inner = x1 if side == 1 else x0
        outer = x0 if side == 1 else x1
        curtains += [path(f"M{outer},68 H{inner} Q{inner - 26 * side},140 {inner - 6 * side},206 H{outer} Z", fill=P["red"], stroke=INK, sw=5),
                     path(f"M{outer + 14 * side},80 Q{outer + 20 * side},140 {outer + 16 * side},200", stroke=P["red_dk"], sw=5)]
    stage = [rect(380, 200, 260, FLOOR_TOP - 200, r=8, fill=P["wood"], stroke=INK, sw=5), rect(372, 196, 276, 14, r=7, fill=P["red_dk"], stroke=INK, sw=4)]
    star = [kind_tile("D", 510, 168, 56, mood="happy", ow=4.5)]
    seats = []
    for row, y in enumerate((176, 206)):
        for k in range(4):
            x = 70 + k * 74 + row * 18
            seats += [rect(x, y, 58, FLOOR_TOP - y, r=12, fill=P["red"] if (k + row) % 2 else P["red_dk"], stroke=INK, sw=5)]
    return sky + [path("M398,72 H622", stroke=INK, sw=6)] + stage + star + curtains + seats + \
        [sparkle(240, 150, 10, fill=P["yellow_lt"], stroke=INK, sw=3)]


def props_lookout():
    # The top of the tower: a wide window onto the sky, a golden telescope and a heap of gold.
    view = [rect(390, 72, 236, 150, r=14, fill="#8FD6F7", stroke=INK, sw=6),
            path("M390,190 Q450,160 510,186 Q570,156 626,184 V208 Q626,222 612,222 H404 Q390,222 390,208 Z", fill=P["grass"], stroke=INK, sw=5),
            cloud(452, 118, 0.3), circle(584, 104, 18, fill=P["yellow"], stroke=INK, sw=4),
            path("M508,72 V222 M390,148 H626", stroke=P["yellow_dk"], sw=8), path("M508,72 V222 M390,148 H626", stroke=P["yellow"], sw=4)]
    scope = [path(f"M280,{FLOOR_TOP} L316,176 L352,{FLOOR_TOP} M316,176 V{FLOOR_TOP}", stroke=INK, sw=8),
             path(f"M280,{FLOOR_TOP} L316,176 L352,{FLOOR_TOP} M316,176 V{FLOOR_TOP}", stroke=P["wood"], sw=4),
             g([rect(-46, -15, 92, 30, r=12, fill=P["yellow"], stroke=INK, sw=5), rect(40, -19, 22, 38, r=8, fill=P["yellow_dk"], stroke=INK, sw=5),
                rect(-60, -11, 18, 22, r=6, fill=P["yellow_dk"], stroke=INK, sw=5), rect(-34, -9, 60, 7, r=3.5, fill="#FFFFFF", opacity=0.6)],
               transform="translate(322,160) rotate(-28)")]
    gold = [coin(82 + k * 34, FLOOR_TOP - 18, 18, squeeze=0.45, ow=3.5) for k in range(5)]
    gold += [coin(100 + k * 36, FLOOR_TOP - 40, 18, squeeze=0.45, ow=3.5) for k in range(4)]
    gold += [coin(140, 168, 22, ow=4), coin(196, 180, 20, ow=4), sparkle(230, 150, 11, fill="#FFFFFF", stroke=INK, sw=3)]
    return view + scope + gold


PROPS = [props_exchange, props_bakery, props_starlight_cafe, props_workshop, props_theatre, props_lookout]


def floors():
    for i, (theme, props) in enumerate(zip(THEMES, PROPS)):
        defs = Defs()
        write(f"Main/003_Floors/floor_{i + 1}.svg", FW, FH, storey_shell(defs, *theme, props()), defs)


# The building around the storeys: each storey's outer wall is wider than its panel, so pillars show at
# both sides and a stone ledge between storeys; the panel (900 wide) covers the middle.
SW = 1020                # an outer wall or the construction storey
SIDE = (SW - FW) // 2    # how far the wall reaches past the panel on each side
BRICK, BRICK_LINE = "#F2D4A8", "#D6AE7C"


def wall_body(defs, trim, glass, ground_floor=False):
    stone = defs.linear([(0, P["stone"]), (1, P["stone_dk"])], x2=1, y2=0)
    body = [rect(0, 0, SW, FH, fill=BRICK)]
    for row, y in enumerate(range(18, FH - 14, 30)):
        body.append(path(f"M0,{y} H{SW}", stroke=BRICK_LINE, sw=4))
        for x in range(30 if row % 2 else 0, SW, 60):
            body.append(path(f"M{x},{y} V{y + 30}", stroke=BRICK_LINE, sw=4))
    for x0 in (4, SW - 4 - 78):
        body += [rect(x0, 14, 78, FH - 28, r=10, fill=stone, stroke=INK, sw=6),
                 rect(x0 + 12, 26, 12, FH - 58, r=6, fill="#FFFFFF", opacity=0.35)]
        for y in (92, 170):
            body.append(path(f"M{x0 + 4},{y} H{x0 + 74}", stroke=P["stone_dk"], sw=4))
        body += [rect(x0 - 6, 2, 90, 26, r=9, fill=trim, stroke=INK, sw=6),
                 rect(x0 + 2, 7, 74, 7, r=3.5, fill="#FFFFFF", opacity=0.4)]
        # A wall lantern on each pillar, lit in the storey's colour.
        cx = x0 + 39
        body += [path(f"M{cx},{112} V{126}", stroke=INK, sw=5),
                 rect(cx - 17, 126, 34, 44, r=10, fill=glass, stroke=INK, sw=5),
                 rect(cx - 9, 134, 7, 26, r=3.5, fill="#FFFFFF", opacity=0.6),
                 rect(cx - 21, 166, 42, 10, r=5, fill=INK)]
    ledge = FH - 22
    body += [rect(-6, ledge, SW + 12, 22, r=6, fill=stone, stroke=INK, sw=6),
             rect(8, ledge + 4, SW - 16, 5, r=2.5, fill="#FFFFFF", opacity=0.4)]
    if ground_floor:
        # The ground floor stands on a plinth of big stones.
        for k, x in enumerate(range(-10, SW, 92)):
            body.append(rect(x, ledge - 2, 88, 26, r=8, fill=P["stone_dk"] if k % 2 else P["stone"], stroke=INK, sw=5))
    return body


def walls():
    for i, (wall, trim, stripe) in enumerate(THEMES):
        defs = Defs()
        write(f"Main/003_Floors/storey_{i + 1}.svg", SW, FH, wall_body(defs, trim, stripe, ground_floor=i == 0), defs)


SIGN_W, SIGN_H = 440, 180    # the construction sign, the request button
SIGN_POSTS = (SW / 2 - 110, SW / 2 + 110)


def placeholder_body(w=SW):
    """Scaffolding round an empty storey, with the posts of the construction sign in its middle."""
    def beam(seg, width=16):
        return [path(seg, stroke=INK, sw=width), path(seg, stroke=P["wood"], sw=width - 7)]
    body = []
    for x in (30, w - 30, w * 0.33, w * 0.67):
        body += beam(f"M{fmt(float(x))},{FH - 10} V44")
    for y in (60, 176):
        body.append(rect(14, y, w - 28, 26, r=10, fill=P["wood"], stroke=INK, sw=6))
        body.append(rect(24, y + 5, w - 48, 6, r=3, fill="#FFFFFF", opacity=0.3))
    for k in range(3):
        x0 = 40 + k * (w - 80) / 3
        body += beam(f"M{fmt(float(x0 + 16))},86 L{fmt(float(x0 + (w - 80) / 3 - 16))},176", 12)
    body.append(rect(14, FH - 46, w - 28, 38, r=10, fill=P["yellow"], stroke=INK, sw=6))
    for k in range(int(w // 62) + 1):
        x = 24 + k * 62
        body.append(path(f"M{x},{FH-44} L{x+30},{FH-44} L{x+10},{FH-10} L{x-20},{FH-10} Z", fill=INK, opacity=0.85))
    # Bricks and a bucket on the left, a hook with a crate on the right, clear of the sign.
    for row, n in enumerate((4, 3, 2)):
        for k in range(n):
            body.append(rect(70 + row * 22 + k * 46, FH - 90 - row * 26, 44, 24, r=5, fill="#D9795B", stroke=INK, sw=4))
    body += [path(f"M236,{FH - 48} L244,{FH - 104} H292 L300,{FH - 48} Z", fill=P["blue_lt"], stroke=INK, sw=5),
             path(f"M240,{FH - 104} Q268,{FH - 138} 296,{FH - 104}", stroke=INK, sw=4)]
    hx = w - 150
    body += [path(f"M{hx},0 V96", stroke=INK, sw=5), path(f"M{hx - 12},96 Q{hx},124 {hx + 12},106", stroke=INK, sw=6),
             rect(hx - 46, 118, 92, 64, r=8, fill=P["orange"], stroke=INK, sw=5),
             path(f"M{hx - 46},138 H{hx + 46} M{hx - 46},162 H{hx + 46}", stroke=P["orange_dk"], sw=4)]
    if w == SW:
        for x in SIGN_POSTS:
            body += beam(f"M{fmt(float(x))},{FH - 12} V150", 18)
    return body


def placeholder():
    write("Main/003_Floors/floor_placeholder.svg", SW, FH, placeholder_body())


def sign(pressed):
    """The construction sign that builds the storey: a hammer on its left, the price (a text label) on its cream face."""
    defs = Defs()
    drop = 8 if pressed else 0
    w, h = SIGN_W, SIGN_H
    face = defs.linear([(0, P["cream"]), (1, "#F3E2BD")])
    body = [rect(6, 18, w - 12, h - 24, r=30, fill=INK)] if not pressed else []
    body += [rect(6, 6 + drop, w - 12, h - 24, r=30, fill=P["yellow"], stroke=INK, sw=7)]
    # Hazard stripes round the rim.
    for k in range(9):
        x = 30 + k * 46
        body.append(path(f"M{x},{10 + drop} L{x + 20},{10 + drop} L{x - 4},{34 + drop} L{x - 24},{34 + drop} Z", fill=INK, opacity=0.85))
        body.append(path(f"M{x},{h - 42 + drop} L{x + 20},{h - 42 + drop} L{x - 4},{h - 20 + drop} L{x - 24},{h - 20 + drop} Z",
                         fill=INK, opacity=0.85))
    body += [rect(20, 38 + drop, w - 40, h - 84, r=18, fill=face, stroke=INK, sw=5),
             rect(34, 44 + drop, w - 68, 8, r=4, fill="#FFFFFF", opacity=0.7)]
    hammer = [rect(42, 36, 12, 50, r=5, fill=P["wood"], stroke=INK, sw=5), rect(20, 14, 56, 26, r=8, fill="#C9D6E6", stroke=INK, sw=6)]
    body.append(g(hammer, transform=f"translate(34,{34 + drop}) scale(0.95) rotate(-30 48 48)"))
    body.append(circle(150, 86 + drop, 22, fill=P["yellow"], stroke=INK, sw=4))
    body.append(path(f"M141,{86 + drop} H159 M150,{77 + drop} V95", stroke=INK, sw=5))
    write(f"Main/003_Floors/build_sign_{'pressed' if pressed else 'normal'}.svg", w, h, body, defs)


def ground_body(defs, gw=1080, gh=420):
    grass = defs.linear([(0, P["grass"]), (1, P["grass_dk"])])
    soil = defs.linear([(0, "#B97A45"), (1, "#8A542B")])
    body = [rect(-10, 90, gw + 20, gh, fill=soil, stroke=INK, sw=7),
            path(f"M-10,40 Q{gw/2},10 {gw+10},40 V150 Q{gw*0.75},176 {gw/2},150 Q{gw*0.25},124 -10,150 Z", fill=grass, stroke=INK, sw=7)]
    for x, y, r in [(120, 260, 26), (360, 320, 18), (600, 250, 22), (820, 330, 30), (980, 240, 16), (240, 380, 20)]:
        body.append(ellipse(x, y, r * 1.3, r, fill="#C99466", stroke=INK, sw=5))
    body.append(path(f"M340,40 Q{gw/2},28 740,40 L800,150 Q{gw/2},130 280,150 Z", fill=P["stone"], stroke=INK, sw=6))
    for x in (70, 180, 900, 1010):
        body.append(flower(x, 60, P["pink"] if x % 2 else P["yellow"]))
    return body


def ground():
    defs = Defs()
    write("Main/004_Ground/ground.svg", 1080, 420, ground_body(defs), defs)


def character_body(female):
    skin, hair = "#FFD7B5", ("#8A4B2A" if not female else "#4A2E6B")
    shirt = P["red"] if female else P["blue"]
    body = [ellipse(100, 308, 60, 10, fill=INK, opacity=0.2)]
    body += [rect(70, 236, 26, 66, r=12, fill="#4B5DA8", stroke=INK, sw=6), rect(104, 236, 26, 66, r=12, fill="#4B5DA8", stroke=INK, sw=6),
             ellipse(82, 300, 20, 11, fill=INK), ellipse(118, 300, 20, 11, fill=INK)]
    if female:
        body.append(path("M58,250 L74,170 H126 L142,250 Q100,262 58,250 Z", fill=shirt, stroke=INK, sw=6))
    else:
        body.append(rect(62, 166, 76, 88, r=24, fill=shirt, stroke=INK, sw=6))
    body += [rect(38, 172, 24, 70, r=12, fill=skin, stroke=INK, sw=6), rect(138, 172, 24, 70, r=12, fill=skin, stroke=INK, sw=6),
             rect(80, 176, 40, 10, r=5, fill="#FFFFFF", opacity=0.4)]
    if female:
        body.append(path("M44,100 Q40,200 70,196 L130,196 Q160,200 156,100 Z", fill=hair, stroke=INK, sw=6))
    body += [circle(100, 100, 62, fill=skin, stroke=INK, sw=6)]
    if female:
        body += [path("M38,100 Q40,30 100,32 Q160,30 162,100 Q130,70 100,60 Q70,76 38,100 Z", fill=hair, stroke=INK, sw=6),
                 circle(150, 54, 16, fill=P["pink"], stroke=INK, sw=5)]
    else:
        body += [path("M38,96 Q36,34 100,34 Q166,34 162,96 Q150,66 120,62 L110,76 L98,62 Q60,62 38,96 Z", fill=hair, stroke=INK, sw=6)]
    body += [ellipse(78, 108, 7, 10, fill=INK), ellipse(122, 108, 7, 10, fill=INK),
             circle(80, 104, 2.5, fill="#FFFFFF"), circle(124, 104, 2.5, fill="#FFFFFF"),
             path("M86,132 Q100,146 114,132", stroke=INK, sw=5),
             ellipse(62, 128, 10, 6, fill=P["pink"], opacity=0.6), ellipse(138, 128, 10, 6, fill=P["pink"], opacity=0.6)]
    return body


def character(female):
    write(f"Main/005_Characters/{'female' if female else 'male'}.svg", 200, 320, character_body(female))


# Visitor walk: (left leg swing, right leg swing, body bob) in px
WALK = [(-14, 14, 0), (0, 0, -6), (14, -14, 0), (0, 0, -6)]


def leg(x, top, swing):
    return g([rect(x - 13, top, 26, 62, r=12, fill="#5A4F7A", stroke=INK, sw=6), ellipse(x + 2, top + 62, 20, 11, fill=INK)],
             transform=f"rotate({fmt(float(swing))} {x} {top})")


def visitor_frame(i, swing_l, swing_r, bob):
    """The visitor faces left, the way it first walks; it turns round to walk back."""
    skin = "#F2C199"
    body = [ellipse(100, 308, 60, 10, fill=INK, opacity=0.2), leg(84, 238, swing_l), leg(116, 238, swing_r)]
    up = [rect(58, 160, 84, 92, r=26, fill=P["orange"], stroke=INK, sw=6),
          path("M60,196 H140", stroke=P["orange_dk"], sw=6),
          rect(34, 170, 24, 66, r=12, fill=skin, stroke=INK, sw=6),
          circle(100, 104, 60, fill=skin, stroke=INK, sw=6),
          path("M36,92 Q40,30 100,30 Q160,30 164,92 Z", fill=P["red"], stroke=INK, sw=6),
          rect(30, 84, 150, 20, r=10, fill=P["red_dk"], stroke=INK, sw=6),
          circle(100, 56, 12, fill=P["yellow"], stroke=INK, sw=4),
          ellipse(80, 120, 7, 10, fill=INK), ellipse(122, 120, 7, 10, fill=INK),
          circle(82, 116, 2.5, fill="#FFFFFF"), circle(124, 116, 2.5, fill="#FFFFFF"),
          path("M84,140 Q100,156 116,140 Z", fill=INK, stroke=INK, sw=4),
          path("M78,134 Q86,128 94,134 M106,134 Q114,128 122,134", stroke="#8A4B2A", sw=5),
          ellipse(62, 136, 10, 6, fill=P["pink"], opacity=0.6), ellipse(140, 136, 10, 6, fill=P["pink"], opacity=0.6)]
    body.append(g(up, transform=f"translate(0,{bob})"))
    # The screen it carries shows a coin, which reads the same when it turns round.
    screen = [rect(18, 176, 62, 46, r=10, fill=P["purple"], stroke=INK, sw=6), coin(49, 199, 14, ow=3)]
    write(f"Main/005_Characters/npc_ad_{i:02d}.svg", 200, 320,
          [g(body, transform="translate(200,0) scale(-1,1)"), g(screen, transform=f"translate(0,{bob})")])


def visitor():
    for i, (l, r, bob) in enumerate(WALK):
        visitor_frame(i, l, r, bob)
    # The bubble turns with the visitor; what it offers is drawn on its own, so the play mark never points back.
    tail = "M92,118 L84,138 L118,118"
    body = [rect(6, 8, 188, 112, r=40, fill=INK), path(tail, fill="#FFFFFF", stroke=INK, sw=6),
            rect(6, 4, 188, 112, r=40, fill="#FFFFFF", stroke=INK, sw=6), path("M94,114 H118", stroke="#FFFFFF", sw=8)]
    write("Main/005_Characters/npc_ad_bubble.svg", 200, 140, body)
    for i, (squeeze, lift) in enumerate([(1.0, 0), (0.45, -4)]):
        offer = [rect(22, 18, 86, 64, r=13, fill=P["purple"], stroke=INK, sw=5),
                 path("M54,34 L80,50 L54,66 Z", fill="#FFFFFF", stroke=INK, sw=4),
                 path("M44,86 H86", stroke=INK, sw=5),
                 coin(136, 56 + lift, 22, squeeze=squeeze, ow=4)]
        if i == 1:
            offer.append(sparkle(160, 24, 9, fill=P["yellow_lt"], stroke=INK, sw=2.5))
        write(f"Main/005_Characters/npc_ad_offer_{i:02d}.svg", 180, 104, offer)


def nameboard():
    w, h = 330, 70
    body = [rect(4, 8, w - 8, h - 10, r=28, fill=INK),
            rect(4, 4, w - 8, h - 10, r=28, fill=P["wood_dk"], stroke=INK, sw=6),
            rect(20, 12, w - 40, 10, r=5, fill="#FFFFFF", opacity=0.25)]
    for x in (24, w - 24):
        body += [circle(x, h / 2 - 2, 6, fill=P["yellow"], stroke=INK, sw=3)]
    write("Main/003_Floors/nameboard.svg", w, h, body)


def lvboard():
    # Level number on the top row beside a star, the next price with a coin on the bottom row.
    w, h = 240, 150
    defs = Defs()
    face = defs.linear([(0, P["cream"]), (1, "#F6E6C4")])
    body = [rect(6, 12, w - 12, h - 16, r=24, fill=INK),
            rect(6, 6, w - 12, h - 16, r=24, fill=P["wood"], stroke=INK, sw=6),
            rect(18, 18, w - 36, h - 40, r=14, fill=face, stroke=INK, sw=4),
            path(f"M30,{78} H{w - 30}", stroke=P["wood"], sw=4, opacity=0.7),
            path(rounded_poly(star_points(40, 46, 22, 10), 3), fill=P["yellow"], stroke=INK, sw=4),
            rect(24, 22, w - 48, 8, r=4, fill="#FFFFFF", opacity=0.5)]
    write("Main/003_Floors/lvboard.svg", w, h, body, defs)


def lvup_mark():
    s = 76
    arrow = "M38,14 L60,38 H47 V60 H29 V38 H16 Z"
    body = [circle(38, 41, 32, fill=INK), circle(38, 38, 32, fill=P["green"], stroke=INK, sw=4.5),
            path("M20,24 Q38,8 56,24", stroke="#FFFFFF", sw=4, opacity=0.5),
            path(arrow, fill="#FFFFFF", stroke=INK, sw=4)]
    write("Main/003_Floors/lvup_mark.svg", s, s, body)


def floor_gauge():
    # The gold gauge sits on the storey's wooden floor strip; the fill is drawn over the back at the same rect.
    w, h = 400, 48
    defs = Defs()
    gold = defs.linear([(0, P["yellow_lt"]), (0.5, P["yellow"]), (1, P["yellow_dk"])])
    write("Main/003_Floors/gauge_back.svg", w, h, [rect(3, 3, w - 6, h - 6, r=21, fill="#3A3158", stroke=INK, sw=6)])
    write("Main/003_Floors/gauge_fill.svg", w, h, [rect(9, 9, w - 18, h - 18, r=15, fill=gold),
                                                    rect(21, 13, w - 42, 7, r=3.5, fill="#FFFFFF", opacity=0.55)], defs)


def build_effect():
    # Dust puffs along the new storey's floor swell, then shrink and drift up while stars appear.
    # Overlapping puffs stay opaque: faded shapes would show their outlines through each other.
    for i in range(6):
        grow = [0.4, 0.75, 1.0, 0.85, 0.6, 0.35][i]
        rims, fills = [], []
        for k in range(7):
            x = 70 + k * 127
            y = FH - 50 - (k % 2) * 24 - i * 14
            r = (38 + (k % 3) * 10) * grow
            rims.append(circle(x, y, r + 6, fill=INK))
            fills.append(circle(x, y, r, fill="#FFFFFF"))
        body = rims + fills
        if i >= 2:
            for k in range(4):
                x = 150 + k * 200
                body.append(sparkle(x, 120 - i * 10 + (k % 2) * 30, 10 + i * 3, fill=P["yellow_lt"], stroke=INK, sw=3,
                                    opacity=1 if i < 5 else 0.5))
        write(f"Main/006_Effects/build_{i:02d}.svg", FW, FH, body)
    # The last frame is empty: a played-out effect leaves nothing over the storey.
    write("Main/006_Effects/build_06.svg", FW, FH, [])


def levelup_effect():
    s = 240
    for i in range(6):
        rise = min(i, 3) * 18
        op = [1, 1, 1, 1, 0.6, 0.3][i]
        k = [0.5, 0.85, 1.05, 1.0, 0.8, 0.5][i]
        arrow = "M0,-56 L44,-6 H18 V46 H-18 V-6 H-44 Z"
        body = [circle(120, 130, 40 + i * 14, stroke=INK, sw=10, opacity=op * 0.6),
                circle(120, 130, 40 + i * 14, stroke=P["green_lt"], sw=5, opacity=op * 0.8),
                g([path(arrow, fill=P["green"], stroke=INK, sw=6 / k), path("M-8,0 V34", stroke="#FFFFFF", sw=6 / k, opacity=0.6)],
                  transform=f"translate(120,{130 - rise}) scale({fmt(k)})")]
        for a in (200, 250, 290, 340):
            r = 64 + min(i, 3) * 10
            body.append(sparkle(120 + r * math.cos(math.radians(a)), 130 + r * math.sin(math.radians(a)), 8 + i * 2,
                                fill=P["yellow_lt"], stroke=INK, sw=3, opacity=op))
        write(f"Main/006_Effects/levelup_{i:02d}.svg", s, s, body)
    write("Main/006_Effects/levelup_06.svg", s, s, [])


def make():
    build_effect()
    levelup_effect()
    visitor()
    sky(False)
    sky(True)
    floors()
    nameboard()
    lvboard()
    lvup_mark()
    floor_gauge()
    placeholder()
    walls()
    sign(False)
    sign(True)
    ground()
    character(False)
    character(True)
