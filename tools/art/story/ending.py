#!/usr/bin/env python3
"""The end of chapter one: the snowfall frames, the little girl in the red
cotton coat, the dark veil, the woman's face of the scare, the closing
background and the chapter picture.

    python3 tools/art/story/ending.py        # writes assets/sprites/Ending/

Deterministic. The snow frames loop: every flake falls for three frames and
is gone on the fourth, each flake in its own phase, so four frames shown in
turn read as a steady fall with no jump at the wrap.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

sys.path.insert(0, os.path.join(os.path.dirname(HERE), "puzzles"))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
import woman  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, smooth_closed  # noqa: E402

ATLAS = "Ending"
SNOW_FRAMES = 4
W, H = 720, 1600


def snow_flakes():
    """(x, y, r, opacity, fall per frame) for every flake, far ones first."""
    g = rng("snowfall")
    flakes = []
    for layer, (n, r, op, fall) in enumerate(((110, 1.6, 0.35, 9), (60, 2.8, 0.55, 16), (22, 4.6, 0.8, 26))):
        for _ in range(n):
            flakes.append((g.uniform(0, W), g.uniform(-20, H), r * g.uniform(0.7, 1.3), op * g.uniform(0.7, 1.0), fall))
    return flakes


def snow(frame):
    s = Svg(W, H, f"sn{frame}")
    for i, (x, y, r, op, fall) in enumerate(snow_flakes()):
        phase = (frame + i) % SNOW_FRAMES
        if phase == SNOW_FRAMES - 1:
            continue
        fy = y + phase * fall
        fx = x + phase * fall * 0.25  # a little wind from the left
        s.circle(fx, fy, r, fill=ui.BONE, fill_opacity=fmt(op))
    return s


def little_girl():
    """Her back to us, small, in a red padded coat, two plaits, snow on her
    shoulders (200 x 360, feet at the bottom)."""
    w, h = 200, 360
    s = Svg(w, h, "lg")
    s.ellipse(100, 346, 74, 12, fill="#000", fill_opacity=0.6, filter=pt.blur(s, 5))
    coat = smooth_closed([(66, 130), (134, 130), (156, 220), (160, 300), (100, 312), (40, 300), (44, 220)])
    s.path(coat, fill=s.lin(0, 130, 0, 312, [(0, "#c23a30"), (0.5, ui.VERM), (1, "#4a100c")]))
    s.path(coat, fill=s.lin(40, 0, 160, 0, [(0, "#fff", 0.12), (0.4, "#fff", 0), (1, "#000", 0.45)]))
    for y in (170, 215, 260):  # the quilting of a padded coat
        s.path(f"M{56 - (y - 170) * 0.1},{y} Q100,{y + 8} {144 + (y - 170) * 0.1},{y}", fill="none", stroke=ui.BLOOD,
               stroke_width=2, stroke_opacity=0.6)
    s.path(brush([(100, 134), (100, 308)], 3, (0.4, 1, 1, 0.4)), fill=ui.BLOOD, fill_opacity=0.7)
    s.path("M74,312 h18 v34 h-18Z M108,312 h18 v34 h-18Z", fill="#0a0b0d")
    s.path(f"M70,136 Q100,150 130,136 L126,122 Q100,132 74,122Z", fill="#3a0c0a")  # the collar
    s.ellipse(100, 96, 36, 42, fill="#07080a")  # the back of her head
    s.path("M72,84 Q100,58 128,84", fill="none", stroke="#4a5a66", stroke_width=2, stroke_opacity=0.5, filter=pt.blur(s, 1))
    for sx in (-1, 1):  # plaits with red wool ties
        x = 100 + sx * 30
        s.path(brush([(x, 100), (x + sx * 6, 140), (x + sx * 4, 176)], 12, (1, 0.9, 0.7, 0.5)), fill="#07080a")
        s.circle(x + sx * 4, 170, 5, fill=ui.VERM)
    g = rng("shoulders")
    for _ in range(14):  # snow settled on her head and shoulders
        x = g.uniform(60, 140)
        y = 128 + abs(x - 100) * 0.15 + g.uniform(-4, 2) if g.random() < 0.7 else 58 + g.uniform(0, 10)
        s.path(blob(g, x, y, g.uniform(4, 9), g.uniform(2, 4), 0.3, 6), fill=ui.BONE, fill_opacity=fmt(g.uniform(0.6, 0.9)))
    s.path("M30,348 Q100,326 170,348 Q100,364 30,348Z", fill=ui.BONE, fill_opacity=0.8, filter=pt.blur(s, 2))  # the drift at her feet
    return s


def veil():
    """The dark that closes in with the scare: black at the edges, a cold
    blue breath in the middle."""
    s = Svg(W, H, "vl")
    s.rect(0, 0, W, H, fill=s.rad(360, 760, 900, [(0, "#1c2a36", 0.25), (0.45, "#05070a", 0.75), (1, "#000", 0.97)]))
    return s


def big_girl():
    """The scare: she has turned, and is not a child (720 x 1100); drawn in
    woman.py."""
    return woman.woman()


def ending_bg():
    """The closing screen: the river at the grey before dawn, the far bank
    where the story goes next, snow still falling thinly."""
    s = Svg(W, H, "eb")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#05070a"), (0.5, "#0f151b"), (0.62, "#1a2329"), (1, "#040506")]))
    ui.mountains(s, W, 930, 30, "#121920", 1, "eb1", 90)
    s.rect(0, 960, W, 260, fill=s.lin(0, 960, 0, 1220, [(0, "#23323a"), (1, "#0a1013")]))
    s.rect(0, 940, W, 60, fill=s.lin(0, 940, 0, 1000, [(0, ui.FOG, 0), (0.5, ui.FOG, 0.2), (1, ui.FOG, 0)]))
    g = rng("dawnriver")
    for _ in range(30):
        y = g.uniform(980, 1200)
        x = g.uniform(0, W)
        ln = g.uniform(30, 120)
        s.path(f"M{fmt(x)},{fmt(y)} h{fmt(ln)}", stroke="#a7b0b3", stroke_width=1.5, stroke_opacity=fmt(g.uniform(0.05, 0.18)))
    # the little ferry boat, empty, drifting to the far bank
    s.path("M420,1040 Q470,1060 540,1040 L528,1054 Q470,1066 432,1054Z", fill="#050607")
    s.path("M470,1040 L476,990", stroke="#050607", stroke_width=3)
    s.rect(0, 1200, W, 400, fill=s.lin(0, 1200, 0, H, [(0, "#07090b"), (1, "#020303")]))
    ui.ink_wash(s, "closingmist", 0, 200, W, 900, ui.FOG, 18, (0.02, 0.06), (120, 260), 0.3)
    for _ in range(80):
        s.circle(g.uniform(0, W), g.uniform(0, H), g.uniform(0.8, 2.4), fill=ui.BONE, fill_opacity=fmt(g.uniform(0.1, 0.35)))
    pt.seal(s, 640, 1480, 54, "幽河", op=0.75, seed="closing")
    return s


def chapter01():
    """The card that closes the chapter: a torn slip of rice paper with the
    chapter's name brushed on it, its number, and a red seal (600 x 300, on
    nothing)."""
    w, h = 600, 300
    s = Svg(w, h, "c1")
    slip = smooth_closed([(60, 70), (300, 58), (548, 74), (560, 150), (544, 228), (300, 240), (52, 230), (40, 150)])
    s.path(slip, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 10), transform="translate(6 10)")
    s.begin(clip_path=pt.clip(s, slip))
    pt.paper(s, 30, 50, 540, 200, "chapter01", base="#e0d4b4", edge=0.5, stain=0.3)
    s.end()
    s.path(slip, fill="none", stroke="#8a7654", stroke_width=2, stroke_opacity=0.5, filter=pt.rough(s, 3, 0.1, 2))
    pt.vtext(s, 112, 84, "第一章", 36, pt.INK, pt.BRUSH, gap=1.05, ink=True)
    pt.text(s, 310, 182, "周家湾", 96, pt.INK, pt.BRUSH, ink=True)
    s.path(brush([(196, 206), (300, 200), (430, 208)], 5, (0.4, 1, 0.7, 0.1)), fill=pt.INK, fill_opacity=0.6)
    pt.text(s, 310, 228, "讨　债", 20, pt.INK, pt.HAND, op=0.75)
    pt.seal(s, 494, 186, 50, "终", seed="chapterend")
    return s


SPRITES = {
    "little_girl": little_girl,
    "veil": veil,
    "big_girl": big_girl,
    "ending_bg": ending_bg,
    "chapter01": chapter01,
}
for _f in range(SNOW_FRAMES):
    SPRITES["snow%d" % _f] = (lambda f=_f: snow(f))


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())
