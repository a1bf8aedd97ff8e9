#!/usr/bin/env python3
"""The kitchen dish cupboard and its five stacked bowls:

    python3 tools/art/puzzles/hanoi.py      # writes assets/sprites/Hanoi/

Deterministic. Sizes are the ones the panel template lays out: a bowl's
canvas height is what stacks it on its peg, so every bowl is BOWL_H tall.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, blob, brush, fmt, rng, rounded_rect  # noqa: E402

ATLAS = "Hanoi"
BOWL_W = (100, 125, 150, 175, 200)  # size rank 0 (smallest) .. 4
BOWL_H = 44


def wood(s, x, y, w, h, seed, dark="#1e1711", light="#3a2a1b", r=6):
    """Old kitchen wood: a dark plank with soot-darkened grain."""
    s.path(rounded_rect(x, y, w, h, r), fill=s.lin(x, y, x + w, y + h, [(0, light), (1, dark)]))
    g = rng("wood:" + seed)
    for _ in range(int(w * h / 6000) + 5):
        yy = y + g.uniform(0.05, 0.95) * h
        x0 = x + g.uniform(0, 0.4) * w
        x1 = x0 + g.uniform(0.3, 0.6) * w
        s.path(f"M{fmt(x0)},{fmt(yy)} C{fmt(x0 + (x1 - x0) / 3)},{fmt(yy + g.uniform(-5, 5))} "
               f"{fmt(x0 + 2 * (x1 - x0) / 3)},{fmt(yy + g.uniform(-5, 5))} {fmt(min(x1, x + w - 4))},{fmt(yy)}",
               fill="none", stroke="#0b0806", stroke_width=fmt(g.uniform(0.8, 2.2)), stroke_opacity=fmt(g.uniform(0.2, 0.45)))


def cupboard(opened):
    """The cupboard front, 560 x 760: two upper doors over bowl shelves and a
    small compartment in the base (the grid sprite sits over it)."""
    s = Svg(560, 760, "ho" if opened else "hc")
    s.ellipse(280, 380, 320, 420, fill=s.rad(280, 360, 420, [(0, ui.AMBER, 0.10), (1, ui.AMBER, 0)]))
    wood(s, 20, 20, 520, 720, "body", r=10)
    s.path(rounded_rect(20, 20, 520, 720, 10), fill="none", stroke="#000", stroke_width=4, stroke_opacity=0.7)
    s.rect(10, 10, 540, 26, fill="#2a1f15")
    s.rect(10, 10, 540, 26, fill="none", stroke=ui.GOLD2, stroke_width=1.5, stroke_opacity=0.6)
    # upper section: doors (closed) or shelves with bowls in the dark (open)
    if opened:
        s.rect(44, 56, 472, 420, fill=ui.INK)
        s.rect(44, 56, 472, 420, fill=s.rad(280, 200, 320, [(0, "#2b2118", 0.9), (1, ui.INK, 0)]))
        for yy in (200, 340):
            s.rect(44, yy, 472, 12, fill="#2e2218")
        g = rng("shelfbowls")
        for yy in (200, 340, 476):
            for i in range(3):
                cx = 120 + i * 160 + g.uniform(-10, 10)
                s.path(f"M{fmt(cx - 50)},{fmt(yy - 36)} Q{fmt(cx)},{fmt(yy + 8)} {fmt(cx + 50)},{fmt(yy - 36)}Z",
                       fill=ui.PAPER2, fill_opacity=0.35)
        # the opened door leaves, seen edge-on at the sides
        for x, sx in ((24, 1), (536, -1)):
            s.path(f"M{x},{52} L{x + sx * 30},{70} L{x + sx * 30},{462} L{x},{480}Z", fill="#2a1e14", stroke="#000", stroke_width=2)
    else:
        for x in (44, 284):
            wood(s, x, 56, 232, 420, "door%d" % x, dark="#19120c", light="#33261a", r=4)
            s.rect(x + 22, 80, 188, 372, fill="none", stroke=ui.GOLD2, stroke_width=2, stroke_opacity=0.7)
            # lattice window of the door
            for k in range(1, 4):
                s.path(f"M{x + 22},{80 + k * 93} H{x + 210}", stroke="#0b0806", stroke_width=3, stroke_opacity=0.8)
            s.path(f"M{x + 116},80 V452", stroke="#0b0806", stroke_width=3, stroke_opacity=0.8)
        for x in (268, 292):
            s.circle(x, 270, 7, fill=ui.GOLD, stroke="#2e2416", stroke_width=2)
        # a red paper charm pasted across the seam
        s.path("M262,120 L298,118 L300,214 L264,216Z", fill=ui.VERM, fill_opacity=0.8)
        pt.vtext(s, 281, 128, "封", 34, ui.INK, pt.BRUSH, op=0.8, ink=True)
    # the base: a drawer band and the small compartment door
    s.rect(44, 500, 472, 212, fill="#120d09")
    wood(s, 60, 516, 440, 180, "base", dark="#17110b", light="#2e2217", r=4)
    s.rect(160, 530, 240, 160, fill="#0a0806" if opened else "#241a11", stroke=ui.GOLD2, stroke_width=2, stroke_opacity=0.8)
    if not opened:
        s.circle(380, 610, 6, fill=ui.GOLD, stroke="#2e2416", stroke_width=2)
        s.path("M196,560 h168 M196,660 h168", stroke="#0b0806", stroke_width=2, stroke_opacity=0.6)
    g = rng("soot")
    for _ in range(18):
        cx, cy = g.uniform(40, 520), g.uniform(30, 730)
        rx = g.uniform(20, 70)
        s.path(blob(g, cx, cy, rx, rx * 0.5, 0.3, 8, g.uniform(0, 3)), fill=ui.INK, fill_opacity=fmt(g.uniform(0.05, 0.15)))
    return s


def grid():
    """The opened compartment, 240 x 160: a dark box with a lantern glow on
    its floor where the key lies."""
    s = Svg(240, 160, "hg")
    s.rect(0, 0, 240, 160, fill="#0b0806")
    s.path("M0,0 L24,20 L216,20 L240,0Z", fill="#241a11")
    s.path("M0,0 L24,20 L24,140 L0,160Z", fill="#1a130d")
    s.path("M240,0 L216,20 L216,140 L240,160Z", fill="#1a130d")
    s.path("M0,160 L24,140 L216,140 L240,160Z", fill="#2e2217")
    s.ellipse(120, 124, 90, 30, fill=s.rad(120, 124, 90, [(0, ui.AMBER, 0.35), (1, ui.AMBER, 0)]))
    s.rect(0, 0, 240, 160, fill="none", stroke=ui.GOLD2, stroke_width=3)
    return s


def key():
    """Item 122's pick-up, 96 x 96: an iron key whose bow is a red heart."""
    s = Svg(96, 96, "hk")
    s.circle(48, 48, 44, fill=s.rad(48, 48, 44, [(0, ui.AMBER, 0.3), (1, ui.AMBER, 0)]))
    s.path(ui.heart_path(30, 44, 44), fill=s.rad(26, 36, 26, [(0, "#d8574a"), (0.6, ui.VERM), (1, ui.VERM2)]), stroke="#2a0d0b", stroke_width=2)
    s.path("M44,42 H86 V50 H44Z", fill=s.lin(0, 42, 0, 50, [(0, "#9a9488"), (1, "#3e3a34")]), stroke="#15120e", stroke_width=1.5)
    s.path("M72,50 V64 H80 V50 M60,50 V60 H66 V50", fill="#6d675c", stroke="#15120e", stroke_width=1.5)
    s.path("M20,34 q6,-6 14,-2", fill="none", stroke=ui.GLOW, stroke_width=2, stroke_opacity=0.6, stroke_linecap="round")
    return s


