"""The prologue: four story scenes that tell one story (the family's tower, a call, a cry for help,
the journey there), the character choice and the skip button's art. Each story scene's parts are
full-screen layers, so a later layer covers the earlier scene as it fades in."""
import math
from svg import INK, P, Defs, write, circle, ellipse, rect, path, poly, g, sparkle, star_points, fmt
from pieces import tower, kind_tile, coin
from make_title import cloud, sun, hill, flower
from make_main import character_body

W, H = 1080, 1920
SKIN = "#FFD7B5"


def day_sky(defs, top="#4FC3F7", bottom="#E4F7F7"):
    return rect(0, 0, W, H, fill=defs.linear([(0, top), (0.6, "#A8E2F7"), (1, bottom)]))


def hills(defs, horizon=1420):
    ground = defs.linear([(0, P["grass"]), (1, P["grass_dk"])])
    return [hill(f"M-20,{horizon} Q300,{horizon - 130} 620,{horizon - 20} Q880,{horizon - 100} 1100,{horizon - 40} V1940 H-20 Z", P["green_lt"]),
            hill(f"M-20,{horizon + 150} Q540,{horizon + 40} 1100,{horizon + 150} V1940 H-20 Z", ground)]


def parent(cx, feet, s, mum, mood="happy", arms_up=False, phone=False):
    """A parent in the characters' style: father with a moustache and glasses, mother with a bun."""
    hair = "#7A6A66" if not mum else "#5A3E6B"
    shirt = P["green"] if not mum else P["orange"]
    parts = [ellipse(100, 312, 66, 11, fill=INK, opacity=0.2),
             rect(68, 236, 28, 70, r=12, fill="#5A4F7A", stroke=INK, sw=6), rect(104, 236, 28, 70, r=12, fill="#5A4F7A", stroke=INK, sw=6),
             ellipse(80, 306, 21, 11, fill=INK), ellipse(120, 306, 21, 11, fill=INK)]
    if mum:
        parts.append(path("M54,256 L72,166 H128 L146,256 Q100,270 54,256 Z", fill=shirt, stroke=INK, sw=6))
        parts.append(path("M80,176 H120 L114,220 H86 Z", fill="#FFFFFF", stroke=INK, sw=4))
    else:
        parts.append(rect(58, 162, 84, 96, r=26, fill=shirt, stroke=INK, sw=6))
        parts.append(path("M86,164 L100,190 L114,164", stroke=INK, sw=5))
    if arms_up:
        parts += [g([rect(-12, -70, 24, 74, r=12, fill=SKIN, stroke=INK, sw=6)], transform="translate(50,176) rotate(-28)"),
                  g([rect(-12, -70, 24, 74, r=12, fill=SKIN, stroke=INK, sw=6)], transform="translate(150,176) rotate(28)")]
    elif phone:
        parts += [rect(34, 172, 24, 72, r=12, fill=SKIN, stroke=INK, sw=6),
                  g([rect(-12, -66, 24, 70, r=12, fill=SKIN, stroke=INK, sw=6)], transform="translate(150,178) rotate(-20)"),
                  rect(150, 84, 30, 52, r=8, fill="#3A3355", stroke=INK, sw=5)]
    else:
        parts += [rect(34, 172, 24, 72, r=12, fill=SKIN, stroke=INK, sw=6), rect(142, 172, 24, 72, r=12, fill=SKIN, stroke=INK, sw=6)]
    if mum:
        parts.append(circle(100, 34, 26, fill=hair, stroke=INK, sw=6))
    parts.append(circle(100, 104, 62, fill=SKIN, stroke=INK, sw=6))
    if mum:
        parts.append(path("M38,104 Q38,40 100,40 Q162,40 162,104 Q140,74 100,70 Q60,74 38,104 Z", fill=hair, stroke=INK, sw=6))
    else:
        parts.append(path("M40,96 Q40,46 70,50 Q100,34 130,50 Q160,46 160,96 Q150,72 130,70 Q100,62 70,70 Q50,72 40,96 Z", fill=hair, stroke=INK, sw=6))
    eyes_y = 108
    if mood == "worried":
        parts += [path(f"M64,{eyes_y - 22} L90,{eyes_y - 14} M136,{eyes_y - 22} L110,{eyes_y - 14}", stroke=INK, sw=5)]
    if not mum:
        parts += [circle(78, eyes_y, 17, fill="#FFFFFF", stroke=INK, sw=5), circle(122, eyes_y, 17, fill="#FFFFFF", stroke=INK, sw=5),
                  path(f"M95,{eyes_y} H105", stroke=INK, sw=5)]
    parts += [ellipse(78, eyes_y, 6, 8, fill=INK), ellipse(122, eyes_y, 6, 8, fill=INK)]
    if not mum:
        parts.append(path("M74,136 Q88,126 100,134 Q112,126 126,136 Q112,144 100,140 Q88,144 74,136 Z", fill=hair, stroke=INK, sw=4))
    if mood == "worried":
        parts.append(path("M86,152 Q100,142 114,152", stroke=INK, sw=5))
        parts.append(path("M160,70 Q170,88 160,98 Q150,88 160,70 Z", fill=P["blue_lt"], stroke=INK, sw=4))
    else:
        parts.append(path("M84,146 Q100,164 116,146 Z", fill=INK, stroke=INK, sw=4))
    parts += [ellipse(60, 132, 10, 6, fill=P["pink"], opacity=0.6), ellipse(140, 132, 10, 6, fill=P["pink"], opacity=0.6)]
    return g(parts, transform=f"translate({fmt(cx - 100 * s)},{fmt(feet - 312 * s)}) scale({fmt(s)})")


