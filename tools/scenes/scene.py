"""Helpers that write the game's scene files: objects with a RectTransform placed by anchors, and
the usual components. Scenes are JSON (docs/architecture.md, Scenes and files); these keep the
hand-written layout short and the files uniform."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Scenes")


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    """A RectTransform: `stretch` fills the parent; otherwise anchored at one point."""
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(sprite, raycast=False, **extra):
    return dict({"type": "Image", "sprite": sprite, "raycastTarget": raycast}, **extra)


def text(value="", size=56, color="#2B2140", align="MiddleCenter", **extra):
    return dict({"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
                 "raycastTarget": False}, **extra)


def outline(color="#2B2140", distance=(3, -3)):
    return {"type": "Outline", "effectColor": color, "effectDistance": list(distance)}


def obj(name, *components, children=None, active=True):
    o = {"name": name, "components": list(components)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def write(name, objects):
    with open(os.path.join(ROOT, f"{name}.scene.json"), "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, indent=2, ensure_ascii=False)
        f.write("\n")
