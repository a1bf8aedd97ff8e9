#!/usr/bin/env python3
"""The fuse room's distribution box: the wall and the open box, the cover
with its charms, the ten brass terminals lettered with the five elements
(left, 0-4) and the five directions (right, 5-9), the cable stretched for
every left-right pair, the record strip of the wires made, and the panel's
template:

    python3 tools/art/puzzles/distribox.py
        # assets/sprites/DistributionBox/, assets/templates/DistributionBoxObj.json

The wiring that works pairs each element with its direction (docs/story.md
section 14): fire south (3-6), wood east (1-9), water north (2-7), metal
west (0-8), earth centre (4-5). Deterministic.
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
from panelkit import button, close_button, image, node, text, write_template  # noqa: E402
from svgkit import Svg, blob, rng, rounded_rect  # noqa: E402

ATLAS = "DistributionBox"
SYMBOLS = ["金", "木", "水", "火", "土", "中", "南", "北", "西", "东"]
TERMINAL = (120, 120)
ROWS = (300, 160, 20, -120, -260)
LEFT_X, RIGHT_X = -200, 200
BOX = (620, 980)
BOX_POS = (0, 40)
COVER = (600, 900)
COVER_POS = (0, 40)
SLOT = 52
SLOTS_Y = -430
SLOTS_X = (-260, -130, 0, 130, 260)
WIRE_H = 22


def terminal_pos(i):
    return (LEFT_X if i < 5 else RIGHT_X, ROWS[i % 5])


def to_canvas(x, y):
    return 360 + x, 800 - y


def terminal(i):
    """A brass terminal plate with its screw post, the character cut into it."""
    w, h = TERMINAL
    s = Svg(w, h, "dbt%d" % i)
    cx, cy = w / 2, h / 2
    s.circle(cx + 2, cy + 4, 52, fill="#000", fill_opacity=0.55, filter=pt.blur(s, 4))
    s.circle(cx, cy, 52, fill=s.rad(cx - 16, cy - 18, 70, [(0, "#e0c488"), (0.6, "#a8803e"), (1, "#5a4018")]))
    s.circle(cx, cy, 44, fill="none", stroke="#3a2a10", stroke_width=2.5, stroke_opacity=0.7)
    pt.text(s, cx, cy + 17, SYMBOLS[i], 48, "#2a1c0a", pt.SERIF, weight="bold")
    pt.text(s, cx - 1, cy + 16, SYMBOLS[i], 48, "#f4dca0", pt.SERIF, weight="bold", op=0.25)
    # the screw post at the inner side, where the wire goes
    px = cx + (40 if i < 5 else -40)
    s.circle(px, cy + 34, 9, fill="#8a8a90", stroke="#2a2a2e", stroke_width=2)
    s.path(f"M{px - 5},{cy + 34} h10", stroke="#2a2a2e", stroke_width=2)
    s.ellipse(cx - 18, cy - 24, 16, 8, fill="#fff", fill_opacity=0.25, filter=pt.blur(s, 3))
    return s


def wire():
    """A red-insulated cable, drawn long and thin; the template stretches it
    from a left post to a right one."""
    w, h = 400, WIRE_H
    s = Svg(w, h, "dbwire")
    s.rect(0, 3, w, h - 6, rx=(h - 6) / 2, fill=s.lin(0, 3, 0, h - 3, [(0, "#d8584a"), (0.5, "#9a241c"), (1, "#4a0e0a")]))
    s.rect(0, 6, w, 3, fill="#fff", fill_opacity=0.25)
    for x in (0, w - 18):
        s.rect(x, 1, 18, h - 2, fill="#c9a24a", rx=3)
    return s


def backdrop():
    """The fuse room: a damp plaster wall, conduits, the open box with its
    steel back plate, and below it the paper strip where the wires made are
    noted."""
    s = Svg(720, 1600, "dbbg")
    s.rect(0, 0, 720, 1600, fill="#141414")
    pt.mottle(s, 0, 0, 720, 1600, "dbwall", "#3a3630", 0.7, 0.006)
    pt.mottle(s, 0, 0, 720, 1600, "dbdamp", "#0a0a08", 0.5, 0.02)
    for x in (60, 660):
        s.rect(x - 10, 0, 20, 1600, fill="#2a2a2e")
        s.rect(x - 10, 0, 6, 1600, fill="#fff", fill_opacity=0.06)
    bx, by = to_canvas(BOX_POS[0] - BOX[0] / 2, BOX_POS[1] + BOX[1] / 2)
    s.rect(bx + 8, by + 12, BOX[0], BOX[1], fill="#000", fill_opacity=0.6, filter=pt.blur(s, 12), rx=12)
    s.path(rounded_rect(bx, by, BOX[0], BOX[1], 12), fill=s.lin(bx, by, bx + BOX[0], by + BOX[1],
                                                               [(0, "#4a4e54"), (1, "#26282c")]))
    s.path(rounded_rect(bx + 24, by + 24, BOX[0] - 48, BOX[1] - 48, 8), fill="#1a1c20")
    pt.grain(s, bx, by, BOX[0], BOX[1], "dbboxgrain", 0.12, 1.0, 0.4)
    # rails behind the terminals and the labels of the two sides
    for x in (LEFT_X, RIGHT_X):
        cx, _ = to_canvas(x, 0)
        s.rect(cx - 16, by + 120, 32, BOX[1] - 300, fill="#2e3136")
    lx, ly = to_canvas(LEFT_X, ROWS[0] + 110)
    rx, _ = to_canvas(RIGHT_X, 0)
    pt.text(s, lx, ly, "五 行", 34, "#c9b48a", pt.PRINT, op=0.8)
    pt.text(s, rx, ly, "方 位", 34, "#c9b48a", pt.PRINT, op=0.8)
    # a red charm still taped across a cable at the top
    s.rect(300, by + 40, 120, 44, fill=pt.VERM2, transform=f"rotate(-8 360 {by + 62})")
    pt.text(s, 360, by + 74, "镇", 30, pt.GLOW, pt.BRUSH, op=0.8)
    # the record strip
    sx, sy = to_canvas(-330, SLOTS_Y + 60)
    pt.paper(s, sx, sy, 660, 120, "dbstrip", base="#c9b48a", edge=0.4, stain=0.4)
    for x in SLOTS_X:
        cx, cy = to_canvas(x, SLOTS_Y)
        s.rect(cx - 56, cy - 36, 112, 72, fill="none", stroke="#5a4a30", stroke_width=1.5, stroke_opacity=0.6)
        s.path(f"M{cx - 4},{cy} h8", stroke="#5a4a30", stroke_width=2)
    pt.glow(s, 360, 500, 1000, "#e8e0c8", 0.12)
    pt.vignette(s, 720, 1600, 0.75)
    return s


def cover():
    """The box's steel cover: a lightning sign, 配电箱 stencilled, the red
    paper charms pasted across its seam, rust at the hinge side."""
    w, h = COVER
    s = Svg(w, h, "dbcover")
    s.path(rounded_rect(0, 0, w, h, 12), fill=s.lin(0, 0, w, h, [(0, "#5a5e64"), (1, "#30333a")]))
    pt.grain(s, 0, 0, w, h, "dbcovergrain", 0.14, 1.0, 0.4)
    pt.mottle(s, 0, 0, 120, h, "dbrust", "#6a3a18", 0.5, 0.03)
    s.path(rounded_rect(20, 20, w - 40, h - 40, 8), fill="none", stroke="#1a1c20", stroke_width=3)
    for y in (80, h - 80):
        s.rect(-4, y - 30, 20, 60, fill="#2a2c30", rx=4)
    # the warning triangle
    cx = w / 2
    s.path(f"M{cx},170 L{cx + 90},320 L{cx - 90},320Z", fill="#d8b84a", stroke="#1a1c20", stroke_width=6)
    s.path(f"M{cx + 10},200 L{cx - 20},262 L{cx + 4},262 L{cx - 12},306 L{cx + 26},244 L{cx + 2},244Z", fill="#1a1c20")
    pt.text(s, cx, 430, "配 电 箱", 64, "#e8e0c8", pt.PRINT, weight="bold", op=0.85)
    pt.text(s, cx, 486, "有电危险  请勿乱动", 28, "#e8e0c8", pt.PRINT, op=0.6)
    # charms across the seam
    for y, rot in ((600, -6), (720, 5)):
        s.begin(transform=f"rotate({rot} {cx} {y})")
        pt.paper(s, cx - 160, y - 28, 320, 56, "dbcharm%d" % y, base="#b8322a", edge=0.3, stain=0.3, burn="#3a0a08")
        pt.text(s, cx, y + 14, "封 · 勿 开", 34, pt.GLOW, pt.BRUSH, op=0.85)
        s.end()
    s.circle(w - 70, h / 2, 18, fill="#1a1c20", stroke="#8a8a90", stroke_width=3)
    return s


def template():
    terminals = [node("Terminal%d" % i, pos=terminal_pos(i), size=TERMINAL,
                      comps=[image(f"{ATLAS}/t{i}"), button()]) for i in range(10)]
    groups = []
    for left in range(5):
        x0, y0 = terminal_pos(left)
        x0 += 40
        y0 -= 34
        wires = []
        for right in range(5, 10):
            x1, y1 = terminal_pos(right)
            x1 -= 40
            y1 -= 34
            length = math.hypot(x1 - x0, y1 - y0)
            angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
            wires.append(node("Wire%d" % right, pos=(round((x0 + x1) / 2, 1), round((y0 + y1) / 2, 1)),
                              size=(round(length, 1), WIRE_H), rotation=round(angle, 2), active=False,
                              comps=[image(f"{ATLAS}/wire", raycast=False)]))
        groups.append(node("Left%d" % left, size=(720, 1600), active=False, children=wires))
    slots = [node("Slot%d" % k, pos=(x - 28, SLOTS_Y), size=(SLOT, SLOT), active=False,
                  comps=[image(f"{ATLAS}/t0", raycast=False)],
                  children=[node("Right", pos=(56, 0), size=(SLOT, SLOT), comps=[image(f"{ATLAS}/t5", raycast=False)])])
             for k, x in enumerate(SLOTS_X)]
    skip = node("SkipBtn", pos=(0, -560), size=(280, 96), active=False,
                comps=[image("UI/button_normal"), button()],
                children=[node("Label", size=(280, 96), comps=[text("跳过谜题", 34)])])
    tree = node("DistributionBoxObj", size=(720, 1600),
                comps=[image(f"{ATLAS}/backdrop"),
                       {"type": "DistributionBoxGame", "sprites": [f"{ATLAS}/t{i}" for i in range(10)]}],
                children=[
                    node("ComposeWire", size=(720, 1600), children=groups),
                    node("Patterns", size=(720, 1600), children=terminals),
                    node("ComposeImage", size=(720, 1600), children=slots),
                    node("BoxClose", pos=(COVER_POS[0] - COVER[0] / 2, COVER_POS[1]), size=COVER, pivot=(0, 0.5),
                         comps=[image(f"{ATLAS}/cover"), button()]),
                    close_button(),
                    skip,
                    node("SkipContainer", size=(720, 1600), active=False),
                ])
    write_template("DistributionBoxObj", tree)


SPRITES = {
    (ATLAS, "backdrop"): backdrop,
    (ATLAS, "cover"): cover,
    (ATLAS, "wire"): wire,
}
for _i in range(10):
    SPRITES[(ATLAS, "t%d" % _i)] = (lambda i: lambda: terminal(i))(_i)


def main():
    template()
    if "--template" in sys.argv[1:]:
        return 0
    for (atlas, name), fn in SPRITES.items():
        ui.write(atlas, name, fn())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())