def confetti(seed_count, area_top, area_bottom, size=1.0):
    colours = [P["red"], P["blue"], P["yellow"], P["green"], P["purple"], P["pink"], P["orange"]]
    parts = []
    for i in range(seed_count):
        x = (i * 397 + 53) % 1040 + 20
        y = area_top + (i * 263 + 17) % (area_bottom - area_top)
        col = colours[i % len(colours)]
        turn = (i * 47) % 180
        if i % 3 == 0:
            parts.append(g([rect(-9 * size, -16 * size, 18 * size, 32 * size, r=4 * size, fill=col, stroke=INK, sw=3)],
                           transform=f"translate({x},{y}) rotate({turn})"))
        elif i % 3 == 1:
            parts.append(circle(x, y, 10 * size, fill=col, stroke=INK, sw=3))
        else:
            parts.append(path(f"M{x - 20 * size},{y} Q{x - 10 * size},{y - 16 * size} {x},{y} T{x + 20 * size},{y}",
                              stroke=col, sw=7 * size))
    return parts


def scene00():
    defs = Defs()
    body = [day_sky(defs), sun(850, 260, 86, defs), cloud(190, 330, 1.0), cloud(820, 700, 0.7, 0.95), cloud(150, 820, 0.6, 0.9)]
    body += hills(defs)
    body.append(path("M470,1930 Q520,1640 540,1505 L560,1505 Q580,1640 640,1930 Z", fill=P["stone"], stroke=INK, sw=6))
    body.append(tower(540, 1520, s=2.6, storeys=3, ow=9))
    for x, y, c in [(120, 1600, P["pink"]), (960, 1630, P["yellow"]), (260, 1720, P["purple_lt"]), (850, 1760, P["pink"])]:
        body.append(flower(x, y, c))
    write("Prologue/scene00_building.svg", W, H, body, defs)

    parents = [parent(330, 1830, 1.15, mum=False, arms_up=True), parent(750, 1830, 1.15, mum=True, arms_up=True),
               kind_tile("D", 540, 1780, 110, ow=6, mood="happy")]
    write("Prologue/scene00_parents.svg", W, H, parents)

    fanfare = []
    # Bunting from the tower's top to both edges, and a burst of confetti and sparkles.
    for side in (-1, 1):
        x0, y0, x1, y1 = 540, 760, 540 + side * 560, 980
        fanfare.append(path(f"M{x0},{y0} Q{(x0 + x1) / 2},{y1 + 40} {x1},{y1}", stroke=INK, sw=5))
        for k in range(1, 7):
            t = k / 7
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y1 + 40) + t * t * y1
            col = [P["red"], P["yellow"], P["blue"], P["green"], P["purple"], P["orange"]][k % 6]
            fanfare.append(poly([(x - 24, y), (x + 24, y), (x, y + 46)], fill=col, stroke=INK, sw=4))
    fanfare += confetti(46, 120, 1300)
    for x, y, r in [(200, 520, 40), (880, 480, 34), (540, 300, 50), (120, 1150, 28), (960, 1100, 30)]:
        fanfare.append(sparkle(x, y, r, fill=P["yellow_lt"], stroke=INK, sw=5))
    write("Prologue/scene00_fanfare.svg", W, H, fanfare)


