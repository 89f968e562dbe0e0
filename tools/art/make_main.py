"""Main screen: day and night skies, six floor panels with their name plate, level board and gauge, the
construction placeholder, the ground, two characters, the visitor and the floor effects."""
import math
from svg import INK, P, Defs, write, circle, ellipse, rect, path, poly, g, sparkle, star_points, rounded_poly, fmt
from pieces import coin, kind_tile
from make_title import cloud, sun, flower

W, H = 1080, 1920
FW, FH = 900, 300


def sky(night):
    defs = Defs()
    if night:
        grad = defs.linear([(0, "#1E1B3C"), (0.6, "#34315A"), (1, "#474563")])
    else:
        grad = defs.linear([(0, "#6CCBF5"), (0.6, "#B4E6F5"), (1, "#D8F0F0")])
    body = [rect(0, 0, W, H, fill=grad)]
    if night:
        glow = defs.radial([(0, "#FFF6C8", 0.5), (1, "#FFF6C8", 0)])
        body += [circle(830, 260, 200, fill=glow), circle(830, 260, 84, fill="#FFF3B8", stroke=INK, sw=8),
                 circle(800, 240, 16, fill="#EBDD9A"), circle(860, 290, 11, fill="#EBDD9A"), circle(850, 222, 8, fill="#EBDD9A")]
        for i in range(34):
            x = (i * 367) % 1040 + 20
            y = (i * 211) % 1300 + 40
            if abs(x - 830) < 140 and abs(y - 260) < 140:
                continue
            r = 8 + (i % 3) * 5
            body.append(sparkle(x, y, r, fill="#FFF6C8" if i % 2 else "#FFFFFF", stroke=INK, sw=2.5, opacity=0.9))
    else:
        body.append(sun(840, 240, 80, defs))
        body += [cloud(180, 300, 1.0), cloud(700, 640, 0.75, 0.95), cloud(160, 1000, 0.6, 0.9), cloud(940, 1240, 0.8, 0.9)]
    write(f"Main/001_Background/sky_{'night' if night else 'morning'}.svg", W, H, body, defs)


THEMES = [  # wall, trim, awning stripe colour
    ("#FFE3A8", P["orange"], P["red"]),
    ("#D9ECFF", P["blue"], P["blue"]),
    ("#E4E2FF", "#5A5FD1", P["yellow"]),
    ("#E6F7D9", P["green_dk"], P["orange"]),
    ("#FFE6E2", P["red_dk"], P["red"]),
    ("#DFF6F5", "#2BB0A8", P["yellow"]),
]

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


def placeholder_body():
    body = [path(f"M30,{FH-10} V70 M{FW-30},{FH-10} V70", stroke=INK, sw=16), path(f"M30,{FH-10} V70 M{FW-30},{FH-10} V70", stroke=P["wood"], sw=9)]
    for y in (70, 180):
        body += [rect(20, y, FW - 40, 26, r=10, fill=P["wood"], stroke=INK, sw=6)]
    for k in range(4):
        x = 60 + k * 205
        seg = f"M{x},{96} L{x + 180},{180}"
        body += [path(seg, stroke=INK, sw=14), path(seg, stroke=P["wood_dk"], sw=7)]
    body.append(rect(20, FH - 44, FW - 40, 36, r=10, fill=P["yellow"], stroke=INK, sw=6))
    for k in range(14):
        x = 30 + k * 62
        body.append(path(f"M{x},{FH-42} L{x+30},{FH-42} L{x+10},{FH-10} L{x-20},{FH-10} Z", fill=INK, opacity=0.85))
    body += [rect(360, 200, 70, 56, r=8, fill=P["orange"], stroke=INK, sw=5), rect(440, 214, 90, 42, r=8, fill=P["blue_lt"], stroke=INK, sw=5),
             path("M560,256 L600,196 L640,256 Z", fill=P["orange"], stroke=INK, sw=5),
             path("M572,236 H628", stroke="#FFFFFF", sw=6)]
    return body


def placeholder():
    write("Main/003_Floors/floor_placeholder.svg", FW, FH, placeholder_body())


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
    skin = "#F2C199"
    body = [ellipse(100, 308, 60, 10, fill=INK, opacity=0.2), leg(84, 238, swing_l), leg(116, 238, swing_r)]
    up = [rect(58, 160, 84, 92, r=26, fill=P["orange"], stroke=INK, sw=6),
          path("M60,196 H140", stroke=P["orange_dk"], sw=6),
          rect(120, 176, 62, 46, r=10, fill=P["purple"], stroke=INK, sw=6),
          path("M144,188 L162,199 L144,210 Z", fill="#FFFFFF", stroke=INK, sw=3),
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
    write(f"Main/005_Characters/npc_ad_{i:02d}.svg", 200, 320, body)


def visitor():
    for i, (l, r, bob) in enumerate(WALK):
        visitor_frame(i, l, r, bob)
    tail = "M60,118 L44,138 L86,118"
    body = [rect(6, 8, 188, 112, r=40, fill=INK), path(tail, fill="#FFFFFF", stroke=INK, sw=6),
            rect(6, 4, 188, 112, r=40, fill="#FFFFFF", stroke=INK, sw=6), path("M62,114 H86", stroke="#FFFFFF", sw=8),
            rect(62, 30, 76, 58, r=12, fill=P["purple"], stroke=INK, sw=5),
            path("M90,44 L114,59 L90,74 Z", fill="#FFFFFF", stroke=INK, sw=4),
            coin(150, 80, 16, ow=3.5)]
    write("Main/005_Characters/npc_ad_bubble.svg", 200, 140, body)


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
    ground()
    character(False)
    character(True)
