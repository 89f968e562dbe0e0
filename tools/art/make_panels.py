"""The main screen's panels: the skill shop (panel, awning, cloud, tab, list, entry with its price,
owned mark and lock cover) and the options panel (frame, rows, switches, tip carousel, icons)."""
import json
import math
import os
from svg import INK, P, Defs, write, circle, ellipse, rect, path, poly, sparkle, star_points, fmt, ROOT

DIR = "Main/007_Panels"


def border(name, left, right, top, bottom):
    """The nine-slice sidecar beside an image: the borders that keep their size."""
    full = os.path.join(ROOT, DIR, name + ".sprite.json")
    with open(full, "w", encoding="utf-8") as f:
        json.dump({"border": {"left": left, "right": right, "top": top, "bottom": bottom}}, f)
        f.write("\n")


def framed_panel(name, band_lt, band_dk, s=320):
    """A frame of one colour around a cream face, the look of the popup frame; the top band is wider."""
    defs = Defs()
    band = defs.linear([(0, band_lt), (1, band_dk)])
    face = defs.linear([(0, "#FFFDF6"), (1, P["cream"])])
    body = [rect(4, 14, s - 8, s - 18, r=60, fill=INK),
            rect(4, 4, s - 8, s - 12, r=60, fill=band, stroke=INK, sw=7),
            rect(22, 16, s - 44, 14, r=7, fill="#FFFFFF", opacity=0.35),
            rect(30, 44, s - 60, s - 84, r=34, fill=face, stroke=INK, sw=6)]
    for x, y in [(24, 26), (s - 24, 26), (24, s - 28), (s - 24, s - 28)]:
        body.append(circle(x, y, 7, fill=P["yellow"], stroke=INK, sw=3.5))
    write(f"{DIR}/{name}.svg", s, s, body, defs)
    border(name, 76, 76, 90, 76)


def awning():
    """Striped shop awning hung from a wooden rod, its scalloped hem below."""
    w, h = 1080, 200
    n = 12
    sw = w / n
    rod_y, hem = 34, 150
    body = [rect(0, rod_y - 16, w, 32, r=16, fill=P["wood"], stroke=INK, sw=6),
            rect(16, rod_y - 10, w - 32, 8, r=4, fill="#FFFFFF", opacity=0.35)]
    shade = []
    for i in range(n):
        x0 = i * sw
        col = P["red"] if i % 2 == 0 else "#FFFDF6"
        d = (f"M{fmt(x0)},{rod_y + 12} H{fmt(x0 + sw)} V{hem} "
             f"A{fmt(sw / 2)},{fmt(sw / 2.4)} 0 0 1 {fmt(x0)},{hem} Z")
        body.append(path(d, fill=col, stroke=INK, sw=6))
        shade.append(path(f"M{fmt(x0 + 8)},{rod_y + 26} H{fmt(x0 + sw - 8)}", stroke=INK, sw=6, opacity=0.12))
    body += shade
    for x in (70, w - 70):
        body.append(circle(x, rod_y, 13, fill=P["yellow"], stroke=INK, sw=5))
    write(f"{DIR}/shop_awning.svg", w, h, body)


def cloud_banner():
    """A wide cloud whose flat middle holds the banner text (x 80..820, y 90..220)."""
    w, h = 900, 270
    puffs = [(130, 150, 86), (262, 112, 92), (414, 102, 94), (572, 106, 92), (714, 118, 88), (800, 160, 74),
             (210, 190, 72), (450, 196, 70), (690, 192, 70)]
    rim = [circle(x, y, r + 7, fill=INK) for x, y, r in puffs]
    base_rim = [rect(56, 128, w - 112, 134, r=62, fill=INK)]
    body = [circle(x, y, r, fill="#FFFFFF") for x, y, r in puffs]
    base = [rect(63, 135, w - 126, 120, r=56, fill="#FFFFFF")]
    shade = [rect(120, 226, w - 240, 16, r=8, fill="#DDEFFA")]
    twinkles = [sparkle(70, 70, 22, fill=P["yellow_lt"], stroke=INK, sw=4),
                sparkle(850, 84, 16, fill="#FFFFFF", stroke=INK, sw=3.5)]
    write(f"{DIR}/shop_cloud.svg", w, h, base_rim + rim + base + body + shade + twinkles)


def tab(name, face_lt, face_dk):
    """A folder tab, rounded on top and flat below, sitting on the list's edge."""
    defs = Defs()
    w, h = 320, 110
    face = defs.linear([(0, face_lt), (1, face_dk)])
    d = f"M6,{h} V40 Q6,8 38,8 H{w - 38} Q{w - 6},8 {w - 6},40 V{h} Z"
    body = [path(d, fill=face, stroke=INK, sw=6),
            rect(30, 20, w - 60, 12, r=6, fill="#FFFFFF", opacity=0.4)]
    write(f"{DIR}/{name}.svg", w, h, body, defs)


