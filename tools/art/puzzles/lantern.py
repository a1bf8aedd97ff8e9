#!/usr/bin/env python3
"""The lantern corridor: five paper lanterns on a beam, one of them dark.

    python3 tools/art/puzzles/lantern.py             # writes assets/sprites/Lantern/
    python3 tools/art/puzzles/lantern.py --template  # writes assets/templates/LanternGameObj.json

`corridor` (720 x 1100) is the covered walk at night: the beam the lanterns
hang from, the damp wall, the brazier's glow low at the left, and the
line painted on the far end wall that gives the row's order.
`lantern<i>` is lantern i lit, its character painted on the paper, its cord
running up to the beam (the cord moves with it). `lantern4_dark` is lantern
4 unlit and `light4` its glow, faded in over it when the red candle lights
it. `select` rings a chosen lantern. Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, fmt, rng  # noqa: E402

ATLAS = "Lantern"
W, H = 720, 1100
BG_POS = (0, 80)
ROW_Y = 274               # the row's height in the panel (design, y up): cords from the beam
LW, LH = 112, 300         # one lantern's picture: cord on top, tassel below
BODY_CY = 180             # the body's centre in the picture
BODY_H = 150
DARK_POS = (250, -560)    # lantern 4 before it is lit: set down on the floor, its cord slack
# lantern i's character, one stage of a life; the row 3, 4, 0, 2, 1 reads
# 死 葬 生 病 老, as the corridor's end wall says (docs/story.md 6.3, section 14)
CHARS = ["生", "老", "病", "死", "葬"]
WALL = ["冯家的灯，", "死在先，葬随后，", "再生，再病，再老。"]


def corridor():
    s = Svg(W, H, "lc")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0b0c0f"), (0.55, "#17191d"), (1, "#0e0c0a")]))
    pt.mottle(s, 0, 0, W, H, "lanternwall", "#2a2824", 0.45, 0.008)
    # the far end of the walk: a lighter slot of mist
    s.rect(300, 260, 120, 520, fill="#3b4553", fill_opacity=0.35, filter=pt.blur(s, 20))
    pt.fog(s, 0, 500, W, 400, "lanternfog", "#6b7480", 0.18)
    # the floor: worn flags running away to the walk's far end
    s.rect(0, 760, W, H - 760, fill=s.lin(0, 760, 0, H, [(0, "#100e0c"), (1, "#1e1914")]))
    for k in range(-7, 8):
        s.path(f"M360,700 L{fmt(360 + k * 150)},{H}", stroke="#000", stroke_width=2, stroke_opacity=0.45)
    for y in (790, 830, 885, 960, 1060):
        s.path(f"M0,{y} H{W}", stroke="#000", stroke_width=2, stroke_opacity=0.45)
    s.rect(0, 752, W, 10, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 3))
    # pillars at either side, the beam across
    for x in (0, W - 70):
        s.rect(x, 0, 70, H, fill=s.lin(x, 0, x + 70, 0, [(0, "#1a110a"), (0.5, "#2e1f14"), (1, "#120c07")]))
        pt.wood_grain(s, x, 0, 70, H, f"lanternpillar{x}", "#000", 0.45, vertical=True)
    s.rect(0, 150, W, 56, fill=s.lin(0, 150, 0, 206, [(0, "#3a2818"), (1, "#1a110a")]))
    pt.wood_grain(s, 0, 150, W, 56, "lanternbeam", "#000", 0.5)
    s.rect(0, 200, W, 10, fill="#000", fill_opacity=0.5)
    # the far end wall, where the walk stops: the line painted on it in
    # old whitewash-grey brush (the row's order)
    s.rect(200, 540, 320, 190, fill="#2a2c30", fill_opacity=0.6, filter=pt.blur(s, 6))
    for k, row in enumerate(WALL):
        pt.text(s, 360, 590 + k * 54, row, 34 if k else 36, "#c9c2b2", pt.BRUSH, op=0.8, soft=0.5)
    # the brazier's glow from below left
    pt.glow(s, 120, 1000, 620, ui.AMBER, 0.22)
    pt.glow(s, 360, 340, 700, ui.AMBER, 0.08)
    pt.grain(s, 0, 0, W, H, "lanterngrain", 0.14)
    pt.vignette(s, W, H, 0.6)
    return s


def _lantern(s, i, lit, slack=False):
    cx = LW / 2
    top = BODY_CY - BODY_H * 0.55
    if slack:  # set down, unhung: only the ring on its cap
        s.circle(cx, top - 6, 7, fill="none", stroke="#0b0806", stroke_width=3)
    else:  # the cord, up to the picture's top edge (the beam)
        s.path(f"M{fmt(cx)},0 V{fmt(top)}", stroke="#0b0806", stroke_width=3)
    if lit:
        pt.glow(s, cx, BODY_CY, 190, ui.AMBER, 0.35)
    ui.lantern(s, cx, BODY_CY, BODY_H, lit=lit, seed=f"lantern{i}")
    col = "#2a0d0a" if lit else "#1a0908"
    pt.text(s, cx, BODY_CY + 20, CHARS[i], 54, col, pt.BRUSH, op=0.9 if lit else 0.55)


def lantern_lit(i):
    s = Svg(LW, LH, f"ll{i}")
    _lantern(s, i, True)
    return s


def lantern_dark():
    s = Svg(LW, LH, "ld")
    _lantern(s, 4, False, slack=True)
    pt.mottle(s, 0, 100, LW, 180, "lanterndust", "#000", 0.3, 0.05)
    return s


def light4():
    """Lantern 4 lit: drawn whole so it covers the dark one exactly."""
    s = Svg(LW, LH, "lg")
    _lantern(s, 4, True)
    return s


def select():
    s = Svg(LW, LH, "ls")
    s.ellipse(LW / 2, BODY_CY, 52, 72, fill="none", stroke=ui.GLOW, stroke_width=5, stroke_opacity=0.9,
              filter=pt.blur(s, 1.2))
    s.ellipse(LW / 2, BODY_CY, 54, 74, fill="none", stroke=ui.GLOW, stroke_width=12, stroke_opacity=0.3,
              filter=pt.blur(s, 5))
    return s


SPRITES = {"corridor": corridor, "lantern4_dark": lantern_dark, "light4": light4, "select": select}
SPRITES.update({f"lantern{i}": (lambda i=i: lantern_lit(i)) for i in range(4)})


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731
    places = [-250, -125, 0, 125, 250]
    lanterns = []
    for i in range(5):
        kids = [pk.node("Select", size=(LW, LH), active=False, comps=[img("select", raycast=False)])]
        if i == 4:
            kids.append(pk.node("Light", size=(LW, LH), comps=[img("light4", color="#FFFFFF00", raycast=False)]))
        pos = DARK_POS if i == 4 else (places[i], 0)
        lanterns.append(pk.node(f"Lantern{i}", pos=pos, size=(LW, LH),
                                comps=[img("lantern4_dark" if i == 4 else f"lantern{i}")], children=kids))
    tree = pk.node("LanternGameObj", size=(720, 1600),
                   comps=[pk.image(color="#000000E6"), {"type": "LanternGame"}], children=[
        pk.node("Corridor", pos=BG_POS, size=(W, H), comps=[img("corridor", raycast=False)]),
        pk.node("Lanterns", pos=(0, ROW_Y), size=(720, LH), children=lanterns),
        pk.close_button(),
    ])
    pk.write_template("LanternGameObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())