def phone(cx, cy, s, defs):
    """A smartphone ringing: the tower on its screen is the caller."""
    w, h = 360 * s, 640 * s
    x, y = cx - w / 2, cy - h / 2
    screen = defs.linear([(0, "#8FD8FF"), (1, "#E4F7F7")])
    parts = [rect(x + 10, y + 14, w, h, r=56 * s, fill=INK),
             rect(x, y, w, h, r=56 * s, fill="#3A3355", stroke=INK, sw=8),
             rect(x + 24 * s, y + 70 * s, w - 48 * s, h - 170 * s, r=26 * s, fill=screen, stroke=INK, sw=5),
             rect(cx - 40 * s, y + 30 * s, 80 * s, 14 * s, r=7 * s, fill=INK),
             circle(cx, y + h - 52 * s, 26 * s, fill="#2B2140", stroke="#5A5278", sw=5),
             tower(cx, y + 370 * s, s=0.9 * s, storeys=3, ow=5)]
    for side, col in ((-1, P["green"]), (1, P["red"])):
        bx = cx + side * 90 * s
        parts.append(circle(bx, y + 440 * s, 38 * s, fill=col, stroke=INK, sw=5))
        d = f"M{fmt(bx - 16 * s)},{fmt(y + 434 * s)} Q{fmt(bx)},{fmt(y + 420 * s)} {fmt(bx + 16 * s)},{fmt(y + 434 * s)}"
        parts.append(path(d, stroke="#FFFFFF", sw=8 * s))
    return g(parts)


def scene01():
    defs = Defs()
    wall = defs.linear([(0, "#FFE6D5"), (1, "#FFD0B8")])
    body = [rect(0, 0, W, H, fill=wall)]
    # A window onto the city far from the tower, a shelf, the desk.
    body.append(rect(120, 160, 840, 620, r=30, fill=INK))
    night = defs.linear([(0, "#5A4F9A"), (1, "#F29E8E")])
    body.append(rect(130, 150, 820, 610, r=26, fill=night, stroke=INK, sw=8))
    for i, (bx, bw, bh) in enumerate([(150, 110, 260), (270, 90, 360), (370, 130, 220), (510, 100, 400), (620, 140, 280), (770, 90, 340), (860, 80, 240)]):
        body.append(rect(bx, 760 - bh, bw, bh, fill="#3C3566", stroke=INK, sw=4))
        for wy in range(780 - bh, 740, 50):
            for wx in range(bx + 16, bx + bw - 20, 34):
                if (wx + wy + i) % 3:
                    body.append(rect(wx, wy, 16, 20, r=3, fill=P["yellow_lt"], opacity=0.9))
    body.append(path("M540,150 V760 M130,455 H950", stroke=INK, sw=8))
    body.append(rect(0, 1340, W, 580, fill=P["wood"], stroke=INK, sw=8))
    body.append(rect(0, 1340, W, 40, fill=P["wood_dk"], stroke=INK, sw=6))
    body.append(g([rect(-80, -60, 160, 120, r=16, fill=P["blue"], stroke=INK, sw=6), circle(0, -10, 26, fill="#FFFFFF", stroke=INK, sw=5)],
                  transform="translate(190,1270) rotate(-6)"))
    body.append(g([path("M-40,-70 H40 L30,40 H-30 Z", fill=P["yellow"], stroke=INK, sw=6), path("M40,-40 Q80,-30 36,10", stroke=INK, sw=6)],
                  transform="translate(900,1280)"))
    body.append(phone(540, 1120, 1.0, defs))
    # The phone buzzes.
    for r, op in ((250, 0.9), (300, 0.6)):
        for side in (-1, 1):
            a0, a1 = math.radians(-30), math.radians(30)
            x0 = 540 + side * r * math.cos(a0)
            y0, y1 = 1120 + r * math.sin(a0), 1120 + r * math.sin(a1)
            body.append(path(f"M{fmt(x0)},{fmt(y0)} A{r},{r} 0 0 {1 if side > 0 else 0} {fmt(x0)},{fmt(y1)}",
                             stroke=INK, sw=10, opacity=op))
    write("Prologue/scene01_phone.svg", W, H, body, defs)


