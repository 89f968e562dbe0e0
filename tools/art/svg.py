"""Small helpers that write SVG in the subset the game's loader draws: shapes, paths,
solid fills and strokes, linear and radial gradients, groups with transforms."""
import math
import os

INK = "#2B2140"  # the dark outline shared by every piece

PALETTE = {
    "ink": INK,
    "white": "#FFFFFF",
    "cream": "#FFF6E0",
    "red": "#FF5A5F", "red_dk": "#D63A48", "red_lt": "#FF9A9C",
    "blue": "#3D8BFF", "blue_dk": "#2463D1", "blue_lt": "#8DBBFF",
    "green": "#3CCB6C", "green_dk": "#249A4E", "green_lt": "#8BE6A8",
    "yellow": "#FFC93C", "yellow_dk": "#E59A12", "yellow_lt": "#FFE49A",
    "purple": "#A66CFF", "purple_dk": "#7A45D6", "purple_lt": "#CFB0FF",
    "orange": "#FF9F43", "orange_dk": "#E0741A",
    "pink": "#FF7EB6",
    "sky_top": "#4FC3F7", "sky_bottom": "#D8F0F0",
    "night_top": "#26234A", "night_bottom": "#474563",
    "grass": "#6BD66B", "grass_dk": "#3FAE4F",
    "wood": "#C98A4B", "wood_dk": "#9A5F2C",
    "stone": "#E8DCC8", "stone_dk": "#BFAE93",
}
P = PALETTE


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def g(children, transform=None, opacity=None):
    head = "<g" + (f' transform="{transform}"' if transform else "") + \
        (f' opacity="{fmt(opacity)}"' if opacity is not None else "") + ">"
    return head + "".join(children) + "</g>"


def circle(cx, cy, r, fill="none", stroke=None, sw=None, opacity=None):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, opacity=None):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)


def rect(x, y, w, h, r=0, fill="none", stroke=None, sw=None, opacity=None):
    return el("rect", x=x, y=y, width=w, height=h, rx=r if r else None, ry=r if r else None,
              fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)


def path(d, fill="none", stroke=None, sw=None, cap="round", join="round", opacity=None):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw,
              stroke_linecap=cap if stroke else None, stroke_linejoin=join if stroke else None,
              opacity=opacity)


def poly(points, fill="none", stroke=None, sw=None, opacity=None, closed=True):
    d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points) + (" Z" if closed else "")
    return path(d, fill=fill, stroke=stroke, sw=sw, opacity=opacity)


def rounded_poly(points, radius):
    """Path of a closed polygon whose corners are rounded by quadratic curves."""
    n = len(points)
    segs = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(p1, p0, radius)
        b = _toward(p1, p2, radius)
        segs.append((a, p1, b))
    d = f"M{fmt(float(segs[0][2][0]))},{fmt(float(segs[0][2][1]))}"
    for a, c, b in segs[1:] + segs[:1]:
        d += f" L{fmt(float(a[0]))},{fmt(float(a[1]))} Q{fmt(float(c[0]))},{fmt(float(c[1]))} {fmt(float(b[0]))},{fmt(float(b[1]))}"
    return d + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    t = min(dist, length / 2) / length
    return (p[0] + dx * t, p[1] + dy * t)


def star_points(cx, cy, outer, inner, n=5, rot=-90.0):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, r, fill="#FFFFFF", stroke=INK, sw=4, opacity=None):
    """Four-pointed twinkle."""
    k = r * 0.28
    d = (f"M{fmt(float(cx))},{fmt(float(cy - r))} Q{fmt(float(cx + k))},{fmt(float(cy - k))} {fmt(float(cx + r))},{fmt(float(cy))} "
         f"Q{fmt(float(cx + k))},{fmt(float(cy + k))} {fmt(float(cx))},{fmt(float(cy + r))} "
         f"Q{fmt(float(cx - k))},{fmt(float(cy + k))} {fmt(float(cx - r))},{fmt(float(cy))} "
         f"Q{fmt(float(cx - k))},{fmt(float(cy - k))} {fmt(float(cx))},{fmt(float(cy - r))} Z")
    return path(d, fill=fill, stroke=stroke, sw=sw, opacity=opacity)


class Defs:
    """Gradients of one file; ids are unique within the file."""

    def __init__(self):
        self.items = []
        self.count = 0

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        # The loader reads bounding-box coordinates only as percentages.
        if not user:
            x1, y1, x2, y2 = (f"{fmt(float(v) * 100)}%" for v in (x1, y1, x2, y2))
        self.count += 1
        gid = f"g{self.count}"
        units = ""
        if user:
            units = ' gradientUnits="userSpaceOnUse"'
        s = "".join(f'<stop offset="{fmt(float(o))}" stop-color="{c}"' +
                    (f' stop-opacity="{fmt(float(a))}"' if a is not None else "") + "/>"
                    for o, c, a in _stops(stops))
        self.items.append(f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}"{units}>{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        if not user:
            cx, cy, r = (f"{fmt(float(v) * 100)}%" for v in (cx, cy, r))
        self.count += 1
        gid = f"g{self.count}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(f'<stop offset="{fmt(float(o))}" stop-color="{c}"' +
                    (f' stop-opacity="{fmt(float(a))}"' if a is not None else "") + "/>"
                    for o, c, a in _stops(stops))
        self.items.append(f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{units}>{s}</radialGradient>')
        return f"url(#{gid})"

    def text(self):
        return "<defs>" + "".join(self.items) + "</defs>" if self.items else ""


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s


ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
WRITTEN = []


def write(rel, w, h, body, defs=None):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + (defs.text() if defs else "") + "".join(body) + "</svg>\n")
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)
    WRITTEN.append((rel, w, h))
