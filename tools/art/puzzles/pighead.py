#!/usr/bin/env python3
"""The pig's-head offering on the hall altar and its panel template:

    python3 tools/art/puzzles/pighead.py   # assets/sprites/PigHead/, templates/PigHeadObj.json

The pig's head sits on its plate at design (0, 40); the grey dust (its own
sprite, so it can fade away) lies over the head and the red belly band tucked
under its chin at design (0, -120). The rag wipes along four points over the
dust. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed  # noqa: E402

ATLAS = "PigHead"


def altar():
    s = Svg(720, 1600, "pbg")
    s.rect(0, 0, 720, 1600, fill=s.lin(0, 0, 0, 1600, [(0, "#120f0e"), (1, "#1c1714")]))
    s.rect(0, 0, 720, 1600, fill=s.rad(360, 500, 520, [(0, ui.AMBER, 0.12), (1, ui.AMBER, 0)]))
    # the altar table and the red cloth hanging from it
    s.rect(40, 980, 640, 40, fill="#2b2118")
    s.rect(40, 1020, 640, 380, fill="#1a130e")
    s.path("M120,1020 H600 V1300 L360,1360 L120,1300Z", fill=ui.VERM2, fill_opacity=0.55)
    s.path("M140,1040 H580", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.6)
    # two candles and the incense bowl
    for x in (120, 600):
        s.rect(x - 14, 820, 28, 160, fill=ui.VERM2)
        s.ellipse(x, 810, 8, 18, fill=ui.GLOW, fill_opacity=0.9)
        s.circle(x, 810, 50, fill=s.rad(x, 810, 50, [(0, ui.GLOW, 0.35), (1, ui.GLOW, 0)]))
    return s


def pig():
    s = Svg(520, 440, "pph")
    s.ellipse(260, 400, 250, 34, fill="#b9b2a4")  # the plate
    s.ellipse(260, 396, 220, 24, fill="#d8d2c4")
    head = [(70, 330), (60, 220), (110, 120), (200, 80), (320, 80), (410, 120), (460, 220), (450, 330), (360, 380), (160, 380)]
    s.path(smooth_closed(head), fill=s.rad(240, 200, 260, [(0, "#d9a78f"), (0.7, "#a86e5a"), (1, "#5a3328")]))
    for sx in (-1, 1):  # ears
        x = 260 + sx * 150
        s.path(smooth_closed([(x - sx * 40, 110), (x + sx * 40, 30), (x + sx * 60, 140)]), fill="#9a5e4c")
        s.path(smooth_closed([(260 + sx * 70, 190), (260 + sx * 95, 180), (260 + sx * 110, 196), (260 + sx * 85, 204)]), fill=ui.INK)
    s.ellipse(260, 290, 90, 62, fill="#c98c76")
    s.ellipse(232, 290, 14, 20, fill="#3b1f18")
    s.ellipse(288, 290, 14, 20, fill="#3b1f18")
    return s


def dust():
    s = Svg(500, 380, "pdu")
    g = rng("dust")
    for _ in range(70):
        cx, cy = g.uniform(40, 460), g.uniform(40, 340)
        r = g.uniform(20, 70)
        s.path(blob(g, cx, cy, r, r * g.uniform(0.5, 1), 0.3, 9), fill=g.choice(["#6b7480", "#8a8a84", "#4d5158"]),
               fill_opacity=fmt(g.uniform(0.25, 0.5)))
    return s


def belly_band():
    s = Svg(260, 260, "pbb")
    s.path("M130,10 L250,130 L130,250 L10,130Z", fill=ui.VERM)
    s.path("M130,30 L230,130 L130,230 L30,130Z", fill="none", stroke=ui.GLOW, stroke_width=3, stroke_opacity=0.8)
    for dx, dy in ((0, -40), (0, 40), (-40, 0), (40, 0)):  # four embroidered knots
        s.circle(130 + dx, 130 + dy, 12, fill="none", stroke=ui.GLOW, stroke_width=3)
    s.path("M10,130 C-10,90 -10,60 20,40 M250,130 C270,90 270,60 240,40", fill="none", stroke=ui.VERM2, stroke_width=5)
    return s


def rag():
    s = Svg(160, 120, "prg")
    s.path(smooth_closed([(20, 30), (80, 10), (150, 30), (140, 100), (70, 112), (10, 90)]), fill="#7a746a")
    for y in (40, 60, 80):
        s.path(f"M24,{y} Q80,{y - 10} 136,{y}", fill="none", stroke="#4d4a44", stroke_width=3, stroke_opacity=0.7)
    return s


SPRITES = {"altar": altar, "pig": pig, "dust": dust, "belly_band": belly_band, "rag": rag}


def template():
    points = [(-150, 120), (140, 60), (-120, -40), (150, -140)]
    return node("PigHeadObj", size=(720, 1600), comps=[image(f"{ATLAS}/altar"), {"type": "PigHead"}], children=[
        node("Pig", pos=(0, 40), size=(520, 440), comps=[image(f"{ATLAS}/pig")]),
        node("BellyBand", pos=(0, -120), size=(260, 260), comps=[image(f"{ATLAS}/belly_band"), button(False)]),
        node("DustImg", pos=(0, 20), size=(500, 380), comps=[image(f"{ATLAS}/dust"), button()]),
        node("RagPoints", children=[node("Point%d" % i, pos=p, size=(10, 10)) for i, p in enumerate(points)]),
        node("RagObj", active=False, size=(720, 1600), children=[
            node("Rag", pos=(-260, 200), size=(160, 120), comps=[image(f"{ATLAS}/rag", color="#FFFFFF00", raycast=False)]),
        ]),
        close_button(),
    ])


def main():
    ui.write_atlas(ATLAS, SPRITES)
    write_template("PigHeadObj", template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{ATLAS} and the template")
    return 0


if __name__ == "__main__":
    sys.exit(main())
