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

import glyphs  # noqa: E402
import make_ui as ui  # noqa: E402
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
    s.ellipse(100, 350, 70, 10, fill="#000", fill_opacity=0.5)
    s.ellipse(100, 200, 110, 170, fill=s.rad(100, 200, 170, [(0, ui.VERM, 0.10), (1, ui.VERM, 0)]))
    coat = smooth_closed([(66, 130), (134, 130), (156, 220), (160, 300), (100, 312), (40, 300), (44, 220)])
    s.path(coat, fill=s.lin(0, 130, 0, 312, [(0, ui.VERM), (1, ui.VERM2)]))
    for y in (170, 215, 260):  # the quilting of a padded coat
        s.path(f"M{56 - (y - 170) * 0.1},{y} Q100,{y + 8} {144 + (y - 170) * 0.1},{y}", fill="none", stroke=ui.BLOOD,
               stroke_width=2, stroke_opacity=0.6)
    s.path(brush([(100, 134), (100, 308)], 3, (0.4, 1, 1, 0.4)), fill=ui.BLOOD, fill_opacity=0.7)
    s.path("M74,312 h18 v34 h-18Z M108,312 h18 v34 h-18Z", fill="#0a0b0d")
    s.ellipse(100, 96, 36, 42, fill="#07080a")  # the back of her head
    for sx in (-1, 1):  # plaits with red wool ties
        x = 100 + sx * 30
        s.path(brush([(x, 100), (x + sx * 6, 140), (x + sx * 4, 176)], 12, (1, 0.9, 0.7, 0.5)), fill="#07080a")
        s.circle(x + sx * 4, 170, 5, fill=ui.VERM)
    g = rng("shoulders")
    for _ in range(14):  # snow settled on her head and shoulders
        x = g.uniform(60, 140)
        y = 128 + abs(x - 100) * 0.15 + g.uniform(-4, 2) if g.random() < 0.7 else 58 + g.uniform(0, 10)
        s.path(blob(g, x, y, g.uniform(4, 9), g.uniform(2, 4), 0.3, 6), fill=ui.BONE, fill_opacity=fmt(g.uniform(0.6, 0.9)))
    s.path("M40,346 Q100,330 160,346 Q100,360 40,346Z", fill=ui.BONE, fill_opacity=0.7)  # the drift at her feet
    return s


def veil():
    """The dark that closes in with the scare: black at the edges, a cold
    blue breath in the middle."""
    s = Svg(W, H, "vl")
    s.rect(0, 0, W, H, fill=s.rad(360, 760, 900, [(0, "#1c2a36", 0.25), (0.45, "#05070a", 0.75), (1, "#000", 0.97)]))
    return s


