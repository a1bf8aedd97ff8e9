"""Small helpers for the puzzle generators that also lay out their panel
templates (assets/templates/<Name>.json), so a sprite's size and the node
that shows it come from one place.

    node("Exit", pos=(300, 700), size=(88, 88), comps=[image("UI/button_close"), button()])
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
TEMPLATES = os.path.join(ROOT, "assets", "templates")


def node(name, pos=None, size=None, comps=(), children=(), active=True, scale=None, rotation=None, pivot=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if pos is not None:
        n["position"] = [pos[0], pos[1]]
    if size is not None:
        n["size"] = [size[0], size[1]]
    if pivot is not None:
        n["pivot"] = list(pivot)
    if scale is not None:
        n["scale"] = scale
    if rotation is not None:
        n["rotation"] = rotation
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=None, native=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    if native:
        c["nativeSize"] = True
    return c


def hit_area():
    """An invisible image that takes taps for the button on its node."""
    return image(color="#FFFFFF00")


def button(interactable=None):
    c = {"type": "Button"}
    if interactable is not None:
        c["interactable"] = interactable
    return c


def text(t, size=36, color="#ece2c8", align="MiddleCenter"):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align}


def close_button(name="ExitBtn", pos=(-300, 620)):
    """The round close button at the top left, under the hit points and clear
    of the interface's buttons at the top right."""
    return node(name, pos=pos, size=(88, 88), comps=[image("UI/button_close"), button()])


def write_template(name, tree):
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")
