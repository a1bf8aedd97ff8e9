#!/usr/bin/env python3
"""The inner screening room and its panel template:

    python3 tools/art/puzzles/screening.py   # assets/sprites/ScreeningRoom/, templates/ScreeningRoomObj.json

A small white screen over rows of empty benches, seen from the doorway. A
small figure in red darts across the screen from left to right; then the
door swings shut from the right edge over the whole view. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import image, node, write_template  # noqa: E402
from svgkit import Svg, fmt, rng, smooth_closed  # noqa: E402

ATLAS = "ScreeningRoom"


def room():
    s = Svg(720, 1600, "sbg")
    s.rect(0, 0, 720, 1600, fill="#07080a")
    # the screen, lit grey by nothing
    s.rect(110, 360, 500, 320, fill=s.lin(0, 360, 0, 680, [(0, "#9a9c98"), (1, "#6b6e6c")]))
    s.rect(110, 360, 500, 320, fill=s.rad(360, 520, 300, [(0, ui.BONE, 0.25), (1, ui.BONE, 0)]))
    s.rect(100, 350, 520, 340, fill="none", stroke="#000", stroke_width=12)
    # light falling from the screen onto the benches
    s.path("M110,680 L610,680 L720,1400 L0,1400Z", fill=ui.BONE, fill_opacity=0.05)
    g = rng("benches")
    for i, y in enumerate(range(820, 1400, 110)):
        w = 440 + i * 60
        x = 360 - w / 2
        s.rect(x, y, w, 26, fill="#15120f")
        s.rect(x, y, w, 3, fill=ui.FOG, fill_opacity=0.3)
        for k in range(4):
            s.rect(x + 20 + k * (w - 60) / 3, y + 26, 14, 50, fill="#0c0a09")
    for _ in range(20):
        s.circle(g.uniform(100, 620), g.uniform(360, 680), g.uniform(1, 3), fill="#000", fill_opacity=0.4)  # marks on the screen
    return s


def figure():
    """The small figure in red that darts across the screen (scare.py)."""
    import scare
    return scare.screen_figure()


def door():
    s = Svg(720, 1600, "sdr")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 720, 0, [(0, "#050505"), (1, "#141210")]))
    for x in (60, 380):
        s.rect(x, 120, 280, 600, fill="none", stroke="#000", stroke_width=8, stroke_opacity=0.8)
        s.rect(x, 860, 280, 600, fill="none", stroke="#000", stroke_width=8, stroke_opacity=0.8)
    s.circle(60, 820, 18, fill=ui.GOLD2)
    return s


SPRITES = {"room": room, "figure": figure, "door": door}

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"room": dict(lights=[(360, 520, 700, '#d8d0b4', 0.18)], vignette=0.7), "door": dict(lights=[(80, 820, 400, '#e8993d', 0.12)], vignette=0.7)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def template():
    return node("ScreeningRoomObj", size=(720, 1600), comps=[image(f"{ATLAS}/room"), {"type": "ScreeningRoom"}], children=[
        node("Ghost", pos=(-330, 300), size=(120, 200), comps=[image(f"{ATLAS}/figure", raycast=False)]),
        node("GhostTarget", pos=(330, 300), size=(10, 10)),
        # the room's edges hide the figure before and after it crosses the screen
        node("LeftDark", pos=(-305, 300), size=(110, 400), comps=[image(color="#07080a", raycast=False)]),
        node("RightDark", pos=(305, 300), size=(110, 400), comps=[image(color="#07080a", raycast=False)]),
        node("Door", pos=(760, 0), size=(720, 1600), comps=[image(f"{ATLAS}/door", raycast=False)]),
        node("DoorTarget", pos=(0, 0), size=(10, 10)),
    ])


def main():
    ui.write_atlas(ATLAS, SPRITES)
    write_template("ScreeningRoomObj", template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())
