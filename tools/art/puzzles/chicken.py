#!/usr/bin/env python3
"""The front court's four wooden pecking chickens on their shelf:

    python3 tools/art/puzzles/chicken.py             # writes assets/sprites/Chicken/
    python3 tools/art/puzzles/chicken.py --template  # writes assets/templates/ChickenHeadGameObj.json

`court` (720 x 1100) is the shelf under the eaves at first light, the wall
behind it, and in front of each chicken a chipped dish holding its grains
of rice: 6, 2, 5 and 4 (the pecks each one wants), and below the shelf
the feeding board that says so (docs/story.md 6.3, section 14).
`chicken<i>` is one carved toy, its pivot at the peg under its feet (the
template turns it there): chicken 0 faces right, the others left, so each
one's peck dips its beak to its dish. `blood` runs down the shelf's front
once one has fallen. Deterministic.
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
from svgkit import Svg, blob, fmt, rng  # noqa: E402

ATLAS = "Chicken"
W, H = 720, 1100
BG_POS = (0, 90)
SHELF_Y = 620            # the shelf's top in the court picture
XS = [-240, -80, 80, 240]
CW, CHH = 150, 200       # one chicken's picture; the peg at its bottom middle
GRAINS = [6, 2, 5, 4]
FACES_RIGHT = [True, False, False, False]
PAINT = ["#b8322a", "#c9a23a", "#3a5a4a", "#6b4a7a"]  # each toy's worn paint
BLOOD_W, BLOOD_H = 560, 200


def court():
    s = Svg(W, H, "cc")
    # the court wall: grey lime wash over brick, the eaves' shadow above
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0e1013"), (0.45, "#2a2c30"), (1, "#121316")]))
    pt.mottle(s, 0, 0, W, H, "chickenwall", "#3b4553", 0.45, 0.008)
    for y in range(40, SHELF_Y, 46):
        off = 0 if (y // 46) % 2 else 40
        for x in range(-40 + off, W, 80):
            s.rect(x, y, 78, 44, fill="none", stroke="#000", stroke_width=2, stroke_opacity=0.22)
    s.rect(0, 0, W, 120, fill=s.lin(0, 0, 0, 120, [(0, "#000", 0.9), (1, "#000", 0)]))
    # a paper window at the upper right, the dawn through it
    s.rect(470, 170, 190, 230, fill="#b9c4d0", fill_opacity=0.22)
    for k in range(1, 4):
        s.path(f"M{470 + k * 47.5},170 V400", stroke="#1a130e", stroke_width=5)
    s.path("M470,285 H660", stroke="#1a130e", stroke_width=5)
    s.rect(470, 170, 190, 230, fill="none", stroke="#1a130e", stroke_width=9)
    pt.glow(s, 565, 285, 360, "#d8d0b4", 0.2)
    pt.light_cone(s, 565, 300, 360, SHELF_Y + 40, 90, 260, "#d8d0b4", 0.1, 30)
    # the shelf: one thick plank on two brackets
    s.rect(20, SHELF_Y + 8, W - 40, 54, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 8))
    s.rect(20, SHELF_Y, W - 40, 22, fill=s.lin(0, SHELF_Y, 0, SHELF_Y + 22, [(0, "#5a3d24"), (1, "#3e2a1a")]))
    s.rect(20, SHELF_Y + 22, W - 40, 40, fill=s.lin(0, SHELF_Y + 22, 0, SHELF_Y + 62, [(0, "#2e1f14"), (1, "#1a110a")]))
    pt.wood_grain(s, 20, SHELF_Y, W - 40, 62, "chickenshelf", "#000", 0.5)
    for x in (90, W - 130):
        s.path(f"M{x},{SHELF_Y + 62} h40 v20 L{x + 40},{SHELF_Y + 170} L{x},{SHELF_Y + 82}Z", fill="#1a110a")
    # the dishes and their grains, each in front of its chicken
    g = rng("chickenrice")
    for i, n in enumerate(GRAINS):
        cx = W / 2 + XS[i] + (34 if FACES_RIGHT[i] else -34)
        cy = SHELF_Y - 8
        s.ellipse(cx, cy + 4, 40, 10, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 3))
        s.ellipse(cx, cy, 38, 11, fill=s.lin(0, cy - 11, 0, cy + 11, [(0, "#d8d0c0"), (1, "#8a8478")]))
        s.ellipse(cx, cy - 2, 30, 7, fill="#4a4640")
        s.path(f"M{fmt(cx + 20)},{fmt(cy - 9)} l8,-3 l2,6Z", fill="#15181d")  # a chip off the rim
        for k in range(n):  # the grains in a row, each plain to count
            gx = cx - (n - 1) * 4.5 + k * 9 + g.uniform(-0.8, 0.8)
            s.ellipse(gx, cy - 3, 3.6, 2.2, fill="#f4ecd6", transform=f"rotate({fmt(g.uniform(-30, 30))} "
                      f"{fmt(gx)} {fmt(cy - 3)})")
    # the feeding board hung below the shelf, lettered in a brush hand (the
    # story's clue: the pecks from the left)
    bx, by, bw, bh = 150, 780, 420, 270
    s.rect(bx + 8, by + 12, bw, bh, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 8))
    s.rect(bx, by, bw, bh, rx=6, fill=s.lin(bx, by, bx, by + bh, [(0, "#4a3220"), (1, "#2e1f14")]))
    pt.wood_grain(s, bx, by, bw, bh, "chickenboard", "#000", 0.45)
    s.path(f"M{bx + bw / 2 - 60},{by} L{bx + bw / 2},{by - 60} L{bx + bw / 2 + 60},{by}", fill="none",
           stroke="#0b0806", stroke_width=3)
    s.circle(bx + bw / 2, by - 60, 6, fill="#2a2a2a")
    for k, row in enumerate(("头一只啄六口", "第二只啄两口", "第三只啄五口", "末一只啄四口")):
        pt.text(s, bx + bw / 2, by + 62 + k * 56, row, 40, "#e8d7a8", pt.BRUSH, op=0.85, ink=True)
    pt.glow(s, W / 2, SHELF_Y - 80, 700, ui.AMBER, 0.06)
    pt.grain(s, 0, 0, W, H, "chickengrain", 0.14)
    pt.vignette(s, W, H, 0.6)
    return s


def chicken(i):
    s = Svg(CW, CHH, f"ch{i}")
    right = FACES_RIGHT[i]
    s.begin(transform=None if right else f"translate({CW},0) scale(-1,1)")
    col = PAINT[i]
    # the peg and the little round base
    s.rect(CW / 2 - 6, CHH - 26, 12, 26, fill="#2a1c12")
    s.ellipse(CW / 2, CHH - 26, 34, 9, fill="#3e2a1a", stroke="#1a110a", stroke_width=2)
    # legs
    for dx in (-10, 8):
        s.path(f"M{CW / 2 + dx},{CHH - 30} l2,-26", stroke="#a8783a", stroke_width=5, stroke_linecap="round")
    # the body: carved wood, worn paint over it
    body = blob(rng("chickenbody" + str(i)), CW / 2 - 8, CHH - 92, 48, 36, 0.06, 10)
    s.path(body, fill=s.rad(CW / 2 - 20, CHH - 110, 70, [(0, "#e8d7a8"), (0.6, "#b9a57d"), (1, "#6f5a36")]))
    s.path(f"M{CW / 2 - 40},{CHH - 104} C{CW / 2 - 20},{CHH - 70} {CW / 2 + 18},{CHH - 70} {CW / 2 + 24},"
           f"{CHH - 98} C{CW / 2 + 6},{CHH - 84} {CW / 2 - 20},{CHH - 86} {CW / 2 - 40},{CHH - 104}Z",
           fill=col, fill_opacity=0.85)
    # the tail, three carved feathers
    for k, a in enumerate((-50, -30, -12)):
        r = math.radians(a)
        x2, y2 = CW / 2 - 52 - 26 * math.cos(r), CHH - 104 + 40 * math.sin(r)
        s.path(f"M{CW / 2 - 44},{CHH - 98} Q{fmt(x2 - 4)},{fmt(y2 + 8)} {fmt(x2)},{fmt(y2)}", fill="none",
               stroke=col if k != 1 else "#15181d", stroke_width=8, stroke_linecap="round", stroke_opacity=0.9)
    # the neck and head, dipping to the right (towards its dish)
    hx, hy = CW / 2 + 34, CHH - 142
    s.path(f"M{CW / 2 + 14},{CHH - 110} Q{CW / 2 + 30},{CHH - 126} {hx},{hy}", fill="none", stroke="#d8c9a6",
           stroke_width=22, stroke_linecap="round")
    s.circle(hx, hy, 17, fill="#e8d7a8", stroke="#6f5a36", stroke_width=1.5)
    for k in range(3):  # the comb
        s.circle(hx - 8 + k * 7, hy - 16 - (k == 1) * 3, 6.5, fill=ui.VERM)
    s.path(f"M{hx + 14},{hy - 2} l15,5 l-15,5Z", fill="#c9a23a", stroke="#6f5a36", stroke_width=1)
    s.circle(hx + 5, hy - 4, 3, fill="#15181d")
    s.path(f"M{hx + 6},{hy + 12} q4,10 -2,14 q-6,-4 -2,-14Z", fill=ui.VERM2)  # wattle
    pt.grain(s, 0, 0, CW, CHH, f"chickenwood{i}", 0.14)
    s.end()
    return s


def blood():
    s = Svg(BLOOD_W, BLOOD_H, "cb")
    g = rng("chickenblood")
    # a pool on the plank's edge and runs down its front
    s.path(blob(rng("chickenpool"), BLOOD_W / 2, 34, 150, 22, 0.25, 12), fill=pt.BLOOD)
    for k in range(7):
        x = BLOOD_W / 2 - 120 + k * 40 + g.uniform(-10, 10)
        ln = g.uniform(40, 150)
        w = g.uniform(6, 13)
        s.path(f"M{fmt(x - w / 2)},30 L{fmt(x - w / 3)},{fmt(30 + ln)} Q{fmt(x)},{fmt(36 + ln + w)} "
               f"{fmt(x + w / 3)},{fmt(30 + ln)} L{fmt(x + w / 2)},30Z", fill=pt.BLOOD)
        s.circle(x, 40 + ln + w, w * 0.35, fill=pt.BLOOD, fill_opacity=0.8)
    s.path(blob(rng("chickenpoolhi"), BLOOD_W / 2 - 30, 28, 80, 8, 0.3, 8), fill="#8a2a22", fill_opacity=0.6)
    pt.grain(s, 0, 0, BLOOD_W, BLOOD_H, "chickenbloodgrain", 0.1)
    return s


SPRITES = {"court": court, "blood": blood}
SPRITES.update({f"chicken{i}": (lambda i=i: chicken(i)) for i in range(4)})


def template():
    import panelkit as pk
    img = lambda name, **kw: pk.image(f"{ATLAS}/{name}", **kw)  # noqa: E731
    shelf_top = BG_POS[1] + H / 2 - SHELF_Y  # design y of the plank's top
    chickens = [pk.node(f"Chicken{i}", pos=(XS[i], 0), size=(CW, CHH), pivot=(0.5, 0), comps=[img(f"chicken{i}")])
                for i in range(4)]
    tree = pk.node("ChickenHeadGameObj", size=(720, 1600),
                   comps=[pk.image(color="#000000E6"), {"type": "ChickenHeadGame"}], children=[
        pk.node("Court", pos=BG_POS, size=(W, H), comps=[img("court", raycast=False)]),
        pk.node("BloodBtn", pos=(0, shelf_top - BLOOD_H / 2 + 30), size=(BLOOD_W, BLOOD_H),
                comps=[img("blood", color="#FFFFFF00"), pk.button()]),
        pk.node("Chickens", pos=(0, shelf_top + 4), size=(720, CHH), pivot=(0.5, 0), children=chickens),
        pk.close_button(),
    ])
    pk.write_template("ChickenHeadGameObj", tree)


def main():
    if "--template" in sys.argv[1:]:
        template()
        return 0
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())
