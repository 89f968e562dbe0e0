"""A screen as the game lays it out, drawn as SVG: reads a scene file and the prefabs it places, puts
every RectTransform where the engine puts it (anchors, pivot, anchored position, size) and draws what
each Image shows from the image's own SVG file. Texts are drawn as bars of their colour, as pictures
carry no words. The tutorial pages are crops of these views, so they follow the screens they explain.

What code changes at run time (which storeys show, a gauge's fill, a label's text) is set on the
view before drawing: `hide`, `show`, `fill`, `text`, `sprite`, `move`."""
import json
import os
import re

from svg import ROOT, fmt, g, rect

REF_W, REF_H = 1080, 1920


class Node:
    def __init__(self, name, parent):
        self.name, self.parent, self.children = name, parent, []
        self.active = True
        self.comps = {}  # type -> merged fields

    def path(self):
        return self.name if not self.parent else f"{self.parent.path()}/{self.name}"

    def find(self, rel):
        node = self
        for part in rel.split("/"):
            node = next((c for c in node.children if c.name == part), None)
            if node is None:
                return None
        return node


def _read(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return json.load(f)


def _apply(node, components):
    for c in components:
        fields = node.comps.setdefault(c["type"], {})
        # A size and a size delta say the same thing: the later one holds.
        for said, other in (("size", "sizeDelta"), ("sizeDelta", "size")):
            if said in c:
                fields.pop(other, None)
        fields.update({k: v for k, v in c.items() if k != "type"})


def _build(j, parent):
    if "prefab" in j:
        prefab = _read(j["prefab"] + ".prefab.json")
        node = _build(prefab.get("root", prefab), parent)
    else:
        node = Node(j.get("name", "GameObject"), parent)
        if parent:
            parent.children.append(node)
    node.name = j.get("name", node.name)
    node.active = j.get("active", node.active)
    _apply(node, j.get("components", []))
    for rel, change in j.get("overrides", {}).items():
        target = node.find(rel)
        target.active = change.get("active", target.active)
        _apply(target, change.get("components", []))
    for child in j.get("children", []):
        _build(child, node)
    return node


def _colour(value):
    """(hex rgb, alpha) of a scene colour: a list of 0..1 floats or #RRGGBB[AA]."""
    if value is None:
        return "#FFFFFF", 1.0
    if isinstance(value, list):
        r, gr, b = (max(0, min(255, round(v * 255))) for v in value[:3])
        return f"#{r:02X}{gr:02X}{b:02X}", value[3] if len(value) > 3 else 1.0
    return value[:7], int(value[7:9], 16) / 255 if len(value) > 7 else 1.0


class Sprites:
    """The art of assets/, embedded in a drawing with its gradient ids made unique."""

    def __init__(self):
        self.cache = {}
        self.count = 0

    def place(self, defs, sprite, x, y, w, h, opacity=None):
        if sprite not in self.cache:
            with open(os.path.join(ROOT, sprite + ".svg"), encoding="utf-8") as f:
                text = f.read()
            head = re.match(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*>', text)
            inner = text[head.end():text.rindex("</svg>")]
            found = re.match(r"<defs>(.*?)</defs>", inner, re.S)
            self.cache[sprite] = (float(head[1]), float(head[2]), found[1] if found else "", inner[found.end():] if found else inner)
        sw, sh, gradients, body = self.cache[sprite]
        if gradients:
            self.count += 1
            tag = f"s{self.count}_"
            defs.items.append(re.sub(r'id="([^"]+)"', rf'id="{tag}\1"', gradients))
            body = re.sub(r"url\(#([^)]+)\)", rf"url(#{tag}\1)", body)
        transform = f"translate({fmt(float(x))},{fmt(float(y))}) scale({fmt(w / sw)},{fmt(h / sh)})"
        return g([body], transform=transform, opacity=opacity)


SPRITES = Sprites()


class SceneView:
    """One scene file laid out on the 1080 x 1920 reference screen, y down as in SVG."""

    def __init__(self, scene):
        data = _read(f"Scenes/{scene}.scene.json")
        self.roots = [_build(j, None) for j in data["objects"]]
        self.texts, self.fills, self.sprites, self.offsets = {}, {}, {}, {}

    def node(self, path):
        root, _, rest = path.partition("/")
        node = next(r for r in self.roots if r.name == root)
        found = node.find(rest) if rest else node
        if found is None:
            raise KeyError(f"no object {path}")
        return found

    def hide(self, *paths):
        for p in paths:
            self.node(p).active = False

    def show(self, *paths):
        for p in paths:
            self.node(p).active = True

    def fill(self, path, amount):
        self.fills[path] = amount

    def text(self, path, sample):
        self.texts[path] = sample

    def sprite(self, path, name):
        self.sprites[path] = name

    def move(self, path, dx, dy):
        """Shifts an object by (dx, dy) screen pixels, y down (a scroll, a walk)."""
        self.offsets[path] = (dx, dy)

    def rect(self, path):
        """(x, y, w, h) of an object on screen, y down."""
        return self._rects()[path]

    def centre(self, path):
        x, y, w, h = self.rect(path)
        return x + w / 2, y + h / 2

    # ------------------------------------------------------------ layout

    def _rects(self):
        out = {}

        def lay(node, parent_rect):
            rt = node.comps.get("RectTransform")
            if rt is None:
                r = parent_rect
            else:
                a0, a1 = rt.get("anchorMin", [0.5, 0.5]), rt.get("anchorMax", [0.5, 0.5])
                pivot, pos = rt.get("pivot", [0.5, 0.5]), rt.get("anchoredPosition", [0, 0])
                px, py, pw, ph = parent_rect  # y up here, as the engine
                span = (pw * (a1[0] - a0[0]), ph * (a1[1] - a0[1]))
                if "size" in rt:
                    size = tuple(rt["size"])
                else:
                    delta = rt.get("sizeDelta", [100, 100])
                    size = (span[0] + delta[0], span[1] + delta[1])
                amin = (px + pw * a0[0], py + ph * a0[1])
                pivot_at = (amin[0] + span[0] * pivot[0] + pos[0], amin[1] + span[1] * pivot[1] + pos[1])
                dx, dy = self.offsets.get(node.path(), (0, 0))
                r = (pivot_at[0] - size[0] * pivot[0] + dx, pivot_at[1] - size[1] * pivot[1] - dy, size[0], size[1])
            out[node.path()] = (r[0], REF_H - r[1] - r[3], r[2], r[3])
            for child in node.children:
                lay(child, r)

        for root in self.roots:
            lay(root, (0, 0, REF_W, REF_H))
        return out

    # ------------------------------------------------------------ drawing

    def body(self, defs, within=None):
        """Everything the screen draws, canvases in their sorting order; `within` (x, y, w, h) leaves
        out what lies wholly outside it."""
        rects = self._rects()
        canvases = sorted((r for r in self.roots if "Canvas" in r.comps), key=lambda r: r.comps["Canvas"].get("sortingOrder", 0))
        parts = []

        def visible(r):
            if within is None:
                return True
            x, y, w, h = r
            return x < within[0] + within[2] and x + w > within[0] and y < within[1] + within[3] and y + h > within[1]

        def draw(node, alpha):
            if not node.active:
                return
            alpha *= node.comps.get("CanvasGroup", {}).get("alpha", 1)
            path = node.path()
            r = rects[path]
            image, text = node.comps.get("Image"), node.comps.get("Text")
            if image is not None and visible(r):
                colour, a = _colour(image.get("color"))
                sprite = self.sprites.get(path, image.get("sprite"))
                if sprite and a * alpha > 0:
                    x, y, w, h = r
                    if image.get("imageType") == "Filled":
                        w *= max(0.0, min(1.0, self.fills.get(path, image.get("fillAmount", 1))))
                    if w > 0:
                        parts.append(SPRITES.place(defs, sprite, x, y, w, h, opacity=a * alpha if a * alpha < 1 else None))
            if text is not None and visible(r):
                parts.extend(self._bar(node, text, r, alpha))
            for child in node.children:
                draw(child, alpha)

        for canvas in canvases:
            draw(canvas, 1.0)
        return parts

    def _bar(self, node, text, r, alpha):
        sample = self.texts.get(node.path(), text.get("text", ""))
        if not sample:
            return []
        size = text.get("fontSize", 40)
        width = sum(size * (1.0 if ord(ch) > 0x2E80 else 0.56) for ch in sample)
        x, y, w, h = r
        width = min(width, w)
        bar_h = size * 0.62
        align = text.get("alignment", "MiddleCenter")
        bx = x if align.endswith("Left") else (x + w - width if align.endswith("Right") else x + (w - width) / 2)
        by = y + (h - bar_h) / 2
        colour, a = _colour(text.get("color"))
        outline = node.comps.get("Outline")
        stroke = _colour(outline.get("effectColor"))[0] if outline else None
        return [rect(bx, by, width, bar_h, r=bar_h / 2, fill=colour, stroke=stroke, sw=4 if stroke else None,
                     opacity=min(1.0, a * alpha * 0.9))]