def list_back():
    defs = Defs()
    face = defs.linear([(0, "#F1E2BF"), (1, "#F7ECD2")])
    s = 200
    body = [rect(3, 3, s - 6, s - 6, r=36, fill=face, stroke=INK, sw=5),
            rect(14, 12, s - 28, 10, r=5, fill=INK, opacity=0.12)]
    write(f"{DIR}/list_back.svg", s, s, body, defs)
    border("list_back", 44, 44, 44, 44)


def entry_back():
    defs = Defs()
    face = defs.linear([(0, "#FFFFFF"), (1, "#FFF7E6")])
    w, h = 240, 200
    body = [rect(4, 12, w - 8, h - 14, r=38, fill=INK, opacity=0.85),
            rect(4, 4, w - 8, h - 14, r=38, fill=face, stroke=INK, sw=5),
            rect(26, 14, w - 52, 10, r=5, fill=P["yellow_lt"], opacity=0.8)]
    write(f"{DIR}/entry_back.svg", w, h, body, defs)
    border("entry_back", 50, 50, 48, 56)


def price_back():
    """The green pill behind an entry's coin and price."""
    defs = Defs()
    w, h = 300, 110
    face = defs.linear([(0, P["green_lt"]), (1, P["green"])])
    body = [rect(4, 14, w - 8, h - 18, r=40, fill=INK),
            rect(4, 4, w - 8, h - 18, r=40, fill=face, stroke=INK, sw=5),
            rect(26, 14, w - 52, 12, r=6, fill="#FFFFFF", opacity=0.45)]
    write(f"{DIR}/price_back.svg", w, h, body, defs)
    border("price_back", 50, 50, 48, 58)


def owned_mark():
    """A gold badge with a green check on its left, wide enough to hide the price under it; the caption
    goes over x 112..282, y 30..96."""
    defs = Defs()
    w, h = 320, 124
    face = defs.linear([(0, "#FFE49A"), (1, P["yellow"])])
    body = [rect(40, 12, w - 44, 108, r=46, fill=INK, opacity=0.9),
            rect(40, 6, w - 44, 108, r=46, fill=face, stroke=INK, sw=5),
            rect(112, 18, 160, 8, r=4, fill="#FFFFFF", opacity=0.5),
            circle(62, 64, 56, fill=INK),
            circle(60, 60, 54, fill=P["green"], stroke=INK, sw=5),
            circle(60, 60, 40, stroke="#FFFFFF", sw=4, opacity=0.5),
            path("M36,62 L54,80 L86,42", stroke=INK, sw=17),
            path("M36,62 L54,80 L86,42", stroke="#FFFFFF", sw=9)]
    write(f"{DIR}/owned_mark.svg", w, h, body, defs)


def lock_cover():
    s = 200
    body = [rect(0, 0, s, s, r=38, fill=INK, opacity=0.5)]
    write(f"{DIR}/lock_cover.svg", s, s, body)
    border("lock_cover", 44, 44, 44, 44)


def lock_tag():
    """The dark tag that names the floor level an entry waits for."""
    s = 200
    body = [rect(3, 3, s - 6, s - 6, r=40, fill="#3A3158", stroke=P["yellow"], sw=5),
            rect(20, 14, s - 40, 8, r=4, fill="#FFFFFF", opacity=0.18)]
    write(f"{DIR}/lock_tag.svg", s, s, body)
    border("lock_tag", 46, 46, 46, 46)


def lock_icon():
    defs = Defs()
    w, h = 100, 116
    face = defs.linear([(0, P["yellow_lt"]), (1, P["yellow_dk"])])
    body = [path("M26,52 V38 A24,24 0 0 1 74,38 V52", stroke=INK, sw=18),
            path("M26,52 V38 A24,24 0 0 1 74,38 V52", stroke="#C9D6E6", sw=9),
            rect(10, 50, 80, 60, r=16, fill=face, stroke=INK, sw=6),
            rect(20, 58, 60, 8, r=4, fill="#FFFFFF", opacity=0.5),
            circle(50, 78, 9, fill=INK), rect(46, 80, 8, 18, r=4, fill=INK)]
    write(f"{DIR}/lock_icon.svg", w, h, body, defs)


def tab_icon():
    """The skills tab's mark: a star with a spark."""
    s = 72
    body = [poly(star_points(34, 40, 30, 14), fill=P["yellow"], stroke=INK, sw=5),
            poly(star_points(31, 36, 14, 6.5), fill=P["yellow_lt"]),
            sparkle(60, 14, 10, fill="#FFFFFF", stroke=INK, sw=3)]
    write(f"{DIR}/icon_skills.svg", s, s, body)


def row_back():
    defs = Defs()
    w, h = 200, 120
    face = defs.linear([(0, "#FFFFFF"), (1, "#EEF4FF")])
    body = [rect(3, 9, w - 6, h - 12, r=40, fill="#C9D6E6"),
            rect(3, 3, w - 6, h - 12, r=40, fill=face, stroke=INK, sw=4.5)]
    write(f"{DIR}/row_back.svg", w, h, body, defs)
    border("row_back", 46, 46, 46, 50)


