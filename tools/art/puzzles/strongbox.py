#!/usr/bin/env python3
"""The study safe: its iron inside with the paper, the door with the dial's
mount, the dial with twelve notches, the pointer, the two turn buttons and
the slip with the code:

    python3 tools/art/puzzles/strongbox.py    # writes assets/sprites/StrongBox/

Sizes are the ones StrongBoxObj lays out; the dial's numbers are the game's
text, placed over its notches. Deterministic.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import lockparts as lp  # noqa: E402
import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, blob, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "StrongBox"
IRON = "#2b2e33"
IRON_DARK = "#111316"
IRON_LIGHT = "#4f545b"


def iron(s, x, y, w, h, seed, r=16):
    s.path(rounded_rect(x, y, w, h, r), fill=s.lin(x, y, x + w, y + h, [(0, IRON_LIGHT), (0.5, IRON), (1, IRON_DARK)]))
    g = rng("iron:" + seed)
    for _ in range(int(w * h / 8000) + 6):
        cx, cy = x + g.uniform(0.05, 0.95) * w, y + g.uniform(0.05, 0.95) * h
        rx = g.uniform(8, 40)
        s.path(blob(g, cx, cy, rx, rx * 0.7, 0.3, 8, g.uniform(0, 3)), fill="#5a3a22", fill_opacity=fmt(g.uniform(0.05, 0.16)))


def safe():
    """The open safe, 620 x 800: thick iron walls round a hollow lit from
    the study's lamp at the upper left, its inner walls in perspective, an
    iron shelf, rust where the damp got in."""
    s = Svg(620, 800, "ss")
    iron(s, 0, 0, 620, 800, "safe")
    s.path(rounded_rect(6, 6, 608, 788, 14), fill="none", stroke="#8a9098", stroke_width=2, stroke_opacity=0.4)
    # the hollow: back wall, the side walls and floor receding to it
    s.rect(60, 70, 500, 640, fill="#0c0d10", rx=8)
    s.path("M60,70 L140,150 L140,630 L60,710Z", fill=s.lin(60, 0, 140, 0, [(0, "#2a2d33"), (1, "#141519")]))  # left wall, lit
    s.path("M560,70 L480,150 L480,630 L560,710Z", fill=s.lin(480, 0, 560, 0, [(0, "#0a0b0d"), (1, "#050506")]))  # right wall
    s.path("M60,70 L560,70 L480,150 L140,150Z", fill="#1a1c20")  # ceiling
    s.path("M60,710 L560,710 L480,630 L140,630Z", fill=s.lin(0, 630, 0, 710, [(0, "#101114"), (1, "#25272c")]))  # floor
    s.rect(140, 150, 340, 480, fill=s.lin(0, 150, 0, 630, [(0, "#15161a"), (1, "#0b0c0e")]))  # back wall
    # the iron shelf across the middle, its edge catching the lamp
    s.path("M140,440 L480,440 L540,470 L80,470Z", fill="#2c2f35")
    s.rect(80, 470, 460, 10, fill="#0a0b0d")
    s.path("M80,470 L540,470", stroke="#8a9098", stroke_width=2, stroke_opacity=0.5)
    pt.light_cone(s, 40, 60, 300, 520, 30, 200, "#e8d8b0", 0.22, 24)
    pt.mottle(s, 60, 70, 500, 640, "saferust", "#3a2610", 0.18, 0.03)
    return s


def paper():
    """The folded paper in the safe, 260 x 180."""
    s = Svg(260, 180, "sp")
    slip = "M20,40 L230,20 L245,150 L35,165Z"
    s.path(slip, fill="#000", fill_opacity=0.5, filter=pt.blur(s, 5), transform="translate(4 6)")
    s.begin(clip_path=pt.clip(s, slip))
    pt.paper(s, 0, 0, 260, 180, "safepaper", base="#ddd0ae", edge=0.4, stain=0.35)
    s.end()
    s.path("M128,30 L140,158", stroke=ui.PAPER3, stroke_width=2, stroke_opacity=0.6)
    for i, row in enumerate(("右三十", "左十五", "右四十五")):
        pt.text(s, 136 + i * 1.5, 66 + i * 34, row, 28, "#1a1c2a", pt.HAND, rotate=-5, ink=True)
    return s


def door():
    """The safe's door, 620 x 800: riveted iron, a round mount for the dial
    and two plates where the turn buttons sit."""
    s = Svg(620, 800, "sd")
    iron(s, 0, 0, 620, 800, "door")
    s.path(rounded_rect(24, 24, 572, 752, 12), fill="none", stroke=IRON_LIGHT, stroke_width=3, stroke_opacity=0.7)
    for i in range(9):
        for y in (44, 756):
            s.circle(60 + i * 62.5, y, 6, fill=IRON_DARK)
            s.circle(58 + i * 62.5, y - 2, 2.4, fill=IRON_LIGHT)
    s.circle(310, 340, 200, fill=IRON_DARK)
    s.circle(310, 340, 192, fill="none", stroke=lp.BRASS, stroke_width=4, stroke_opacity=0.8)
    for x in (160, 460):
        s.path(rounded_rect(x - 120, 575, 240, 150, 14), fill=IRON_DARK, fill_opacity=0.8)
    # the maker's plate
    lp.brass_plate(s, 230, 80, 160, 40, "safeplate", r=6)
    return s


def dial():
    """The dial, 360 x 360: a bronze disc with twelve notches 30 degrees
    apart, the top one (0) marked vermilion, and a grip in the middle."""
    s = Svg(360, 360, "sdl")
    c = 180
    s.circle(c, c, 176, fill=s.rad(150, 140, 220, [(0, "#b08d52"), (0.7, "#6f5a36"), (1, "#2a2016")]))
    s.circle(c, c, 100, fill="#2a2016", fill_opacity=0.35)
    for k in range(60):
        a = math.radians(6 * k)
        long_mark = k % 5 == 0
        r0 = 150 if long_mark else 160
        s.path(f"M{fmt(c + math.sin(a) * r0)},{fmt(c - math.cos(a) * r0)} L{fmt(c + math.sin(a) * 172)},{fmt(c - math.cos(a) * 172)}",
               stroke=ui.VERM if k == 0 else "#1b140c", stroke_width=5 if long_mark else 1.6, stroke_linecap="round")
    s.circle(c, c, 70, fill=s.rad(160, 160, 80, [(0, "#9a7a44"), (1, "#3d2d14")]))
    for k in range(16):
        a = 2 * math.pi * k / 16
        s.circle(c + math.cos(a) * 62, c + math.sin(a) * 62, 6, fill="#2a2016")
    s.circle(c, c, 18, fill="#1b140c")
    return s


def pointer():
    """The fixed pointer above the dial, 44 x 56: a vermilion wedge."""
    s = Svg(44, 56, "spt")
    s.path("M4,4 H40 L22,52Z", fill=ui.VERM, stroke=ui.VERM2, stroke_width=3)
    return s


def turn_button(left):
    """A turn button, 220 x 130: a lacquer plate with a curved arrow, the
    caption written over it by the game."""
    s = Svg(220, 130, "stl" if left else "str")
    ui.lacquer(s, 0, 0, 220, 130, "turn%d" % left, r=16)
    cx, cy, r = 110, 66, 48
    if left:
        d = f"M{fmt(cx + r)},{fmt(cy + 10)} A{r},{r} 0 0 0 {fmt(cx - r * 0.8)},{fmt(cy - 18)}"
        tip = (cx - r * 0.8, cy - 18)
        head = f"M{fmt(tip[0] - 14)},{fmt(tip[1] - 4)} L{fmt(tip[0])},{fmt(tip[1])} L{fmt(tip[0] + 4)},{fmt(tip[1] - 15)}"
    else:
        d = f"M{fmt(cx - r)},{fmt(cy + 10)} A{r},{r} 0 0 1 {fmt(cx + r * 0.8)},{fmt(cy - 18)}"
        tip = (cx + r * 0.8, cy - 18)
        head = f"M{fmt(tip[0] + 14)},{fmt(tip[1] - 4)} L{fmt(tip[0])},{fmt(tip[1])} L{fmt(tip[0] - 4)},{fmt(tip[1] - 15)}"
    s.path(d, fill="none", stroke=ui.AMBER, stroke_width=5, stroke_opacity=0.45, stroke_linecap="round")
    s.path(head, fill="none", stroke=ui.AMBER, stroke_width=5, stroke_opacity=0.45, stroke_linecap="round", stroke_linejoin="round")
    return s


def slip():
    """The slip from behind the clock, 520 x 130: a folded paper strip with
    its crease; the code is written over it by the game."""
    s = Svg(520, 130, "ssl")
    ui.paper(s, 0, 0, 520, 130, "clockslip", edge=0.4)
    s.path("M260,4 V126", stroke=ui.PAPER3, stroke_width=1.5, stroke_opacity=0.5)
    return s


SPRITES = {
    "safe": safe,
    "paper": paper,
    "door": door,
    "dial": dial,
    "pointer": pointer,
    "turn_left": lambda: turn_button(True),
    "turn_right": lambda: turn_button(False),
    "slip": slip,
}

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"safe": dict(lights=[(160, 160, 600, '#d8d0b4', 0.12)], vignette=0.4), "door": dict(lights=[(160, 160, 600, '#d8d0b4', 0.12)], vignette=0.4)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())
