"""Puzzle screen: backdrop, board frame, timer bar, game-over banner and a title ribbon for popups."""
from svg import INK, P, Defs, write, circle, rect, path, g, sparkle, fmt
from pieces import kind_shape_d, KINDS

W, H = 1080, 1920
CELL = 140
COLS, ROWS = 7, 9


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
    bw, bh = COLS * CELL + 40, ROWS * CELL + 40
    defs = Defs()
    band = defs.linear([(0, "#FFB35C"), (1, P["orange_dk"])])
    body = [rect(4, 14, bw - 8, bh - 18, r=40, fill=INK),
            rect(4, 4, bw - 8, bh - 14, r=40, fill=band, stroke=INK, sw=7),
            rect(20, 20, bw - 40, bh - 40, r=26, fill="#FFF8EC", stroke=INK, sw=6)]
    for r in range(ROWS):
        for c in range(COLS):
            if (r + c) % 2 == 0:
                body.append(rect(20 + c * CELL + 6, 20 + r * CELL + 6, CELL - 12, CELL - 12, r=22, fill="#FCE9CF"))
    write("Game/000_UI/board_frame.svg", bw, bh, body, defs)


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


def make():
    backdrop()
    board_frame()
    timer_bar()
    gameover_banner()
    ribbon("UI/ribbon.svg", 640, 150, P["red"], P["red_dk"])
