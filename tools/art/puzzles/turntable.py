#!/usr/bin/env python3
"""The back door's heart lock:

    python3 tools/art/puzzles/turntable.py     # writes assets/sprites/Turntable/

`door` (640 x 920) carries engraved grooves from each key socket to the two
heart halves that key turns, so the wiring can be read off the door; the
positions below are the template's (door-local, y up, origin at the door's
centre). A heart half is the left half of a heart; the template mirrors it
for the right half. Deterministic.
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
from svgkit import Svg, blob, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "Turntable"
W, H = 640, 920
COLORS = {"red": ui.VERM, "yellow": "#c9a23a", "blue": "#3a6a9a", "green": "#4f7a5a"}
DARK = {"red": ui.VERM2, "yellow": "#6f5a1e", "blue": "#1d3550", "green": "#26402d"}

SOCKETS = {"left": (-100, 90), "right": (100, 90), "bottom": (0, -230)}
HEARTS = {"up": (0, 250), "left": (-180, -70), "right": (180, -70)}
# key -> (heart whose left half it turns, heart whose right half it turns)
WIRING = {"left": ("up", "left"), "right": ("right", "up"), "bottom": ("left", "right")}


def sp(p):
    """Door-local (y up, centred) to sprite coordinates."""
    return W / 2 + p[0], H / 2 - p[1]


def half(heart, left):
    x, y = HEARTS[heart]
    return sp((x - 45 if left else x + 45, y))


def door():
    s = Svg(W, H, "td")
    # old planks
    for i in range(5):
        x = i * W / 5
        s.rect(x, 0, W / 5, H, fill=s.lin(x, 0, x + W / 5, 0, [(0, "#1a120c"), (0.5, "#2a1c12"), (1, "#140d08")]))
        s.path(f"M{fmt(x)},0 V{H}", stroke="#000", stroke_width=3, stroke_opacity=0.6)
    g = rng("turndoor")
    for _ in range(60):
        x, y = g.uniform(0, W), g.uniform(0, H)
        s.path(f"M{fmt(x)},{fmt(y)} q{fmt(g.uniform(-3, 3))},{fmt(g.uniform(30, 80))} {fmt(g.uniform(-2, 2))},{fmt(g.uniform(80, 160))}",
               fill="none", stroke="#000", stroke_width=fmt(g.uniform(0.6, 1.8)), stroke_opacity=fmt(g.uniform(0.15, 0.35)))
    # the bronze lock plate
    s.path(rounded_rect(40, 60, 560, 780, 40), fill=s.lin(0, 60, 0, 840, [(0, "#4a3a22"), (0.5, "#3a2c18"), (1, "#241a0e")]))
    s.path(rounded_rect(52, 72, 536, 756, 32), fill="none", stroke=ui.GOLD, stroke_width=2.5, stroke_opacity=0.7)
    for _ in range(30):
        x, y = g.uniform(60, 580), g.uniform(80, 820)
        rr = g.uniform(8, 40)
        s.path(blob(g, x, y, rr, rr * 0.6, 0.3, 8, g.uniform(0, 3)), fill="#2f4a3c", fill_opacity=fmt(g.uniform(0.05, 0.16)))
    for cx, cy in ((70, 90), (570, 90), (70, 810), (570, 810)):
        s.circle(cx, cy, 9, fill="#6f5a36", stroke="#1a120c", stroke_width=2)
    # grooves: each socket to the two halves it turns
    for key, (lh, rh) in WIRING.items():
        kx, ky = sp(SOCKETS[key])
        for hx, hy in (half(lh, True), half(rh, False)):
            # bend the groove away from the centre so grooves do not cross the sockets
            mx, my = (kx + hx) / 2, (ky + hy) / 2
            ox, oy = mx - W / 2, my - H / 2 + 40
            d = math.hypot(ox, oy) or 1
            bend = 60 if key == "bottom" else 24
            cx, cy = mx + ox / d * bend, my + oy / d * bend
            path = f"M{fmt(kx)},{fmt(ky)} Q{fmt(cx)},{fmt(cy)} {fmt(hx)},{fmt(hy)}"
            s.path(path, fill="none", stroke="#120c06", stroke_width=9, stroke_linecap="round", stroke_opacity=0.85)
            s.path(path, fill="none", stroke=ui.GOLD, stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.75)
    # seats under the hearts
    for name, p in HEARTS.items():
        x, y = sp(p)
        s.path(ui.heart_path(x, y, 215), fill="#120c06", fill_opacity=0.85)
        s.path(ui.heart_path(x, y, 215), fill="none", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.6)
    # the lock bar's track
    tx, ty = sp((0, -360))
    s.rect(40, ty - 44, 560, 88, fill="#0d0906", fill_opacity=0.8)
    s.rect(W - 10, ty - 44, 10, 88, fill="#000")
    s.rect(0, 0, W, H, fill=s.rad(W / 2, H / 2, 620, [(0, "#000", 0), (0.7, "#000", 0.15), (1, "#000", 0.6)]))
    return s


def heart_half(color):
    """The left half of a lacquered heart, 90 x 160; the cut edge is the right side."""
    s = Svg(90, 160, "th" + color[0])
    d = ui.heart_path(90, 86, 200)
    s.path(d, fill=s.rad(40, 50, 130, [(0, COLORS[color]), (0.7, COLORS[color]), (1, DARK[color])]))
    s.path(d, fill="none", stroke=ui.GOLD, stroke_width=3, stroke_opacity=0.8)
    s.path("M26,60 Q34,34 62,30", fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.22, stroke_linecap="round")
    s.path("M88,48 V150", stroke="#000", stroke_width=3, stroke_opacity=0.5)
    return s


def socket():
    """A bronze rosette with a keyhole; the notch at the top shows how far it has turned."""
    s = Svg(130, 130, "ts")
    c = 65
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 62 if i % 2 == 0 else 54
        pts.append((c + math.sin(a) * r, c - math.cos(a) * r))
    s.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + "Z",
           fill=s.rad(50, 45, 80, [(0, "#c9a664"), (0.6, "#6b5532"), (1, "#2e2416")]), stroke="#1a120c", stroke_width=2)
    s.circle(c, c, 40, fill="#241a0e", stroke=ui.GOLD, stroke_width=2, stroke_opacity=0.8)
    s.path(f"M{c - 8},{c + 22} L{c - 4},{c + 2} A10,10 0 1 1 {c + 4},{c + 2} L{c + 8},{c + 22}Z", fill="#050302")
    s.path(f"M{c - 7},6 L{c + 7},6 L{c},22Z", fill=ui.GLOW, fill_opacity=0.85)
    return s


def key(color):
    """The bow of a heart key as it sits in its socket, 120 x 120."""
    s = Svg(120, 120, "tk" + color[0])
    c = 60
    s.circle(c, c, 46, fill=s.rad(45, 40, 70, [(0, "#e0c27a"), (0.55, "#a88a55"), (1, "#4a3a22")]), stroke="#2e2416", stroke_width=2)
    s.circle(c, c, 36, fill="#2e2416")
    s.path(ui.heart_path(c, c + 2, 64), fill=COLORS[color], stroke=ui.GLOW, stroke_width=1.5, stroke_opacity=0.7)
    s.path(f"M{c - 5},6 L{c + 5},6 L{c + 5},16 L{c - 5},16Z", fill="#e0c27a")
    s.path("M30,34 Q40,22 56,20", fill="none", stroke="#fff", stroke_width=3, stroke_opacity=0.3, stroke_linecap="round")
    return s


def lock_bar():
    s = Svg(560, 70, "tl")
    s.path(rounded_rect(2, 8, 556, 54, 10), fill=s.lin(0, 8, 0, 62, [(0, "#4a4f57"), (0.5, "#2a2e34"), (1, "#15181d")]),
           stroke="#0b0c0f", stroke_width=2)
    for x in (30, 150, 280, 410, 530):
        s.circle(x, 35, 7, fill="#6b7480", stroke="#0b0c0f", stroke_width=1.5)
    g = rng("lockbar")
    for _ in range(12):
        x = g.uniform(10, 550)
        s.path(blob(g, x, g.uniform(14, 56), g.uniform(6, 18), g.uniform(3, 8), 0.3, 7), fill="#7a3a1c", fill_opacity=0.3)
    return s


SPRITES = {"door": door, "socket": socket, "lock_bar": lock_bar}
for _c in COLORS:
    SPRITES["heart_" + _c] = (lambda c=_c: heart_half(c))
for _c in ("red", "yellow", "blue"):
    SPRITES["key_" + _c] = (lambda c=_c: key(c))

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"door": dict(lights=[(250, 300, 700, '#e8993d', 0.14)], vignette=0.5)}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())