def exclamation(name, fill):
    w, h = 320, 420
    parts = [poly(star_points(160, 200, 160, 118, n=12), fill=fill, stroke=INK, sw=8),
             rect(132, 88, 56, 150, r=28, fill="#FFFFFF", stroke=INK, sw=7),
             circle(160, 296, 32, fill="#FFFFFF", stroke=INK, sw=7)]
    write(f"Prologue/{name}.svg", w, h, parts)


def scene02():
    defs = Defs()
    sky = defs.linear([(0, "#6E6A94"), (1, "#C9C3D9")])
    body = [rect(0, 0, W, H, fill=sky)]
    for cx, cy, s in [(200, 260, 1.1), (720, 200, 1.3), (940, 520, 0.8)]:
        body.append(g([cloud(cx, cy, s)], opacity=0.75))
    body += hills(defs, horizon=1460)
    # The tower, its paint peeling: a crack, a patch, a drooping flag.
    body.append(g([tower(250, 1560, s=1.7, storeys=3, ow=7, flag=False)], opacity=0.9))
    body.append(path("M210,1300 L240,1340 L220,1380 L250,1420", stroke=INK, sw=6))
    body.append(g([rect(-40, -14, 80, 28, r=6, fill=P["cream"], stroke=INK, sw=4)], transform="translate(300,1230) rotate(20)"))
    body.append(path("M250,1130 V1020 Q226,1050 250,1080", stroke=INK, sw=6))
    # Rain.
    for i in range(40):
        x = (i * 173) % 1060 + 10
        y = (i * 331) % 1300 + 80
        body.append(path(f"M{x},{y} l-14,40", stroke="#8DBBFF", sw=6, opacity=0.8))
    body.append(parent(690, 1860, 2.0, mum=False, mood="worried", phone=True))
    write("Prologue/scene02_parent.svg", W, H, body, defs)

    bw, bh = 560, 440
    bubble = [rect(16, 22, bw - 32, bh - 120, r=120, fill=INK),
              path(f"M130,{bh - 110} L90,{bh - 20} L230,{bh - 110}", fill="#FFFFFF", stroke=INK, sw=8),
              rect(16, 14, bw - 32, bh - 120, r=120, fill="#FFFFFF", stroke=INK, sw=8),
              path(f"M134,{bh - 118} H226", stroke="#FFFFFF", sw=12)]
    # A lifebuoy around the little tower: the family asks for help.
    ring = defs.linear([(0, P["red"]), (1, P["red_dk"])])
    bubble += [circle(280, 170, 112, fill=ring, stroke=INK, sw=8), circle(280, 170, 62, fill="#FFFFFF", stroke=INK, sw=7)]
    for a in (45, 135, 225, 315):
        r0, r1 = 66, 108
        x0, y0 = 280 + r0 * math.cos(math.radians(a)), 170 + r0 * math.sin(math.radians(a))
        x1, y1 = 280 + r1 * math.cos(math.radians(a)), 170 + r1 * math.sin(math.radians(a))
        bubble.append(path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}", stroke="#FFFFFF", sw=26))
    bubble.append(tower(280, 222, s=0.42, storeys=3, ow=4, flag=False))
    for x, y in ((90, 90), (470, 110), (450, 250)):
        bubble.append(path(f"M{x},{y - 22} Q{x + 16},{y} {x},{y + 14} Q{x - 16},{y} {x},{y - 22} Z", fill=P["blue_lt"], stroke=INK, sw=4))
    write("Prologue/scene02_help.svg", bw, bh, bubble, defs)