def switch(on):
    """The on/off switch; the lit one is drawn over the dim one while the switch is on."""
    defs = Defs()
    w, h = 200, 96
    track = defs.linear([(0, P["green_lt"] if on else "#D9DCE8"), (1, P["green"] if on else "#B4B8C9")])
    kx = w - 50 if on else 50
    body = [rect(4, 12, w - 8, h - 16, r=40, fill=INK),
            rect(4, 6, w - 8, h - 16, r=40, fill=track, stroke=INK, sw=5)]
    if on:
        body.append(path("M38,46 L52,58 L72,34", stroke="#FFFFFF", sw=8))
    else:
        body.append(circle(w - 52, 46, 13, stroke="#8D92A8", sw=6))
    body += [circle(kx, 48, 36, fill=INK),
             circle(kx, 44, 34, fill="#FFFFFF", stroke=INK, sw=5),
             ellipse(kx - 10, 32, 14, 7, fill="#FFFFFF", opacity=0.9),
             circle(kx, 44, 22, stroke="#E6E9F5", sw=4)]
    write(f"{DIR}/switch_{'on' if on else 'off'}.svg", w, h, body, defs)


def icons():
    s = 96
    note = [path("M40,70 V22 L78,14 V60", stroke=INK, sw=8),
            path("M40,34 L78,26", stroke=INK, sw=8),
            ellipse(30, 72, 15, 12, fill=P["purple"], stroke=INK, sw=5),
            ellipse(68, 62, 15, 12, fill=P["purple"], stroke=INK, sw=5),
            ellipse(26, 68, 5, 3, fill="#FFFFFF", opacity=0.7)]
    speaker = [path("M14,38 H32 L54,18 V78 L32,58 H14 Z", fill=P["blue"], stroke=INK, sw=6),
               path("M66,34 Q76,48 66,62", stroke=INK, sw=6),
               path("M76,24 Q92,48 76,72", stroke=INK, sw=6),
               rect(20, 42, 10, 6, r=3, fill="#FFFFFF", opacity=0.6)]
    bulb = [circle(48, 40, 26, fill=P["yellow"], stroke=INK, sw=6),
            path("M38,62 H58 V74 H38 Z", fill="#C9D6E6", stroke=INK, sw=5),
            path("M40,82 H56", stroke=INK, sw=6),
            path("M40,36 Q44,24 54,24", stroke="#FFFFFF", sw=6, opacity=0.8)]
    for k in range(5):
        a = math.radians(-160 + k * 35)
        bulb.append(path(f"M{fmt(48 + 34 * math.cos(a))},{fmt(40 + 34 * math.sin(a))} "
                         f"L{fmt(48 + 44 * math.cos(a))},{fmt(40 + 44 * math.sin(a))}", stroke=P["yellow_dk"], sw=5))
    star = [poly(star_points(48, 52, 38, 17), fill=P["yellow"], stroke=INK, sw=6),
            poly(star_points(45, 48, 17, 8), fill=P["yellow_lt"])]
    for name, body in [("music", note), ("sound", speaker), ("tip", bulb), ("rate", star)]:
        write(f"{DIR}/icon_{name}.svg", s, s, body)


def arrows():
    """Round orange buttons with a white chevron, pointing back and on."""
    defs = Defs()
    s = 110
    face = defs.linear([(0, "#FFB35C"), (1, P["orange_dk"])])
    for name, d in [("prev", "M64,32 L40,55 L64,78"), ("next", "M46,32 L70,55 L46,78")]:
        body = [circle(55, 60, 48, fill=INK), circle(55, 54, 47, fill=face, stroke=INK, sw=6),
                ellipse(42, 28, 18, 7, fill="#FFFFFF", opacity=0.45),
                path(d, stroke=INK, sw=20), path(d, stroke="#FFFFFF", sw=11)]
        write(f"{DIR}/arrow_{name}.svg", s, s, body, defs)


def tip_back():
    """A note card for the tips, its top band lit like the bulb."""
    defs = Defs()
    s = 240
    face = defs.linear([(0, "#FFFDF3"), (1, "#FFF3D1")])
    body = [rect(4, 12, s - 8, s - 14, r=40, fill=INK, opacity=0.85),
            rect(4, 4, s - 8, s - 14, r=40, fill=face, stroke=INK, sw=5),
            path(f"M40,{s - 44} H{s - 40}", stroke=P["yellow_dk"], sw=4, opacity=0.35),
            path(f"M40,{s - 72} H{s - 40}", stroke=P["yellow_dk"], sw=4, opacity=0.35)]
    write(f"{DIR}/tip_back.svg", s, s, body, defs)
    border("tip_back", 56, 56, 56, 80)


def make():
    framed_panel("shop_panel", "#C7A2FF", P["purple_dk"])
    framed_panel("option_panel", P["blue_lt"], P["blue_dk"])
    awning()
    cloud_banner()
    tab("tab", "#B9A6D9", "#8E78B8")
    tab("tab_on", P["yellow_lt"], P["yellow"])
    tab_icon()
    list_back()
    entry_back()
    price_back()
    owned_mark()
    lock_cover()
    lock_tag()
    lock_icon()
    row_back()
    switch(False)
    switch(True)
    icons()
    arrows()
    tip_back()