def lens():
    """Item 116's pick-up, 96 x 96: a round glass lens in a brass ring."""
    s = Svg(96, 96, "hl")
    s.circle(48, 48, 44, fill=s.rad(48, 48, 44, [(0, ui.AMBER, 0.25), (1, ui.AMBER, 0)]))
    s.circle(48, 48, 30, fill=s.rad(40, 38, 34, [(0, "#dfe6ea", 0.85), (0.5, "#6b7480", 0.55), (1, "#1b2a2f", 0.8)]))
    s.circle(48, 48, 30, fill="none", stroke=ui.GOLD, stroke_width=5)
    s.circle(48, 48, 25, fill="none", stroke="#2e2416", stroke_width=1.5, stroke_opacity=0.8)
    s.path("M32,40 a18,18 0 0 1 14,-12", fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.7, stroke_linecap="round")
    return s


def board():
    """The puzzle sub-panel, 680 x 720: the bowls taken down onto the stove
    bench, three wooden pegs on a plank."""
    s = Svg(680, 720, "hb")
    ui.lacquer(s, 0, 0, 680, 720, "hanoiboard")
    s.rect(40, 90, 600, 560, fill="#100c09", rx=8)
    s.ellipse(340, 420, 320, 260, fill=s.rad(340, 420, 320, [(0, ui.AMBER, 0.10), (1, ui.AMBER, 0)]))
    wood(s, 50, 560, 580, 40, "plank", r=6)
    return s