def airplane(cx, cy, s):
    parts = [path(f"M{cx - 230 * s},{cy + 8 * s} Q{cx - 240 * s},{cy - 40 * s} {cx - 180 * s},{cy - 44 * s} H{cx + 150 * s} "
                  f"Q{cx + 250 * s},{cy - 40 * s} {cx + 250 * s},{cy} Q{cx + 240 * s},{cy + 40 * s} {cx + 150 * s},{cy + 44 * s} "
                  f"H{cx - 180 * s} Q{cx - 226 * s},{cy + 40 * s} {cx - 230 * s},{cy + 8 * s} Z", fill="#FFFFFF", stroke=INK, sw=8),
             path(f"M{cx - 190 * s},{cy - 40 * s} L{cx - 250 * s},{cy - 150 * s} H{cx - 190 * s} L{cx - 110 * s},{cy - 44 * s} Z",
                  fill=P["red"], stroke=INK, sw=7),
             path(f"M{cx - 40 * s},{cy + 10 * s} L{cx - 130 * s},{cy + 150 * s} H{cx - 60 * s} L{cx + 70 * s},{cy + 10 * s} Z",
                  fill=P["blue"], stroke=INK, sw=7),
             path(f"M{cx + 200 * s},{cy - 30 * s} Q{cx + 236 * s},{cy - 26 * s} {cx + 240 * s},{cy - 4 * s} H{cx + 196 * s} Z",
                  fill=P["blue_lt"], stroke=INK, sw=5)]
    for k in range(5):
        parts.append(circle(cx - 110 * s + k * 58 * s, cy - 10 * s, 14 * s, fill=P["blue_lt"], stroke=INK, sw=4))
    parts.append(rect(cx - 200 * s, cy + 18 * s, 380 * s, 10 * s, r=5 * s, fill=P["red"], opacity=0.8))
    return g(parts, transform=f"rotate(-12 {cx} {cy})")