def big_girl():
    """The scare: she has turned, and is not a child. A woman's face, grey
    blue, frost in the lashes (720 x 1100)."""
    w, h = 720, 1100
    s = Svg(w, h, "bg")
    cx = 360
    g = rng("woman")
    s.ellipse(cx, 560, 360, 520, fill=s.rad(cx, 540, 420, [(0, "#000", 0.7), (1, "#000", 0)]))
    for i in range(70):  # long wet hair, parted in the middle, framing the face
        x0 = cx + g.uniform(-60, 60)
        side = -1 if i % 2 else 1
        pts = [(x0, 120 + g.uniform(-20, 20)), (cx + side * g.uniform(170, 230), 380 + g.uniform(-40, 40)),
               (cx + side * g.uniform(190, 300), 720 + g.uniform(-60, 60)), (cx + side * g.uniform(170, 340), 1100)]
        s.path(brush(pts, g.uniform(12, 30), (0.5, 1.0, 0.8, 0.1), steps=12), fill=ui.INK, fill_opacity=fmt(g.uniform(0.75, 1)))
    face = smooth_closed([(cx, 200), (cx + 118, 250), (cx + 150, 420), (cx + 120, 610), (cx + 50, 730), (cx, 750),
                          (cx - 50, 730), (cx - 120, 610), (cx - 150, 420), (cx - 118, 250)])
    s.path(face, fill=s.rad(cx - 20, 420, 360, [(0, "#b7c3cc"), (0.55, "#8396a3"), (1, "#3d4a55")]))
    s.path(face, fill=s.lin(0, 200, 0, 750, [(0, "#000", 0.45), (0.35, "#000", 0), (1, "#000", 0.5)]))
    for ex in (cx - 62, cx + 62):
        s.ellipse(ex, 450, 58, 34, fill="#1a232b", fill_opacity=0.8)  # sunken shadows
        s.path(f"M{ex - 42},{452} Q{ex},{424} {ex + 42},{452} Q{ex},{474} {ex - 42},{452}Z", fill="#d9e2e6")
        s.circle(ex, 452, 13, fill="#2b3640")
        s.circle(ex, 452, 5, fill="#000")
        for k in range(9):  # frost on the lashes
            t = k / 8
            x = ex - 42 + t * 84
            y = 452 - math.sin(t * math.pi) * 26
            s.path(f"M{fmt(x)},{fmt(y)} l{fmt((t - 0.5) * 10)},-12", stroke="#eef4f6", stroke_width=2.4, stroke_linecap="round")
            s.circle(x + (t - 0.5) * 10, y - 13, 2.4, fill="#ffffff", fill_opacity=0.85)
        s.path(f"M{ex - 50},{410} Q{ex},{388} {ex + 50},{408}", fill="none", stroke="#1f2a33", stroke_width=7, stroke_linecap="round")
    s.path(f"M{cx - 8},{470} Q{cx - 18},{560} {cx - 4},{580} Q{cx + 12},{584} {cx + 18},{574}", fill="none", stroke="#4b5b67",
           stroke_width=4, stroke_linecap="round")
    s.path(f"M{cx - 54},{640} Q{cx},{628} {cx + 54},{640} Q{cx},{664} {cx - 54},{640}Z", fill="#4a5a6e")
    s.path(f"M{cx - 50},{641} Q{cx},{648} {cx + 50},{641}", fill="none", stroke="#151c24", stroke_width=3)
    for _ in range(60):  # frost and snow caught in the hair and on the skin
        a = g.uniform(0, 2 * math.pi)
        rr = g.uniform(120, 260)
        x, y = cx + math.cos(a) * rr, 470 + math.sin(a) * rr * 1.5
        s.circle(x, y, g.uniform(1.2, 3.6), fill="#eef4f6", fill_opacity=fmt(g.uniform(0.4, 0.9)))
    for k in range(12):  # fringe over the brow
        x0 = cx - 110 + k * 20
        s.path(brush([(x0, 170), (x0 + g.uniform(-8, 8), 260), (x0 + g.uniform(-12, 12), 330 + g.uniform(-20, 20))],
                     g.uniform(16, 24), (0.8, 1.0, 0.7, 0.1), steps=10), fill=ui.INK)
    return s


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
    ui.seal(s, 640, 1480, 54, "closing", op=0.75)
    return s


def chapter01():
    """The chapter picture: a torn strip of paper with the brush numeral one
    and a red seal (600 x 300, on nothing)."""
    w, h = 600, 300
    s = Svg(w, h, "c1")
    s.path(smooth_closed([(60, 70), (300, 58), (548, 74), (560, 150), (544, 228), (300, 240), (52, 230), (40, 150)]),
           fill="#000", fill_opacity=0.35)
    ui.paper(s, 60, 80, 480, 140, "chapter01", count=60, edge=0.45, r=6)
    glyphs.draw(s, "1", 120, 100, 120, ui.INK, "chapter01")
    for k in range(3):  # ink rules, as on a title slip
        s.path(f"M{270},{130 + k * 22} h{220 - k * 40}", stroke=ui.INK3, stroke_width=2, stroke_opacity=fmt(0.5 - k * 0.12))
    ui.seal(s, 500, 190, 46, "chapter01", op=0.9)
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
