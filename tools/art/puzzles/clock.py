#!/usr/bin/env python3
"""The hall clock and the wall behind it:

    python3 tools/art/puzzles/clock.py     # writes assets/sprites/Clock/

`clock` is the case and dial without hands (460 x 700, dial centre at
(230, 230), radius 170); the hands are separate sprites drawn pointing up
with their pivot `PIVOT` px above the bottom edge, so the template turns
them about the dial's centre. `wall` is the plaster behind, with the pale
patch the clock has hidden for years; `paper` is the folded slip.
Deterministic.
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
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "Clock"
CX, CY, R = 230, 230, 170
PIVOT = 20
WOOD = "#3a2414"
WOOD2 = "#24160c"
WOOD3 = "#5a3a20"
DIAL = "#cdbb93"


def clock():
    s = Svg(460, 700, "ck")
    # the case: a tall dark box with a round head and a pendulum window
    s.path(f"M40,240 A190,190 0 0 1 420,240 L420,660 Q420,690 390,690 L70,690 Q40,690 40,660Z",
           fill=s.lin(0, 0, 460, 0, [(0, WOOD2), (0.45, WOOD3), (1, WOOD2)]))
    g = rng("clockcase")
    for _ in range(40):
        x, y = g.uniform(60, 400), g.uniform(80, 680)
        s.path(f"M{fmt(x)},{fmt(y)} q{fmt(g.uniform(-4, 4))},{fmt(g.uniform(20, 60))} {fmt(g.uniform(-3, 3))},{fmt(g.uniform(60, 120))}",
               fill="none", stroke="#000", stroke_width=fmt(g.uniform(0.8, 2)), stroke_opacity=fmt(g.uniform(0.1, 0.25)))
    s.path(f"M52,240 A178,178 0 0 1 408,240 L408,652 Q408,678 382,678 L78,678 Q52,678 52,652Z", fill="none",
           stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.55)
    # the dial
    s.circle(CX, CY, R + 12, fill="#1a110a")
    s.circle(CX, CY, R + 6, fill="none", stroke=ui.GOLD, stroke_width=4, stroke_opacity=0.8)
    s.circle(CX, CY, R, fill=s.rad(CX - 40, CY - 50, R * 1.3, [(0, "#e2d3ad"), (0.6, DIAL), (1, "#8a7654")]))
    for i in range(60):
        a = math.radians(i * 6)
        big = i % 5 == 0
        r0 = R - (24 if big else 12)
        x0, y0 = CX + math.sin(a) * r0, CY - math.cos(a) * r0
        x1, y1 = CX + math.sin(a) * (R - 6), CY - math.cos(a) * (R - 6)
        s.path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}", stroke=ui.INK, stroke_width=5 if big else 1.6,
               stroke_linecap="round", stroke_opacity=0.85)
    # twelve and six carry a mark of their own so the top can never be mistaken
    s.path(ui.heart_path(CX, CY - R + 48, 26), fill=ui.VERM2, fill_opacity=0.8)
    for hour in range(1, 12):  # the hours, in the dial's old print
        a = math.radians(hour * 30)
        x, y = CX + math.sin(a) * (R - 50), CY - math.cos(a) * (R - 50)
        pt.text(s, x, y + 12, str(hour), 34, ui.INK, pt.PRINT, op=0.85, weight="bold")
    # age on the dial: stains and a crack
    for _ in range(14):
        x, y = CX + g.uniform(-R, R) * 0.7, CY + g.uniform(-R, R) * 0.7
        rr = g.uniform(6, 26)
        s.path(blob(g, x, y, rr, rr * 0.6, 0.3, 8, g.uniform(0, 3)), fill="#5a4426", fill_opacity=fmt(g.uniform(0.05, 0.14)))
    s.path(f"M{CX + 60},{CY - R + 8} l-14,40 l10,22 l-20,46", fill="none", stroke="#3a2a16", stroke_width=1.4, stroke_opacity=0.6)
    s.circle(CX, CY, R, fill=s.rad(CX, CY, R, [(0, "#000", 0), (0.8, "#000", 0.05), (1, "#000", 0.35)]))
    # pendulum window with its still brass bob
    s.path(rounded_rect(150, 440, 160, 210, 12), fill="#0d0906")
    s.path(rounded_rect(150, 440, 160, 210, 12), fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.6)
    s.path("M230,446 V590", stroke="#6f5a36", stroke_width=4)
    s.circle(230, 600, 28, fill=s.rad(220, 590, 34, [(0, ui.GLOW), (0.5, "#a88a55"), (1, "#3a2a16")]))
    s.path(rounded_rect(154, 444, 152, 60, 10), fill="#ffffff", fill_opacity=0.05)
    return s


def hand(w, h, seed, tail):
    """A blued-steel hand pointing up; its pivot is PIVOT px above the bottom."""
    s = Svg(w, h, seed)
    c = w / 2
    py = h - PIVOT
    tip = 4
    s.path(f"M{fmt(c)},{tip} L{fmt(c + w * 0.32)},{fmt(h * 0.35)} L{fmt(c + w * 0.12)},{fmt(py)} "
           f"L{fmt(c + w * 0.16)},{fmt(py + tail)} L{fmt(c - w * 0.16)},{fmt(py + tail)} L{fmt(c - w * 0.12)},{fmt(py)} "
           f"L{fmt(c - w * 0.32)},{fmt(h * 0.35)}Z", fill="#15181d", stroke="#3b4553", stroke_width=1.2)
    s.path(f"M{fmt(c)},{tip + 10} L{fmt(c)},{fmt(py - 6)}", stroke="#6b7480", stroke_width=1, stroke_opacity=0.6)
    s.circle(c, py, w * 0.36, fill="#15181d", stroke=ui.GOLD, stroke_width=1.5)
    return s


def minute_hand():
    return hand(28, 180, "mh", 14)


def hour_hand():
    return hand(36, 128, "hh", 12)


def wall():
    """Plaster over brick at night, 680 x 1000; the pale patch where the
    clock hung sits under the clock's place (centre 340, 430)."""
    s = Svg(680, 1000, "cw")
    s.rect(0, 0, 680, 1000, fill=s.lin(0, 0, 0, 1000, [(0, "#2a2620"), (0.5, "#221f1a"), (1, "#15130f")]))
    ui.ink_wash(s, "clockwall", 0, 0, 680, 1000, "#000", 30, (0.05, 0.14), (60, 200))
    g = rng("clockwall2")
    for _ in range(22):
        x, y = g.uniform(20, 660), g.uniform(20, 980)
        rr = g.uniform(10, 40)
        s.path(blob(g, x, y, rr, rr * 0.5, 0.35, 8, g.uniform(0, 3)), fill="#4a4236", fill_opacity=fmt(g.uniform(0.08, 0.2)))
    s.path(rounded_rect(110, 80, 460, 700, 30), fill="#4a4338", fill_opacity=0.35)
    s.path("M100,820 Q300,790 600,830", fill="none", stroke="#000", stroke_width=3, stroke_opacity=0.3)
    s.rect(0, 0, 680, 1000, fill=s.rad(340, 450, 700, [(0, "#000", 0), (0.6, "#000", 0.2), (1, "#000", 0.7)]))
    return s


def paper():
    """The folded slip tucked behind the clock, 220 x 150."""
    s = Svg(220, 150, "cp")
    s.path("M12,18 L206,8 L212,138 L18,144Z", fill="#000", fill_opacity=0.3)
    ui.paper(s, 6, 6, 204, 132, "clockslip", edge=0.4)
    s.path("M108,8 L112,138", stroke=ui.PAPER3, stroke_width=2, stroke_opacity=0.6)
    for i, y in enumerate((40, 70, 100)):
        s.path(brush([(30, y), (70, y - 2), (92, y + 1)], 5, (0.6, 1, 0.8, 0.4)), fill=ui.INK, fill_opacity=0.7)
        s.path(brush([(128, y + 1), (160, y - 1), (186, y + 2)], 5, (0.6, 1, 0.8, 0.4)), fill=ui.INK, fill_opacity=0.7)
    return s


SPRITES = {"clock": clock, "minute_hand": minute_hand, "hour_hand": hour_hand, "wall": wall, "paper": paper}

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"wall": dict(lights=[(340, 300, 700, '#e8993d', 0.16)], vignette=0.5)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())