def scene03():
    defs = Defs()
    body = [day_sky(defs, top="#3FA9F0", bottom="#FFE9C8")]
    body += [cloud(180, 1240, 1.4), cloud(820, 1360, 1.2), cloud(520, 1500, 1.6), cloud(160, 420, 0.8, 0.9), cloud(920, 300, 0.7, 0.9)]
    # Far below, the family's tower on its hill waits with its flag up.
    body.append(hill("M-20,1660 Q540,1520 1100,1660 V1940 H-20 Z", defs.linear([(0, P["grass"]), (1, P["grass_dk"])])))
    body.append(tower(540, 1600, s=0.7, storeys=3, ow=5))
    for k in range(9):
        x = 120 + k * 50
        y = 1100 - k * 48 + (k % 2) * 6
        body.append(rect(x, y, 26, 10, r=5, fill="#FFFFFF", stroke=INK, sw=3, opacity=0.9))
    body.append(airplane(700, 700, 1.25))
    body.append(sparkle(860, 520, 36, fill=P["yellow_lt"], stroke=INK, sw=5))
    write("Prologue/scene03_airplane.svg", W, H, body, defs)

    # The player's hands hold the boarding pass to the tower, heart on it.
    hands = []
    for side in (-1, 1):
        hx = 540 + side * 300
        hands.append(g([rect(-70, 0, 140, 520, r=60, fill=SKIN, stroke=INK, sw=8),
                        rect(-74, 330, 148, 200, r=30, fill=P["blue"], stroke=INK, sw=8)],
                       transform=f"translate({hx},1480) rotate({side * -12})"))
    ticket = [rect(250, 1300, 580, 300, r=30, fill=INK),
              rect(240, 1290, 580, 300, r=30, fill=P["cream"], stroke=INK, sw=8),
              rect(240, 1290, 580, 80, r=30, fill=P["orange"], stroke=INK, sw=8),
              path("M620,1380 V1580", stroke=INK, sw=5),
              tower(430, 1560, s=0.6, storeys=3, ow=4),
              path("M720,1480 C720,1440 680,1440 680,1470 C680,1500 720,1520 720,1540 C720,1520 760,1500 760,1470 C760,1440 720,1440 720,1480 Z",
                   fill=P["red"], stroke=INK, sw=5)]
    for k in range(3):
        ticket.append(rect(660, 1400 + k * 20, 120, 8, r=4, fill=INK, opacity=0.3))
    hands = ticket + hands
    for side in (-1, 1):
        hx = 540 + side * 250
        hands.append(g([ellipse(0, 0, 60, 40, fill=SKIN, stroke=INK, sw=7)], transform=f"translate({hx},1440)"))
    write("Prologue/scene03_hands.svg", W, H, hands)

    write("Prologue/blackout.svg", 32, 32, [rect(0, 0, 32, 32, fill="#FFFFFF")])


def select_background():
    defs = Defs()
    body = [day_sky(defs, top="#6CCBF5", bottom="#FFF0D0")]
    body += [cloud(170, 220, 0.9), cloud(900, 330, 0.7, 0.95), cloud(120, 1450, 0.6, 0.9)]
    body += hills(defs, horizon=1640)
    # The start button (x 280..800, y 1435..1605) shows once a character is picked: the tower
    # stands clear of it, on the right of the hill.
    body.append(tower(905, 1720, s=0.9, storeys=3, ow=6))
    for k, (x, y, kind) in enumerate([(110, 1820, "A"), (300, 1860, "B"), (780, 1860, "C"), (970, 1820, "E")]):
        body.append(kind_tile(kind, x, y, 90, ow=5, mood="happy" if k % 2 else "normal"))
    write("Prologue/select_background.svg", W, H, body, defs)


def select_cards():
    w, h = 440, 640
    defs = Defs()
    face = defs.linear([(0, "#FFFFFF"), (1, P["cream"])])
    card = [rect(8, 16, w - 16, h - 20, r=48, fill=INK),
            rect(8, 8, w - 16, h - 20, r=48, fill=face, stroke=INK, sw=8),
            ellipse(w / 2, h - 140, 150, 30, fill=P["stone"], stroke=INK, sw=5)]
    write("Prologue/select_card.svg", w, h, card, defs)
    lit = [rect(8, 8, w - 16, h - 20, r=48, fill="none", stroke=P["yellow"], sw=22),
           rect(8, 8, w - 16, h - 20, r=48, fill="none", stroke=INK, sw=6),
           circle(w - 56, 60, 42, fill=P["green"], stroke=INK, sw=6),
           path(f"M{w - 76},60 L{w - 60},76 L{w - 34},44", stroke="#FFFFFF", sw=10)]
    for x, y, r in ((40, 40, 26), (70, h - 90, 20), (w - 40, h - 170, 22)):
        lit.append(sparkle(x, y, r, fill=P["yellow_lt"], stroke=INK, sw=4))
    write("Prologue/select_card_on.svg", w, h, lit)


def make():
    scene00()
    scene01()
    exclamation("scene01_exclamation", P["yellow"])
    scene02()
    scene03()
    select_background()
    select_cards()
