#!/usr/bin/env python3
"""The film projector in the booth, its paper money and their templates:

    python3 tools/art/puzzles/projector.py   # assets/sprites/Projector/, templates/CameraObj.json, HellMoney02.json

The projector (460 x 360) stands at design (0, -40) with its two reels on
top (220 x 220, turning about their centres). The paper money is three
notes (64 x 34) that the particle template "HellMoney02" lets fall from
above the top edge of the screen over everything. Deterministic.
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
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "Projector"


def booth():
    s = Svg(720, 1600, "jbg")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#0e1013"), (1, "#17181b")]))
    ui.ink_wash(s, "booth", 0, 0, 720, 1400, ui.MIST, 16, op=(0.04, 0.1), size=(80, 200))
    # the little window onto the hall, where the beam would go
    s.rect(470, 420, 160, 110, fill="#050607", stroke="#2b2118", stroke_width=10)
    s.rect(0, 1120, 720, 480, fill="#100d0b")
    s.rect(0, 1120, 720, 3, fill=ui.GOLD2, fill_opacity=0.5)
    return s


def body():
    s = Svg(460, 360, "jbd")
    s.path(rounded_rect(60, 60, 340, 200, 18), fill=s.lin(0, 60, 0, 260, [(0, "#3a3d42"), (1, "#1b1c1f")]), stroke=ui.INK, stroke_width=4)
    s.rect(380, 120, 70, 70, fill="#26282c", stroke=ui.INK, stroke_width=3)  # the lens mount, its new lens
    s.circle(436, 155, 22, fill=s.rad(430, 148, 22, [(0, ui.BONE, 0.6), (0.5, "#3b4553"), (1, "#0b0c0f")]))
    s.rect(120, 260, 30, 90, fill="#1b1c1f")
    s.rect(310, 260, 30, 90, fill="#1b1c1f")
    s.rect(90, 340, 280, 16, fill="#0b0c0f")
    for x in (110, 150, 190):
        s.circle(x, 220, 9, fill="#0b0c0f", stroke=ui.GOLD2, stroke_width=2)
    s.path("M90,90 H300", stroke=ui.GOLD2, stroke_width=2, stroke_opacity=0.6)
    return s


def reel():
    s = Svg(220, 220, "jrl")
    s.circle(110, 110, 104, fill="#2b2e33", stroke=ui.INK, stroke_width=5)
    s.circle(110, 110, 80, fill="#1b1c1f")
    for k in range(5):  # the spokes' holes, so the turning shows
        a = k * 2 * math.pi / 5
        s.circle(110 + math.cos(a) * 52, 110 + math.sin(a) * 52, 20, fill="#0b0c0f", stroke=ui.FOG, stroke_width=1.5, stroke_opacity=0.5)
    s.circle(110, 110, 14, fill=ui.GOLD2)
    return s


def money(n):
    s = Svg(64, 34, "jm%d" % n)
    base = [ui.PAPER, "#d9b65e", "#c9a664"][n]
    s.rect(1, 1, 62, 32, fill=base, stroke=ui.PAPER3, stroke_width=1.5)
    s.rect(6, 5, 52, 24, fill="none", stroke=ui.VERM2, stroke_width=1.2, stroke_opacity=0.8)
    s.circle(32, 17, 7, fill="none", stroke=ui.VERM, stroke_width=2)
    g = rng("money%d" % n)
    for _ in range(4):
        s.circle(g.uniform(10, 54), g.uniform(8, 26), g.uniform(1, 2.5), fill=ui.PAPER3, fill_opacity=0.5)
    return s


SPRITES = {"booth": booth, "body": body, "reel": reel}
for _n in range(3):
    SPRITES["money%d" % _n] = (lambda n=_n: money(n))

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"booth": dict(lights=[(360, 700, 900, '#d8d0b4', 0.12), (200, 1100, 500, '#e8993d', 0.12)], vignette=0.7)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def camera_template():
    return node("CameraObj", size=(720, 1600), comps=[image(f"{ATLAS}/booth"), {"type": "CameraGame"}], children=[
        node("CameraBtn", pos=(0, -40), size=(460, 360), comps=[image(f"{ATLAS}/body"), button()]),
        node("Wheel01", pos=(-100, 230), size=(220, 220), comps=[image(f"{ATLAS}/reel", raycast=False)]),
        node("Wheel02", pos=(120, 230), size=(220, 220), comps=[image(f"{ATLAS}/reel", raycast=False)]),
        close_button(),
    ])


def money_template():
    # Born in a strip just above the top edge (the holder's centre is the
    # screen's), the notes flutter down through the whole height in 6-9 s.
    return node("HellMoney02", size=(720, 1600), children=[
        node("Emitter", pos=(0, 860), size=(10, 10), comps=[{
            "type": "ParticleEmitter",
            "sprites": [f"{ATLAS}/money{n}" for n in range(3)],
            "maxParticles": 60, "rate": 7, "area": [760, 40],
            "lifetime": [6, 9], "speedX": [-30, 30], "speedY": [-150, -100], "gravity": [0, -12],
            "sway": [20, 60], "swayFrequency": [0.3, 0.8], "startRotation": [-180, 180], "spin": [-120, 120],
            "startScale": [0.8, 1.2], "fadeIn": 0.3, "fadeOut": 1.0, "prewarm": False,
        }]),
    ])


def main():
    ui.write_atlas(ATLAS, SPRITES)
    write_template("CameraObj", camera_template())
    write_template("HellMoney02", money_template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the two templates")
    return 0


if __name__ == "__main__":
    sys.exit(main())