def peg():
    """One peg, 24 x 320, drawn behind its bowls."""
    s = Svg(24, 320, "hp")
    s.path(rounded_rect(4, 0, 16, 320, 8), fill=s.lin(4, 0, 20, 0, [(0, "#4a3726"), (0.5, "#6d5238"), (1, "#2a1e14")]))
    s.path(rounded_rect(4, 0, 16, 320, 8), fill="none", stroke="#0b0806", stroke_width=2)
    return s


def bowl(rank):
    """Bowl `rank`, BOWL_W[rank] x BOWL_H, seen from the side: bone glaze,
    an ink band and, on the largest, the mother's red mark."""
    w = BOWL_W[rank]
    h = BOWL_H
    s = Svg(w, h, "hd%d" % rank)
    top, foot = 6, h - 4
    body = (f"M2,{top} Q{fmt(w * 0.06)},{fmt(h * 0.88)} {fmt(w * 0.32)},{fmt(foot - 2)} L{fmt(w * 0.68)},{fmt(foot - 2)} "
            f"Q{fmt(w * 0.94)},{fmt(h * 0.88)} {fmt(w - 2)},{top}Z")
    s.path(body, fill=s.lin(0, 0, w, 0, [(0, ui.PAPER2), (0.35, ui.BONE), (1, ui.PAPER3)]), stroke="#2a2418", stroke_width=1.5)
    s.rect(w * 0.34, foot - 3, w * 0.32, 6, fill=ui.PAPER3, stroke="#2a2418", stroke_width=1)
    s.ellipse(w / 2, top, w / 2 - 2, 5, fill="#3a3126", stroke="#2a2418", stroke_width=1.5)
    band = top + 10
    s.path(f"M{fmt(w * 0.05)},{band} Q{fmt(w / 2)},{band + 5} {fmt(w * 0.95)},{band}", fill="none", stroke=ui.MIST, stroke_width=3)
    # rank dots under the band, so the sizes also read apart at a glance
    for i in range(rank + 1):
        s.circle(w / 2 + (i - rank / 2) * 12, band + 12, 2.6, fill=ui.INK3)
    if rank == 4:
        s.path(ui.heart_path(w * 0.82, band + 11, 14), fill=ui.VERM, fill_opacity=0.9)
    return s


SPRITES = {
    "cupboard_closed": lambda: cupboard(False),
    "cupboard_open": lambda: cupboard(True),
    "grid": grid,
    "key": key,
    "lens": lens,
    "board": board,
    "peg": peg,
}
for _r in range(5):
    SPRITES["bowl%d" % _r] = (lambda r=_r: bowl(r))

# The painted finish over every piece (grain and wash only where it is
# opaque), and the room's light on the backgrounds.
_FINISH = {"cupboard_closed": dict(lights=[(280, 300, 640, "#e8993d", 0.16)]),
           "cupboard_open": dict(lights=[(280, 300, 640, "#e8993d", 0.16)])}
SPRITES = {k: pt.finished(v, seed=ATLAS + str(k), **_FINISH.get(k, {})) for k, v in SPRITES.items()}


def main():
    return ui.atlas_main(ATLAS, SPRITES)


if __name__ == "__main__":
    sys.exit(main())
