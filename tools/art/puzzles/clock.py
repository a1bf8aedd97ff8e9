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
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect, smooth_closed  # noqa: E402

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
    """Lime plaster over brick at night, 680 x 1000, lit from the hall's
    lamp at the upper left: damp climbing from the floor, the plaster fallen
    away in places to the brick, cracks, the nail the clock hangs from and
    the pale patch it has hidden for years (centre 340, 430) ringed with
    the soot of the lamp; beside it last year's New Year 福, faded to pink
    and half torn away."""
    s = Svg(680, 1000, "cw")
    g = rng("clockwall3")
    s.rect(0, 0, 680, 1000, fill=s.lin(0, 0, 0, 1000, [(0, "#4a4236"), (0.55, "#3a332a"), (1, "#1e1a15")]))
    pt.mottle(s, 0, 0, 680, 1000, "clockplaster", "#1a140c", 0.55, 0.012)
    pt.mottle(s, 0, 0, 680, 1000, "clockplaster2", "#8a7a5c", 0.25, 0.03)
    # damp rising from the floor in a ragged tide line
    s.path("M0,1000 V760 Q80,720 160,770 T340,740 T520,780 T680,730 V1000Z", fill="#120e0a", fill_opacity=0.55,
           filter=pt.soft_rough(s, 6, 24, 0.02, 7))
    # plaster fallen to the brick: two patches, the courses showing
    for bx, by, bw, bh, seed in ((40, 120, 150, 110, 1), (500, 640, 140, 120, 2)):
        patch = smooth_closed([(bx, by + bh * 0.3), (bx + bw * 0.3, by), (bx + bw * 0.8, by + bh * 0.1), (bx + bw, by + bh * 0.5),
                               (bx + bw * 0.7, by + bh), (bx + bw * 0.2, by + bh * 0.9)])
        s.path(patch, fill="#3a2218")
        s.begin(clip_path=pt.clip(s, patch))
        for row in range(8):
            y = by + row * 18
            off = 0 if row % 2 else 22
            for col in range(-1, 6):
                s.rect(bx + col * 44 + off, y, 40, 15, fill="#5a3424", stroke="#1a0e08", stroke_width=2)
        pt.grain(s, bx, by, bw, bh, f"brick{seed}", 0.2, 1.1, 0.3)
        s.end()
        s.path(patch, fill="none", stroke="#d8caa8", stroke_width=3, stroke_opacity=0.35, filter=pt.rough(s, 3, 0.08, seed))
    for _ in range(5):  # cracks
        x, y = g.uniform(60, 620), g.uniform(60, 900)
        pts = [(x, y)]
        for _k in range(5):
            x += g.uniform(-22, 22)
            y += g.uniform(10, 30)
            pts.append((x, y))
        s.path("M" + " L".join(f"{fmt(a)},{fmt(b)}" for a, b in pts), fill="none", stroke="#120e0a", stroke_width=1.4,
               stroke_opacity=0.7)
    # the soot of years round where the clock hung, and the clean patch it kept
    s.path(rounded_rect(100, 70, 480, 720, 40), fill="#0e0b08", fill_opacity=0.45, filter=pt.blur(s, 26))
    s.path(rounded_rect(112, 82, 456, 696, 30), fill="#7a6e58", fill_opacity=0.6, filter=pt.blur(s, 4))
    pt.mottle(s, 112, 82, 456, 696, "cleanpatch", "#2a2218", 0.25, 0.02)
    # the nail and the clock's old string mark
    s.path("M330,64 L340,52 L350,64", fill="none", stroke="#2a2016", stroke_width=2, stroke_opacity=0.6)
    s.circle(340, 50, 5, fill=s.rad(338, 48, 5, [(0, "#8a8070"), (1, "#1a1612")]))
    s.path("M340,55 L344,66", stroke="#000", stroke_width=3, stroke_opacity=0.4, filter=pt.blur(s, 1.5))
    # last year's 福, pasted upside down for luck, faded and one corner torn off
    fx, fy = 566, 168
    fu = (f"M{fx},{fy - 62} L{fx + 62},{fy} L{fx + 26},{fy + 36} L{fx + 30},{fy + 20} L{fx + 8},{fy + 46} L{fx},{fy + 62} "
          f"L{fx - 62},{fy}Z")
    s.path(fu, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 3), transform="translate(3 4)")
    s.path(fu, fill="#a85a50", fill_opacity=0.8)
    s.begin(clip_path=pt.clip(s, fu))
    pt.mottle(s, fx - 62, fy - 62, 124, 124, "fupaper", "#e0c8a8", 0.5, 0.05)
    s.begin(transform=f"rotate(180 {fx} {fy})")
    pt.text(s, fx, fy + 24, "福", 66, "#2a1410", pt.BRUSH, op=0.6)
    s.end()
    s.end()
    s.path(f"M{fx + 26},{fy + 36} L{fx + 30},{fy + 20} L{fx + 8},{fy + 46}", fill="none", stroke="#e8dcc0", stroke_width=2,
           stroke_opacity=0.5)
    # the lamp's light from the upper left and the cold from the window right
    pt.glow(s, 160, 160, 700, pt.AMBER, 0.16)
    pt.glow(s, 640, 560, 360, "#9fb0bc", 0.08)
    pt.grain(s, 0, 0, 680, 1000, "clockwallgrain", 0.12, 1.1, 0.4)
    s.rect(0, 0, 680, 1000, fill=s.rad(340, 450, 720, [(0, "#000", 0), (0.65, "#000", 0.15), (1, "#000", 0.6)]))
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
